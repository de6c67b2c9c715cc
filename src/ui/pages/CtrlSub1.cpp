/*
 * Holds a page number and a key filter that zeroes Enter before moving focus.
 */
#include "ui/pages/CtrlSub1.h"

#include "ui/controls/TextBox.h"

namespace CtrlSub1 {

std::int16_t CurrentPage = -1;

void EnterToTab(int& keyAscii, QWidget* field) {
  if (keyAscii != 13) return;
  keyAscii = 0;
  TextBox::MoveFocusOn(field);
}

}  // namespace CtrlSub1
