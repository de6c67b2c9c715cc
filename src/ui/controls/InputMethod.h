// Whether a field composes text through the input method.
//
// Number boxes, grid cells and bar or pitch boxes keep it off: the digits
// go straight in and nothing is left composing when the field is left (an
// input method that commits its pending text on a change of focus can
// otherwise commit it twice, into the field and into the one clicked).
// Text boxes keep it on.
#pragma once

class QWidget;

namespace InputMethod {

// Keeps the input method off in w for good: Qt asks a widget whether it
// takes the input method (Qt::ImEnabled) each time it gets the focus, and a
// line edit answers from its own state (and sets its attribute back when
// it is made editable again), so the answer is given here, before the
// widget's own.
void KeepOff(QWidget* w);

// What w answers when Qt asks whether it takes the input method.
bool TakesInputMethod(QWidget* w);

}  // namespace InputMethod
