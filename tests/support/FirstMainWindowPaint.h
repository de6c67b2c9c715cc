// A step run once the first paint of a main window is done, for the
// started programs of the tests and the benchmarks.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMetaObject>
#include <QWindow>
#include <functional>
#include <utility>

// Watches the application's events from its making on (owned by it): once
// a paint event of a widget of a main window on the screen has been
// handled, runs done from the event loop (so that the whole paint is
// done), once.
class FirstMainWindowPaint : public QObject {
 public:
  explicit FirstMainWindowPaint(std::function<void()> done) : QObject(qApp), done_(std::move(done)) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (!done_ || e->type() != QEvent::Paint || !o->isWidgetType()) return false;
    QWidget* window = static_cast<QWidget*>(o)->window();
    if (!qobject_cast<QMainWindow*>(window) || !window->windowHandle() || !window->windowHandle()->isExposed())
      return false;
    QMetaObject::invokeMethod(qApp, std::exchange(done_, {}), Qt::QueuedConnection);
    return false;
  }

 private:
  std::function<void()> done_;
};
