#include "ui/controls/OptionGroup.h"

#include "ui/controls/Guard.h"

OptionButton::OptionButton(OptionGroup* group, int index, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent), group_(group), index_(index) {
  // The group decides which member is checked.
  setAutoExclusive(false);
}

// A click selects this member through the group; clicking the selected one
// leaves it selected.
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
  const bool changed = target != selected_;
  selected_ = target;
  // The check marks show the selection, also when it stays as it was.
  for (int i = 0; i < Count(); ++i) buttons_[i]->setChecked(i == selected_);
  if (changed && target >= 0) Guard::Run([&] { emit Click(target); });
}
