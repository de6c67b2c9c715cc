// A tab set: one page per tab, each tab with its caption, enabled state and
// visibility. Click(previousTab) is raised whenever the selected tab
// changes, by the engineer or by code; a change made while a Click handler
// runs raises no second Click (the handler's refresh is not re-entered).
// The engineer's change of tab (a click on another tab, the wheel over the
// tabs, Ctrl+Tab and Ctrl+PgUp/PgDn) first leaves the field that has the
// focus, for the tabs: a field that refuses to be left keeps the tab shown,
// and the click is none, as a click on any control after a refusal
// (GuardedApplication.h).
// The captions reach the tabs when the tab set is first shown: until then
// they are kept, answered and changed here, and no tab is measured for
// them (a tab set the engineer never opens costs the start nothing for its
// captions).
#pragma once

#include <QStringList>
#include <QTabWidget>
#include <functional>

class TabSet : public QTabWidget {
  Q_OBJECT
 public:
  TabSet(const QStringList& captions, QWidget* parent = nullptr);

  int Tabs() const { return count(); }
  // The container of tab t's controls.
  QWidget* Page(int tab) const;

  int Tab() const { return currentIndex(); }
  void SetTab(int tab);
  QString TabCaption(int tab) const { return captions_.value(tab); }
  // Setting the caption or the enabled state a tab has already changes
  // nothing (and repaints nothing).
  void SetTabCaption(int tab, const QString& caption);
  bool TabEnabled(int tab) const { return isTabEnabled(tab); }
  void SetTabEnabled(int tab, bool enabled);
  bool TabVisible(int tab) const { return isTabVisible(tab); }
  void SetTabVisible(int tab, bool visible) { setTabVisible(tab, visible); }

  // The captions given to the tabs now, for a size asked of the tabs
  // before the tab set is shown; nothing once they have them.
  void GiveCaptions();
  // Run once as the tab set is first shown, its captions given (a size
  // taken from its tabs is theirs then).
  void WhenFirstShown(std::function<void()> f) { firstShown_ = std::move(f); }
  void setVisible(bool visible) override;

 signals:
  void Click(int previousTab);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The tabs take the focus from the field that has it; false when that
  // field refuses to be left.
  bool TabsTakeFocus();
  void FirstShown();
  void Changed(int tab);
  int previous_ = 0;
  bool inClick_ = false;
  QStringList captions_;
  bool captionsGiven_ = false;
  // The step for the first showing, until it has run.
  std::function<void()> firstShown_;
};
