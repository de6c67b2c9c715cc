// A group of option buttons addressed by index, as the pages store it:
// - Click(index) is raised whenever the selection changes, whether the
//   engineer clicks a member or code selects one; selecting the member that
//   is already selected raises nothing;
// - the selection may be empty (before any is made, or after code selects
//   an index outside the group), and an empty selection reads 0;
// - the group is one stop of Tab: its selected member, or its first member
//   that can take the focus while none is selected (or the selected one is
//   disabled or hidden); the arrow keys move the cursor to the next or the
//   previous member that can take it, round the group, and select it.
#pragma once

#include <QObject>
#include <QRadioButton>
#include <vector>

class OptionGroup;

// One member of an OptionGroup. Clicking a selected member leaves it
// selected.
class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  OptionButton(OptionGroup* group, int index, const QString& caption, QWidget* parent);
  int Index() const { return index_; }

 protected:
  void nextCheckState() override;
  void keyPressEvent(QKeyEvent* e) override;
  // A member enabled, disabled, shown or hidden moves the group's stop.
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  // The focus drawn plainly, as a check box draws it (CheckBox.h).
  void paintEvent(QPaintEvent* e) override;

 private:
  OptionGroup* group_;
  int index_;
};

class OptionGroup : public QObject {
  Q_OBJECT
 public:
  explicit OptionGroup(QObject* parent = nullptr) : QObject(parent) {}

  // Adds the next member (index 0, 1, ...) with its caption.
  OptionButton* Add(const QString& caption, QWidget* parent);
  OptionButton* Button(int index) const;
  int Count() const { return static_cast<int>(buttons_.size()); }

  // The selected member, 0 when none is.
  int Index() const;
  // Whether a member is selected at all.
  bool HasSelection() const { return selected_ >= 0; }
  // The selected member, -1 for none.
  int Selection() const { return selected_; }
  // The member SetIndex(index) selects in a group of members: none (-1)
  // for an index outside it.
  static int SelectionFor(int index, int members) { return index >= 0 && index < members ? index : -1; }
  // What SetIndex(index) does to the selection of a group of members, also
  // one kept outside a group: the member selected, none for an index
  // outside it. Whether Click is raised: the selection changed to a member.
  static bool SelectInto(int& selection, int index, int members);
  bool Value(int index) const { return selected_ == index; }
  // Selects the member; an index outside the group clears the selection.
  void SetIndex(int index);

 signals:
  void Click(int index);

 private:
  friend class OptionButton;
  // Gives Tab's stop to the member that should have it.
  void PlaceTabStop();
  // The member that can take the focus after (step 1) or before (step -1)
  // member `from`, round the group; null when there is none.
  OptionButton* Neighbour(int from, int step) const;
  std::vector<OptionButton*> buttons_;
  int selected_ = -1;
};
