#include "ui/controls/TabSet.h"

#include <stdexcept>
#include <string>

#include "ui/controls/Guard.h"

TabSet::TabSet(const QStringList& captions, QWidget* parent) : QTabWidget(parent) {
  for (const QString& c : captions) addTab(new QWidget, c);
  previous_ = currentIndex();
  connect(this, &QTabWidget::currentChanged, this, &TabSet::Changed);
}

QWidget* TabSet::Page(int tab) const {
  if (tab < 0 || tab >= count())
    throw std::out_of_range("TabSet: tab " + std::to_string(tab) + " outside 0.." + std::to_string(count() - 1));
  return widget(tab);
}

void TabSet::SetTab(int tab) {
  if (tab < 0 || tab >= count())
    throw std::out_of_range("TabSet: tab " + std::to_string(tab) + " outside 0.." + std::to_string(count() - 1));
  setCurrentIndex(tab);
}

void TabSet::SetTabCaption(int tab, const QString& caption) {
  if (tabText(tab) != caption) setTabText(tab, caption);
}

void TabSet::SetTabEnabled(int tab, bool enabled) {
  // Nothing to do when the tab and its page both have the state already.
  // The page counts because the tab widget enables or disables it with the
  // tab: a page whose own state differs is brought in line.
  const QWidget* page = widget(tab);
  if (isTabEnabled(tab) == enabled && page && page->testAttribute(Qt::WA_ForceDisabled) == !enabled) return;
  setTabEnabled(tab, enabled);
}

// Click names the tab shown before. previous_ follows every change, also
// one made inside a Click handler that raises no Click of its own, so that
// the next Click names the tab that was really shown. A tab set left without
// tabs raises nothing.
void TabSet::Changed(int tab) {
  const int previous = previous_;
  previous_ = tab;
  if (inClick_ || tab < 0) return;
  inClick_ = true;
  Guard::Run([&] { emit Click(previous); });
  inClick_ = false;
}
