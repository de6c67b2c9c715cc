// Text of the result grids on a grid of half-width columns, as the
// fixed-pitch system font the grids' titles are padded for shows it: a
// half-width character (ASCII, half-width katakana) takes one column, any
// other character two, whatever the advance of its glyph in the font (the
// fixed-pitch CJK face gives Greek letters proportional advances). Each
// glyph is centred in its columns.
#pragma once

#include <QStyledItemDelegate>
#include <vector>

class FlexGrid;

class ColumnTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The columns a character takes: 1 or 2.
  static int Columns(QChar ch);
  // The first column of every character of text, and the column after the
  // last one at the end.
  static std::vector<int> ColumnStarts(const QString& text);
};

namespace AllowableGrids {

// The result grids' font (the fixed-pitch CJK face, 9 points) and their
// text drawn on half-width columns; no scroll bars, since every grid is
// sized to its cells.
void UseResultGridText(FlexGrid& grid);

}  // namespace AllowableGrids
