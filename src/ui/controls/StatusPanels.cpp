#include "ui/controls/StatusPanels.h"

#include <QLabel>
#include <stdexcept>
#include <string>

StatusPanels::StatusPanels(int panels, QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  for (int i = 0; i < panels; ++i) {
    auto* l = new QLabel(this);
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
