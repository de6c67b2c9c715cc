#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QFileDialog>
#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QThreadPool>
#include <QtTest/QTest>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "app/AppMain.h"
#include "app/MainWindowFixture.h"
#include "app/AboutWindow.h"
#include "app/SplashWindow.h"
#include "app/VersionFile.h"
#include "base/TextFile.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/platform/QtPlatform.h"
#include "support/Colleague.h"
#include "support/NormalUser.h"
#include "ui/GuiSupport.h"

class StartupTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    startInSetUp = false;
    MainWindowFixture::SetUp();
  }
  // The installation's updater in the program folder (the tests' folder):
  // a file of the folder's owner that only its owner may write.
  void PlaceUpdater() {
    const std::filesystem::path updater = tempDir / "VoduZedUz.exe";
    std::ofstream(updater) << "#!/bin/sh\n";
    std::filesystem::permissions(updater, std::filesystem::perms(0755));
  }
  void StoreCheckSwitch(const std::string& text) {
    platform->settings.Save(Session::AppName, "Settings", "VerCheckFlag", text);
  }
  // Starts the program installed in prefix as a normal user would and
  // saves a case with Save As.
  void UseAsANormalUser(const std::filesystem::path& prefix);
  // Installs the build into prefix as the README says (cmake --install);
  // the error output when it fails.
  std::optional<std::string> Install(const std::filesystem::path& prefix) {
    namespace fs = std::filesystem;
    // The installation lists what it wrote in the build folder; a list
    // that was not there before goes again.
    const fs::path manifest = fs::path(VANTOR_BINARY_DIR) / "install_manifest.txt";
    const bool hadManifest = fs::exists(manifest);
    QProcess install;
    install.start(VANTOR_CMAKE,
                  {"--install", VANTOR_BINARY_DIR, "--prefix", QString::fromStdString(prefix.string())});
    const bool finished = install.waitForFinished(120000);
    if (!hadManifest) fs::remove(manifest);
    if (!finished) return "the installation did not end";
    if (install.exitCode() != 0) return install.readAllStandardError().toStdString();
    return std::nullopt;
  }
};

TEST_F(StartupTest, ASecondInstanceShowsItsMessageAndEnds) {
  platform->instance.running = true;
  StoreCheckSwitch("True");
  EXPECT_FALSE(AppMain::Main());
  ASSERT_EQ(platform->ui.messages.size(), 1u);
  const auto& m = platform->ui.messages[0];
  EXPECT_EQ(m.text, "このアプリケーションは既に起動しています。");
  EXPECT_EQ(m.title, "ロードエラー");
  EXPECT_EQ(m.icon, Platform::Icon::Critical);
  EXPECT_EQ(m.buttons, Platform::Buttons::OK);
  EXPECT_TRUE(platform->processes.started.empty()) << "no setting read, no updater";
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->inherits("MainWindow"));
}

TEST_F(StartupTest, TheStoredSwitchRunsTheUpdaterWhoseCodeThreeEndsTheProgram) {
  struct Case {
    const char* stored;  // nullptr: no stored switch
    int exitCode;
    bool updaterRuns;
    bool starts;
  };
  const Case cases[] = {{nullptr, 0, false, true}, {"False", 3, false, true}, {"true", 3, false, true},
                        {"1", 3, false, true},     {"True", 0, true, true},   {"True", 1, true, true},
                        {"True", 5, true, true},   {"True", 3, true, false}};
  PlaceUpdater();
  for (const Case& c : cases) {
    platform->settings.values.clear();
    platform->processes.started.clear();
    if (c.stored) StoreCheckSwitch(c.stored);
    platform->processes.exitCodes = {259, 259, c.exitCode};
    window = AppMain::Main();
    const std::string what = std::string(c.stored ? c.stored : "none") + " " + std::to_string(c.exitCode);
    EXPECT_EQ(AppMain::VerCheckFlag, c.updaterRuns) << what;
    ASSERT_EQ(platform->processes.started.size(), c.updaterRuns ? 1u : 0u) << what;
    if (c.updaterRuns) {
      EXPECT_EQ(platform->processes.started[0].program, (tempDir / "VoduZedUz.exe").string());
      EXPECT_TRUE(platform->processes.started[0].args.empty());
      EXPECT_TRUE(platform->processes.exitCodes.empty()) << "waited while it ran";
    }
    EXPECT_EQ(bool(window), c.starts) << what;
    if (window) {
      EXPECT_TRUE(window->isVisible());
      EXPECT_EQ(window->newver->isChecked(), c.updaterRuns) << what;
    }
    window.reset();
  }
  EXPECT_TRUE(platform->ui.messages.empty());
}

TEST_F(StartupTest, AnUpdaterThatCannotBeStartedIsNamedAndTheProgramStarts) {
  StoreCheckSwitch("True");
  const std::string updater = (tempDir / "VoduZedUz.exe").string();
  // None there, and one the system refuses to start: each with its cause.
  window = AppMain::Main();
  ASSERT_TRUE(window);
  EXPECT_EQ(Messages(), std::vector<std::string>{updater + " を起動できません。\n原因: " + updater + " がありません。"});
  window.reset();
  platform->ui.messages.clear();
  PlaceUpdater();
  platform->processes.refuseStart = true;
  window = AppMain::Main();
  ASSERT_TRUE(window);
  EXPECT_EQ(Messages(), std::vector<std::string>{updater + " を起動できません。\n原因: " + updater + " を実行する権限がありません。"});
}

TEST_F(StartupTest, VersionTextFromTheVersionFileOrNone) {
  struct Case {
    const char* content;  // nullptr: no file
    const char* label;
    std::uintmax_t size = 0;  // not 0: the file run on to this size (sparse)
  };
  // A version file larger than its limit is not read at all: by its size,
  // at once (a file of 2 GiB is never read into memory).
  const Case cases[] = {{nullptr, "ﾊﾞｰｼﾞｮﾝ "},
                        {"\"3.1.1\",2024\r\n", "ﾊﾞｰｼﾞｮﾝ 3.1.1"},
                        {"0.14.0\r\n", "ﾊﾞｰｼﾞｮﾝ 0.14.0"},
                        {"0.14.0\r\n", "ﾊﾞｰｼﾞｮﾝ 0.14.0", VersionFile::kMaxVersionFileBytes},
                        {"0.14.0\r\n", "ﾊﾞｰｼﾞｮﾝ ", VersionFile::kMaxVersionFileBytes + 1},
                        {"0.14.0\r\n", "ﾊﾞｰｼﾞｮﾝ ", std::uintmax_t{2} << 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::filesystem::remove(tempDir / "SYSVER.DAT");
    if (c.content) std::ofstream(tempDir / "SYSVER.DAT", std::ios::binary) << c.content;
    if (c.size) std::filesystem::resize_file(tempDir / "SYSVER.DAT", c.size);
    window = AppMain::Main();
    ASSERT_TRUE(window);
    SplashWindow splash;
    AboutWindow about;
    EXPECT_EQ(splash.lblVersion->text().toStdString(), c.label);
    EXPECT_EQ(splash.lblProductName->text().toStdString(), Session::AppTitle);
    EXPECT_EQ(about.lblVersion->text().toStdString(), c.label);
    EXPECT_EQ(about.windowTitle().toStdString(), Session::AppTitle + "のﾊﾞｰｼﾞｮﾝ情報");
    window.reset();
  }
  // A key closes the splash window; it is gone once the main window is shown.
  SplashWindow splash;
  splash.show();
  GuiSupport::Key(&splash, Qt::Key_Space, " ");
  EXPECT_FALSE(splash.isVisible());
  window = AppMain::Main();
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->inherits("SplashWindow") && w->isVisible());
}

TEST_F(StartupTest, TheBuildPutsTheProjectsVersionBesideTheProgram) {
  std::filesystem::copy_file(std::filesystem::path(VANTOR_BINARY_DIR) / "SYSVER.DAT", tempDir / "SYSVER.DAT");
  StartWindow();
  EXPECT_EQ(VersionFile::VersionLabel(), std::string("ﾊﾞｰｼﾞｮﾝ ") + VANTOR_VERSION);
}

// The Open and Save As dialogs start in "DATA" beside the program while the
// user may create files there: the build makes the empty folder, and so
// does the installation, which puts the program, its version file, its
// pictures and the folder into the prefix.
TEST_F(StartupTest, TheBuildAndTheInstallationPutAnEmptyDataFolderBesideTheProgram) {
  namespace fs = std::filesystem;
  EXPECT_TRUE(fs::is_directory(fs::path(VANTOR_BINARY_DIR) / "DATA"));
  const fs::path prefix = tempDir / "installed";
  // Installed under the mask 002 of a group's folder: the folders made are
  // the installer's alone all the same (the program does not start from a
  // folder others may write).
  const mode_t outerMask = ::umask(002);
  const auto failure = Install(prefix);
  ::umask(outerMask);
  ASSERT_FALSE(failure) << *failure;
  for (const fs::path& folder : {prefix, prefix / "images", prefix / "templates", prefix / "DATA"}) {
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0) << folder;
    EXPECT_EQ(st.st_mode & 0777, 0755u) << folder;
  }
  EXPECT_EQ(AppMain::PluginFolderRefusal(prefix), "");
  EXPECT_TRUE(fs::is_regular_file(prefix / "vantor2"));
  EXPECT_TRUE(fs::is_regular_file(prefix / "SYSVER.DAT"));
  EXPECT_TRUE(fs::is_regular_file(prefix / "images" / "VTLK_1.bmp"));
  EXPECT_TRUE(fs::is_regular_file(prefix / "images" / "TR_130D.BMP"));
  EXPECT_TRUE(fs::is_directory(prefix / "DATA"));
  EXPECT_TRUE(fs::is_empty(prefix / "DATA"));
  // The same installation serves the next check: two installations at once
  // would write the installation's list in the build folder together.
  UseAsANormalUser(prefix);
}

// The installation used as a site deploys it: owned by the superuser (for a
// normal user running the tests: made read-only), started by a normal user
// whose home holds a documents folder. "DATA" beside the program takes no
// file of the user's, so Open and Save As start in the user's documents
// folder; a case saved there is written with its export, and nothing is
// written into the installation. The program runs in this test binary run
// again with the rights of "nobody" instead of the superuser's
// (InstalledProgramOfANormalUser below), within a time limit; what it
// writes stays in a folder of the test's, given to that user.
void StartupTest::UseAsANormalUser(const std::filesystem::path& prefix) {
  namespace fs = std::filesystem;
  const passwd* user = nullptr;
  if (!NormalUser::UserToRunAs(tempDir, user))
    GTEST_SKIP() << "no user without rights to run the check as, or the test folder is private";
  if (user == nullptr) {
    fs::permissions(prefix / "DATA", fs::perms(0555));
    fs::permissions(prefix, fs::perms(0555));
  }
  const fs::path folder = tempDir / "normal user";
  const fs::path home = folder / "home";
  fs::create_directories(home / "Documents");
  if (user != nullptr) {
    for (const fs::path& p : {folder, home, home / "Documents"})
      ASSERT_EQ(::chown(p.c_str(), user->pw_uid, user->pw_gid), 0);
  }
  const int code = NormalUser::RunTestAs(
      user, "StartupTest.InstalledProgramOfANormalUser", folder,
      {"HOME=" + home.string(),
       "XDG_CONFIG_HOME=" + (home / ".config").string(),  // no user-dirs file: Documents under home
       "XDG_DATA_HOME=" + (home / ".local" / "share").string(), "VANTOR_TEST_INSTALLATION=" + prefix.string()});
  EXPECT_NE(code, NormalUser::kTooLong) << "the program used as a normal user did not end in time";
  EXPECT_EQ(code, 0) << "the program used as a normal user (its output above)";
  EXPECT_TRUE(fs::is_empty(prefix / "DATA"));
  fs::permissions(prefix, fs::perms(0755));
  fs::remove_all(folder);
}

namespace {

// The program of the installation in VANTOR_TEST_INSTALLATION started by
// the user whose home is HOME; run only by UseAsANormalUser.
class InstalledProgramOfANormalUser : public StartupTest {
  void TestBody() override {
    namespace fs = std::filesystem;
    const char* installation = std::getenv("VANTOR_TEST_INSTALLATION");
    const char* home = std::getenv("HOME");
    ASSERT_TRUE(installation && home);
    const fs::path prefix = installation;
    const fs::path documents = fs::path(home) / "Documents";
    Session::SetProgramFolder(prefix);
    StartWindow();
    CancelDialog();
    W().mnuOpen->trigger();
    CancelDialog();
    W().mnuCreateNewFile->trigger();
    ASSERT_EQ(platform->ui.fileDialogs.size(), 2u);
    for (const auto& request : platform->ui.fileDialogs) {
      const auto dialog = QtPlatform::MakeFileDialog(nullptr, request);
      EXPECT_EQ(fs::path(dialog->directory().absolutePath().toStdString()), documents)
          << "the dialog starts in the user's documents folder";
    }
    EXPECT_TRUE(TextFile::CanCreateFiles(documents));
    Choose((documents / "test1").string());
    W().mnuCreateNewFile->trigger();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Session::CurrentCase().PathName(), (documents / "test1.VT2").string()) << "named after its file";
    EXPECT_TRUE(fs::is_regular_file(documents / "test1.VT2"));
    EXPECT_TRUE(fs::is_regular_file(documents / "test1.LDW"));
    EXPECT_TRUE(fs::is_empty(prefix / "DATA")) << "nothing is written into the installation";
  }
};
const bool kInstalledProgramOfANormalUser = NormalUser::AddChildTest([] {
  ::testing::RegisterTest("StartupTest", "InstalledProgramOfANormalUser", nullptr, nullptr, __FILE__, __LINE__,
                          []() -> StartupTest* { return new InstalledProgramOfANormalUser; });
});

}  // namespace

TEST_F(StartupTest, TheOptionFileIsInForceFromTheFirstTransferOnAndANewCaseKeepsItsShearRows) {
  std::ofstream(tempDir / "OPTION.DAT", std::ios::binary) << "1\r\n0\r\n1\r\n22\r\n1\r\n";
  StartWindow();
  EXPECT_EQ(Session::CurrentCase().Installation().counterfortOption, 1);
  EXPECT_EQ(Session::CurrentCase().Installation().hangingBarOption, 0);
  EXPECT_EQ(Session::CurrentCase().Installation().fourthAllowRow, 1);
  EXPECT_EQ(Session::CurrentCase().Installation().barSizeLimit, 6);
  EXPECT_EQ(Session::CurrentCase().SdGsw(), 1);
  EXPECT_FALSE(W().caseChanges.Modified(Session::CurrentCase()));
  W().mnuNew->trigger();
  EXPECT_EQ(Session::CurrentCase().SdGsw(), 1);
}

TEST_F(StartupTest, NoOptionFileGivesTheDefaults) {
  StartWindow();
  EXPECT_EQ(Session::CurrentCase().Installation().counterfortOption, 0);
  EXPECT_EQ(Session::CurrentCase().Installation().fourthAllowRow, 0);
  EXPECT_EQ(Session::CurrentCase().Installation().barSizeLimit, 5);
  EXPECT_EQ(Session::CurrentCase().SdGsw(), 0);
}

// The first window: 800 x 600, centred on the screen with its title bar
// (the window system frames it after it is placed: before, a title bar is
// reckoned), and within the screen's available area wherever that is
// smaller, at any scale: at 200 % a screen of 1920 x 1080 is one of 960 x
// 540 logical pixels. A kept size larger than the screen is made to fit.
TEST_F(StartupTest, TheWindowIsCentredAtEightHundredBySixHundredWithinTheScreen) {
  StartWindow();
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(W().size(), QSize(800, 600));
  EXPECT_EQ(W().x(), screen.left() + (screen.width() - 800) / 2);
  EXPECT_TRUE(screen.contains(QRect(W().x(), W().y(), 800, W().geometry().bottom() - W().y() + 1)));
  EXPECT_GT(W().geometry().top() - screen.top(), 20) << "room for the title bar above";

  // Worked out by hand: a title bar of 37 pixels and borders of 1.
  const QMargins frame(1, 37, 1, 1);
  const struct {
    const char* what;
    QSize wanted;
    QRect area;
    QRect client;
  } cases[] = {
      // (1366 - 802) / 2 = 282 for the frame, the client 1 further in;
      // (728 - 638) / 2 = 45, the client 37 lower.
      {"a laptop, under a panel of 40", QSize(800, 600), QRect(0, 0, 1366, 728), QRect(283, 82, 800, 600)},
      // 540 - 38 = 502 high; (960 - 802) / 2 = 79.
      {"200 % on 1920 x 1080", QSize(800, 600), QRect(0, 0, 960, 540), QRect(80, 37, 800, 502)},
      {"200 %, kept larger", QSize(1600, 1200), QRect(0, 0, 960, 540), QRect(1, 37, 958, 502)},
      // A panel of 20 at the top: 500 - 38 = 462 high from 20.
      {"200 % under a panel", QSize(800, 600), QRect(0, 20, 960, 500), QRect(80, 57, 800, 462)},
      {"an 800 x 600 screen", QSize(800, 600), QRect(0, 0, 800, 600), QRect(1, 37, 798, 562)},
      {"a second screen on the right", QSize(1000, 700), QRect(1920, 0, 1280, 1024), QRect(2060, 180, 1000, 700)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect client = MainWindow::FittedToScreen(c.wanted, frame, c.area);
    EXPECT_EQ(client, c.client);
    EXPECT_TRUE(c.area.contains(client.marginsAdded(frame)));
  }

  // The window itself, placed on 960 x 540 before the window system has
  // framed it, as the program starts: within the area, a title bar's room
  // above it.
  window.reset();
  for (const char* kept : {"", "1600 1200"}) {
    SCOPED_TRACE(kept);
    platform->settings.values["Vantor2/MainWindow/Size"] = kept;
    MainWindow w;
    const QRect area(0, 0, 960, 540);
    w.PlaceOnScreen(area);
    EXPECT_TRUE(area.contains(QRect(w.pos(), w.size() + QSize(0, 24)))) << w.x() << "," << w.y() << " " << w.width()
                                                                        << " x " << w.height();
    EXPECT_EQ(w.width(), kept[0] ? 960 : 800);
    EXPECT_GT(w.height(), 400);
  }
}

// The window opens as it was last closed, for the user (the settings):
// its size, centred, and maximised when it was, its size before kept for
// the way back.
TEST_F(StartupTest, TheWindowKeepsItsSizeAndState) {
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  const QSize smaller(screen.width() - 100, screen.height() - 160);
  StartWindow();
  W().resize(smaller);
  W().close();
  EXPECT_EQ(platform->settings.values["Vantor2/MainWindow/Size"],
            std::to_string(smaller.width()) + " " + std::to_string(smaller.height()));
  EXPECT_EQ(platform->settings.values["Vantor2/MainWindow/Maximized"], "0");
  window.reset();
  StartWindow();
  EXPECT_EQ(W().size(), smaller);
  EXPECT_FALSE(W().isMaximized());
  EXPECT_EQ(W().x(), screen.left() + 50);
  W().showMaximized();
  GuiSupport::ProcessEvents();
  W().close();
  EXPECT_EQ(platform->settings.values["Vantor2/MainWindow/Maximized"], "1");
  EXPECT_EQ(platform->settings.values["Vantor2/MainWindow/Size"],
            std::to_string(smaller.width()) + " " + std::to_string(smaller.height()));
  window.reset();
  StartWindow();
  EXPECT_TRUE(W().isMaximized());
  W().showNormal();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(W().size(), smaller);
}

// A kept size or state that is damaged (a settings file edited by hand,
// or cut short) opens the window as the first time; a kept state from a
// larger screen opens it within the smaller one.
TEST_F(StartupTest, AKeptSizeThatCannotBeReadOrFitIsNotUsed) {
  const QRect large(0, 0, 1920, 1040), small(0, 0, 800, 560);
  const struct {
    const char* size;
    const char* maximized;
    QRect area;
    QSize opened;
    bool isMaximized;
  } cases[] = {
      {"abc", "0", large, QSize(800, 600), false},
      {"1000", "0", large, QSize(800, 600), false},
      {"1000x650", "0", large, QSize(800, 600), false},
      {"1000 650 12", "0", large, QSize(800, 600), false},
      {"-1000 650", "0", large, QSize(800, 600), false},
      {"99999999999 650", "0", large, QSize(800, 600), false},
      {"1000 650", "yes", large, QSize(1000, 650), false},
      {" 1000  650 ", "0", large, QSize(1000, 650), false},
      // From a larger screen: within the smaller, its title bar reckoned.
      {"1600 1000", "0", small, QSize(800, 0), false},
      {"1600 1000", "1", small, QSize(800, 0), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " / " + c.maximized);
    platform->settings.values["Vantor2/MainWindow/Size"] = c.size;
    platform->settings.values["Vantor2/MainWindow/Maximized"] = c.maximized;
    MainWindow w;
    w.PlaceOnScreen(c.area);
    EXPECT_EQ(w.isMaximized(), c.isMaximized);
    const QRect normal = w.isMaximized() ? w.normalGeometry() : w.geometry();
    EXPECT_EQ(normal.width(), c.opened.width());
    if (c.opened.height() > 0) {
      EXPECT_EQ(normal.height(), c.opened.height());
    }
    // Unframed, the window's place is its frame's: a title bar below it.
    EXPECT_TRUE(c.area.contains(QRect(normal.topLeft(), normal.size() + QSize(0, 24)))) << normal.x() << "," << normal.y() << " "
                                                                << normal.width() << " x " << normal.height();
  }
}

// Once the window system has framed the window, a window placed with a
// reckoned frame that reaches past the screen is fitted within it again
// (an 800 x 600 screen under a window manager whose borders the reckoning
// left out); a window that fits, a maximised one and one the engineer has
// resized or moved since are left as they are.
TEST_F(StartupTest, TheFramedWindowIsFittedOnTheScreenOnce) {
  const QMargins frame(1, 20, 1, 5);
  const QRect small(0, 0, 800, 600), large(0, 0, 1920, 1040);
  const struct {
    const char* what;
    const char* size;
    const char* maximized;
    QRect area;
    bool moved;
    QSize resizedBefore;  // by the engineer, before the frame is known
  } cases[] = {
      {"kept larger than the screen", "1000 650", "0", small, true, QSize()},
      {"the first start", "", "0", small, true, QSize()},
      {"fits", "1000 650", "0", large, false, QSize()},
      {"maximised", "1000 650", "1", small, false, QSize()},
      {"resized by the engineer", "", "0", small, false, QSize(1366, 768)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform->settings.values["Vantor2/MainWindow/Size"] = c.size;
    platform->settings.values["Vantor2/MainWindow/Maximized"] = c.maximized;
    MainWindow w;
    w.PlaceOnScreen(c.area);
    if (c.resizedBefore.isValid()) {
      w.setMinimumSize(0, 0);
      w.resize(c.resizedBefore);
    }
    const QRect placed = w.geometry();
    w.KeepFramedOnScreen(frame, c.area);
    if (c.moved) {
      EXPECT_TRUE(c.area.contains(w.geometry().marginsAdded(frame)))
          << w.x() << "," << w.y() << " " << w.width() << " x " << w.height();
      EXPECT_EQ(w.geometry().marginsAdded(frame).center(), c.area.center()) << "centred";
    } else {
      EXPECT_EQ(w.geometry(), placed);
    }
    if (w.isMaximized()) continue;
    // Later the engineer puts the window where he wants it, in part off
    // the screen: it stays there.
    const QRect put(QPoint(-200, 100), w.size());
    w.setGeometry(put);
    w.KeepFramedOnScreen(frame, c.area);
    EXPECT_EQ(w.geometry(), put);
  }
}

// Qt's plug-ins come from Qt's own installed folder alone once the
// application stands: never from the program's folder.
TEST_F(StartupTest, QtPluginsAreLoadedOnlyFromQtsOwnFolder) {
  const QStringList before = QCoreApplication::libraryPaths();
  AppMain::UseQtsOwnPlugins();
  const QStringList after = QCoreApplication::libraryPaths();
  QCoreApplication::setLibraryPaths(before);
  EXPECT_EQ(after, QStringList{QLibraryInfo::path(QLibraryInfo::PluginsPath)});
  EXPECT_FALSE(after.contains(QCoreApplication::applicationDirPath()));
}

// The start reads the pictures its window shows (the toolbars', the
// pages', the style's own) without loading any of Qt's image-format
// plug-ins: Qt, asked for a picture by its file's name alone, loads every
// one installed, with the libraries each needs, before it reads a PNG or a
// bitmap itself.
TEST_F(StartupTest, TheStartLoadsNoImageFormatPlugin) {
  const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/imageformats");
  if (plugins.entryList({"*.so"}, QDir::Files).isEmpty()) GTEST_SKIP() << "no image-format plug-in installed";
  for (const char* name : {"tmp", "home"}) std::filesystem::create_directories(tempDir / "machine" / name);
  // Without a desktop icon theme, and with Qt's generic one, which an X
  // session without a desktop names and which has none of the pictures.
  for (const char* theme : {"", "hicolor"}) {
    SCOPED_TRACE(theme);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((tempDir / "config").string()));
    env.insert("XDG_CACHE_HOME", QString::fromStdString((tempDir / "cache").string()));
    env.insert("VANTOR_TEST_ICON_THEME", theme);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QString::fromStdString(tempDir.string()));
    program.start(QCoreApplication::applicationFilePath(),
                  {QString::fromStdString("--as-program-until-painted-with-lock-root=" + (tempDir / "machine").string())});
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), "painted\n");
  }
}

// A program folder where someone other than the installer may put a Qt
// plug-in (a folder the group may write, with the sticky bit too, or a
// plug-in folder there that is a colleague's or that others may write):
// the program does not start, and says why.
TEST_F(StartupTest, AProgramFolderWhereOthersMayPutAPluginIsRefusedWithTheCause) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path program = tempDir / "program";
  const std::string shown = program.string();
  const std::string ask = "\nシステム管理者に、プログラムのフォルダーとその中のフォルダーを所有者だけが書き込めるようにするよう依頼してください。";
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string refusal;  // empty: the program starts
  };
  const Case cases[] = {
      {"the installer's own", [] {}, ""},
      {"with the installer's plug-in folder", [&] { fs::create_directory(program / "imageformats"); }, ""},
      {"a folder the group may write", [&] { Colleague::SharedFolder(program, 02775); },
       "プログラムのフォルダー「" + shown +
           "」は所有者以外も書き込めるため、起動しません（他のユーザーが置いた Qt のプラグインを読み込むおそれがあります）。" + ask},
      {"a folder with the sticky bit", [&] { Colleague::SharedFolder(program, 03775); },
       "プログラムのフォルダー「" + shown +
           "」は所有者以外も書き込めるため、起動しません（他のユーザーが置いた Qt のプラグインを読み込むおそれがあります）。" + ask},
      {"a plug-in folder others may write",
       [&] {
         fs::create_directory(program / "imageformats");
         fs::permissions(program / "imageformats", fs::perms(0777));
       },
       shown + "/imageformats は所有者以外も書き込めるため、起動しません（Qt のプラグインのフォルダーです）。" + ask},
      {"her plug-in folder",
       [&] {
         fs::create_directory(program / "platformthemes");
         Colleague::Give(program / "platformthemes");
       },
       shown + "/platformthemes はプログラムのフォルダーの所有者のものではないため、起動しません（Qt のプラグインのフォルダーです）。" + ask},
      {"her link as a plug-in folder", [&] { Colleague::Link(tempDir, program / "platforms"); },
       shown + "/platforms は他のユーザーのシンボリックリンクのため、起動しません（Qt のプラグインのフォルダーです）。" + ask},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(program);
    fs::create_directory(program);
    fs::permissions(program, fs::perms(0755));
    c.change();
    EXPECT_EQ(AppMain::PluginFolderRefusal(program), c.refusal);
  }
  // A group of the installer's own (the superuser's group with nobody
  // else in it, or the group of his name alone) lets nobody else in.
  if (::geteuid() == 0) {
    fs::remove_all(program);
    fs::create_directory(program);
    ASSERT_EQ(::chown(program.c_str(), 0, 0), 0);
    fs::permissions(program, fs::perms(0775));
    EXPECT_EQ(AppMain::PluginFolderRefusal(program), "") << "the superuser's group alone";
  }
  // The program itself, in a folder the group may write, with her image
  // plug-in planted beside it: it ends before Qt is started, saying why.
  fs::remove_all(program);
  Colleague::SharedFolder(program, 02775);
  fs::copy_file(VANTOR_PROGRAM, program / "vantor2");
  fs::create_directory(program / "imageformats");
  std::ofstream(program / "imageformats" / "libevilbmp.so") << "not a program of the engineer's";
  Colleague::Give(program / "imageformats" / "libevilbmp.so");
  Colleague::Give(program / "imageformats");
  QProcess started;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  started.setProcessEnvironment(env);
  started.start(QString::fromStdString((program / "vantor2").string()), {});
  ASSERT_TRUE(started.waitForFinished(60000));
  EXPECT_EQ(started.exitCode(), 1);
  EXPECT_EQ(QString::fromUtf8(started.readAllStandardError()).toStdString(),
            "vantor2: プログラムのフォルダー「" + shown +
                "」は所有者以外も書き込めるため、起動しません（他のユーザーが置いた Qt のプラグインを読み込むおそれがあります）。" +
                ask + "\n");
  fs::remove_all(program);
}

// A program folder closed to others in a folder that someone else may
// change: a folder others may write without the sticky bit (any member
// renames the program folder away and puts hers in its place, her
// templates and plug-ins with it), or a folder of another user's, at any
// height. The program does not start there, naming the folder and why; a
// folder with the sticky bit, or one the group of its owner's alone may
// write, changes nothing.
TEST_F(StartupTest, AProgramFolderInAFolderOthersMayChangeIsRefused) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path office = tempDir / "office", team = office / "team", program = team / "vantor2";
  const std::string shown = program.string();
  const std::string ask = "\nシステム管理者に、プログラムのフォルダーを含むフォルダーをすべて、所有者だけが書き込めるようにするよう依頼してください。";
  const auto othersWrite = [&](const fs::path& parent) {
    return "プログラムのフォルダー「" + shown + "」のあるフォルダー「" + parent.string() +
           "」は所有者以外も書き込めるため、起動しません（他のユーザーがプログラムのフォルダーを置き換えるおそれがあります）。" + ask;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string refusal;  // empty: the program starts
  };
  const Case cases[] = {
      {"every folder the installer's or the superuser's", [] {}, ""},
      {"the folder above, the group's", [&] { Colleague::SharedFolder(team, 02775); }, othersWrite(team)},
      {"a folder higher up, the group's", [&] { Colleague::SharedFolder(office, 02770); }, othersWrite(office)},
      {"the folder above, everyone's", [&] { fs::permissions(team, fs::perms(0777)); }, othersWrite(team)},
      {"the folder above, the group's with the sticky bit", [&] { Colleague::SharedFolder(team, 03775); }, ""},
      {"the folder above, the superuser's group alone",
       [&] {
         ASSERT_EQ(::chown(team.c_str(), 0, 0), 0);
         fs::permissions(team, fs::perms(0775));
       },
       ""},
      {"the folder above, hers", [&] { Colleague::Give(team); },
       "プログラムのフォルダー「" + shown + "」のあるフォルダー「" + team.string() +
           "」は nobody のフォルダーのため、起動しません（プログラムのフォルダーを置き換えられるおそれがあります）。" + ask},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(office);
    fs::create_directories(program);
    for (const fs::path& f : {office, team, program}) fs::permissions(f, fs::perms(0755));
    if (::geteuid() == 0) {
      for (const fs::path& f : {office, team, program}) ASSERT_EQ(::chown(f.c_str(), 0, 0), 0);
    }
    c.change();
    EXPECT_EQ(AppMain::PluginFolderRefusal(program), c.refusal);
  }
  // The program itself, its own folder closed, in the group's folder: it
  // ends before Qt is started, saying why.
  fs::remove_all(office);
  fs::create_directories(program);
  fs::permissions(program, fs::perms(0755));
  Colleague::SharedFolder(team, 02775);
  fs::copy_file(VANTOR_PROGRAM, program / "vantor2");
  QProcess started;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  started.setProcessEnvironment(env);
  started.start(QString::fromStdString((program / "vantor2").string()), {});
  ASSERT_TRUE(started.waitForFinished(60000));
  EXPECT_EQ(started.exitCode(), 1);
  EXPECT_EQ(QString::fromUtf8(started.readAllStandardError()).toStdString(), "vantor2: " + othersWrite(team) + "\n");
  fs::remove_all(office);
}

namespace {

// The pool's own number of threads, set for the test and put back after it.
class PoolThreads {
 public:
  explicit PoolThreads(int threads) : was_(QThreadPool::globalInstance()->maxThreadCount()) {
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
  }
  ~PoolThreads() { QThreadPool::globalInstance()->setMaxThreadCount(was_); }
  PoolThreads(const PoolThreads&) = delete;
  PoolThreads& operator=(const PoolThreads&) = delete;

 private:
  int was_;
};

int Threads() { return QThreadPool::globalInstance()->maxThreadCount(); }

}  // namespace

// Until the window's first paint is done, Qt's painter has one helper
// thread; then, or when the window goes unpainted, the pool takes the
// number of threads it had before again.
TEST(FillThreadsAtStart, OneUntilTheWindowIsPaintedThenAsMuchAsBefore) {
  const PoolThreads own(5);
  {
    QWidget window;
    window.resize(320, 200);
    AppMain::OneFillThreadUntilPainted(window);
    EXPECT_EQ(Threads(), 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    QApplication::processEvents();
    EXPECT_EQ(Threads(), 5) << "after the first paint";
    // A later paint changes nothing.
    QThreadPool::globalInstance()->setMaxThreadCount(3);
    window.repaint();
    QApplication::processEvents();
    EXPECT_EQ(Threads(), 3);
  }
  QThreadPool::globalInstance()->setMaxThreadCount(5);
  auto unpainted = std::make_unique<QWidget>();
  AppMain::OneFillThreadUntilPainted(*unpainted);
  EXPECT_EQ(Threads(), 1);
  unpainted.reset();
  EXPECT_EQ(Threads(), 5) << "the window gone unpainted";
}
