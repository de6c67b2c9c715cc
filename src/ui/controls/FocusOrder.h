// The order Tab walks the controls of a page: the order they are read in,
// worked out from where they stand, whenever Tab is pressed (the pages lay
// controls out, show and hide them long after they are created, so the
// order they were created in says nothing).
//
// The reading order is that of a printed page cut into blocks: what lies
// above a horizontal gap comes before what lies below it, and where no
// horizontal gap runs across, what lies left of a vertical gap comes before
// what lies right of it; each block is cut again, down to single controls.
// A frame (a group box, a panel) is a block of its own: its controls are
// walked together. So a page of two columns of frames is walked down the
// left column, then down the next one, and a row of boxes in a frame from
// left to right before the row below.
//
// A control may stand for another place (a grid's cell editor, which moves
// over its grid's cells, is read where its grid stands).
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

namespace FocusOrder {

// Whether Tab stops at w: visible (in its window), enabled, taking the
// focus with Tab, no scrolling frame (a grid included).
bool TakesTab(QWidget* w);

// The controls under root that Tab stops at (visible, enabled, taking the
// focus with Tab, no scrolling frame), in reading order.
std::vector<QWidget*> ReadingOrder(QWidget* root);

// Reads `control` where `place` stands (both under the same root).
void StandsAt(QWidget* control, QWidget* place);

// A frame whose controls stand in columns that are lists of their own (a
// column of boxes each with its caption, the bar boxes of one section):
// it is cut into columns before bands, so that Tab walks down a column
// before it goes to the next one.
void ColumnsFirst(QWidget* frame);

// A window part that orders Tab itself: chain gives its Tab stops in order
// (they may lie under several roots). Registered once; the part's
// focusNextPrevChild and TextBox::MoveFocusOn ask Next.
void SetChain(QWidget* part, std::function<std::vector<QWidget*>()> chain);
// The stop after (or before) `from` in the chain of the part that holds it;
// null when no registered part holds `from` or the chain has no other stop.
// A control outside the chain (one Tab does not stop at, holding the focus
// after a click) goes on from the stop that reads before it.
QWidget* Next(QWidget* from, bool forward);

}  // namespace FocusOrder
