// The hanging-bar diameter dialogs driven as the engineer drives them:
// typing into the boxes, Enter, the OK button, the close button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>

#include <set>
#include <string>

#include "base/BarTables.h"
#include "ui/platform/HangingBarDialogs.h"
#include "support/ProgramFixture.h"

namespace {

void ProcessEvents() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void ShowActive(QWidget& w) {
  w.show();
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  ProcessEvents();
}

// A key pressed and released on the widget that has the focus.
void Key(int key, const QString& text = {}) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
  ProcessEvents();
}

void Type(const QString& text) {
  for (QChar c : text) Key(c.toUpper().unicode(), QString(c));
}

void Enter() { Key(Qt::Key_Return); }
void Tab() { Key(Qt::Key_Tab); }

std::string Text(const QLabel* l) { return l->text().toStdString(); }
std::string Text(const QLineEdit* e) { return e->text().toStdString(); }

Platform::HangingBarRequest FrontWall(std::int16_t adopted, const char* required = "10.3") {
  Platform::HangingBarRequest r;
  r.form = Platform::HangingBarForm::FrontWall;
  r.requiredFrontWall = required;
  r.adoptedFrontWall = adopted;
  r.adoptedCounterfort = 7;
  return r;
}

Platform::HangingBarRequest Counterfort(std::int16_t frontWall, std::int16_t counterfort) {
  Platform::HangingBarRequest r;
  r.form = Platform::HangingBarForm::Counterfort;
  r.requiredFrontWall = "10.3";
  r.requiredCounterfort = "8.9";
  r.adoptedFrontWall = frontWall;
  r.adoptedCounterfort = counterfort;
  return r;
}

// The request without a required diameter ("-----", as the capacity check
// gives it): a diameter typed is stored without a question.
Platform::HangingBarRequest NoRequired(Platform::HangingBarRequest r) {
  r.requiredFrontWall = "-----";
  r.requiredCounterfort = "-----";
  return r;
}

class HangingBarDialogsTest : public ProgramFixture {};

TEST_F(HangingBarDialogsTest, FrontWallDialogShowsTheRequiredAndThePreselectedDiameter) {
  FrontWallHangingBarDialog dlg(nullptr, FrontWall(11));
  ShowActive(dlg);
  EXPECT_EQ(dlg.windowTitle().toStdString(), "吊筋径設定");
  EXPECT_EQ(Text(dlg.lblTuri[0]), "必要鉄筋径");
  EXPECT_EQ(Text(dlg.lblTuri[1]), "採用値");
  EXPECT_EQ(Text(dlg.lblTuri[2]), "10.3");
  EXPECT_TRUE(dlg.lblTuri[2]->alignment() & Qt::AlignRight);
  // Both diameters in mm, the unit beside each: the adopted one's right of
  // its box, before OK.
  EXPECT_EQ(Text(dlg.lblTuri[3]), "(mm)");
  EXPECT_EQ(Text(dlg.lblTuri[4]), "φ");
  EXPECT_EQ(Text(dlg.lblTuri[5]), "(mm)");
  EXPECT_GE(dlg.lblTuri[5]->geometry().left(), dlg.txtTuri->geometry().right());
  EXPECT_LT(dlg.lblTuri[5]->geometry().right(), dlg.Command1->geometry().left());
  EXPECT_TRUE(dlg.lblTuri[5]->geometry().intersects(QRect(0, dlg.txtTuri->y(), dlg.width(), dlg.txtTuri->height())));
  EXPECT_EQ(dlg.Command1->text().toStdString(), "OK");
  EXPECT_TRUE(dlg.Command1->isDefault());
  // The box has the focus with its whole text selected.
  EXPECT_EQ(QApplication::focusWidget(), dlg.txtTuri);
  EXPECT_EQ(Text(dlg.txtTuri), "11");
  EXPECT_EQ(dlg.txtTuri->selectedText().toStdString(), "11");
  // A box of digits: Qt's question whether it takes the input method is
  // answered no, so the digits go straight in.
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QApplication::sendEvent(dlg.txtTuri, &query);
  EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
  // Client area 4185 x 1110 twips (the form's 3480, the unit beside the
  // box and the room of キャンセル below OK), centred on the screen.
  EXPECT_EQ(dlg.size(), QSize(279, 74));
  EXPECT_EQ(dlg.Command2->text().toStdString(), "キャンセル");
  EXPECT_GT(dlg.Command2->geometry().top(), dlg.Command1->geometry().bottom());
  EXPECT_LE(dlg.Command2->fontMetrics().horizontalAdvance(dlg.Command2->text()), dlg.Command2->width());
  const QPoint offset = dlg.frameGeometry().center() - dlg.screen()->availableGeometry().center();
  // The window frame, whatever the platform draws, may shift it a little.
  EXPECT_LE(offset.manhattanLength(), 8);
}

TEST_F(HangingBarDialogsTest, FrontWallDialogStoresTheTypedDiameterOnEnter) {
  struct Row {
    const char* typed;
    std::int16_t stored;
  };
  // A half goes to the even neighbour; full-width digits, point and blanks,
  // as the input method types them, read as in every number box.
  // The thinnest and the thickest plain bar of the table are diameters.
  const Row rows[] = {{"22", 22},   {"18.5", 18},     {"19.6", 20},      {"19.5", 20},  {"6", 6},    {"80", 80},
                      {"３２", 32}, {"　32　", 32},   {"１８．５", 18},  {" 25 ", 25},  {"２５", 25}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    FrontWallHangingBarDialog dlg(nullptr, NoRequired(FrontWall(11)));
    ShowActive(dlg);
    Type(QString::fromUtf8(r.typed));  // replaces the selected preselection
    Enter();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Result().frontWall, r.stored);
  }
  EXPECT_TRUE(platform->ui.messages.empty());
}

// A text that is no number is refused as every number box refuses it,
// naming the box and what was typed (no number at its front is taken); a
// number that is no diameter of the plain bars that exist (6 to 80 mm: 250
// typed for 25, 2.5 for 25), or nothing, with the range.
TEST_F(HangingBarDialogsTest, NoDiameterShowsTheMessageAndTheBoxKeepsTheFocus) {
  const std::string notANumber = "は数値ではありません。\n数値を入力してください。";
  const std::string range = "\n「採用値」には 6 から 80 までの鉄筋径(mm)を入力してください。";
  // What was typed, quoted as the box holds it, or that nothing was.
  const auto outside = [&](const char* typed) { return "「採用値」の入力「" + std::string(typed) + "」は鉄筋径の範囲外です。" + range; };
  const std::string blank = "「採用値」が未入力です。" + range;
  struct Row {
    const char* typed;
    std::string message;
  };
  const Row rows[] = {
      {"25mm", "「採用値」の入力「25mm」" + notANumber},
      {"abc", "「採用値」の入力「abc」" + notANumber},
      {"１９ー", "「採用値」の入力「１９ー」" + notANumber},
      {"1..5", "「採用値」の入力「1..5」" + notANumber},
      {"1e999", "「採用値」の入力「1e999」は大きすぎて数値として扱えません。\n扱える大きさの数値を入力してください。"},
      {"", blank},
      {"　", blank},
      {"0", outside("0")},
      {"0.4", outside("0.4")},
      {"-6", outside("-6")},
      {"－６", outside("－６")},
      {"32768", outside("32768")},
      {"1e9", outside("1e9")},
      {"250", outside("250")},
      {"2.5", outside("2.5")},
      {"5.4", outside("5.4")},
      {"80.6", outside("80.6")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    platform->ui.messages.clear();
    FrontWallHangingBarDialog dlg(nullptr, FrontWall(11));
    ShowActive(dlg);
    dlg.txtTuri->selectAll();
    Key(Qt::Key_Delete);
    Type(QString::fromUtf8(r.typed));
    dlg.Command1->click();
    ProcessEvents();
    ASSERT_EQ(platform->ui.Texts(), std::vector<std::string>{r.message});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dlg.txtTuri);
    EXPECT_EQ(dlg.Result().frontWall, 11);
    // A diameter typed after the message is taken.
    dlg.txtTuri->selectAll();
    Type("13");
    Enter();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Result().frontWall, 13);
  }
}

// キャンセル, Escape and the window's close button reject the dialog,
// whatever the boxes hold (the calculation then stops); the port says so
// with no diameters. Tab reaches キャンセル after OK, and Enter on it
// cancels.
TEST_F(HangingBarDialogsTest, CancelEscapeAndTheCloseButtonRejectTheDialog) {
  enum class Way { Button, Escape, Close, TabAndEnter };
  for (Way way : {Way::Button, Way::Escape, Way::Close, Way::TabAndEnter}) {
    SCOPED_TRACE(static_cast<int>(way));
    FrontWallHangingBarDialog one(nullptr, FrontWall(11));
    CounterfortHangingBarDialog two(nullptr, Counterfort(11, 9));
    for (QDialog* dlg : {static_cast<QDialog*>(&one), static_cast<QDialog*>(&two)}) {
      ShowActive(*dlg);
      Type("250");  // no diameter: nothing is checked on the way out
      auto* cancel = dlg == &one ? one.Command2 : two.Command2;
      ASSERT_NE(cancel, nullptr);
      EXPECT_EQ(cancel->text().toStdString(), "キャンセル");
      switch (way) {
        case Way::Button: cancel->click(); break;
        case Way::Escape: Key(Qt::Key_Escape); break;
        case Way::Close: dlg->close(); break;
        case Way::TabAndEnter:
          if (dlg == &two) Key(Qt::Key_Tab);
          Key(Qt::Key_Tab);
          Key(Qt::Key_Tab);
          EXPECT_EQ(QApplication::focusWidget(), cancel);
          Enter();
          break;
      }
      ProcessEvents();
      EXPECT_FALSE(dlg->isVisible());
      EXPECT_EQ(dlg->result(), QDialog::Rejected);
    }
  }
  EXPECT_TRUE(platform->ui.messages.empty());

  QWidget owner;
  ShowActive(owner);
  QTimer::singleShot(0, [] {
    QWidget* dlg = QApplication::activeModalWidget();
    ASSERT_NE(dlg, nullptr);
    QApplication::setActiveWindow(dlg);
    ProcessEvents();
    Key(Qt::Key_Escape);
  });
  EXPECT_EQ(HangingBarDialogs::Show(&owner, FrontWall(11)), std::nullopt);
}

// Where no plain bar fits (a required diameter above 80 mm, or no bar
// whose capacity suffices) the dialog opens on 0: OK takes it as it
// stands, also typed again, without a question; the chapter then says why
// no bar fits. 0 is refused where the design proposed a bar.
TEST_F(HangingBarDialogsTest, APreselectionOfNoneIsTakenAsItStands) {
  {
    FrontWallHangingBarDialog dlg(nullptr, FrontWall(0, "83.5"));
    ShowActive(dlg);
    EXPECT_EQ(Text(dlg.txtTuri), "0");
    Enter();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Result().frontWall, 0);
  }
  {
    FrontWallHangingBarDialog dlg(nullptr, FrontWall(0, "83.5"));
    ShowActive(dlg);
    Type("０");
    Enter();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Result().frontWall, 0);
  }
  {
    // The counterfort form: each box by its own preselection.
    CounterfortHangingBarDialog dlg(nullptr, NoRequired(Counterfort(0, 0)));
    ShowActive(dlg);
    Enter();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Result(), (Platform::HangingBarDiameters{0, 0}));
  }
  EXPECT_TRUE(platform->ui.messages.empty());
  {
    CounterfortHangingBarDialog dlg(nullptr, NoRequired(Counterfort(0, 9)));
    ShowActive(dlg);
    Tab();
    Type("0");
    Enter();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{"「扶壁側 採用値」の入力「0」は鉄筋径の範囲外です。\n"
                                                            "「扶壁側 採用値」には 6 から 80 までの鉄筋径(mm)を入力してください。"});
    EXPECT_EQ(QApplication::focusWidget(), dlg.txtTuri2[1]);
  }
}

TEST_F(HangingBarDialogsTest, CounterfortDialogLayoutAndFocusOrder) {
  CounterfortHangingBarDialog dlg(nullptr, Counterfort(11, 0));
  ShowActive(dlg);
  EXPECT_EQ(dlg.windowTitle().toStdString(), "吊筋径設定");
  const char* labels[10] = {"前壁側  必要鉄筋径", "10.3", "(mm)", "採用値  φ", "扶壁側  必要鉄筋径",
                            "8.9",                "(mm)", "採用値  φ", "(mm)",      "(mm)"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Text(dlg.lblTuri2[i]), labels[i]) << i;
  // The adopted diameters' unit right of each box, on its row.
  for (int k = 0; k < 2; ++k) {
    const QRect unit = dlg.lblTuri2[8 + k]->geometry(), box = dlg.txtTuri2[k]->geometry();
    EXPECT_GE(unit.left(), box.right()) << k;
    EXPECT_TRUE(unit.intersects(QRect(0, box.y(), dlg.width(), box.height()))) << k;
    EXPECT_LE(unit.right(), dlg.width()) << k;
  }
  EXPECT_EQ(Text(dlg.txtTuri2[0]), "11");
  EXPECT_EQ(Text(dlg.txtTuri2[1]), "0");
  EXPECT_EQ(dlg.size(), QSize(307, 128));

  // Tab moves from box to box and on to OK; Enter presses OK wherever the
  // focus is in a box.
  EXPECT_EQ(QApplication::focusWidget(), dlg.txtTuri2[0]);
  EXPECT_EQ(dlg.txtTuri2[0]->selectedText().toStdString(), "11");
  EXPECT_TRUE(dlg.Command1->isDefault());
  Type("１９．６");
  Tab();
  EXPECT_EQ(Text(dlg.txtTuri2[0]), "20");
  EXPECT_EQ(QApplication::focusWidget(), dlg.txtTuri2[1]);
  EXPECT_TRUE(dlg.isVisible());
  Type("abc");
  Tab();
  // Text that is no number stays as it is.
  EXPECT_EQ(Text(dlg.txtTuri2[1]), "abc");
  EXPECT_EQ(QApplication::focusWidget(), dlg.Command1);
  Enter();
  // "abc" is no diameter: the message names the counterfort box, which has
  // the focus.
  ASSERT_EQ(platform->ui.Texts(), std::vector<std::string>{"「扶壁側 採用値」の入力「abc」は数値ではありません。\n"
                                                           "数値を入力してください。"});
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), dlg.txtTuri2[1]);
  Type("9");
  Enter();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.Result(), (Platform::HangingBarDiameters{20, 9}));
}

// One typed text is one diameter in both dialogs: the counterfort dialog
// shows, when a box is left, the diameter its OK then stores, the same the
// front-wall dialog's OK stores (a half to the even neighbour); a number
// that is no diameter stays as typed and both refuse it.
TEST_F(HangingBarDialogsTest, BothDialogsTakeOneTypedTextAsOneDiameter) {
  struct Row {
    const char* typed;
    const char* shown;    // in the counterfort box after leaving it
    std::int16_t stored;  // by both; 0: refused by both
  };
  const Row rows[] = {
      {"24.5", "24", 24}, {"25.5", "26", 26},           {"１８．５", "18", 18}, {"19.6", "20", 20},
      {" 22 ", "22", 22}, {"32767.5", "32767.5", 0}, {"0.5", "0.5", 0},      {"-2.5", "-2.5", 0},
      {"80.4", "80", 80}, {"80.6", "80.6", 0},       {"5.4", "5.4", 0},      {"6.5", "6", 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    platform->ui.messages.clear();
    FrontWallHangingBarDialog one(nullptr, NoRequired(FrontWall(11)));
    ShowActive(one);
    Type(QString::fromUtf8(r.typed));
    Enter();
    EXPECT_EQ(one.isVisible(), r.stored == 0);
    EXPECT_EQ(one.Result().frontWall, r.stored ? r.stored : 11);
    one.close();

    CounterfortHangingBarDialog two(nullptr, NoRequired(Counterfort(11, 9)));
    ShowActive(two);
    Type(QString::fromUtf8(r.typed));
    Tab();
    EXPECT_EQ(Text(two.txtTuri2[0]), r.shown);
    Enter();
    EXPECT_EQ(two.isVisible(), r.stored == 0);
    EXPECT_EQ(two.Result().frontWall, r.stored ? r.stored : 11);
    // Both refuse it for its range, each naming its box.
    const std::vector<std::string> refusals = {
        "「採用値」の入力「" + std::string(r.typed) + "」は鉄筋径の範囲外です。\n"
        "「採用値」には 6 から 80 までの鉄筋径(mm)を入力してください。",
        "「前壁側 採用値」の入力「" + std::string(r.shown) + "」は鉄筋径の範囲外です。\n"
        "「前壁側 採用値」には 6 から 80 までの鉄筋径(mm)を入力してください。"};
    EXPECT_EQ(platform->ui.Texts(), r.stored ? std::vector<std::string>{} : refusals);
    two.close();
  }
}

// A diameter typed below the required one is asked about, naming the box
// and both diameters, No the answer of Enter: kept (Yes), OK stores it and
// the report judges the bar NG; not kept (No), the dialog stays with the
// focus in the box. A
// diameter at or above the required one asks nothing.
TEST_F(HangingBarDialogsTest, ADiameterBelowTheRequiredOneIsAskedAbout) {
  const std::string question = "「採用値」 20 mm は必要鉄筋径 31.0 mm より小さくなっています。\n"
                               "このまま採用しますか？（吊り鉄筋の判定はNGになります）";
  {
    FrontWallHangingBarDialog dlg(nullptr, FrontWall(32, "31.0"));
    ShowActive(dlg);
    platform->ui.Answer(Platform::Answer::No);
    Type("20");
    Enter();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dlg.txtTuri);
    ASSERT_EQ(platform->ui.Texts(), std::vector<std::string>{question});
    EXPECT_EQ(platform->ui.messages[0].buttons, Platform::Buttons::YesNo);
    EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::Question);
    // Enter (and Escape) on the question keep the bar out.
    EXPECT_EQ(platform->ui.messages[0].enterGives, Platform::Answer::No);
    EXPECT_EQ(dlg.Result().frontWall, 32);
    platform->ui.Answer(Platform::Answer::Yes);
    Type("20");
    Enter();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Result().frontWall, 20);
    EXPECT_EQ(platform->ui.messages.size(), 2u);
  }
  platform->ui.messages.clear();
  {
    FrontWallHangingBarDialog dlg(nullptr, FrontWall(32, "31.0"));
    ShowActive(dlg);
    Type("32");
    Enter();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(platform->ui.messages.empty());
  }
  {
    // The counterfort form: each box against its own required diameter
    // (10.3 and 8.9), the front wall's first.
    CounterfortHangingBarDialog dlg(nullptr, Counterfort(11, 9));
    ShowActive(dlg);
    platform->ui.Answer(Platform::Answer::Yes);
    platform->ui.Answer(Platform::Answer::Yes);
    Type("10");
    Tab();
    Type("8");
    Enter();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(platform->ui.Texts(),
              (std::vector<std::string>{"「前壁側 採用値」 10 mm は必要鉄筋径 10.3 mm より小さくなっています。\n"
                                        "このまま採用しますか？（吊り鉄筋の判定はNGになります）",
                                        "「扶壁側 採用値」 8 mm は必要鉄筋径 8.9 mm より小さくなっています。\n"
                                        "このまま採用しますか？（吊り鉄筋の判定はNGになります）"}));
    EXPECT_EQ(dlg.Result(), (Platform::HangingBarDiameters{10, 8}));
  }
}

// The dialog opens on the bars the design proposes: one Enter takes them
// in either form, without a question (each at or above its required
// diameter).
TEST_F(HangingBarDialogsTest, OneEnterTakesThePreselection) {
  {
    FrontWallHangingBarDialog dlg(nullptr, FrontWall(11));
    ShowActive(dlg);
    Enter();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Result().frontWall, 11);
  }
  {
    CounterfortHangingBarDialog dlg(nullptr, Counterfort(11, 9));
    ShowActive(dlg);
    Enter();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Result(), (Platform::HangingBarDiameters{11, 9}));
  }
  {
    // From the second box too.
    CounterfortHangingBarDialog dlg(nullptr, Counterfort(11, 9));
    ShowActive(dlg);
    Tab();
    Enter();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Result(), (Platform::HangingBarDiameters{11, 9}));
  }
  EXPECT_TRUE(platform->ui.messages.empty());
  {
    // A diameter typed below the required one: Enter presses OK once, and
    // the question's own Enter (No) keeps the dialog open.
    CounterfortHangingBarDialog dlg(nullptr, Counterfort(11, 9));
    ShowActive(dlg);
    platform->ui.Answer(Platform::Answer::No);
    Type("10");
    Enter();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(platform->ui.messages.size(), 1u);
    EXPECT_EQ(platform->ui.messages[0].enterGives, Platform::Answer::No);
    EXPECT_EQ(QApplication::focusWidget(), dlg.txtTuri2[0]);
    EXPECT_EQ(dlg.Result(), (Platform::HangingBarDiameters{11, 9}));
  }
}

TEST_F(HangingBarDialogsTest, CounterfortDialogChecksTheFrontWallBoxFirst) {
  CounterfortHangingBarDialog dlg(nullptr, Counterfort(11, 9));
  ShowActive(dlg);
  dlg.txtTuri2[0]->setText("");
  dlg.txtTuri2[1]->setText("");
  dlg.Command1->click();
  ProcessEvents();
  EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{"「前壁側 採用値」が未入力です。\n"
                                                          "「前壁側 採用値」には 6 から 80 までの鉄筋径(mm)を入力してください。"});
  EXPECT_EQ(QApplication::focusWidget(), dlg.txtTuri2[0]);
  EXPECT_EQ(dlg.Result(), (Platform::HangingBarDiameters{11, 9}));
}

// The port's request: modal over its parent, the arrow pointer while it is
// open, the hourglass of the calculate command back afterwards.
TEST_F(HangingBarDialogsTest, ThePortShowsTheDialogModallyWithTheArrowPointer) {
  QWidget owner;
  ShowActive(owner);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool modal = false;
  Qt::CursorShape shape = Qt::BlankCursor;
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<CounterfortHangingBarDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    modal = dlg->isModal() && dlg->parentWidget() == &owner;
    shape = QApplication::overrideCursor()->shape();
    QApplication::setActiveWindow(dlg);
    ProcessEvents();
    Type("22");
    Tab();
    Type("19");
    Enter();
  });
  const auto result = HangingBarDialogs::Show(&owner, Counterfort(11, 9));
  EXPECT_EQ(result, (Platform::HangingBarDiameters{22, 19}));
  EXPECT_TRUE(modal);
  EXPECT_EQ(shape, Qt::ArrowCursor);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  QApplication::restoreOverrideCursor();
}

// Every caption is drawn with real glyphs (no missing-glyph index in the
// fonts the text falls back to) and the window is not blank.
TEST_F(HangingBarDialogsTest, ScreenshotShowsEveryCaptionWithRealGlyphs) {
  FrontWallHangingBarDialog one(nullptr, FrontWall(11));
  CounterfortHangingBarDialog two(nullptr, Counterfort(11, 9));
  for (QDialog* dlg : {static_cast<QDialog*>(&one), static_cast<QDialog*>(&two)}) {
    ShowActive(*dlg);
    for (const QLabel* label : dlg->findChildren<QLabel*>()) {
      QTextLayout layout(label->text(), label->font());
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << label->text().toStdString();
      // The caption fits its label.
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
          << label->text().toStdString();
    }
    const QImage image = dlg->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 2u);
  }
}

}  // namespace
