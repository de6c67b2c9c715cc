// Module data of the input pages and the Enter key rule of every field;
// page procedures shared by the handlers and the transfer: the shape
// page's enabling, and the set-up of the load grids with the moves of their
// cell editors (rows and columns count from 0, the fixed cells included).
#pragma once

#include <cstdint>

class PageHost;

namespace PageState {

// The input page shown (InputPage, PageHost.h); InputPage::None before the
// first switch. A caller that wants ShowInputPage to switch and refresh in
// full even when the page is shown already stores another value first
// (InputPage::None).
extern std::int16_t CurrentPage;

// Enter (13) moves the focus from the control that has it to the next
// enabled, visible control in tab order and is swallowed (keyAscii becomes
// 0); any other key passes unchanged.
void EnterToTab(int& keyAscii);

// The dimension fields and options the selected shape type and
// counterfort count have (the inclined front wall forces one
// counterfort), the two-counterfort controls of pages 3 and 4, and the
// block picture.
void UpdateShapeControls(PageHost& f);
// The controls of pages 3 and 4 that only two counterforts have.
void EnableByCounterforts(PageHost& f, bool two);

// The earth-pressure grids for their layer counts, each editor on row 1,
// column 1, and the layer sketch of the first count. A count below 2 lays
// its grid out not at all.
void Setup荷重土圧Grids(PageHost& f, int first, int second);
void Edit荷重土圧Cell(PageHost& f, int index, int row, int col);
void Setup荷重残留水圧Grids(PageHost& f);
void Edit荷重残留水圧Cell(PageHost& f, int index, int row, int col);
void Setup荷重引波圧Grid(PageHost& f);
void Edit荷重引波圧Cell(PageHost& f, int row, int col);
// The ground-reaction editor starts in column 2, the first that is not fixed.
void Setup荷重地盤反力Grid(PageHost& f);
void Edit荷重地盤反力Cell(PageHost& f, int row, int col);

}  // namespace PageState
