// An input field with the event rules the pages are written for:
// - the whole text is selected when the field takes the focus (deferred,
//   so that the click that gave the focus does not undo it);
// - Enter moves the focus to the next enabled, visible field and never
//   reaches the text;
// - Change is raised whenever the text changes, also when code sets a
//   different text (setting the same text raises nothing);
// - leaving the field to another field of the window first asks the leave
//   check, which may refuse (it shows its message) and keep the focus here;
//   focus lost to a message box, another window or a popup is no leaving.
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
  // Runs when the field is left for another field; false refuses the leave
  // and the focus stays in the field.
  std::function<bool()> onLeave;

  // Moves the focus from w to the next enabled, visible field in tab order.
  static void MoveFocusOn(QWidget* w);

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

 private:
  // Runs onKeyPress in the guard; returns the key code it leaves.
  int KeyPress(int keyAscii);
};
