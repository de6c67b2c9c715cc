// Beyond the header: how the select-all on entering is timed against the
// mouse click that brings the focus, and how a refused leave puts the focus
// back without asking the field it was going to.
#include "ui/controls/TextBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "ui/controls/FocusOrder.h"
#include "ui/controls/Guard.h"
#include "ui/controls/InputMethod.h"

namespace {
// Set while a refused leave puts the focus back. The field the focus was
// going to loses it again before it was sent its focus-in (the leave check
// runs inside the change of focus): that is no leaving of it.
bool g_restoringFocus = false;
int g_refusedLeaves = 0;
// Set while GiveFocusUnasked moves the focus: the field that loses it is
// not asked.
bool g_unasked = false;
// The field being edited: the one with the focus, or the one that lost it
// without being left (to the menu bar, a popup or another window).
QPointer<TextBox> g_editing;
// Focus that goes to the menu bar (Alt, or a menu's key), to a popup or to
// another window and comes back from there: no leaving of the field and no
// entering.
bool AwayAndBack(Qt::FocusReason r) {
  return r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason || r == Qt::MenuBarFocusReason;
}
}  // namespace

int TextBox::RefusedLeaves() { return g_refusedLeaves; }

TextBox* TextBox::Editing() { return g_editing; }

void TextBox::GiveFocusUnasked(QWidget* to) {
  g_unasked = true;
  to->setFocus(Qt::OtherFocusReason);
  g_unasked = false;
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  InputMethod::Watch();
  // textChanged also follows a text set by code, and only a different one.
  connect(this, &QLineEdit::textChanged, this, [this] {
    // A text set by code (setText clears the modified flag) is what the
    // field holds; a typed one is not, until the field is left with it.
    if (!isModified()) {
      held_ = text();
      // Code setting the text ends a composition without committing it.
      composing_.clear();
    }
    Guard::Run([this] { emit Change(); });
  });
}

void TextBox::TidyTyped(const QString& text) {
  const QString held = held_;
  setText(text);
  setModified(true);
  held_ = held;
}

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
  const QString commit = e->commitString();
  // The empty composition the input method sends as it lets go of a text
  // changes nothing here.
  if (commit.isEmpty() && e->preeditString().isEmpty() && e->replacementLength() == 0 && composing_.isEmpty()) {
    QLineEdit::inputMethodEvent(e);
    return;
  }
  // A composition ended by a commit: if it came with the key or click that
  // is being handled (Qt commits when the focus moves on, or when a click
  // in the field moves the cursor), it was not the input method's own.
  const bool endsComposition = !composing_.isEmpty() && e->preeditString().isEmpty() && !commit.isEmpty();
  endedComposition_ = endsComposition ? commit : QString();
  endedAtPress_ = InputMethod::Presses();
  composing_ = e->preeditString();
  QLineEdit::inputMethodEvent(e);
}

void TextBox::ExpectRepeatOfEndedComposition() {
  if (!endedComposition_.isEmpty() && endedAtPress_ == InputMethod::Presses())
    InputMethod::ExpectRepeat(endedComposition_);
  endedComposition_.clear();
}

bool TextBox::CommitComposition() {
  if (composing_.isEmpty()) return false;
  const QString text = composing_;
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QCoreApplication::sendEvent(this, &commit);
  endedComposition_.clear();
  // The input method is told to forget what it was composing; it may
  // commit it once more, wherever the focus is then.
  InputMethod::ExpectRepeat(text);
  QGuiApplication::inputMethod()->reset();
  return true;
}

void TextBox::CommitEditingComposition() {
  if (TextBox* box = g_editing) box->CommitComposition();
}

bool TextBox::CheckTyped() {
  bool accepted = true;
  if (onCheckTyped) Guard::Run([&] { accepted = onCheckTyped(); });
  return accepted;
}

bool TextBox::CheckLeave() {
  bool accepted = CheckTyped();
  if (accepted && onLeave) Guard::Run([&] { accepted = onLeave(); });
  if (accepted) held_ = text();
  return accepted;
}

void TextBox::MoveFocusOn(QWidget* w) {
  // Where a part of the window orders Tab itself, its order.
  if (QWidget* to = FocusOrder::Next(w, true)) {
    to->setFocus(Qt::TabFocusReason);
    return;
  }
  // Tab order within w's window, skipping what cannot take the focus:
  // disabled and hidden widgets (and everything inside a disabled or hidden
  // frame).
  QWidget* next = w->nextInFocusChain();
  while (next && next != w) {
    if (next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus) &&
        next->window() == w->window()) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
    next = next->nextInFocusChain();
  }
}

int TextBox::KeyPress(int keyAscii) {
  if (onKeyPress) Guard::Run([&] { onKeyPress(keyAscii); });
  return keyAscii;
}

bool TextBox::event(QEvent* e) {
  // The key handler sees Tab before the focus moves on, and may swallow
  // it. It is caught here because Tab never reaches keyPressEvent: the
  // widget moves the focus first.
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier) {
      if (KeyPress(9) == 0) return true;
    }
  }
  return QLineEdit::event(e);
}

void TextBox::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Enter never reaches the text: unless the key handler swallows it, the
    // focus moves to the next field. The handler may close the window and
    // so delete this field.
    QPointer<TextBox> self(this);
    const int key = KeyPress(13);
    if (self && key == 13) MoveFocusOn(this);
    e->accept();
    return;
  }
  int code = 0;
  if (e->key() == Qt::Key_Backspace)
    code = 8;
  else if (!e->text().isEmpty() && e->text().at(0).isPrint())
    code = e->text().at(0).unicode();
  if (code != 0 && KeyPress(code) == 0) {
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void TextBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  g_editing = this;
  // The window getting its activation back (a message box closed), the
  // menu bar or a popup giving the focus back is no entering: what was
  // typed before is not what the field held.
  if (!AwayAndBack(e->reason())) held_ = text();
  justEntered_ = true;
  enteredByClick_ = false;
  holdingEntryClick_ = false;
  // Entering selects the whole text, however the focus came. The select is
  // posted to the next turn of the event loop so that it follows what the
  // GotFocus handlers write (a new text drops the selection). When a mouse
  // press brought the focus, the press has selected the text itself and
  // the drag or release that follows decides; the posted select stays out.
  QTimer::singleShot(0, this, [this] {
    justEntered_ = false;
    if (hasFocus() && !enteredByClick_) selectAll();
  });
  Guard::Run([this] { emit GotFocus(); });
}

void TextBox::mousePressEvent(QMouseEvent* e) {
  const bool entering = justEntered_ && hasFocus() && e->button() == Qt::LeftButton;
  justEntered_ = false;
  QLineEdit::mousePressEvent(e);
  // A click beside the text being composed ends the composition (Qt
  // commits it into the field).
  ExpectRepeatOfEndedComposition();
  if (!entering) return;
  // The press that brought the focus: the line edit has placed the cursor
  // where it fell; the field shows its whole text selected instead.
  enteredByClick_ = true;
  holdingEntryClick_ = true;
  entryPressAt_ = e->position().toPoint();
  selectAll();
}

void TextBox::mouseMoveEvent(QMouseEvent* e) {
  if (holdingEntryClick_ && (e->buttons() & Qt::LeftButton)) {
    // A tremble of the hand keeps the selection; a drag selects from
    // where the press fell, as in a field that had the focus.
    if ((e->position().toPoint() - entryPressAt_).manhattanLength() < QApplication::startDragDistance()) return;
    holdingEntryClick_ = false;
    setCursorPosition(cursorPositionAt(entryPressAt_));
  }
  QLineEdit::mouseMoveEvent(e);
}

// The release of the click that gave the focus, not dragged, leaves the
// whole text selected.
void TextBox::mouseReleaseEvent(QMouseEvent* e) {
  const bool keep = holdingEntryClick_ && e->button() == Qt::LeftButton;
  if (e->button() == Qt::LeftButton) holdingEntryClick_ = false;
  QLineEdit::mouseReleaseEvent(e);
  // A click on the text being composed has the input method commit it.
  ExpectRepeatOfEndedComposition();
  if (keep) selectAll();
}

void TextBox::focusOutEvent(QFocusEvent* e) {
  // Leaving the field ends its composition here, before the line edit
  // drops what it shows of it: the field keeps what was composed, once.
  // Where Qt has committed it for the change of focus, the input method
  // may still commit it again.
  if (!g_restoringFocus && !AwayAndBack(e->reason()) && !CommitComposition()) ExpectRepeatOfEndedComposition();
  endedComposition_.clear();
  QLineEdit::focusOutEvent(e);
  holdingEntryClick_ = false;
  // Leaving for another field of the window asks the leave check; a refusal
  // takes the focus back and raises no LostFocus. Focus lost to a popup, to
  // the menu bar (Alt pressed, a menu's key) or to another window (a
  // message box too) is no leaving: the field is still being edited, and
  // the command reached there asks it (TypedInput::FocusedInputAccepted).
  const Qt::FocusReason r = e->reason();
  if (g_restoringFocus || AwayAndBack(r)) return;
  if (g_unasked) {
    held_ = text();
    if (g_editing == this) g_editing = nullptr;
    return;
  }
  if (!CheckLeave()) {
    ++g_refusedLeaves;
    g_restoringFocus = true;
    setFocus(Qt::OtherFocusReason);
    g_restoringFocus = false;
    return;
  }
  if (g_editing == this) g_editing = nullptr;
  Guard::Run([this] { emit LostFocus(); });
}
