// A toolbar whose buttons are addressed by index from 1 (separators count)
// and by key. Each button has a caption, a tooltip, a picture and an
// enabled state; the buttons of a button group are pressed one at a time.
// ButtonClick(index, key) is raised when the engineer clicks a button (or a
// test triggers it), not when code presses one.
#pragma once

#include <QIcon>
#include <QToolBar>
#include <vector>

class QAction;
class QActionGroup;

class Toolbar : public QToolBar {
  Q_OBJECT
 public:
  // group: the buttons form one button group.
  Toolbar(const QString& name, bool group, QWidget* parent = nullptr);

  // Return the index of the new button.
  int AddButton(const QString& key, const QString& caption, const QString& tooltip, const QIcon& icon);
  int AddSeparator();

  int Buttons() const { return static_cast<int>(actions_.size()); }
  QAction* Button(int index) const;
  QString Key(int index) const;
  // The index of the button with key, 0 when none has it.
  int IndexOf(const QString& key) const;
  bool ButtonEnabled(int index) const;
  void SetButtonEnabled(int index, bool enabled);
  bool Pressed(int index) const;
  // Presses the button; in a button group the others are released.
  void SetPressed(int index, bool pressed = true);

 signals:
  void ButtonClick(int index, const QString& key);

 private:
  std::vector<QAction*> actions_;
  std::vector<QString> keys_;
  QActionGroup* group_ = nullptr;
};
