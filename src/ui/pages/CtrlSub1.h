// Module data of the input pages and the Enter key rule of every field.
#pragma once

#include <cstdint>

class QWidget;

namespace CtrlSub1 {

// The input page shown, 0 to 6; -1 before the first switch. A caller that
// wants ShowInputPage to switch and refresh in full even when the page is
// shown already stores another value first.
extern std::int16_t CurrentPage;

// Enter (13) moves the focus from field to the next enabled, visible
// control in tab order and is swallowed (keyAscii becomes 0); any other
// key passes unchanged.
void EnterToTab(int& keyAscii, QWidget* field);

}  // namespace CtrlSub1
