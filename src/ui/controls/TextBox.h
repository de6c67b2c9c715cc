// An input field with the event rules the pages are written for:
// - the whole text is selected when the field takes the focus, however it
//   gets it; the click that gives the focus keeps it selected through its
//   press, small movements and release (a drag over the text selects what
//   it covers), and a further click into the field places the cursor;
// - Enter moves the focus to the next enabled, visible field and never
//   reaches the text;
// - Change is raised whenever the text changes, also when code sets a
//   different text (setting the same text raises nothing);
// - leaving the field to another field of the window first asks the check
//   of what was typed, then the leave check; either may refuse (it shows
//   its message) and keep the focus here; focus lost to a message box,
//   another window or a popup is no leaving;
// - a text being composed with the input method is committed once, into
//   this field, when the field is left, a click in it moves the cursor or a
//   command reads the pages; the input method's own repeat of that commit,
//   which may reach this field or the one that takes the focus next before
//   any other key or click, is dropped (InputMethod.h);
// - the field remembers the text it held before the engineer typed: the
//   text it had when it took the focus (its window getting the activation
//   back is no taking), when code last set it, or when it was last left; a
//   refusal can put it back.
#pragma once

#include <QLineEdit>
#include <functional>

class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  // Sees every character key before the field: 13 for Enter, 9 for Tab, 8
  // for Backspace, the character's code otherwise. Setting it to 0 swallows
  // the key; Enter and Tab left as they are move the focus on.
  std::function<void(int& keyAscii)> onKeyPress;
  // Runs when the field is left for another field, before onLeave: the
  // rule for what may be typed into the field (a number, a bar, a text the
  // data file can hold). False refuses the leave.
  std::function<bool()> onCheckTyped;
  // Runs when the field is left for another field; false refuses the leave
  // and the focus stays in the field.
  std::function<bool()> onLeave;

  // The text the field held before the engineer typed into it.
  const QString& HeldText() const { return held_; }
  // Puts a tidied form of the typed text in its place (full-width digits
  // made half-width, the blanks around a pasted number taken away): still
  // typed, not held, so that a check that then refuses it puts back the
  // text the field held before.
  void TidyTyped(const QString& text);
  // Runs the check of what was typed without leaving: true when the text
  // may stand (a command about to read the pages asks the field that has
  // the focus, which it does not leave).
  bool CheckTyped();

  // The text being composed with the input method in this field and not
  // yet committed (shown underlined, not part of text()).
  const QString& Composing() const { return composing_; }
  // Commits what is being composed into this field, as the input method's
  // commit would, and has the input method drop it. False when nothing was
  // being composed.
  bool CommitComposition();
  // Commits the composition of the field being edited (Editing()), before a
  // command reads the pages.
  static void CommitEditingComposition();

  // The field being edited: the one that has the focus, or that lost it
  // without being left (to the menu bar, a popup or another window) and has
  // not been left since; null when there is none.
  static TextBox* Editing();

  // Gives the focus to `to` without asking the field that has it: no check
  // runs and no LostFocus is raised (for a field whose text code has just
  // written, with nothing typed left in it).
  static void GiveFocusUnasked(QWidget* to);

  // Moves the focus from w to the next enabled, visible field in tab order.
  static void MoveFocusOn(QWidget* w);
  // How many leaves fields have refused since the program started: a click
  // that gave the focus away and found it refused is none
  // (GuardedApplication.h).
  static int RefusedLeaves();

 signals:
  void Change();
  void GotFocus();
  // Raised after an accepted leave.
  void LostFocus();

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;

 private:
  // From the focus-in to the next turn of the event loop: a press in that
  // time is the one that gave the focus (the press is delivered right
  // after the focus it brings).
  bool justEntered_ = false;
  // The press that gave the focus selected the whole text: the posted
  // select of the focus-in leaves the selection to the mouse.
  bool enteredByClick_ = false;
  // The button of that press is held and the pointer has not dragged.
  bool holdingEntryClick_ = false;
  QPoint entryPressAt_;
  QString held_;
  QString composing_;
  // The text that last ended a composition here, with the count of presses
  // then (none since the input method sent anything else).
  QString endedComposition_;
  unsigned endedAtPress_ = 0;

  // A composition ended here by a commit that came with the key or click
  // being handled was ended by Qt, not by the input method: the input
  // method may commit it again.
  void ExpectRepeatOfEndedComposition();

  // The checks of a leave: onCheckTyped, then onLeave.
  bool CheckLeave();
  // Runs onKeyPress in the guard; returns the key code it leaves.
  int KeyPress(int keyAscii);
};
