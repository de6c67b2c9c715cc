// A tab set: one page per tab, each tab with its caption, enabled state and
// visibility. Click(previousTab) is raised whenever the selected tab
// changes, by the engineer or by code; a change made while a Click handler
// runs raises no second Click (the handler's refresh is not re-entered).
// The engineer's change of tab (a click on another tab, the wheel over the
// tabs, Ctrl+Tab and Ctrl+PgUp/PgDn) first leaves the field that has the
// focus, for the tabs: a field that refuses to be left keeps the tab shown,
// and the click is none, as a click on any control after a refusal
// (GuardedApplication.h).
#pragma once

#include <QStringList>
#include <QTabWidget>

class TabSet : public QTabWidget {
  Q_OBJECT
 public:
  TabSet(const QStringList& captions, QWidget* parent = nullptr);

  int Tabs() const { return count(); }
  // The container of tab t's controls.
  QWidget* Page(int tab) const;

  int Tab() const { return currentIndex(); }
  void SetTab(int tab);
  QString TabCaption(int tab) const { return tabText(tab); }
  // Setting the caption or the enabled state a tab has already changes
  // nothing (and repaints nothing).
  void SetTabCaption(int tab, const QString& caption);
  bool TabEnabled(int tab) const { return isTabEnabled(tab); }
  void SetTabEnabled(int tab, bool enabled);
  bool TabVisible(int tab) const { return isTabVisible(tab); }
  void SetTabVisible(int tab, bool visible) { setTabVisible(tab, visible); }

 signals:
  void Click(int previousTab);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The tabs take the focus from the field that has it; false when that
  // field refuses to be left.
  bool TabsTakeFocus();
  void Changed(int tab);
  int previous_ = 0;
  bool inClick_ = false;
};
