// Beyond the header: the cell painter without focus frame or selection
// colour, the alignment codes, the rounding of twips to pixel edges, and the
// bookkeeping that gives the table widget only what changed.
#include "ui/controls/FlexGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <cmath>
#include <string>
#include <utility>

#include "base/Format.h"
#include "ui/controls/Guard.h"
#include "ui/controls/Twips.h"

namespace {

// Draws a cell's text as it stands: no focus frame, no selection colour.
class PlainDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    o.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    QStyledItemDelegate::paint(p, o, index);
  }
};

// The alignment of a code other than General: 0-2 left, 3-5 centred and
// 6-8 right, each in turn at the top, in the middle and at the bottom.
Qt::Alignment FromCode(int code) {
  Qt::Alignment h = code <= 2 ? Qt::AlignLeft : code <= 5 ? Qt::AlignHCenter : Qt::AlignRight;
  const int v = code % 3;
  Qt::Alignment vert = v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
  return h | vert;
}

// A text that reads as a number, blanks around it allowed.
bool LooksNumeric(const QString& s) {
  double v = 0;
  return ReadsAsNumber(s.toStdString(), v);
}

// Pixel edges of consecutive lengths in twips, each edge rounded on its own
// so that the rounding does not add up along the grid.
std::vector<int> PixelSizes(const std::vector<int>& twips, double perPixel) {
  std::vector<int> px(twips.size());
  double sum = 0;
  long prev = 0;
  for (size_t i = 0; i < twips.size(); ++i) {
    sum += twips[i];
    const long edge = std::lround(sum / perPixel);
    px[i] = static_cast<int>(edge - prev);
    prev = edge;
  }
  return px;
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
  setFocusPolicy(Qt::ClickFocus);
  setItemDelegate(new PlainDelegate(this));
  // The grid of a new form: two rows, two columns, one of each fixed; the
  // cell that is not fixed is current.
  SetCols(2);
  SetRows(2);
  SetFixedRows(1);
  SetFixedCols(1);
  row_ = 1;
  col_ = 1;
}

void FlexGrid::CheckRow(int row) const {
  if (row < 0 || row >= Rows())
    throw GridRangeError("FlexGrid: row " + std::to_string(row) + " outside 0.." + std::to_string(Rows() - 1));
}

void FlexGrid::CheckCol(int col) const {
  if (col < 0 || col >= Cols())
    throw GridRangeError("FlexGrid: column " + std::to_string(col) + " outside 0.." + std::to_string(Cols() - 1));
}

void FlexGrid::SetRows(int rows) {
  if (rows < fixedRows_ || rows < 0)
    throw GridRangeError("FlexGrid: " + std::to_string(rows) + " rows, fewer than the fixed rows");
  cells_.resize(rows, std::vector<Cell>(cols_));
  rowHeight_.resize(rows, kDefaultRowHeight);
  mergeRow_.resize(rows, false);
  if (row_ >= rows) row_ = rows > 0 ? rows - 1 : 0;
  Changed();
}

void FlexGrid::SetCols(int cols) {
  if (cols < fixedCols_ || cols < 0)
    throw GridRangeError("FlexGrid: " + std::to_string(cols) + " columns, fewer than the fixed columns");
  cols_ = cols;
  for (auto& r : cells_) r.resize(cols);
  colWidth_.resize(cols, kDefaultColWidth);
  colAlign_.resize(cols, General);
  fixedAlign_.resize(cols, General);
  mergeCol_.resize(cols, false);
  if (col_ >= cols) col_ = cols > 0 ? cols - 1 : 0;
  Changed();
}

void FlexGrid::SetFixedRows(int n) {
  if (n < 0 || n > Rows())
    throw GridRangeError("FlexGrid: " + std::to_string(n) + " fixed rows in " + std::to_string(Rows()));
  if (n != fixedRows_) allStale_ = true;
  fixedRows_ = n;
  Changed();
}

void FlexGrid::SetFixedCols(int n) {
  if (n < 0 || n > Cols())
    throw GridRangeError("FlexGrid: " + std::to_string(n) + " fixed columns in " + std::to_string(Cols()));
  if (n != fixedCols_) allStale_ = true;
  fixedCols_ = n;
  Changed();
}

QString FlexGrid::TextMatrix(int row, int col) const {
  CheckRow(row);
  CheckCol(col);
  return cells_[row][col].text;
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  CheckRow(row);
  CheckCol(col);
  // The cell shows the new text, joined with equal neighbours where merging
  // is on, now or when Redraw is on again. Only this cell's item is set: a
  // text does not touch the rest of the grid.
  Cell& cell = cells_[row][col];
  if (cell.text != text) {
    cell.text = text;
    cell.shown = false;
  }
  if (!redraw_) {
    dirty_ = true;
    return;
  }
  RenderCell(row, col);
  if (mergeCells_ != 0) ApplySpans();
}

void FlexGrid::SetRow(int row) {
  CheckRow(row);
  row_ = row;
}

void FlexGrid::SetCol(int col) {
  CheckCol(col);
  col_ = col;
}

QColor FlexGrid::CellForeColor() const {
  CheckRow(row_);
  CheckCol(col_);
  const Cell& c = cells_[row_][col_];
  return c.fore ? *c.fore : palette().color(QPalette::Text);
}

void FlexGrid::SetCellForeColor(const QColor& color) {
  CheckRow(row_);
  CheckCol(col_);
  Cell& cell = cells_[row_][col_];
  if (cell.fore != color) {
    cell.fore = color;
    cell.shown = false;
  }
  if (redraw_) RenderCell(row_, col_); else dirty_ = true;
}

int FlexGrid::CellAlignment() const {
  CheckRow(row_);
  CheckCol(col_);
  return cells_[row_][col_].alignment;
}

void FlexGrid::SetCellAlignment(int alignment) {
  CheckRow(row_);
  CheckCol(col_);
  Cell& cell = cells_[row_][col_];
  if (cell.alignment != alignment) {
    cell.alignment = alignment;
    cell.shown = false;
  }
  if (redraw_) RenderCell(row_, col_); else dirty_ = true;
}

int FlexGrid::ColAlignment(int col) const {
  CheckCol(col);
  return colAlign_[col];
}

void FlexGrid::SetColAlignment(int col, int alignment) {
  CheckCol(col);
  if (colAlign_[col] != alignment) allStale_ = true;
  colAlign_[col] = alignment;
  Changed();
}

int FlexGrid::FixedAlignment(int col) const {
  CheckCol(col);
  return fixedAlign_[col];
}

void FlexGrid::SetFixedAlignment(int col, int alignment) {
  CheckCol(col);
  if (fixedAlign_[col] != alignment) allStale_ = true;
  fixedAlign_[col] = alignment;
  Changed();
}

int FlexGrid::ColWidth(int col) const {
  CheckCol(col);
  return colWidth_[col];
}

void FlexGrid::SetColWidth(int col, int twips) {
  CheckCol(col);
  colWidth_[col] = twips < 0 ? 0 : twips;
  Changed();
}

int FlexGrid::RowHeight(int row) const {
  CheckRow(row);
  return rowHeight_[row];
}

void FlexGrid::SetRowHeight(int row, int twips) {
  CheckRow(row);
  rowHeight_[row] = twips < 0 ? 0 : twips;
  Changed();
}

void FlexGrid::SetMergeCells(int mode) {
  mergeCells_ = mode;
  Changed();
}

bool FlexGrid::MergeRow(int row) const {
  CheckRow(row);
  return mergeRow_[row];
}

void FlexGrid::SetMergeRow(int row, bool merge) {
  CheckRow(row);
  mergeRow_[row] = merge;
  Changed();
}

bool FlexGrid::MergeCol(int col) const {
  CheckCol(col);
  return mergeCol_[col];
}

void FlexGrid::SetMergeCol(int col, bool merge) {
  CheckCol(col);
  mergeCol_[col] = merge;
  Changed();
}

void FlexGrid::SetRedraw(bool redraw) {
  // While it is off the table goes on showing what it showed and every
  // change waits in the cells; turned on again, it shows them all at once,
  // repainting the cells that changed, not the whole grid.
  redraw_ = redraw;
  if (redraw && dirty_) Render();
}

void FlexGrid::Clear() {
  // Only the cells that hold something are emptied, so that only they are
  // shown anew.
  for (auto& r : cells_)
    for (Cell& c : r)
      if (!c.text.isEmpty() || c.fore || c.alignment != General) c = Cell();
  Changed();
}

// The border and the lengths before the current cell, as set in twips (not
// from the pixels the table rounded them to).
int FlexGrid::CellLeft() const {
  double t = frameWidth() * Twips::PerPixelX();
  for (int c = 0; c < col_; ++c) t += colWidth_[c];
  return static_cast<int>(std::lround(t));
}

int FlexGrid::CellTop() const {
  double t = frameWidth() * Twips::PerPixelY();
  for (int r = 0; r < row_; ++r) t += rowHeight_[r];
  return static_cast<int>(std::lround(t));
}

int FlexGrid::CellWidth() const { return ColWidth(col_); }
int FlexGrid::CellHeight() const { return RowHeight(row_); }

void FlexGrid::Changed() {
  if (redraw_)
    Render();
  else
    dirty_ = true;
}

// The cell's own alignment, else for a fixed cell its column's fixed
// alignment, else the column's; General puts a number on the right and a
// text on the left, both in the middle of the height.
Qt::Alignment FlexGrid::EffectiveAlignment(int row, int col) const {
  const Cell& cell = cells_[row][col];
  int code = cell.alignment;
  if (code == General && (row < fixedRows_ || col < fixedCols_)) code = fixedAlign_[col];
  if (code == General) code = colAlign_[col];
  if (code == General) return (LooksNumeric(cell.text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  return FromCode(code);
}

// Fixed cells on the button colour, the others on the base colour; the text
// in the cell's own colour or the palette's. The item keeps the colours it
// is given, so a new palette sets every item again (changeEvent).
void FlexGrid::RenderCell(int row, int col) {
  QTableWidgetItem* it = item(row, col);
  if (!it) {
    it = new QTableWidgetItem;
    it->setFlags(Qt::ItemIsEnabled);
    setItem(row, col, it);
  }
  Cell& cell = cells_[row][col];
  cell.shown = true;
  it->setText(cell.text);
  it->setTextAlignment(EffectiveAlignment(row, col));
  it->setForeground(cell.fore ? *cell.fore : palette().color(QPalette::Active, QPalette::Text));
  const bool fixed = row < fixedRows_ || col < fixedCols_;
  it->setBackground(palette().color(QPalette::Active, fixed ? QPalette::Button : QPalette::Base));
}

void FlexGrid::ApplySizes() {
  const auto w = PixelSizes(colWidth_, Twips::PerPixelX());
  for (int c = 0; c < Cols(); ++c) setColumnWidth(c, w[c]);
  const auto h = PixelSizes(rowHeight_, Twips::PerPixelY());
  for (int r = 0; r < Rows(); ++r) setRowHeight(r, h[r]);
}

std::vector<QRect> FlexGrid::ComputeSpans() const {
  // Neighbours of equal text (empty ones too) join, first along each row
  // marked for merging, then down each marked column over the cells no
  // row's run has taken; nothing joins while MergeCells is 0.
  std::vector<QRect> spans;
  if (mergeCells_ == 0) return spans;
  std::vector<std::vector<bool>> taken(Rows(), std::vector<bool>(Cols(), false));
  for (int r = 0; r < Rows(); ++r) {
    if (!mergeRow_[r]) continue;
    for (int c = 0; c < Cols();) {
      int e = c + 1;
      while (e < Cols() && cells_[r][e].text == cells_[r][c].text) ++e;
      if (e - c > 1) {
        spans.emplace_back(c, r, e - c, 1);
        for (int k = c; k < e; ++k) taken[r][k] = true;
      }
      c = e;
    }
  }
  for (int c = 0; c < Cols(); ++c) {
    if (!mergeCol_[c]) continue;
    for (int r = 0; r < Rows();) {
      if (taken[r][c]) {
        ++r;
        continue;
      }
      int e = r + 1;
      while (e < Rows() && !taken[e][c] && cells_[e][c].text == cells_[r][c].text) ++e;
      if (e - r > 1) spans.emplace_back(c, r, 1, e - r);
      r = e;
    }
  }
  return spans;
}

QRect FlexGrid::MergedArea(int row, int col) const {
  CheckRow(row);
  CheckCol(col);
  for (const QRect& a : ComputeSpans())
    if (a.contains(col, row)) return a;
  return QRect(col, row, 1, 1);
}

void FlexGrid::ApplySpans() {
  // The table shows the merged areas the texts make now. Clearing its spans
  // repaints the whole grid, so they are set again only when the areas
  // changed.
  std::vector<QRect> spans = ComputeSpans();
  if (spansApplied_ && spans == spans_) return;
  clearSpans();
  for (const QRect& a : spans) setSpan(a.top(), a.left(), a.height(), a.width());
  spans_ = std::move(spans);
  spansApplied_ = true;
}

void FlexGrid::Render() {
  // The table is brought in line with the whole grid: counts, items, sizes
  // and merged areas.
  dirty_ = false;
  // The row and column counts too reach the table only here: a grid whose
  // repainting is off goes on showing what it showed. The table moves or
  // cuts the merged areas with its rows and columns, so they are set anew.
  if (rowCount() != Rows() || columnCount() != Cols()) {
    setColumnCount(Cols());
    setRowCount(Rows());
    spansApplied_ = false;
  }
  // The table's items are given only what changed since they were last
  // set (every item when a change of the fixed cells or of an alignment
  // touches them all): laying a grid out again as it was costs little.
  for (int r = 0; r < Rows(); ++r)
    for (int c = 0; c < Cols(); ++c)
      if (allStale_ || !cells_[r][c].shown) RenderCell(r, c);
  allStale_ = false;
  ApplySizes();
  ApplySpans();
}

// Each of Left, Top, Width and Height reads back the twips it was last set
// to while the widget still has the pixels they gave it, and the widget's
// pixels in twips once it was moved or resized by other means.
namespace {
enum Edge { kLeft, kTop, kWidth, kHeight };
}  // namespace

double FlexGrid::Left() const {
  const Kept& k = kept_[kLeft];
  return k.twips && k.pixels == x() ? *k.twips : Twips::Left(this);
}

double FlexGrid::Top() const {
  const Kept& k = kept_[kTop];
  return k.twips && k.pixels == y() ? *k.twips : Twips::Top(this);
}

double FlexGrid::Width() const {
  const Kept& k = kept_[kWidth];
  return k.twips && k.pixels == width() ? *k.twips : Twips::Width(this);
}

double FlexGrid::Height() const {
  const Kept& k = kept_[kHeight];
  return k.twips && k.pixels == height() ? *k.twips : Twips::Height(this);
}

void FlexGrid::SetLeft(double twips) {
  Twips::SetLeft(this, twips);
  kept_[kLeft] = {static_cast<float>(twips), x()};
}

void FlexGrid::SetTop(double twips) {
  Twips::SetTop(this, twips);
  kept_[kTop] = {static_cast<float>(twips), y()};
}

void FlexGrid::SetWidth(double twips) {
  Twips::SetWidth(this, twips);
  kept_[kWidth] = {static_cast<float>(twips), width()};
}

void FlexGrid::SetHeight(double twips) {
  Twips::SetHeight(this, twips);
  kept_[kHeight] = {static_cast<float>(twips), height()};
}

void FlexGrid::changeEvent(QEvent* e) {
  QTableWidget::changeEvent(e);
  if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) {
    allStale_ = true;
    Changed();
  }
}

// A press on a cell makes it the mouse cell and, outside the fixed cells,
// the current cell; its release raises Click. The table's own mouse
// handling is left out: the grid neither selects nor edits.
void FlexGrid::mousePressEvent(QMouseEvent* e) {
  pressed_ = false;
  // Qt hands the grid the focus before it delivers a press from the window
  // system. When the grid does not hold it now, the field being left
  // refused to let it go (its check showed a message and kept the focus):
  // the press is no click. The current cell stays where it was, under the
  // cell editor a page keeps over it, and the release raises nothing.
  if (e->spontaneous() && (focusPolicy() & Qt::ClickFocus) && window()->focusWidget() != this) return;
  // The table may still show rows and columns the grid no longer has
  // (repainting is off): a press on one of them is on no cell.
  const QModelIndex i = indexAt(e->position().toPoint());
  pressed_ = i.isValid() && i.row() < Rows() && i.column() < Cols();
  if (!pressed_) return;
  mouseRow_ = i.row();
  mouseCol_ = i.column();
  if (mouseRow_ >= fixedRows_ && mouseCol_ >= fixedCols_) {
    row_ = mouseRow_;
    col_ = mouseCol_;
  }
}

void FlexGrid::mouseReleaseEvent(QMouseEvent*) {
  if (!pressed_) return;
  pressed_ = false;
  Guard::Run([this] { emit Click(); });
}
