/*
 * Draws cell text one character at a time at a pitch of one space's advance per column, so the
 * font's own advances never shift a figure. paint lets the style draw the cell without text, then
 * places each glyph from ColumnStarts.
 */
#include "ui/results/ColumnText.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include "ui/controls/FlexGrid.h"
#include "ui/results/AllowableGridLayouts.h"

int ColumnTextDelegate::Columns(QChar ch) {
  const char16_t u = ch.unicode();
  return (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
}

std::vector<int> ColumnTextDelegate::ColumnStarts(const QString& text) {
  std::vector<int> starts;
  starts.reserve(text.size() + 1);
  int col = 0;
  for (QChar ch : text) {
    starts.push_back(col);
    col += Columns(ch);
  }
  // The extra entry is the total width and closes the last character's slot: "断 ①" gives 0, 2, 3,
  // 5.
  starts.push_back(col);
  return starts;
}

void ColumnTextDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyleOptionViewItem o(option);
  initStyleOption(&o, index);
  const QString text = o.text;
  // Without this the style would draw the string too, under the glyphs drawn below.
  o.text.clear();
  // A current or selected cell looks like any other, which also suits the plain Text colour used
  // for the pen.
  o.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
  const QWidget* w = o.widget;
  QStyle* style = w ? w->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
  if (text.isEmpty()) return;

  const QFontMetricsF fm(o.font);
  const double column = fm.horizontalAdvance(QLatin1Char(' '));
  const std::vector<int> starts = ColumnStarts(text);
  const double width = starts.back() * column;
  const double margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
  const QRectF r = QRectF(o.rect).adjusted(margin, 0, -margin, 0);
  double x = r.left();
  if (o.displayAlignment & Qt::AlignRight)
    x = r.right() - width;
  else if (o.displayAlignment & Qt::AlignHCenter)
    x = r.left() + (r.width() - width) / 2;
  // Centres ascent plus descent: height 20, ascent 11 and descent 3 put the baseline 14 below the
  // top.
  double baseline = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2;
  if (o.displayAlignment & Qt::AlignTop)
    baseline = r.top() + fm.ascent();
  else if (o.displayAlignment & Qt::AlignBottom)
    baseline = r.bottom() - fm.descent();

  p->save();
  p->setClipRect(o.rect);
  p->setFont(o.font);
  p->setPen(o.palette.color(QPalette::Text));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QString ch(text[i]);
    // A glyph wider than its slot gives a negative offset and overhangs equally on both sides.
    const double slot = (starts[i + 1] - starts[i]) * column;
    const double glyph = fm.horizontalAdvance(ch);
    p->drawText(QPointF(x + starts[i] * column + (slot - glyph) / 2, baseline), ch);
  }
  p->restore();
}

namespace AllowableGrids {

void UseResultGridText(FlexGrid& grid) {
  grid.setFont(ResultGridFont());
  // The view does not take ownership of a delegate; the grid as parent deletes it.
  grid.setItemDelegate(new ColumnTextDelegate(&grid));
  grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace AllowableGrids
