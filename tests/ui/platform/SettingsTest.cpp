// The settings store of the Qt side: the per-user settings file
// "Vantor2/Vantor2.ini" in the user's configuration folder, read and
// written in the folder the walk reached (a link on the way only where the
// user or the superuser owns it).
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QSettings>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Platform.h"
#include "ui/platform/QtPlatform.h"
#include "support/Colleague.h"
#include "support/ProgramFixture.h"
#include "support/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;

class QtSettingsStore : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    QtPlatform::Install();
  }
  Platform::SettingsStore& Store() { return *Platform::Current().settings; }
};

// A value saved is read back, from the file an earlier version of the
// program wrote and writes (Qt's settings file in INI form), and a value
// that file holds is read; the folder is made when a value is first
// saved, also behind a link of the user's own.
TEST_F(QtSettingsStore, TheSettingsFileIsTheOneQtsPerUserSettingsUse) {
  fs::create_directories(tempDir / "real");
  fs::create_directory_symlink(tempDir / "real", tempDir / "config");
  const ScopedEnv config("XDG_CONFIG_HOME", (tempDir / "config").string());
  const fs::path file = tempDir / "real" / "Vantor2" / "Vantor2.ini";
  EXPECT_EQ(Store().Get("Vantor2", "Settings", "VerCheckFlag", "False"), "False");
  EXPECT_FALSE(fs::exists(file.parent_path())) << "made only to save";
  Store().Save("Vantor2", "Recent Files", "RecentFile1", "/home/u/護岸 A.VT2");
  ASSERT_TRUE(fs::exists(file));
  {
    QSettings earlier(QString::fromStdString(file.string()), QSettings::IniFormat);
    EXPECT_EQ(earlier.value("Recent Files/RecentFile1").toString().toStdString(), "/home/u/護岸 A.VT2");
    earlier.setValue("Settings/VerCheckFlag", "True");
  }
  EXPECT_EQ(Store().Get("Vantor2", "Settings", "VerCheckFlag", "False"), "True");
  EXPECT_EQ(Store().Get("Vantor2", "Recent Files", "RecentFile1", ""), "/home/u/護岸 A.VT2");
}

// A path kept in the settings is read back as it was saved, the blanks at
// its ends too: "case.VT2 " in the recent list is not "case.VT2".
TEST_F(QtSettingsStore, AValueKeepsTheBlanksAtItsEnds) {
  const ScopedEnv config("XDG_CONFIG_HOME", (tempDir / "config").string());
  for (const std::string value : {"/home/u/case.VT2 ", "/home/u/case.VT2  ", " /home/u/case.VT2", "/home/u/ケース.VT2　"}) {
    Store().Save("Vantor2", "Recent Files", "RecentFile1", value);
    EXPECT_EQ(Store().Get("Vantor2", "Recent Files", "RecentFile1", ""), value) << "「" << value << "」";
  }
}

// Under the mask 002 (a primary group the office shares) the folders the
// settings make in a new home, the configuration folder and the
// program's own, are the user's alone: a colleague can put nothing there
// (her font settings would change the engineer's PDF).
TEST_F(QtSettingsStore, TheFoldersTheSettingsMakeAreTheUsersAloneUnderTheGroupsMask) {
  const fs::path home = tempDir / "home";
  fs::create_directory(home);
  const ScopedEnv homeVar("HOME", home.string()), config("XDG_CONFIG_HOME", std::nullopt);
  const mode_t mask = ::umask(002);
  Store().Save("Vantor2", "Recent Files", "RecentFile1", "/home/u/a.VT2");
  ::umask(mask);
  ASSERT_TRUE(fs::exists(home / ".config" / "Vantor2" / "Vantor2.ini"));
  EXPECT_EQ(fs::status(home / ".config").permissions(), fs::perms(0700));
  EXPECT_EQ(fs::status(home / ".config" / "Vantor2").permissions(), fs::perms(0700));
}

// A configuration folder reached through a link of another user (the
// colleague's, where the user's folder should be) is neither read nor
// written: the values are those of a user without settings, and nothing
// reaches the folder the link leads to.
TEST_F(QtSettingsStore, AConfigurationFolderBehindALinkOfAnotherUserIsNotUsed) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  fs::create_directories(tempDir / "theirs" / "Vantor2");
  std::ofstream(tempDir / "theirs" / "Vantor2" / "Vantor2.ini") << "[Settings]\nVerCheckFlag=True\n";
  Colleague::Link(tempDir / "theirs", tempDir / "config");
  const ScopedEnv config("XDG_CONFIG_HOME", (tempDir / "config").string());
  EXPECT_EQ(Store().Get("Vantor2", "Settings", "VerCheckFlag", "False"), "False");
  Store().Save("Vantor2", "Recent Files", "RecentFile1", "/home/u/a.VT2");
  EXPECT_EQ(std::distance(fs::directory_iterator(tempDir / "theirs" / "Vantor2"), {}), 1);
  std::ifstream in(tempDir / "theirs" / "Vantor2" / "Vantor2.ini");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "[Settings]\nVerCheckFlag=True\n");
}

// The settings hold the paths of her recent cases: the file is hers
// alone (0600), made so, and one an earlier version left readable (0644)
// is closed at the next read, whatever the process's mask allows. The
// colleague reads it neither way, and the values are still read and
// saved.
TEST_F(QtSettingsStore, TheSettingsFileIsTheUsersAlone) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const ScopedEnv config("XDG_CONFIG_HOME", (tempDir / "config").string());
  const fs::path file = tempDir / "config" / "Vantor2" / "Vantor2.ini";
  const mode_t mask = ::umask(0);  // the widest mask: nothing narrows the file's bits but the program
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "a file an earlier version left 0644" : "no file yet");
    fs::remove_all(tempDir / "config");
    if (earlier) {
      fs::create_directories(file.parent_path());
      std::ofstream(file) << "[Settings]\nVerCheckFlag=True\n";
      ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
      ASSERT_TRUE(Colleague::CanRead(file)) << "the colleague reads what others may";
      EXPECT_EQ(Store().Get("Vantor2", "Settings", "VerCheckFlag", "False"), "True");
      EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600)) << "closed by the read";
    }
    Store().Save("Vantor2", "Recent Files", "RecentFile1", "/home/u/秘密の護岸.VT2");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
    EXPECT_FALSE(Colleague::CanRead(file));
    EXPECT_EQ(Store().Get("Vantor2", "Recent Files", "RecentFile1", ""), "/home/u/秘密の護岸.VT2");
  }
  ::umask(mask);
}

// Qt's file dialogs keep their state between runs (their history, the
// folder visited last) as Qt's own settings, "QtProject.conf". It is kept
// in the program's settings folder, the user's alone (0600, under the
// widest mask too), never in the configuration folder itself; with the
// colleague's link in place of the configuration folder, nothing at all
// is written into the folder it leads to.
TEST_F(QtSettingsStore, TheFileDialogsStateIsTheUsersAloneAndNeverBehindHisLink) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path config = tempDir / "config", theirs = tempDir / "theirs";
  const ScopedEnv configHome("XDG_CONFIG_HOME", config.string());
  QtPlatform::KeepDialogStateWith("Vantor2");
  const mode_t mask = ::umask(0);
  for (const bool hisLink : {false, true}) {
    SCOPED_TRACE(hisLink ? "his link in place of the configuration folder" : "her own configuration folder");
    fs::remove_all(config);
    fs::remove_all(theirs);
    if (hisLink) {
      fs::create_directory(theirs);
      ASSERT_EQ(::chmod(theirs.c_str(), 0777), 0);
      Colleague::Give(theirs);
      Colleague::Link(theirs, config);
    }
    {
      Platform::FileDialogRequest r;
      r.filter = "(*.VT2)Tessaraシステム２|*.VT2";
      r.initialFolder = tempDir.string();
      const auto dialog = QtPlatform::MakeFileDialog(nullptr, r);
    }  // the dialog keeps its state as it goes
    if (hisLink) {
      EXPECT_TRUE(fs::is_empty(theirs));
      continue;
    }
    const fs::path state = config / "Vantor2" / "QtProject.conf";
    ASSERT_TRUE(fs::exists(state));
    EXPECT_FALSE(fs::exists(config / "QtProject.conf"));
    EXPECT_EQ(fs::status(state).permissions(), fs::perms(0600));
    EXPECT_FALSE(Colleague::CanRead(state));
    std::ifstream in(state);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("lastVisited"), std::string::npos) << text;
  }
  ::umask(mask);
  QtPlatform::KeepDialogStateWith("");
  fs::remove_all(config);
  fs::remove_all(theirs);
}

// A home the group may write: the colleague moves her configuration
// folder aside and puts a folder of his own (0777) in its place, with his
// folder "Vantor2" in it holding his links under the names of her settings
// file and of Qt's dialog state, each to a file of his folder. Qt writes
// its settings through a link it finds (to the file it leads to): neither
// her recent cases nor her dialogs' state may reach his folder. A settings
// folder of another user's is not used; her own that the group could
// write is closed to them first, and a link of his already in it keeps it
// from being used.
TEST_F(QtSettingsStore, HisFolderInPlaceOfTheSettingsFolderIsNotUsed) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path config = tempDir / "config", app = config / "Vantor2", theirs = tempDir / "theirs";
  const ScopedEnv configHome("XDG_CONFIG_HOME", config.string());
  QtPlatform::KeepDialogStateWith("Vantor2");
  const mode_t mask = ::umask(022);
  for (const bool hisFolder : {true, false}) {
    SCOPED_TRACE(hisFolder ? "his folder with his links" : "her folder the group may write, with his links");
    fs::remove_all(config);
    fs::remove_all(theirs);
    fs::create_directories(app);
    fs::create_directory(theirs);
    for (const fs::path& f : {config, app, theirs}) ASSERT_EQ(::chmod(f.c_str(), hisFolder ? 0777 : 0775), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0777), 0);
    Colleague::Give(theirs);
    if (hisFolder) {
      Colleague::Give(config);
      Colleague::Give(app);
    }
    Colleague::Link(theirs / "ini", app / "Vantor2.ini");
    Colleague::Link(theirs / "qt", app / "QtProject.conf");
    Store().Save("Vantor2", "Recent Files", "RecentFile1", "/home/u/秘密の護岸.VT2");
    {
      Platform::FileDialogRequest r;
      r.filter = "(*.VT2)Tessaraシステム２|*.VT2";
      r.initialFolder = tempDir.string();
      const auto dialog = QtPlatform::MakeFileDialog(nullptr, r);
    }  // the dialog keeps its state as it goes
    QSettings(QSettings::UserScope, "QtProject").sync();
    EXPECT_TRUE(fs::is_empty(theirs));
    EXPECT_EQ(Store().Get("Vantor2", "Recent Files", "RecentFile1", ""), "");
    if (!hisFolder) {
      EXPECT_EQ(fs::status(app).permissions() & (fs::perms::group_write | fs::perms::others_write), fs::perms::none)
          << "her settings folder closed to the group";
    }
  }
  ::umask(mask);
  QtPlatform::KeepDialogStateWith("");
  fs::remove_all(config);
  fs::remove_all(theirs);
}

}  // namespace
