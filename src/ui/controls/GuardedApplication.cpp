#include "ui/controls/GuardedApplication.h"

#include <QPointer>
#include <QWidget>

#include "ui/controls/Guard.h"

namespace {

// A modal window hidden by the program (a minimised dialog is no closed
// one) hands the activation on: to the modal window still shown beneath it
// (a message box over a dialog), otherwise to the window it was shown over.
QWidget* OwnerOfClosingModal(QObject* receiver, const QEvent* event) {
  if (event->type() != QEvent::Hide || event->spontaneous() || !receiver->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(receiver);
  if (!w->isWindow() || !w->isModal() || !w->parentWidget()) return nullptr;
  return w->parentWidget()->window();
}

}  // namespace

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  QPointer<QWidget> owner = OwnerOfClosingModal(receiver, event);
  bool result = false;
  Guard::Run([&] { result = QApplication::notify(receiver, event); });
  if (owner) {
    QWidget* next = QApplication::activeModalWidget();
    if (!next) next = owner;
    // Asked even when the owner still counts as active: the window system
    // may not have told yet that the closed window had the activation, and
    // the request then comes after that news.
    if (next->isVisible()) next->activateWindow();
  }
  return result;
}
