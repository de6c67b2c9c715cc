// Helpers of the widget tests: a window shown and active (so that focus
// moves as it does on a desktop), key presses and mouse clicks delivered to
// a widget, and pending events run.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace GuiSupport {

inline void ProcessEvents() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

inline void ShowActive(QWidget& w) {
  w.show();
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  ProcessEvents();
}

// A key press with its text (for a character key) and its release.
inline void Key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// One key event for each character; a character beyond the basic plane
// ("𠮷") comes whole, as the keyboard or input method sends it.
inline void Type(QWidget* w, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      Key(w, 0, text.mid(i, 2));
      ++i;
      continue;
    }
    Key(w, text[i].toUpper().unicode(), QString(text[i]));
  }
}

// Press and release of the left button at pos of w.
inline void Click(QWidget* w, QPoint pos) {
  const QPointF p(pos);
  const QPointF g(w->mapToGlobal(pos));
  QMouseEvent press(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// Acts on the next modal dialog of type T once it is shown: a timer looks
// for it while the dialogs that the code under test opens run their own
// event loops. Several may wait at once, each for its own kind of dialog.
template <class T>
void OnModal(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(dialog);
  });
  timer->start();
}

}  // namespace GuiSupport
