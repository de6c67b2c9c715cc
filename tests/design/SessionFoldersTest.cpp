// Where the program keeps its report files: the print folder beside the
// program, or the user's own when the program may not write beside itself
// (an installed program started by a user who does not own its folder).
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/TextFile.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/NormalUser.h"
#include "support/ScopedEnv.h"
#include "support/TestLastRun.h"

namespace fs = std::filesystem;

namespace {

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

// The name the tests give this machine.
constexpr const char* kMachine = "machine-a";

class SessionFolders : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    platform->machine.name = kMachine;
  }
  // The user's print folder of "nobody" without HOME: under the home folder
  // of the password database.
  static fs::path NobodysPrintFolder() {
    const passwd* nobody = ::getpwnam("nobody");
    return fs::path(nobody ? nobody->pw_dir : "/nonexistent") / ".local" / "share" / "Vantor2" / "print" / kMachine;
  }
  fs::path Program() { return tempDir / "program"; }
  fs::path Data() { return tempDir / "data"; }
  // The user's print folder on this machine with XDG_DATA_HOME at data.
  static fs::path UsersPrint(const fs::path& data, const char* machine = kMachine) {
    return data / "Vantor2" / "print" / machine;
  }

  // A case of a read-only program folder (the tests below).
  struct ReadOnlyProgramCase {
    const char* what;
    bool installedPrintFolder;
    std::optional<fs::path> dataHome;  // XDG_DATA_HOME; none: no user's folder at all
    std::function<void()> plant;       // makes the user's folder unusable
    fs::path expected;                 // the print folder
    std::string cause;                 // empty: the report is written
  };
  // The report of the case as the user nobody (nullptr: this process's
  // user) makes it.
  void ReadOnlyProgramFolder(const passwd* nobody, const ReadOnlyProgramCase& c);
};

// The user's data folder: XDG_DATA_HOME when it is absolute, otherwise the
// home folder's ".local/share"; the home folder is HOME, or, when HOME is
// unset or empty, the password database's home of the user.
TEST_F(SessionFolders, TheUsersDataFolderFollowsXdgDataHomeOrTheHomeFolder) {
  const passwd* user = ::getpwuid(::geteuid());
  ASSERT_TRUE(user != nullptr && user->pw_dir != nullptr);
  const fs::path database = fs::path(user->pw_dir) / ".local" / "share" / "Vantor2";
  const struct {
    std::optional<std::string> data, home;
    fs::path expected;
  } cases[] = {
      {"/srv/u/data", "/home/u", "/srv/u/data/Vantor2"},
      {std::nullopt, "/home/u", "/home/u/.local/share/Vantor2"},
      {"", "/home/u", "/home/u/.local/share/Vantor2"},
      {"relative/data", "/home/u", "/home/u/.local/share/Vantor2"},
      {std::nullopt, std::nullopt, database},
      {std::nullopt, "", database},
      {"/srv/u/data", std::nullopt, "/srv/u/data/Vantor2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.string());
    ScopedEnv data("XDG_DATA_HOME", c.data), home("HOME", c.home);
    EXPECT_EQ(Session::UserDataFolder(), c.expected);
    EXPECT_EQ(Platform::UserHome(), c.home && !c.home->empty() ? *c.home : std::string(user->pw_dir));
  }
}

// A program folder that the user does not own gives the user's own print
// folder, however open it is: a folder a group shares, one any user may
// write, one only read. Two users never write into one print folder. Only
// the superuser can give the folder to another user ("nobody").
TEST_F(SessionFolders, AProgramFolderOfAnotherUserSendsTheReportToTheUsersPrintFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give the program folder to another user";
  for (const mode_t mode : {0775, 0777, 0755}) {
    SCOPED_TRACE(mode);
    fs::remove_all(Program());
    fs::remove_all(Data());
    fs::create_directories(Program() / "print");
    ASSERT_EQ(::chown(Program().c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(Program().c_str(), mode), 0);
    ASSERT_EQ(::chmod((Program() / "print").c_str(), mode), 0);
    ScopedEnv data("XDG_DATA_HOME", Data().string());
    Session::SetProgramFolder(Program());
    EXPECT_EQ(Session::PrintFolder, UsersPrint(Data()));
    EXPECT_EQ(Session::PrintFolderWhy, Session::PrintFolderReason::ProgramFolderNotTheUsers);
    EXPECT_TRUE(fs::is_directory(Session::PrintFolder));
    EXPECT_TRUE(fs::is_empty(Program() / "print"));
  }
  // The user's own program folder keeps the print folder beside it.
  ASSERT_EQ(::chown(Program().c_str(), ::geteuid(), ::getegid()), 0);
  Session::SetProgramFolder(Program());
  EXPECT_EQ(Session::PrintFolder, Program() / "print");
}

// The folders chosen for program folders the user can and cannot write.
// A "print" that is a file cannot become the print folder even for the
// superuser, so these cases hold for every user.
TEST_F(SessionFolders, ThePrintFolderIsBesideTheProgramWhereItCanBeWrittenOtherwiseTheUsers) {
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(Program());
    fs::remove_all(Data());
    fs::create_directories(Program());
    c.plant(Program());
    ScopedEnv data("XDG_DATA_HOME", c.hasHome ? std::optional(Data().string()) : std::nullopt);
    ScopedEnv home("HOME", c.hasHome ? std::optional(tempDir.string()) : std::nullopt);
    Session::SetProgramFolder(Program());
    EXPECT_EQ(Session::ProgramFolder, Program());
    EXPECT_EQ(Session::ImageFolder, Program() / "images");
    EXPECT_EQ(Session::ProgramPrintFolder(), Program() / "print");
    if (c.besideTheProgram) {
      EXPECT_EQ(Session::PrintFolder, Program() / "print");
      EXPECT_EQ(Session::PrintFolderWhy, Session::PrintFolderReason::BesideTheProgram);
    } else {
      EXPECT_EQ(Session::PrintFolder, UsersPrint(Data()));
      EXPECT_EQ(Session::PrintFolderWhy, Session::PrintFolderReason::ProgramFolderNotWritable);
      EXPECT_TRUE(fs::is_directory(Session::PrintFolder));
    }
    // The test of the folder leaves nothing in it.
    if (fs::is_directory(Session::PrintFolder)) {
      EXPECT_TRUE(fs::is_empty(Session::PrintFolder));
    }
  }
}

// "print" beside the program of the user's own is looked at without
// following a link: a link in its place (to a folder of the user's, or to
// none), and, for the superuser, a folder of another user's (one a group
// member made in a program folder the group may write) send the report to
// the user's print folder. The folder the link leads to keeps its files
// (the clearing of the old report does not reach them) and takes none,
// and a link that leads nowhere makes no folder there.
TEST_F(SessionFolders, APrintFolderThatIsALinkOrAnotherUsersSendsTheReportToTheUsersPrintFolder) {
  const fs::path elsewhere = tempDir / "elsewhere";
  struct Case {
    const char* what;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"a link to a folder of the user's",
       [&] { fs::create_directory_symlink(elsewhere, Program() / "print"); }},
      {"a link that leads nowhere", [&] { fs::create_directory_symlink(tempDir / "nowhere", Program() / "print"); }},
      {"a folder of another user's", [&] {
         fs::create_directories(Program() / "print");
         fs::permissions(Program() / "print", fs::perms::all);
         ASSERT_EQ(::lchown((Program() / "print").c_str(), 65534, 65534), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string_view(c.what) == "a folder of another user's" && ::geteuid() != 0) continue;
    fs::remove_all(Program());
    fs::remove_all(Data());
    fs::remove_all(elsewhere);
    fs::create_directories(Program());
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "OLD.PDT") << "old";
    c.plant();
    ScopedEnv data("XDG_DATA_HOME", Data().string());
    Session::SetProgramFolder(Program());
    EXPECT_EQ(Session::PrintFolder, UsersPrint(Data()));
    EXPECT_EQ(Session::PrintFolderWhy, Session::PrintFolderReason::PrintFolderNotTheUsers);
    MakeValidCase({0, 0, 1, 0});
    const auto failure = ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars());
    EXPECT_FALSE(failure) << failure->Message();
    EXPECT_TRUE(fs::exists(UsersPrint(Data()) / "PRINT01.PDT"));
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 1);
    EXPECT_TRUE(fs::exists(elsewhere / "OLD.PDT"));
    EXPECT_FALSE(fs::exists(tempDir / "nowhere"));
    if (fs::is_directory(fs::symlink_status(Program() / "print"))) {
      EXPECT_TRUE(fs::is_empty(Program() / "print"));
    }
  }
}

// The choice made at the start is looked at again before each report: a
// link put in place of the print folder beside the program since then
// sends the next report to the user's print folder, never into the folder
// it leads to.
TEST_F(SessionFolders, ALinkPutInPlaceOfThePrintFolderAfterTheStartIsFoundBeforeTheNextReport) {
  const fs::path elsewhere = tempDir / "elsewhere";
  fs::create_directories(Program());
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere / "OLD.PDT") << "old";
  ScopedEnv data("XDG_DATA_HOME", Data().string());
  Session::SetProgramFolder(Program());
  ASSERT_EQ(Session::PrintFolder, Program() / "print");
  MakeValidCase({0, 0, 1, 0});
  ASSERT_FALSE(ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars()));
  ASSERT_TRUE(fs::exists(Program() / "print" / "PRINT01.PDT"));

  fs::rename(Program() / "print", tempDir / "the first report");
  fs::create_directory_symlink(elsewhere, Program() / "print");
  const auto failure = ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars());
  EXPECT_FALSE(failure) << failure->Message();
  EXPECT_EQ(Session::PrintFolder, UsersPrint(Data()));
  EXPECT_EQ(Session::PrintFolderWhy, Session::PrintFolderReason::PrintFolderNotTheUsers);
  EXPECT_TRUE(fs::exists(UsersPrint(Data()) / "PRINT01.PDT"));
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 1);
  EXPECT_TRUE(fs::exists(elsewhere / "OLD.PDT"));
}

// One user on two machines that share the home folder: each machine has a
// print folder of its own in the user's data folder, named after it, so
// the report of one never replaces the other's. A report is held as
// current only while its files are the ones its run wrote.
TEST_F(SessionFolders, TwoMachinesSharingTheHomeWriteTheirReportsApart) {
  fs::create_directories(Program());
  std::ofstream(Program() / "print") << "x";  // the user's print folder is used
  ScopedEnv data("XDG_DATA_HOME", Data().string());
  Session::SetProgramFolder(Program());
  ASSERT_EQ(Session::PrintFolder, UsersPrint(Data(), "machine-a"));
  MakeValidCase({0, 0, 1, 0});
  ASSERT_FALSE(ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars()));
  const fs::path first = UsersPrint(Data(), "machine-a") / "PRINT01.PDT";
  ASSERT_TRUE(fs::exists(first));
  EXPECT_TRUE(ReportRun::ReportInPlace(TestReportState()));
  struct stat before {};
  ASSERT_EQ(::stat(first.c_str(), &before), 0);
  const std::string bytes = Bytes("PRINT01.PDT");

  platform->machine.name = "machine-b";
  Session::SetProgramFolder(Program());
  EXPECT_EQ(Session::PrintFolder, UsersPrint(Data(), "machine-b"));
  EXPECT_FALSE(ReportRun::ReportInPlace(TestReportState())) << "the report is in another folder";
  Block().Set業務名称("二台目");
  ASSERT_FALSE(ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars()));
  EXPECT_TRUE(fs::exists(UsersPrint(Data(), "machine-b") / "PRINT01.PDT"));
  EXPECT_TRUE(ReportRun::ReportInPlace(TestReportState()));
  struct stat after {};
  ASSERT_EQ(::stat(first.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  std::ostringstream now;
  now << std::ifstream(first, std::ios::binary).rdbuf();
  EXPECT_EQ(now.str(), bytes);

  // Another program of the user's that wrote its report into the same
  // folder (one started where no lock could be made): the report is no
  // longer this run's.
  const fs::path ours = UsersPrint(Data(), "machine-b") / "PRINT01.PDT";
  fs::remove(ours);
  std::ofstream(ours) << "another report";
  EXPECT_FALSE(ReportRun::ReportInPlace(TestReportState()));
  ASSERT_FALSE(ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars()));
  EXPECT_TRUE(ReportRun::ReportInPlace(TestReportState()));
}

void SessionFolders::ReadOnlyProgramFolder(const passwd* nobody, const ReadOnlyProgramCase& c) {
  SCOPED_TRACE(c.what);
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
  c.plant();
  ScopedEnv data("XDG_DATA_HOME", c.dataHome ? std::optional(c.dataHome->string()) : std::nullopt);
  ScopedEnv home("HOME", std::nullopt);
  MakeValidCase({0, 0, 1, 0});
  EXPECT_EXIT(
      {
        if (!NormalUser::BecomeIfGiven(nobody)) {
          std::fprintf(stderr, "cannot become nobody\n");
          ::_exit(2);
        }
        Session::SetProgramFolder(Program());
        if (Session::PrintFolder != c.expected) {
          std::fprintf(stderr, "print folder %s\n", Session::PrintFolder.c_str());
          ::_exit(2);
        }
        const auto failure = ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars());
        if (failure) std::fprintf(stderr, "%s\n", failure->Message().c_str());
        ::_exit(failure ? 1 : 0);
      },
      ::testing::ExitedWithCode(c.cause.empty() ? 0 : 1), Literal(c.cause.empty() ? "" : "原因: " + c.cause));
  if (c.cause.empty()) {
    EXPECT_TRUE(fs::exists(c.expected / "PRINT01.PDT"));
    EXPECT_TRUE(fs::exists(c.expected / "VT_108.PZK"));
  }
  EXPECT_EQ(TextFile::ReadAll(Program() / "print" / "VT_101.PFM"),
            c.installedPrintFolder ? std::optional<std::string>("template") : std::nullopt);
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(Program()), {}), c.installedPrintFolder ? 3 : 1);
  fs::permissions(Program(), fs::perms(0755));
  if (c.installedPrintFolder) fs::permissions(Program() / "print", fs::perms(0755));
  fs::permissions(Data(), fs::perms::all);
}

// An installed program: its folder (and the print folder the installation
// may have made in it) belongs to another user and allows no new file.
// The report goes to the user's print folder, and nothing is written
// beside the program. Where the user's folder cannot be used either (a
// read-only data folder, a file in its place, a name too long), the
// calculation stops naming that folder, the one tried last, with the
// cause in Japanese; only without any user's folder does it name the
// installation's. The superuser writes into any folder, so as the
// superuser the check runs in a child process that has given up its
// rights for those of the user "nobody".
TEST_F(SessionFolders, AReadOnlyProgramFolderSendsTheReportToTheUsersPrintFolder) {
  UseThreadsafeDeathTests();
  const passwd* nobody = nullptr;
  if (!NormalUser::UserToRunAs(tempDir, nobody))
    GTEST_SKIP() << "no user without rights to run the check as, or the test folder is private";
  const fs::path longName = Data() / std::string(300, 'x');
  const ReadOnlyProgramCase cases[] = {
      {"no print folder yet", false, Data(), [] {}, UsersPrint(Data()), ""},
      {"an installed print folder", true, Data(), [] {}, UsersPrint(Data()), ""},
      {"a read-only data folder", true, Data(), [this] { fs::permissions(Data(), fs::perms(0555)); },
       UsersPrint(Data()), UsersPrint(Data()).string() + " を作成・変更する権限がありません。"},
      {"a file in place of the user's folder", true, Data(),
       [this] { std::ofstream(Data() / "Vantor2") << "x"; }, UsersPrint(Data()),
       UsersPrint(Data()).string() + " の途中に、フォルダーではなくファイルがあります。"},
      {"a name too long", true, longName, [] {}, UsersPrint(longName),
       UsersPrint(longName).string() + " は名前が長すぎます。"},
  };
  for (const auto& c : cases) ReadOnlyProgramFolder(nobody, c);
}

// Without HOME the user's folder is under the home folder of the password
// database, where "nobody" has none to write. A normal user running the
// tests would write into the own home: the case runs as "nobody" only.
TEST_F(SessionFolders, AReadOnlyProgramFolderWithoutHomeNamesTheFolderUnderThePasswordDatabasesHome) {
  UseThreadsafeDeathTests();
  const passwd* nobody = nullptr;
  if (!NormalUser::UserToRunAs(tempDir, nobody) || nobody == nullptr)
    GTEST_SKIP() << "runs only as the superuser, which can give up its rights for those of \"nobody\"";
  ReadOnlyProgramFolder(nobody, {"no HOME", true, std::nullopt, [] {}, NobodysPrintFolder(),
                                 NobodysPrintFolder().string() + " を作成・変更する権限がありません。"});
}

// Under the mask 002 with a primary group the office shares, a folder made
// as the mask allows is the group's to write (a colleague's font settings
// in the configuration folder would reach the engineer's PDF). Every
// folder the program makes for the user, the configuration and cache
// folders of a new home and the folders of her print folder, is hers
// alone; a folder already there is left as it is.
TEST_F(SessionFolders, TheFoldersMadeForTheUserAreHersAloneWhateverTheMask) {
  const fs::path home = tempDir / "home";
  struct Case {
    const char* what;
    std::optional<std::string> config, cache, data;  // the XDG variables
    std::vector<fs::path> made;                       // relative to the home
  };
  const std::vector<Case> cases = {
      {"a new home", std::nullopt, std::nullopt, std::nullopt,
       {".config", ".cache", ".local", ".local/share", ".local/share/Vantor2", ".local/share/Vantor2/print",
        fs::path(".local/share/Vantor2/print") / kMachine}},
      {"the folders the XDG variables name", (home / "x/config").string(), (home / "x/cache").string(),
       (home / "x/data").string(),
       {"x", "x/config", "x/cache", "x/data", "x/data/Vantor2", "x/data/Vantor2/print",
        fs::path("x/data/Vantor2/print") / kMachine}},
  };
  const mode_t mask = ::umask(002);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(home);
    fs::create_directory(home);
    fs::permissions(home, fs::perms(0755));
    ScopedEnv homeVar("HOME", home.string()), config("XDG_CONFIG_HOME", c.config), cache("XDG_CACHE_HOME", c.cache),
        data("XDG_DATA_HOME", c.data);
    Session::MakeUsersFolders();
    Session::PrintFolder = Session::UserPrintFolder();
    TextFile::WalkFailure failure;
    EXPECT_TRUE(Session::OpenPrintFolder(failure).IsOpen()) << failure.code.message();
    for (const fs::path& folder : c.made)
      EXPECT_EQ(fs::symlink_status(home / folder).permissions(), fs::perms(0700)) << folder;
  }
  // A configuration folder of the user's already there stays as it is.
  fs::remove_all(home);
  fs::create_directories(home / ".config");
  fs::permissions(home / ".config", fs::perms(0755));
  {
    ScopedEnv homeVar("HOME", home.string()), config("XDG_CONFIG_HOME", std::nullopt),
        cache("XDG_CACHE_HOME", std::nullopt);
    Session::MakeUsersFolders();
  }
  ::umask(mask);
  EXPECT_EQ(fs::status(home / ".config").permissions(), fs::perms(0755));
  EXPECT_EQ(fs::status(home / ".cache").permissions(), fs::perms(0700));
  fs::remove_all(home);
}

// After the program folder was swapped (renamed away, another folder or
// link put under its name, or nothing), the report beside it is not said
// missing: the print command says what has the program folder's name now
// and whose it is.
TEST_F(SessionFolders, AfterTheProgramFolderWasSwappedThePrintCommandSaysWhatStandsThere) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give the folder to another user";
  const fs::path moved = tempDir / "moved";
  const std::string swapped =
      "プログラムのフォルダー「" + Program().string() + "」は、起動した後で移動されたか、別のものに置き換えられています（";
  struct Case {
    const char* what;
    std::function<void()> put;
    std::string said;
  };
  const Case cases[] = {
      {"her folder",
       [&] {
         fs::create_directories(Program() / "print");
         ASSERT_EQ(::chown(Program().c_str(), 65534, 65534), 0);
       },
       swapped + "いまその名前にあるのは nobody のフォルダーです）。"},
      {"her link", [&] { ASSERT_EQ(::symlink(moved.c_str(), Program().c_str()), 0); ASSERT_EQ(::lchown(Program().c_str(), 65534, 65534), 0); },
       swapped + "いまその名前にあるのは nobody のシンボリックリンクです）。"},
      {"nothing", [] {}, swapped + "いまその名前には何もありません）。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Program());
    fs::remove_all(moved);
    fs::create_directories(Program());
    Session::SetProgramFolder(Program());
    ASSERT_EQ(Session::PrintFolder, Program() / "print");
    MakeValidCase({0, 0, 1, 0});
    ASSERT_FALSE(ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars()));
    EXPECT_TRUE(ReportRun::ChangesSinceRun(TestReportState()).empty());
    EXPECT_EQ(Session::ProgramFolderReplaced(), "");
    fs::rename(Program(), moved);
    c.put();
    EXPECT_EQ(ReportRun::ChangesSinceRun(TestReportState()), std::vector<std::string>{c.said});
    fs::remove_all(Program());
    fs::rename(moved, Program());
    EXPECT_EQ(Session::ProgramFolderReplaced(), "") << "back in place";
  }
  fs::remove_all(Program());
}

}  // namespace
