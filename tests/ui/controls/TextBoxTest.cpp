/*
 * Drives TextBox fields in a shown, active window and checks how they take and give up the focus,
 * select their text, pass on keys and report changes. Each case builds a fresh Form, so no text,
 * hook or focus carries over from one to the next. Where a test moves the focus, it runs the event
 * loop before it reads the result. The last two tests instead send a focus event straight to the
 * field, so that only the reason in the event differs between their cases.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/GuiSupport.h"
#include "ui/controls/TextBox.h"

using GuiSupport::Key;
using GuiSupport::ProcessEvents;

namespace {

// Four fields in tab order in an active window.
struct Form {
  QWidget window;
  // Owned by window as its children, so these pointers are good only while the Form lives.
  TextBox* f[4];
  Form() {
    auto* l = new QVBoxLayout(&window);
    // Taken by reference so that the loop fills f itself; Qt's default tab order follows the order
    // of creation, which makes f[1] the field after f[0].
    for (auto*& b : f) {
      b = new TextBox(&window);
      l->addWidget(b);
    }
    GuiSupport::ShowActive(window);
    // The tests count on this start: going to f[1] is then both an entering of f[1] and a leaving
    // of f[0].
    f[0]->setFocus(Qt::OtherFocusReason);
    ProcessEvents();
  }
};

}  // namespace

TEST(TextBox, SelectsItsWholeTextWhenEntered) {
  Form form;
  form.f[1]->setText("12.500");
  form.f[1]->setFocus(Qt::MouseFocusReason);
  ProcessEvents();
  ASSERT_TRUE(form.f[1]->hasFocus());
  EXPECT_EQ(form.f[1]->selectedText(), "12.500");
  // Typing replaces the whole text.
  GuiSupport::Type(form.f[1], "7");
  EXPECT_EQ(form.f[1]->text(), "7");
}

// A point inside the text of box, on the place where the cursor stands
// before character index at.
QPoint InsideText(TextBox* box, int at) {
  const int y = box->height() / 2;
  // Goes right pixel by pixel; the first x that maps to the index is the left edge of its zone,
  // and the point returned lies one pixel further in.
  for (int x = 0; x < box->width(); ++x)
    if (box->cursorPositionAt(QPoint(x, y)) == at) return {x + 1, y};
  // Records the failure without ending the test, so the caller goes on with the point (0, 0).
  ADD_FAILURE() << "no place for cursor position " << at;
  return {};
}

TEST(TextBox, EveryWayIntoTheFieldSelectsItsWholeTextSoThatTypingReplacesIt) {
  // The mouse as the window system delivers it: the press gives the focus
  // and reaches the field, then the release, with or without the event
  // loop running between them and the pointer trembling while held.
  enum Way { kTab, kEnter, kCode, kClick, kSlowClick, kTremblingClick, kDrag };
  struct Case {
    const char* name;
    Way way;
    const char* selected;
    const char* typed;  // "0.4" typed over the selection
  };
  const Case cases[] = {
      {"Tab from the field before", kTab, "0.000", "0.4"},
      {"Enter in the field before", kEnter, "0.000", "0.4"},
      {"focus set by code", kCode, "0.000", "0.4"},
      {"click into the text", kClick, "0.000", "0.4"},
      {"click with events run between press and release", kSlowClick, "0.000", "0.4"},
      {"click with a pixel of movement", kTremblingClick, "0.000", "0.4"},
      // Dragging over the text while entering selects what was dragged over.
      {"drag from the second character to the end", kDrag, ".000", "00.4"},
  };
  for (const Case& c : cases) {
    Form form;
    TextBox* box = form.f[1];
    box->setText("0.000");
    // Needs the text already set, as the place depends on it. Index 1 lies between "0" and ".", so
    // a click that only placed the cursor would give "00.4.000" instead of "0.4".
    const QPoint at = InsideText(box, 1);
    switch (c.way) {
      case kTab: Key(form.f[0], Qt::Key_Tab, "\t"); break;
      case kEnter: Key(form.f[0], Qt::Key_Return, "\r"); break;
      case kCode: box->setFocus(Qt::OtherFocusReason); break;
      case kClick: QTest::mouseClick(box, Qt::LeftButton, {}, at); break;
      case kSlowClick:
      case kTremblingClick:
      case kDrag:
        QTest::mousePress(box, Qt::LeftButton, {}, at);
        ProcessEvents();
        if (c.way == kTremblingClick) QTest::mouseMove(box, at + QPoint(1, 0));
        // Ends near the right edge, past the last character, so the selection runs from index 1 to
        // the end: ".000" goes, "0" stays, and typing gives "00.4".
        if (c.way == kDrag) QTest::mouseMove(box, QPoint(box->width() - 4, at.y()));
        ProcessEvents();
        // A drag is released where the pointer ended; releasing at the starting point would move
        // it back.
        QTest::mouseRelease(box, Qt::LeftButton, {}, c.way == kDrag ? QPoint(box->width() - 4, at.y()) : at);
        break;
    }
    ProcessEvents();
    ASSERT_TRUE(box->hasFocus()) << c.name;
    EXPECT_EQ(box->selectedText(), c.selected) << c.name;
    GuiSupport::Type(box, "0.4");
    EXPECT_EQ(box->text(), c.typed) << c.name;
  }
}

TEST(TextBox, AClickIntoTheFieldThatHasTheFocusPlacesTheCursor) {
  Form form;
  TextBox* box = form.f[1];
  box->setText("0.000");
  QTest::mouseClick(box, Qt::LeftButton, {}, InsideText(box, 3));
  ProcessEvents();
  ASSERT_EQ(box->selectedText(), "0.000");
  // The focus is already here, so this click drops the selection made by the first one, and the 5
  // goes in after the leading "0".
  QTest::mouseClick(box, Qt::LeftButton, {}, InsideText(box, 1));
  ProcessEvents();
  EXPECT_FALSE(box->hasSelectedText());
  EXPECT_EQ(box->cursorPosition(), 1);
  GuiSupport::Type(box, "5");
  EXPECT_EQ(box->text(), "05.000");
}

TEST(TextBox, EnterMovesToTheNextEnabledVisibleFieldAndNeverReachesTheText) {
  struct Case {
    const char* name;
    bool secondEnabled;
    bool secondVisible;
    int expectedFocus;
  };
  const Case cases[] = {{"enabled", true, true, 1}, {"disabled", false, true, 2}, {"hidden", true, false, 2}};
  for (const Case& c : cases) {
    Form form;
    // Done while f[0] has the focus, so that disabling or hiding f[1] moves no focus by itself.
    form.f[1]->setEnabled(c.secondEnabled);
    form.f[1]->setVisible(c.secondVisible);
    form.f[0]->setText("5");
    Key(form.f[0], Qt::Key_Return, "\r");
    ProcessEvents();
    EXPECT_TRUE(form.f[c.expectedFocus]->hasFocus()) << c.name;
    EXPECT_EQ(form.f[0]->text(), "5") << c.name;
  }
}

TEST(TextBox, KeyPressSeesEveryCharacterAndMaySwallowIt) {
  Form form;
  std::vector<int> seen;
  // The hook gets the character code by reference, and what it leaves in k decides: 0 drops the
  // key, an unchanged code goes through.
  form.f[0]->onKeyPress = [&](int& k) {
    seen.push_back(k);
    if (k == 'x' || k == 13) k = 0;  // no x; Enter stays in the field
  };
  GuiSupport::Type(form.f[0], "1x2");
  Key(form.f[0], Qt::Key_Return, "\r");
  Key(form.f[0], Qt::Key_Tab, "\t");
  ProcessEvents();
  EXPECT_EQ(form.f[0]->text(), "12");
  // The swallowed x and Enter (13) are listed too, since the hook sees a key before it is dropped.
  EXPECT_EQ(seen, (std::vector<int>{'1', 'x', '2', 13, 9}));
  // Tab left as it is moves on.
  EXPECT_TRUE(form.f[1]->hasFocus());
}

TEST(TextBox, ChangeWhenTheTextChangesAlsoFromCode) {
  Form form;
  int changes = 0;
  QObject::connect(form.f[0], &TextBox::Change, [&] { ++changes; });
  form.f[0]->setText("1.00");
  EXPECT_EQ(changes, 1) << "code sets a new text";
  form.f[0]->setText("1.00");
  EXPECT_EQ(changes, 1) << "code sets the same text";
  // Clears any selection and puts the cursor last, so the 5 extends the text to "1.005" and one
  // keystroke counts as one change.
  Key(form.f[0], Qt::Key_End);
  GuiSupport::Type(form.f[0], "5");
  EXPECT_EQ(changes, 2) << "typed";
}

TEST(TextBox, ALeaveCheckMayRefuseAndKeepTheFocus) {
  for (bool accept : {true, false}) {
    Form form;
    int checks = 0, lost = 0, secondChecks = 0;
    // Returning true lets the focus go; false brings it back to this field.
    form.f[0]->onLeave = [&] {
      ++checks;
      return accept;
    };
    form.f[1]->onLeave = [&] {
      ++secondChecks;
      return true;
    };
    QObject::connect(form.f[0], &TextBox::LostFocus, [&] { ++lost; });
    form.f[1]->setFocus(Qt::MouseFocusReason);
    ProcessEvents();
    // Exactly one in both rounds: giving the focus back after a refusal must not ask again.
    EXPECT_EQ(checks, 1) << accept;
    EXPECT_EQ(lost, accept ? 1 : 0) << accept;
    EXPECT_EQ(form.f[0]->hasFocus(), !accept) << accept;
    EXPECT_EQ(secondChecks, 0) << "the field the focus was refused to was never left";
  }
}

TEST(TextBox, FocusLostToAMessageBoxOrPopupIsNoLeaving) {
  struct Case {
    Qt::FocusReason reason;
    int expectedChecks;
  };
  // The reason alone decides: the first three count as leaving and run the check, the last two do
  // not.
  const Case cases[] = {{Qt::TabFocusReason, 1},
                        {Qt::MouseFocusReason, 1},
                        {Qt::OtherFocusReason, 1},
                        {Qt::ActiveWindowFocusReason, 0},
                        {Qt::PopupFocusReason, 0}};
  for (const Case& c : cases) {
    Form form;
    int checks = 0;
    form.f[0]->onLeave = [&] {
      ++checks;
      return true;
    };
    QFocusEvent out(QEvent::FocusOut, c.reason);
    // Delivered before the call returns, so the count can be read at once and the event may live
    // on the stack.
    QApplication::sendEvent(form.f[0], &out);
    EXPECT_EQ(checks, c.expectedChecks) << c.reason;
  }
}

// The window getting its activation back (a message box closed over the
// field) is no entering either: the field keeps the text it held before
// the engineer typed, which a refusal puts back.
TEST(TextBox, FocusBackFromAMessageBoxIsNoEntering) {
  struct Case {
    Qt::FocusReason reason;
    const char* held;
  };
  // An entering takes the present text "abc" as the held one; the return of the window's
  // activation leaves "14.000" held.
  const Case cases[] = {{Qt::TabFocusReason, "abc"},
                        {Qt::MouseFocusReason, "abc"},
                        {Qt::OtherFocusReason, "abc"},
                        {Qt::ActiveWindowFocusReason, "14.000"}};
  for (const Case& c : cases) {
    Form form;
    form.f[0]->setText("14.000");
    // Makes the typing replace the text; otherwise "abc" would be added to "14.000".
    form.f[0]->selectAll();
    GuiSupport::Type(form.f[0], "abc");
    ASSERT_EQ(form.f[0]->text(), "abc");
    // Typing has changed the text but not the held one, so the two differ before the event and the
    // result shows whether it counted as an entering.
    ASSERT_EQ(form.f[0]->HeldText(), "14.000");
    QFocusEvent in(QEvent::FocusIn, c.reason);
    QApplication::sendEvent(form.f[0], &in);
    EXPECT_EQ(form.f[0]->HeldText(), c.held) << c.reason;
  }
}
