/*
 * Checks the list of recent files, both as stored in the settings and as shown in the menu. A test
 * fills the store first, then starts the window, then opens or saves cases and compares
 * StoredRecent and RecentMenu with the expected order. An opened file goes to the top, and the
 * list holds four paths at most.
 */
#include <gtest/gtest.h>

#include "app/MainWindowFixture.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "base/GccFalseWarnings.h"

class RecentFilesTest : public MainWindowFixture {
 protected:
  // The flag must be cleared before the base SetUp runs, so that a test can fill the store before
  // StartWindow.
  void SetUp() override {
    startInSetUp = false;
    MainWindowFixture::SetUp();
  }
  // Gives the menu texts for the paths, numbered from 1 with the mnemonic mark in front, such as
  // "&1 /other/b.VT2". An ampersand within a path is not doubled here, so such a path needs its
  // text written out.
  std::vector<std::string> Entries(const std::vector<std::string>& paths) {
    std::vector<std::string> r;
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    for (size_t i = 0; i < paths.size(); ++i) r.push_back("&" + std::to_string(i + 1) + " " + paths[i]);
    GCC_STRING_COPY_FALSE_WARNING_END
    return r;
  }
  void Open(const std::string& path) {
    Choose(path);
    W().mnuOpen->trigger();
  }
};

TEST_F(RecentFilesTest, AnEmptyStoreShowsNothingAndTheDialogStartsWithoutAName) {
  StartWindow();
  EXPECT_FALSE(W().mnuRecentFile[0]->isVisible());
  EXPECT_TRUE(RecentMenu().empty());
  EXPECT_EQ(W().mnuRecentFile[1]->text(), "RecentFile1");
  EXPECT_EQ(W().dlgFileName, "");
}

TEST_F(RecentFilesTest, TheNewestFileSeedsTheDialogWithItsFolder) {
  StoreRecent({"/work/data/a.VT2", "/other/b.VT2"});
  StartWindow();
  EXPECT_TRUE(W().mnuRecentFile[0]->isVisible());
  EXPECT_EQ(RecentMenu(), Entries({"/work/data/a.VT2", "/other/b.VT2"}));
  EXPECT_EQ(W().dlgFileName, "/work/data/無題");
}

TEST_F(RecentFilesTest, OpenedFilesComeFirstNewestOnTop) {
  StartWindow();
  const std::string a = WriteCase("A.VT2", "A"), b = WriteCase("B.VT2", "B"), c = WriteCase("C.VT2", "C");
  for (const auto& p : {a, b, c}) Open(p);
  EXPECT_EQ(StoredRecent(), (std::vector<std::string>{c, b, a}));
  EXPECT_EQ(RecentMenu(), Entries({c, b, a}));
}

TEST_F(RecentFilesTest, AListedFileMovesUpAndANewOnePushesTheLastOut) {
  const std::string a = WriteCase("A.VT2", "A"), b = WriteCase("B.VT2", "B"), c = WriteCase("C.VT2", "C"),
                    d = WriteCase("D.VT2", "D"), e = WriteCase("E.VT2", "E");
  StoreRecent({a, b, c, d});
  StartWindow();
  // Entries start at index 1, so index 3 is the third path of a, b, c, d. Opening it gives c, a,
  // b, d, and the save that follows keeps that order.
  W().mnuRecentFile[3]->trigger();  // C opened from the list
  EXPECT_EQ(Session::CurrentCase().業務名称(), "C");
  ChangeCase("C2");
  W().mnuUpdate->trigger();  // saving C
  EXPECT_EQ(StoredRecent(), (std::vector<std::string>{c, a, b, d}));
  // E is not listed yet: it goes on top and D, the fourth, drops out.
  Open(e);
  EXPECT_EQ(StoredRecent(), (std::vector<std::string>{e, c, a, b}));
  EXPECT_EQ(RecentMenu(), Entries({e, c, a, b}));
  // Saving entry 1 changes nothing.
  W().mnuUpdate->trigger();
  EXPECT_EQ(StoredRecent(), (std::vector<std::string>{e, c, a, b}));
}

TEST_F(RecentFilesTest, OnlyTheFourKeysCountAndPathsAreShownAndOpenedAsTheyAre) {
  const std::string amp = WriteCase("R&D 1.VT2", "研究");
  StoreRecent({amp, "/x/b.VT2"});
  platform->settings.Save(Session::AppName, "Recent Files", "RecentFile5", "/x/five.VT2");
  platform->settings.Save(Session::AppName, "Recent Files", "Other", "/x/other.VT2");
  StartWindow();
  // Qt shows a doubled ampersand as a single one. The path opened below still has one, so the
  // doubling belongs to the menu text alone.
  EXPECT_EQ(RecentMenu(), (std::vector<std::string>{"&1 " + tempDir.string() + "/R&&D 1.VT2", "&2 /x/b.VT2"}));
  W().mnuRecentFile[1]->trigger();
  EXPECT_EQ(Session::CurrentCase().PathName(), amp);
  EXPECT_EQ(Session::CurrentCase().業務名称(), "研究");
  EXPECT_EQ(Caption(), Session::AppTitle + " - R&D 1");
}
