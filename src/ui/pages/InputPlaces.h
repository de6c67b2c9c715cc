// Where an input of the case stands on the pages: the page, the tab and the
// control (box, grid cell or option) that feeds a member of the case, by
// the member's name and its accessor indices, as the input check names the
// input it refuses. One table, beside the transfers that copy the same
// controls into the same members.
#pragma once

#include <QString>

#include "design/DesignCase.h"
#include "design/InputCheck.h"

class InputPages;

namespace InputPlaces {

// Shows the page and tab of the input and puts the cursor in its box or
// cell (or on its option); false, showing nothing, for an input the table
// has no place for.
bool ShowInput(InputPages& pages, const CheckInput& input);

// The name of the grid cell the input is (its grid's caption, column and
// row, as its editor is named there), without moving anything; empty for
// an input that is no grid cell.
QString CellName(InputPages& pages, const CheckInput& input);

}  // namespace InputPlaces
