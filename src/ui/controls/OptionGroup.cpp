/*
 * Holds one selection and one stop of Tab for a set of radio buttons. A click reaches SetIndex
 * through nextCheckState, and an arrow key focuses a neighbour and then clicks it. SetIndex stores
 * the selection, then sets the check marks and the stop. Members that are shown, hidden, enabled
 * or disabled have the group place its stop again.
 */
#include "ui/controls/OptionGroup.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/controls/CheckBox.h"
#include "ui/controls/Guard.h"

namespace {
// Visibility is asked relative to the window, so members of a window not yet shown count too.
bool CanTakeFocus(const QWidget* w) { return w->isEnabled() && w->isVisibleTo(w->window()); }
}  // namespace

OptionButton::OptionButton(OptionGroup* group, int index, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent), group_(group), index_(index) {
  // The group decides which member is checked.
  setAutoExclusive(false);
}

// A click selects this member through the group; clicking the selected one
// leaves it selected.
void OptionButton::nextCheckState() { group_->SetIndex(index_); }

void OptionButton::keyPressEvent(QKeyEvent* e) {
  int step = 0;
  // An arrow held with Shift, Ctrl or Alt is left to the radio button's own handling.
  if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
    if (e->key() == Qt::Key_Down || e->key() == Qt::Key_Right) step = 1;
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Left) step = -1;
  }
  if (step == 0) {
    QRadioButton::keyPressEvent(e);
    return;
  }
  e->accept();
  OptionButton* to = group_->Neighbour(index_, step);
  // With no other member able to take the focus, the arrow key is used up and changes nothing.
  if (!to) return;
  to->setFocus(Qt::OtherFocusReason);
  // Selected as a click selects it (Click, and clicked for whoever follows
  // the engineer's changes), once it has the cursor.
  if (to->hasFocus()) to->click();
}

void OptionButton::changeEvent(QEvent* e) {
  QRadioButton::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) group_->PlaceTabStop();
}

void OptionButton::showEvent(QShowEvent* e) {
  QRadioButton::showEvent(e);
  group_->PlaceTabStop();
}

void OptionButton::hideEvent(QHideEvent* e) {
  QRadioButton::hideEvent(e);
  group_->PlaceTabStop();
}

void OptionButton::paintEvent(QPaintEvent* e) {
  QRadioButton::paintEvent(e);
  if (!hasFocus()) return;
  QStyleOptionButton option;
  initStyleOption(&option);
  FocusFrame(this, style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this));
}

OptionButton* OptionGroup::Add(const QString& caption, QWidget* parent) {
  auto* b = new OptionButton(this, Count(), caption, parent);
  buttons_.push_back(b);
  PlaceTabStop();
  return b;
}

OptionButton* OptionGroup::Button(int index) const {
  return index >= 0 && index < Count() ? buttons_[index] : nullptr;
}

int OptionGroup::Index() const { return selected_ < 0 ? 0 : selected_; }

// With 3 members and selection 2, index 5 stores -1 and returns false: clearing raises no Click.
bool OptionGroup::SelectInto(int& selection, int index, int members) {
  const int target = SelectionFor(index, members);
  const bool clicked = target >= 0 && target != selection;
  selection = target;
  return clicked;
}

void OptionGroup::SetIndex(int index) {
  const bool clicked = SelectInto(selected_, index, Count());
  const int target = selected_;
  // The check marks show the selection, also when it stays as it was.
  for (int i = 0; i < Count(); ++i) buttons_[i]->setChecked(i == selected_);
  PlaceTabStop();
  // Raised last, so that a handler reads the new selection, marks and stop.
  if (clicked) Guard::Run([&] { emit Click(target); });
}

OptionButton* OptionGroup::Neighbour(int from, int step) const {
  const int n = Count();
  for (int k = 1; k < n; ++k) {
    // Adding n keeps a step back in range: from 0 by -1 among 4 gives -1, then 3. As k stays below
    // n, `from` itself is not returned.
    OptionButton* b = buttons_[static_cast<std::size_t>(((from + step * k) % n + n) % n)];
    if (CanTakeFocus(b)) return b;
  }
  return nullptr;
}

void OptionGroup::PlaceTabStop() {
  OptionButton* stop = nullptr;
  // A selected member that cannot take the focus stays selected; only the stop goes elsewhere.
  if (selected_ >= 0 && CanTakeFocus(buttons_[static_cast<std::size_t>(selected_)]))
    stop = buttons_[static_cast<std::size_t>(selected_)];
  for (OptionButton* b : buttons_)
    if (!stop && CanTakeFocus(b)) stop = b;
  for (OptionButton* b : buttons_) {
    const Qt::FocusPolicy policy = b == stop ? Qt::StrongFocus : Qt::ClickFocus;
    if (b->focusPolicy() != policy) b->setFocusPolicy(policy);
  }
}
