// A grid of text cells with the semantics the pages assume of it, over a
// table widget:
// - Rows and Cols count every row and column; the first FixedRows rows and
//   FixedCols columns are the grey heading cells, in the same index space;
// - TextMatrix(row, col) addresses any cell; Row and Col are the current
//   cell, which Text, CellForeColor, CellAlignment and CellLeft/CellTop/
//   CellWidth/CellHeight refer to;
// - ColWidth and RowHeight are in twips and read back exactly as set;
// - MergeCells (0 never, anything else free) with MergeRow/MergeCol joins
//   neighbouring cells of equal text (an empty text included) in the rows
//   and columns marked for it;
// - Redraw false holds every change of the cells, of their number, sizes
//   and merging until it is true again, when only the cells that changed
//   are repainted;
// - Clear empties every cell's text, colour and alignment;
// - an index outside the grid, read or written, throws GridRangeError: the
//   grid never grows by itself.
// It offers no editing, no selection highlight and no text elision of its
// own. A click on a cell that is not fixed makes it current; every click on
// a cell, fixed or not, then raises Click. A click whose focus the field
// being left refuses (its check keeps the focus) does neither.
#pragma once

#include <QColor>
#include <QTableWidget>
#include <optional>
#include <stdexcept>
#include <vector>

struct GridRangeError : std::out_of_range {
  using std::out_of_range::out_of_range;
};

class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  // Alignment codes of CellAlignment, ColAlignment and FixedAlignment.
  enum Alignment {
    LeftTop = 0, LeftCenter = 1, LeftBottom = 2, CenterTop = 3, CenterCenter = 4,
    CenterBottom = 5, RightTop = 6, RightCenter = 7, RightBottom = 8, General = 9
  };
  static constexpr int kDefaultColWidth = 960;   // twips
  static constexpr int kDefaultRowHeight = 240;  // twips

  explicit FlexGrid(QWidget* parent = nullptr);

  int Rows() const { return static_cast<int>(cells_.size()); }
  void SetRows(int rows);
  int Cols() const { return cols_; }
  void SetCols(int cols);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int n);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int n);

  QString TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const QString& text);
  QString Text() const { return TextMatrix(row_, col_); }
  void SetText(const QString& text) { SetTextMatrix(row_, col_, text); }

  int Row() const { return row_; }
  void SetRow(int row);
  int Col() const { return col_; }
  void SetCol(int col);
  // The cell last clicked (also a fixed one).
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }

  QColor CellForeColor() const;
  void SetCellForeColor(const QColor& color);
  // The cell's own alignment; General when none was set.
  int CellAlignment() const;
  void SetCellAlignment(int alignment);
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int alignment);
  // Alignment of the fixed cells of a column; General when none was set.
  int FixedAlignment(int col) const;
  void SetFixedAlignment(int col, int alignment);

  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);

  int MergeCells() const { return mergeCells_; }
  void SetMergeCells(int mode);
  bool MergeRow(int row) const;
  void SetMergeRow(int row, bool merge);
  bool MergeCol(int col) const;
  void SetMergeCol(int col, bool merge);

  bool Redraw() const { return redraw_; }
  void SetRedraw(bool redraw);
  void Clear();

  // The current cell's position and size in twips, from the grid's own
  // top-left corner (its border included), so that a box placed at the
  // grid's Left + CellLeft and Top + CellTop in the grid's container lies
  // over the cell.
  int CellLeft() const;
  int CellTop() const;
  int CellWidth() const;
  int CellHeight() const;

  // The merged area that holds cell (row, col): x and width count columns,
  // y and height rows; a cell joined to none is an area of its own.
  QRect MergedArea(int row, int col) const;

  // The control's place in its container and its size, in twips, read back
  // as set (single precision); the widget itself takes the nearest whole
  // pixels. Once the widget is moved or resized by other means they read
  // its pixels.
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void SetLeft(double twips);
  void SetTop(double twips);
  void SetWidth(double twips);
  void SetHeight(double twips);

 signals:
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // A change of the palette or the style reaches every cell (the items hold
  // the colours of the palette they were set with).
  void changeEvent(QEvent* e) override;

 private:
  struct Cell {
    QString text;
    std::optional<QColor> fore;
    int alignment = General;  // General: none of its own
    bool shown = false;       // the table's item shows the cell as it is now
  };

  void CheckRow(int row) const;
  void CheckCol(int col) const;
  // Makes the table show the cells, their number, sizes and merging as
  // they are now.
  void Render();
  // Gives the table's item of one cell the cell's text, alignment and
  // colours.
  void RenderCell(int row, int col);
  void ApplySizes();
  // The merged areas the cells' texts make now.
  std::vector<QRect> ComputeSpans() const;
  void ApplySpans();
  // The alignment the cell's text is shown with.
  Qt::Alignment EffectiveAlignment(int row, int col) const;
  // After a change that may reach beyond one cell: shown at once while
  // Redraw is on, held until it is on again otherwise.
  void Changed();

  std::vector<std::vector<Cell>> cells_;
  int cols_ = 0;
  int fixedRows_ = 0;
  int fixedCols_ = 0;
  int row_ = 0;
  int col_ = 0;
  int mouseRow_ = -1;
  int mouseCol_ = -1;
  bool pressed_ = false;
  std::vector<int> colWidth_;
  std::vector<int> rowHeight_;
  std::vector<int> colAlign_;
  std::vector<int> fixedAlign_;
  std::vector<bool> mergeRow_;
  std::vector<bool> mergeCol_;
  int mergeCells_ = 0;
  bool redraw_ = true;
  // A change waits for Redraw to be on again.
  bool dirty_ = false;
  // Every item is to be set again (the fixed cells, an alignment, the
  // palette or the style changed).
  bool allStale_ = false;
  // The merged areas last given to the table (valid while spansApplied_:
  // a change of the table's row or column count moves them).
  std::vector<QRect> spans_;
  bool spansApplied_ = false;
  // A length set in twips and the pixels it was given, per Left, Top,
  // Width and Height.
  struct Kept {
    std::optional<float> twips;
    int pixels = 0;
  };
  Kept kept_[4];
};
