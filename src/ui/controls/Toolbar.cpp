#include "ui/controls/Toolbar.h"

#include <QAction>
#include <QActionGroup>
#include <stdexcept>
#include <string>

#include "ui/controls/Guard.h"

Toolbar::Toolbar(const QString& name, bool group, QWidget* parent) : QToolBar(name, parent) {
  setObjectName(name);
  setMovable(false);
  if (group) {
    group_ = new QActionGroup(this);
    group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  }
}

int Toolbar::AddButton(const QString& key, const QString& caption, const QString& tooltip,
                       const QIcon& icon) {
  QAction* a = addAction(icon, caption);
  a->setToolTip(tooltip);
  if (group_) {
    a->setCheckable(true);
    group_->addAction(a);
  }
  actions_.push_back(a);
  keys_.push_back(key);
  const int index = Buttons();
  // triggered comes from a click or trigger(), never from setChecked: a
  // button pressed by code raises no ButtonClick.
  connect(a, &QAction::triggered, this, [this, index] {
    Guard::Run([&] { emit ButtonClick(index, keys_[index - 1]); });
  });
  return index;
}

int Toolbar::AddSeparator() {
  actions_.push_back(addSeparator());
  keys_.emplace_back();
  return Buttons();
}

QAction* Toolbar::Button(int index) const {
  if (index < 1 || index > Buttons())
    throw std::out_of_range("Toolbar: button " + std::to_string(index) + " outside 1.." +
                            std::to_string(Buttons()));
  return actions_[index - 1];
}

QString Toolbar::Key(int index) const {
  Button(index);
  return keys_[index - 1];
}

// An empty key names no button (the separators have one).
int Toolbar::IndexOf(const QString& key) const {
  for (int i = 0; i < Buttons(); ++i)
    if (!keys_[i].isEmpty() && keys_[i] == key) return i + 1;
  return 0;
}

bool Toolbar::ButtonEnabled(int index) const { return Button(index)->isEnabled(); }
void Toolbar::SetButtonEnabled(int index, bool enabled) { Button(index)->setEnabled(enabled); }
bool Toolbar::Pressed(int index) const { return Button(index)->isChecked(); }

// A button outside a button group becomes a toggle once code has pressed or
// released it.
void Toolbar::SetPressed(int index, bool pressed) {
  QAction* a = Button(index);
  a->setCheckable(true);
  a->setChecked(pressed);
}
