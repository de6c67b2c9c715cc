// Whether a field composes text through the input method, and what the
// input method may send again after a composition has ended.
//
// Number boxes, grid cells and bar or pitch boxes keep it off: the digits
// go straight in and nothing is left composing when the field is left.
// A text the input method commits into such a field without having
// composed it there is left over from a composition in another box (keys
// typed there never reach the input method), so the field takes none of
// it. Text boxes keep it on.
//
// An input method that is still composing when the composition is ended
// for it (Qt commits it when the focus moves on, or when a click in the box
// moves the cursor; a command commits it before reading the pages) commits
// the same text again, on its own, when told to let go of it: an empty
// composition first, then the commit, both to whatever has the focus by
// then (ibus with mozc does so). That repeat is dropped wherever it lands.
#pragma once

class QString;
class QWidget;

namespace InputMethod {

// Keeps the input method off in w for good: Qt asks a widget whether it
// takes the input method (Qt::ImEnabled) each time it gets the focus, and a
// line edit answers from its own state (and sets its attribute back when
// it is made editable again), so the answer is given here, before the
// widget's own. A commit that ends no composition shown in w is dropped.
void KeepOff(QWidget* w);

// What w answers when Qt asks whether it takes the input method.
bool TakesInputMethod(QWidget* w);

// A composition of text was ended without the input method's own commit:
// the input method may send text once more, before any other key, click or
// text of its own; that commit is dropped, whichever widget it reaches.
void ExpectRepeat(const QString& text);

// Starts watching the presses and what the input method sends (once; a
// field that composes text calls it when it is made).
void Watch();

// How many keys and mouse buttons have been pressed in the program's
// windows, counted as a window gets them: before the press gives the focus
// to a field or the field handles it. A key the input method takes for a
// composition is none.
unsigned Presses();

}  // namespace InputMethod
