// Where the program keeps its report files: the print folder beside the
// program, or the user's own when the program may not write beside itself
// (an installed program started by a user who does not own its folder).
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/TextFile.h"
#include "design/Typedef.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/ScopedEnv.h"

namespace fs = std::filesystem;

namespace {

// Gives this process the rights of user instead of the superuser's.
bool BecomeUser(const passwd& user) {
  return ::setgroups(0, nullptr) == 0 && ::setgid(user.pw_gid) == 0 && ::setuid(user.pw_uid) == 0;
}

// Whether a child process can give up the superuser's rights for those of
// user (not where the user namespace maps no other user) and then still
// reach folder (not under a build folder private to its owner).
bool CanBecome(const passwd& user, const std::filesystem::path& folder) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(BecomeUser(user) && ::access(folder.c_str(), X_OK) == 0 ? 0 : 1);
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// text as a regular expression that matches it literally, whatever the
// folder of the test holds ('.', '+', brackets).
std::string Literal(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    if (std::string_view(".^$|()[]{}*+?\\").find(ch) != std::string_view::npos) out += '\\';
    out += ch;
  }
  return out;
}

class TypedefFolders : public ReportFixture {
 protected:
  fs::path Program() { return tempDir / "program"; }
  fs::path Data() { return tempDir / "data"; }
};

// The user's data folder: XDG_DATA_HOME when it is absolute, otherwise the
// home folder's ".local/share"; nothing without either.
TEST_F(TypedefFolders, TheUsersDataFolderFollowsXdgDataHomeOrTheHomeFolder) {
  const struct {
    std::optional<std::string> data, home;
    fs::path expected;
  } cases[] = {
      {"/srv/u/data", "/home/u", "/srv/u/data/Vantor2"},
      {std::nullopt, "/home/u", "/home/u/.local/share/Vantor2"},
      {"", "/home/u", "/home/u/.local/share/Vantor2"},
      {"relative/data", "/home/u", "/home/u/.local/share/Vantor2"},
      {std::nullopt, std::nullopt, ""},
      {std::nullopt, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.string());
    ScopedEnv data("XDG_DATA_HOME", c.data), home("HOME", c.home);
    EXPECT_EQ(Typedef::UserDataFolder(), c.expected);
  }
}

// The folders chosen for program folders the user can and cannot write.
// A "print" that is a file cannot become the print folder even for the
// superuser, so these cases hold for every user.
TEST_F(TypedefFolders, ThePrintFolderIsBesideTheProgramWhereItCanBeWrittenOtherwiseTheUsers) {
  struct Case {
    const char* kind;
    std::function<void(const fs::path& program)> plant;
    bool hasHome;
    bool besideTheProgram;
  };
  const Case cases[] = {
      {"a program folder of the user's own", [](const fs::path&) {}, true, true},
      {"a print folder there already", [](const fs::path& p) { fs::create_directories(p / "print"); }, true, true},
      {"a file in place of the print folder", [](const fs::path& p) { std::ofstream(p / "print") << "x"; }, true,
       false},
      {"a file in place of the program folder",
       [](const fs::path& p) {
         fs::remove_all(p);
         std::ofstream(p) << "x";
       },
       true, false},
      // Nowhere to go: the print folder stays beside the program, where
      // the calculate command names the cause.
      {"no user's folder either", [](const fs::path& p) { std::ofstream(p / "print") << "x"; }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(Program());
    fs::remove_all(Data());
    fs::create_directories(Program());
    c.plant(Program());
    ScopedEnv data("XDG_DATA_HOME", c.hasHome ? std::optional(Data().string()) : std::nullopt);
    ScopedEnv home("HOME", c.hasHome ? std::optional(tempDir.string()) : std::nullopt);
    Typedef::SetProgramFolder(Program());
    EXPECT_EQ(Typedef::ProgramFolder, Program());
    EXPECT_EQ(Typedef::ImageFolder, Program() / "images");
    EXPECT_EQ(Typedef::ProgramPrintFolder(), Program() / "print");
    if (c.besideTheProgram) {
      EXPECT_EQ(Typedef::PrintFolder, Program() / "print");
    } else {
      EXPECT_EQ(Typedef::PrintFolder, Data() / "Vantor2" / "print");
      EXPECT_TRUE(fs::is_directory(Typedef::PrintFolder));
    }
    // The test of the folder leaves nothing in it.
    if (fs::is_directory(Typedef::PrintFolder)) {
      EXPECT_TRUE(fs::is_empty(Typedef::PrintFolder));
    }
  }
}

// An installed program: its folder (and the print folder the installation
// may have made in it) belongs to another user and allows no new file.
// The report goes to the user's print folder, and nothing is written
// beside the program; without a user's folder the calculation stops with
// the cause in Japanese. The superuser writes into any folder, so as the
// superuser the check runs in a child process that has given up its
// rights for those of the user "nobody".
TEST_F(TypedefFolders, AReadOnlyProgramFolderSendsTheReportToTheUsersPrintFolder) {
  UseThreadsafeDeathTests();
  const bool superuser = ::geteuid() == 0;
  const passwd* nobody = superuser ? ::getpwnam("nobody") : nullptr;
  if (superuser && (nobody == nullptr || !CanBecome(*nobody, tempDir)))
    GTEST_SKIP() << "no user without rights to run the check as, or the test folder is private";
  const struct {
    bool installedPrintFolder;
    bool usersFolder;
  } cases[] = {{false, true}, {true, true}, {true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "installed print folder " << c.installedPrintFolder << ", user's folder "
                                    << c.usersFolder);
    fs::remove_all(Program());
    fs::remove_all(Data());
    fs::create_directories(Program() / "images");
    if (c.installedPrintFolder) {
      fs::create_directories(Program() / "print");
      std::ofstream(Program() / "print" / "VT_101.PFM") << "template";
      fs::permissions(Program() / "print", fs::perms(0555));
    }
    fs::permissions(Program(), fs::perms(0555));
    // The user's folders: any user may make its own folder in them.
    fs::create_directories(Data());
    fs::permissions(Data(), fs::perms::all);
    ScopedEnv data("XDG_DATA_HOME", c.usersFolder ? std::optional(Data().string()) : std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    MakeValidCase({0, 0, 1, 0});
    const fs::path expected = c.usersFolder ? Data() / "Vantor2" / "print" : Program() / "print";
    const std::string cause =
        c.usersFolder ? "" : "原因: " + (expected / "dummy.pdt").string() + " を作成・変更する権限がありません。";
    EXPECT_EXIT(
        {
          if (nobody != nullptr && !BecomeUser(*nobody)) {
            std::fprintf(stderr, "cannot become nobody\n");
            ::_exit(2);
          }
          Typedef::SetProgramFolder(Program());
          if (Typedef::PrintFolder != expected) {
            std::fprintf(stderr, "print folder %s\n", Typedef::PrintFolder.c_str());
            ::_exit(2);
          }
          const auto failure = ReportRun::WriteReport();
          if (failure) std::fprintf(stderr, "%s\n", failure->Message().c_str());
          // Ended without the exit handlers: a sanitized build's leak check
          // cannot trace a process that has changed its user.
          ::_exit(failure ? 1 : 0);
        },
        ::testing::ExitedWithCode(c.usersFolder ? 0 : 1), Literal(cause));
    if (c.usersFolder) {
      EXPECT_TRUE(fs::exists(expected / "PRINT01.PDT"));
      EXPECT_TRUE(fs::exists(expected / "VT_108.PZK"));
    }
    EXPECT_EQ(TextFile::ReadAll(Program() / "print" / "VT_101.PFM"),
              c.installedPrintFolder ? std::optional<std::string>("template") : std::nullopt);
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(Program()), {}), c.installedPrintFolder ? 3 : 1);
    fs::permissions(Program(), fs::perms(0755));
    if (c.installedPrintFolder) fs::permissions(Program() / "print", fs::perms(0755));
  }
}

}  // namespace
