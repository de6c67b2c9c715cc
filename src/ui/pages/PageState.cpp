/*
 * Keeps the input pages' controls in step with the chosen options and puts the load grids' cell
 * editors in place. Choosing a shape or counterfort count leads through one routine that settles
 * the count first, then derives from the options which fields are enabled, and last redraws the
 * block picture. Each grid set-up lays out its grid before it moves the editor, because the move
 * works on the grid's current cell. The editor moves for the different grids all end in one shared
 * helper.
 */
#include "ui/pages/PageState.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "ui/controls/FlexGrid.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/PageHelpers.h"
#include "ui/pages/LoadGrids.h"
#include "ui/pages/PageHost.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageHangingBars.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PagePositions.h"
#include "ui/pages/PageShape.h"
#include "ui/sketch/PageBitmaps.h"

namespace PageState {

std::int16_t CurrentPage = InputPage::None;

void EnterToTab(int& keyAscii) {
  if (keyAscii != 13) return;
  keyAscii = 0;
  if (QWidget* field = QApplication::focusWidget()) TextBox::MoveFocusOn(field);
}

// The order matters: the count is forced before it is read below, so the fields, the controls of
// the other pages and the picture all follow the count that finally stands.
void UpdateShapeControls(PageHost& f) {
  PageShape& s = *f.shape;
  // The inclined front wall has one counterfort (its handling runs first).
  if (s.opt形状種類->Value(2)) SetOptIndex(s.opt扶壁数, 0);
  const bool footing = s.opt形状種類->Value(0) || s.opt形状種類->Value(1);
  const bool inclined = s.opt形状種類->Value(2);
  const bool two = s.opt扶壁数->Value(1);
  // Two counterforts alone are not enough: the span fields also need a shape other than the
  // inclined one.
  const bool span = !inclined && two;
  for (int i : {9, 10, 11}) s.lbl寸法名称[i]->setEnabled(footing);
  s.txt寸法フーチング長->setEnabled(footing);
  s.txt寸法フーチング厚->setEnabled(footing);
  s.txt寸法フーチングハンチ->setEnabled(footing);
  for (int i : {14, 15}) s.lbl寸法名称[i]->setEnabled(span);
  s.txtCounterfortL->setEnabled(span);
  s.txtCounterfortA->setEnabled(span);
  for (int i : {12, 13}) s.lbl寸法名称[i]->setEnabled(inclined);
  s.txt寸法前壁水平距離->setEnabled(inclined);
  s.txt寸法前壁鉛直部高->setEnabled(inclined);
  s.fra扶壁数->setEnabled(!inclined);
  s.opt扶壁数->Button(0)->setEnabled(!inclined);
  s.opt扶壁数->Button(1)->setEnabled(!inclined);
  EnableByCounterforts(f, two);
  PageBitmaps::ShowBlockShapePicture(s.pic一般形状, s.opt扶壁数, s.opt形状種類);
}

void EnableByCounterforts(PageHost& f, bool two) {
  f.positions.WithoutBuilding().EnableForTwoCounterforts(two);
  f.hanging.WithoutBuilding().EnableSixBars(two);
}

// The two counts act separately: with 3 and 0 the first grid is laid out and its editor moved,
// while the second grid and its editor stay as they were. The sketch is redrawn for any first
// count, also one below 2.
void Setup荷重土圧Grids(PageHost& f, int first, int second) {
  PageLoads& l = *f.loads;
  if (first >= 2) LoadGrids::SetGrid荷重土圧(l.grd荷重土圧[0], first);
  if (second >= 2) LoadGrids::SetGrid荷重土圧2(l.grd荷重土圧[1], second);
  PageBitmaps::Show荷重土圧Picture(l.pic荷重[0], static_cast<std::int16_t>(first));
  if (first >= 2) Edit荷重土圧Cell(f, 0, 1, 1);
  if (second >= 2) Edit荷重土圧Cell(f, 1, 1, 1);
}

namespace {

// Row and column are held inside the grid, so in a grid of 5 rows a row of 9 becomes 4 and -1
// becomes 0. The grid needs at least one row and one column, or the clamp has no valid range.
void EditCell(FlexGrid* g, TextBox* editor, int row, int col) {
  g->SetRow(std::clamp(row, 0, g->Rows() - 1));
  g->SetCol(std::clamp(col, 0, g->Cols() - 1));
  LoadGrids::GridEditBoxMove(g, editor);
}

}  // namespace

void Edit荷重土圧Cell(PageHost& f, int index, int row, int col) {
  EditCell(f.loads->grd荷重土圧[index], f.loads->txt荷重土圧cell[index], row, col);
}

void Setup荷重残留水圧Grids(PageHost& f) {
  for (int i = 0; i < 2; ++i) {
    LoadGrids::SetGrid荷重残留水圧(f.loads->grd荷重残留水圧[i]);
    Edit荷重残留水圧Cell(f, i, 1, 1);
  }
}

void Edit荷重残留水圧Cell(PageHost& f, int index, int row, int col) {
  EditCell(f.loads->grd荷重残留水圧[index], f.loads->txt荷重残留水圧cell[index], row, col);
}

void Setup荷重引波圧Grid(PageHost& f) {
  LoadGrids::SetGrid荷重引波圧(f.loads->grd荷重引波圧);
  Edit荷重引波圧Cell(f, 1, 1);
}

void Edit荷重引波圧Cell(PageHost& f, int row, int col) {
  EditCell(f.loads->grd荷重引波圧, f.loads->txt荷重引波圧cell, row, col);
}

void Setup荷重地盤反力Grid(PageHost& f) {
  LoadGrids::SetGrid荷重地盤反力(f.loads->grd荷重地盤反力, SecondLoadCase(f));
  Edit荷重地盤反力Cell(f, 1, 2);
}

void Edit荷重地盤反力Cell(PageHost& f, int row, int col) {
  EditCell(f.loads->grd荷重地盤反力, f.loads->txt荷重地盤反力cell, row, col);
}

}  // namespace PageState
