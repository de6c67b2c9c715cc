// The chloride-detail dialog: loaded from the design case, stored by OK
// only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTimer>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/pages/PageTexts.h"
#include "ui/pages/PagesFixture.h"
#include "ui/pages/ChlorideDialog.h"

namespace {

// Gives the current design case known values before each test and takes them as the reference, so
// Modified later tells whether the dialog stored anything different.
class Frm2002 : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    DesignCase& b = B();
    b.SetClim(1.2);
    b.SetGcl(1.3);
    // Six different values, 9.0 down to 4.0, so a box bound to the wrong item shows: the first
    // must read 9.000 and the last 4.000.
    for (int i = 0; i < 6; ++i) b.SetC0(static_cast<C0項目>(i), 9.0 - i);
    b.SetT_(100);
    b.SetDk(0.5);
    b.SetD0(200);
    // Taken after the setters; earlier, the values set here would themselves count as changes and
    // OkWithoutEditsChangesNothing would fail.
    W().caseChanges.TakeReference(b);
  }
  DesignCase& B() { return Session::CurrentCase(); }
  // The dialog shown as the button shows it, but without waiting in it.
  std::unique_ptr<ChlorideDialog> Open() {
    auto d = std::make_unique<ChlorideDialog>(&W(), B());
    GuiSupport::ShowActive(*d);
    return d;
  }
};

TEST_F(Frm2002, CaptionsAndTheValuesItOpensWith) {
  auto d = Open();
  EXPECT_EQ(d->windowTitle(), "2002年制定詳細設定");
  // A caption broken into lines reads as one.
  QSet<QString> texts;
  for (QLabel* l : d->findChildren<QLabel*>()) texts.insert(l->text().remove('\n'));
  for (QGroupBox* g : d->findChildren<QGroupBox*>()) texts.insert(g->title());
  for (QPushButton* b : d->findChildren<QPushButton*>()) texts.insert(b->text());
  for (const std::string& t : PageTexts::kChlorideTexts)
    EXPECT_TRUE(texts.contains(QString::fromStdString(t))) << t;
  EXPECT_TRUE(d->okButton->isDefault());
  // The seventh value box comes from D0; the places differ by item, so 1.2 reads "1.200" but 1.3
  // reads "1.30" and 100 stays whole.
  const std::vector<QString> shown = {d->valueBoxes[0]->text(), d->valueBoxes[1]->text(), d->surfaceBoxes[0]->text(),
                                      d->surfaceBoxes[5]->text(), d->valueBoxes[3]->text(), d->valueBoxes[4]->text(),
                                      d->valueBoxes[5]->text()};
  EXPECT_EQ(shown, (std::vector<QString>{"1.200", "1.30", "9.000", "4.000", "100", "0.500", "200.000"}));
}

TEST_F(Frm2002, LeavingABoxShowsANumberInItsMask) {
  auto d = Open();
  struct Case {
    TextBox* box;
    const char* typed;
    const char* shown;
  };
  // An empty box becomes zero, surplus zeros are cut, full-width digits are read as a number, and
  // "abc" gives way to the 0.500 shown before.
  const Case cases[] = {
      {d->valueBoxes[0], "", "0.000"}, {d->valueBoxes[1], "1.2300", "1.23"}, {d->valueBoxes[3], "100.0", "100"},
      {d->surfaceBoxes[2], "２．５", "2.500"}, {d->valueBoxes[4], "abc", "0.500"},
  };
  for (const Case& c : cases) {
    Enter(c.box, c.typed);
    EXPECT_EQ(c.box->text(), c.shown) << c.typed;
  }
  Click(d->okButton);
  EXPECT_EQ(B().Clim(), 0.0);
  EXPECT_EQ(B().Gcl(), 1.23);
  EXPECT_EQ(B().T_(), 100.0);
  EXPECT_EQ(B().C0(C0項目::底版上側), 2.5);
  EXPECT_EQ(B().Dk(), 0.5) << "a text that is no number is refused and changes nothing";
  EXPECT_TRUE(W().caseChanges.Modified(B()));
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(Frm2002, EnterStoresWhatStandsAndCloses) {
  auto d = Open();
  TypeInto(d->surfaceBoxes[4], "1.5");
  PressEnter(d->surfaceBoxes[4]);
  EXPECT_EQ(B().C0(C0項目::フーチング), 1.5);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(Frm2002, OkWithoutEditsChangesNothing) {
  auto d = Open();
  // The texts are read back as the same numbers (0.5 shown as "0.500" is 0.5 again), so storing
  // them leaves the case equal to its reference.
  Click(d->okButton);
  EXPECT_FALSE(W().caseChanges.Modified(B()));
}

TEST_F(Frm2002, EscapeFromTheButtonOfPageZeroChangesNothing) {
  ShowPage(0, 0);
  ClickOption("opt設計手法", 1);
  ShowPage(0, 2);
  ClickOption("O2002", 1);
  // The two options clicked above change the case, so the reference is renewed to leave Modified
  // answering for the dialog alone.
  W().caseChanges.TakeReference(B());
  bool seen = false;
  // Queued before the click because the modal dialog holds Click until it closes; the timer fires
  // in the dialog's own event loop. A failed ASSERT leaves only this lambda, hence the flag
  // checked afterwards.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<ChlorideDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    seen = true;
    EXPECT_EQ(d->parentWidget(), &W());
    // Centred on the main window's screen.
    const QPoint off = d->frameGeometry().center() - W().screen()->availableGeometry().center();
    EXPECT_LE(off.manhattanLength(), 6);
    // Puts an edit in the box first, so that Escape has something to discard: Clim must still be
    // 1.2, not 7.
    d->valueBoxes[0]->setText("7");
    GuiSupport::Key(d->valueBoxes[0], Qt::Key_Escape);
  });
  Click(Find<QPushButton>("cmd2002"));
  EXPECT_TRUE(seen);
  EXPECT_EQ(B().Clim(), 1.2);
  EXPECT_FALSE(W().caseChanges.Modified(B()));
}

}  // namespace
