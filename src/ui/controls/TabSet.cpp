#include "ui/controls/TabSet.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/controls/Guard.h"

TabSet::TabSet(const QStringList& captions, QWidget* parent) : QTabWidget(parent), captions_(captions) {
  // Without their captions: adding a tab lays out every tab so far.
  for (qsizetype i = 0; i < captions.size(); ++i) addTab(new QWidget, QString());
  previous_ = currentIndex();
  connect(this, &QTabWidget::currentChanged, this, &TabSet::Changed);
  tabBar()->installEventFilter(this);
}

void TabSet::GiveCaptions() {
  if (captionsGiven_) return;
  captionsGiven_ = true;
  for (int t = 0; t < count(); ++t) setTabText(t, captions_.at(t));
}

void TabSet::FirstShown() {
  GiveCaptions();
  if (const auto step = std::exchange(firstShown_, nullptr)) step();
}

void TabSet::setVisible(bool visible) {
  // Given while the tabs are still hidden, the captions are laid out once,
  // as the tabs are shown. (A tab set shown with its parent is shown
  // through here too.)
  if (visible) FirstShown();
  QTabWidget::setVisible(visible);
}

bool TabSet::TabsTakeFocus() {
  QTabBar* bar = tabBar();
  if (window()->focusWidget() != bar) bar->setFocus(Qt::OtherFocusReason);
  return window()->focusWidget() == bar;
}

bool TabSet::eventFilter(QObject* watched, QEvent* e) {
  QTabBar* bar = tabBar();
  if (watched != bar) return QTabWidget::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // A click on another tab that can be shown leaves the field first.
      const auto& m = static_cast<const QMouseEvent&>(*e);
      const int at = bar->tabAt(m.position().toPoint());
      if (m.button() != Qt::LeftButton || at < 0 || at == bar->currentIndex() || !bar->isTabEnabled(at)) break;
      if (TabsTakeFocus()) break;
      return true;
    }
    case QEvent::Wheel:
      // The wheel over the tabs turns them.
      if (!TabsTakeFocus()) return true;
      break;
    default:
      break;
  }
  return QTabWidget::eventFilter(watched, e);
}

void TabSet::keyPressEvent(QKeyEvent* e) {
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  const int k = e->key();
  const bool turns = ctrl && (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_PageUp || k == Qt::Key_PageDown);
  if (turns && !TabsTakeFocus()) {
    e->accept();
    return;
  }
  QTabWidget::keyPressEvent(e);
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
  if (tab < 0 || tab >= count() || captions_.at(tab) == caption) return;
  captions_[tab] = caption;
  if (captionsGiven_) setTabText(tab, caption);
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
