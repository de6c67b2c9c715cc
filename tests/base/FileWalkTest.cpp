// The walk of a path to its folder, name by name from an opened folder: a
// symbolic link is followed only where the user or the superuser owns it,
// in the folder part of a path and in the text of another link alike. Each
// case runs both ways the walk has: the one call that refuses any link
// (where the kernel has it) and name by name.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "base/FileCauses.h"
#include "base/FileWalk.h"
#include "support/Colleague.h"
#include "support/ProgramFixture.h"

namespace {

namespace fs = std::filesystem;

// The folder a walk reaches, as its device and inode: that of target, or
// none.
bool Reaches(const TextFile::Folder& folder, const fs::path& target) {
  struct stat a {}, b {};
  return folder.IsOpen() && ::fstat(folder.Fd(), &a) == 0 && ::stat(target.c_str(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

class FileWalk : public ProgramFixture {
 protected:
  struct Case {
    const char* what;
    std::function<void(const fs::path& root)> plant;
    fs::path walked;   // relative to the root
    fs::path reached;  // relative to the root; empty: refused
    std::error_code why;
    fs::path at;  // relative to the root: where a refusal names
  };
  // Each case in a fresh folder, walked both ways.
  void Walk(const Case* cases, std::size_t n) {
    for (const bool oneCall : {true, false}) {
      const TextFile::WalkWay way = oneCall ? TextFile::WalkWay::OneCallWhereItCan : TextFile::WalkWay::NameByName;
      for (std::size_t i = 0; i < n; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.what) + (oneCall ? "" : ", name by name"));
        const fs::path root = tempDir / "walk";
        fs::remove_all(root);
        fs::create_directories(root);
        c.plant(root);
        TextFile::WalkFailure failure;
        const TextFile::Folder folder = TextFile::OpenFolder(root / c.walked, failure, false, way);
        if (c.reached.empty()) {
          EXPECT_FALSE(folder.IsOpen());
          EXPECT_EQ(failure.code, c.why);
          EXPECT_EQ(failure.at, root / c.at);
        } else {
          EXPECT_TRUE(Reaches(folder, root / c.reached)) << failure.code.message() << " at " << failure.at;
          EXPECT_EQ(folder.Path(), root / c.walked);
        }
      }
    }
  }
};

// The user's own links are followed wherever they are: in the folder part,
// one in another's text, an absolute text, ".." after a link (the folder
// above the one the link leads to); what is missing, a file on the way
// and a loop are refused where they are.
TEST_F(FileWalk, TheUsersOwnLinksAreFollowedAnywhere) {
  const auto folders = [](const fs::path& r) {
    fs::create_directories(r / "real" / "sub");
    fs::create_directories(r / "other");
  };
  const Case cases[] = {
      {"folders", folders, "real/sub", "real/sub", {}, {}},
      {"a link in the folder part",
       [&](const fs::path& r) {
         folders(r);
         fs::create_directory_symlink("real", r / "link");
       },
       "link/sub", "real/sub", {}, {}},
      {"a link to a link, the second's text absolute",
       [&](const fs::path& r) {
         folders(r);
         fs::create_directory_symlink(r / "real", r / "second");
         fs::create_directory_symlink("second", r / "first");
       },
       "first/sub", "real/sub", {}, {}},
      {"up from the folder a link leads to",
       [&](const fs::path& r) {
         folders(r);
         fs::create_directory_symlink("real/sub", r / "deep");
       },
       "deep/..", "real", {}, {}},
      {"a missing folder", folders, "real/gone/sub", {}, std::make_error_code(std::errc::no_such_file_or_directory),
       "real/gone"},
      {"a file on the way",
       [&](const fs::path& r) {
         folders(r);
         std::ofstream(r / "real" / "file") << "x";
       },
       "real/file/sub", {}, std::make_error_code(std::errc::not_a_directory), "real/file"},
      {"a loop of links",
       [&](const fs::path& r) {
         fs::create_directory_symlink("b", r / "a");
         fs::create_directory_symlink("a", r / "b");
       },
       "a/sub", {}, std::make_error_code(std::errc::too_many_symbolic_link_levels), "a"},
  };
  Walk(cases, std::size(cases));
}

// A relative path is named as it climbs: from a folder two below the
// root, reached by the path shown as the empty path (the working folder)
// or as "w/x", a refusal names the place as the path given, its ".." and
// "." resolved and a link replaced by its text ("lnk" is "real/sub", "abs"
// the absolute root/real/sub); a folder reached is shown the same way.
TEST_F(FileWalk, ARelativePathIsNamedAsItClimbs) {
  const fs::path root = tempDir / "walk";
  fs::create_directories(root / "w" / "x");
  fs::create_directories(root / "real" / "sub");
  fs::create_directory_symlink("real/sub", root / "lnk");
  fs::create_directory_symlink(root / "real" / "sub", root / "abs");
  TextFile::WalkFailure opened;
  const TextFile::Folder from = TextFile::OpenFolder(root / "w" / "x", opened);
  ASSERT_TRUE(from.IsOpen());
  struct Case {
    const char* shownFrom;
    const char* walked;
    fs::path named;  // where the refusal is, or the folder reached (as shown)
    bool refused;
  };
  const Case cases[] = {
      {"", "../../real/gone", "../../real/gone", true},
      {"", "../../lnk/../nothere", "../../real/nothere", true},
      {"", "./.././../real/./gone", "../../real/gone", true},
      {"", "../../real/sub/../../gone", "../../gone", true},
      {"", "../../lnk/../../../nothere", "../../../nothere", true},
      {"", "../../abs/../nothere", root / "real" / "nothere", true},
      {"w/x", "../../lnk/../nothere", "real/nothere", true},
      {"w/x", "../../lnk/../../../nothere", "../nothere", true},
      {"", "../../lnk/..", "../../real", false},
      {"", "../../real/sub/..", "../../real", false},
      {"", "..", "..", false},
      {"", "../x", "../x", false},
      {"w/x", "../..", "", false},
  };
  for (const bool oneCall : {true, false}) {
    const TextFile::WalkWay way = oneCall ? TextFile::WalkWay::OneCallWhereItCan : TextFile::WalkWay::NameByName;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.shownFrom) + " + " + c.walked + (oneCall ? "" : ", name by name"));
      TextFile::WalkFailure failure;
      fs::path reached = "unset";
      const TextFile::Folder folder = TextFile::OpenFolderAt(from.Fd(), c.shownFrom, c.walked, failure, false, &reached, way);
      if (c.refused) {
        EXPECT_FALSE(folder.IsOpen());
        EXPECT_EQ(failure.code, std::make_error_code(std::errc::no_such_file_or_directory));
        EXPECT_EQ(failure.at.string(), c.named.string());
      } else {
        EXPECT_TRUE(folder.IsOpen()) << failure.code.message() << " at " << failure.at;
        EXPECT_EQ(reached.string(), c.named.string());
      }
    }
  }
}

// Missing folders on the way are made when asked for, also behind a link
// of the user's.
TEST_F(FileWalk, MissingFoldersAreMadeWhenAsked) {
  for (const bool oneCall : {true, false}) {
    const TextFile::WalkWay way = oneCall ? TextFile::WalkWay::OneCallWhereItCan : TextFile::WalkWay::NameByName;
    const fs::path root = tempDir / (oneCall ? "one" : "names");
    fs::create_directories(root / "real");
    fs::create_directory_symlink("real", root / "link");
    TextFile::WalkFailure failure;
    const TextFile::Folder folder = TextFile::OpenFolder(root / "link" / "a" / "b", failure, true, way);
    EXPECT_TRUE(Reaches(folder, root / "real" / "a" / "b")) << failure.code.message();
  }
}

// A link of another user (the colleague's, in a folder the group shares)
// is never followed: where the engineer's path meets it, in the folder
// part, at the end of the engineer's own link, or in the text of the
// engineer's link, the walk stops at it and names it, and the folder it
// leads to is not reached.
TEST_F(FileWalk, ALinkOfAnotherUserIsNeverFollowed) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const auto folders = [](const fs::path& r) {
    fs::create_directories(r / "shared");
    fs::create_directories(r / "home" / "cases");
  };
  const auto refused = std::error_code(TextFile::OthersLink());
  const Case cases[] = {
      {"the colleague's link in place of a project folder",
       [&](const fs::path& r) {
         folders(r);
         Colleague::Link(r / "home" / "cases", r / "shared" / "proj");
       },
       "shared/proj", {}, refused, "shared/proj"},
      {"the colleague's link as a folder on the way",
       [&](const fs::path& r) {
         folders(r);
         Colleague::Link("../home", r / "shared" / "up");
       },
       "shared/up/cases", {}, refused, "shared/up"},
      {"the engineer's link to the colleague's link",
       [&](const fs::path& r) {
         folders(r);
         Colleague::Link(r / "home" / "cases", r / "shared" / "theirs");
         fs::create_directory_symlink(r / "shared" / "theirs", r / "mine");
       },
       "mine", {}, refused, "shared/theirs"},
      {"the colleague's link in the text of the engineer's",
       [&](const fs::path& r) {
         folders(r);
         Colleague::Link(r / "home", r / "shared" / "theirs");
         fs::create_directory_symlink("shared/theirs/cases", r / "mine");
       },
       "mine", {}, refused, "shared/theirs"},
  };
  Walk(cases, std::size(cases));
}

}  // namespace
