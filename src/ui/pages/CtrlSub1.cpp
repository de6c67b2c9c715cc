#include "ui/pages/CtrlSub1.h"

#include <QApplication>

#include "ui/controls/TextBox.h"

namespace CtrlSub1 {

std::int16_t CurrentPage = -1;

void EnterToTab(int& keyAscii) {
  if (keyAscii != 13) return;
  keyAscii = 0;
  if (QWidget* field = QApplication::focusWidget()) TextBox::MoveFocusOn(field);
}

}  // namespace CtrlSub1
