// A tab set: one page per tab, each tab with its caption, enabled state and
// visibility. Click(previousTab) is raised whenever the selected tab
// changes, by the engineer or by code; a change made while a Click handler
// runs raises no second Click (the handler's refresh is not re-entered).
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

 private:
  void Changed(int tab);
  int previous_ = 0;
  bool inClick_ = false;
};
