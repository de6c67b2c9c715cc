#include "ui/controls/StatusPanels.h"

#include <QLabel>
#include <QPainter>
#include <stdexcept>
#include <string>

namespace {

// A panel that takes the width the bar gives it and never asks for more:
// a text longer than the panel ends in "…", and its tooltip holds it whole.
// A note asks for its text's width, and gives way down to nothing.
class ElidedLabel : public QLabel {
 public:
  ElidedLabel(QWidget* parent, bool asksForItsText) : QLabel(parent), asks_(asksForItsText) {}
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
  QSize sizeHint() const override { return asks_ ? QLabel::sizeHint() : QSize(0, QLabel::sizeHint().height()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    drawFrame(&p);
    const QRect r = contentsRect().adjusted(margin() + 2, 0, -margin() - 2, 0);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    // The tooltip follows the text shown, without a repaint of its own.
    const QString tip = shown == text() ? QString() : text();
    if (toolTip() != tip) setToolTip(tip);
  }

 private:
  bool asks_;
};

}  // namespace

StatusPanels::StatusPanels(int panels, QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  for (int i = 0; i < panels; ++i) {
    auto* l = new ElidedLabel(this, false);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    addWidget(l, i == 0 ? 1 : 0);
    labels_.push_back(l);
  }
}

QLabel* StatusPanels::Label(int panel) const {
  if (panel < 1 || panel > Panels())
    throw std::out_of_range("StatusPanels: panel " + std::to_string(panel) + " outside 1.." +
                            std::to_string(Panels()));
  return labels_[panel - 1];
}

QString StatusPanels::PanelText(int panel) const { return Label(panel)->text(); }
void StatusPanels::SetPanelText(int panel, const QString& text) { Label(panel)->setText(text); }

QLabel* StatusPanels::AddNote(const QString& name) {
  auto* l = new ElidedLabel(this, true);
  l->setObjectName(name);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  addPermanentWidget(l);
  return l;
}
