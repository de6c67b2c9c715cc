#include "ui/controls/OptionGroup.h"

#include "ui/controls/Guard.h"

OptionButton::OptionButton(OptionGroup* group, int index, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent), group_(group), index_(index) {
  // The group decides which member is checked.
  setAutoExclusive(false);
}

void OptionButton::nextCheckState() { group_->SetIndex(index_); }

OptionButton* OptionGroup::Add(const QString& caption, QWidget* parent) {
  auto* b = new OptionButton(this, Count(), caption, parent);
  buttons_.push_back(b);
  return b;
}

OptionButton* OptionGroup::Button(int index) const {
  return index >= 0 && index < Count() ? buttons_[index] : nullptr;
}

int OptionGroup::Index() const { return selected_ < 0 ? 0 : selected_; }

void OptionGroup::SetIndex(int index) {
  const int target = index >= 0 && index < Count() ? index : -1;
  if (target == selected_) {
    // Keep the check marks right even when nothing changes.
    for (int i = 0; i < Count(); ++i) buttons_[i]->setChecked(i == selected_);
    return;
  }
  selected_ = target;
  for (int i = 0; i < Count(); ++i) buttons_[i]->setChecked(i == selected_);
  if (target >= 0) Guard::Run([&] { emit Click(target); });
}
