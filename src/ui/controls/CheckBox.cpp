#include "ui/controls/CheckBox.h"

#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/controls/Guard.h"

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
  setTristate(true);
}

int CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    default: return 2;
  }
}

void CheckBox::SetValue(int value) {
  const Qt::CheckState s = value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked;
  if (s == checkState()) return;
  setCheckState(s);
  Guard::Run([this] { emit Click(); });
}

// The engineer's click never greys the box, as the three-state box of the
// toolkit would on its way round.
void CheckBox::nextCheckState() { SetValue(Value() == 1 ? 0 : 1); }

void CheckBox::paintEvent(QPaintEvent* e) {
  QCheckBox::paintEvent(e);
  if (!hasFocus()) return;
  QStyleOptionButton option;
  initStyleOption(&option);
  FocusFrame(this, style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this));
}

void FocusFrame(QWidget* w, QRect around) {
  const QRect frame = around.adjusted(-2, -2, 2, 2).intersected(w->rect());
  if (frame.width() < 3 || frame.height() < 3) return;
  QPainter p(w);
  p.setPen(QPen(w->palette().color(QPalette::Active, QPalette::Highlight), 2));
  p.setBrush(Qt::NoBrush);
  // The pen straddles the rectangle's lines: one pixel in keeps it whole.
  p.drawRect(QRectF(frame).adjusted(1, 1, -1, -1));
}
