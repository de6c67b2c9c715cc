#include "ui/controls/CheckBox.h"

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
