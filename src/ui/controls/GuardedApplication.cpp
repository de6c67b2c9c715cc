#include "ui/controls/GuardedApplication.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include "ui/controls/Guard.h"
#include "ui/controls/TextBox.h"

namespace {

// Alt with a letter (or any key that types a character) that no menu and
// no button took as its key: it reaches the widget with the focus as a
// typed character, which a text box would type. It is no command, and does
// nothing. (Ctrl with Alt is AltGr on some keyboards: it types.) An open
// menu takes its own letters.
bool UnusedAltKey(QObject* receiver, const QEvent* event) {
  if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  const Qt::KeyboardModifiers mods = key->modifiers();
  if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier))) return false;
  if (key->text().isEmpty() || !key->text().at(0).isPrint()) return false;
  return !qobject_cast<QMenu*>(receiver) && !qobject_cast<QMenuBar*>(receiver);
}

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

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) { installEventFilter(this); }

bool GuardedApplication::eventFilter(QObject* watched, QEvent* event) {
  if (UnusedAltKey(watched, event)) return true;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // Qt has moved the focus for the press: a field that refused keeps
      // it, and the click is none.
      // (Its release, which may never come while the message is up,
      // finds nothing pressed.)
      if (!presses_.empty() && presses_.back().event == event &&
          TextBox::RefusedLeaves() != presses_.back().refusedLeaves)
        return true;
      break;
    default:
      break;
  }
  return QApplication::eventFilter(watched, event);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  QPointer<QWidget> owner = OwnerOfClosingModal(receiver, event);
  const bool press = event->spontaneous() && receiver->isWidgetType() &&
                     (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick);
  if (press) presses_.push_back({event, TextBox::RefusedLeaves()});
  bool result = false;
  Guard::Run([&] { result = QApplication::notify(receiver, event); });
  if (press) presses_.pop_back();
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
