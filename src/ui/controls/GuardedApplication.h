// The application object of the program: every event it delivers runs
// inside the guard, so an exception that a widget's own event code throws
// is shown and the program keeps running.
//
// A modal window (a message box, a dialog) that closes gives the activation
// back to the window it was shown over, as the desktop does on Windows.
// Without a window manager (a bare X display) that window would stay
// inactive: Qt then moves the focus inside it without focus events, and a
// field left by a click would never be asked whether it may be left.
#pragma once

#include <QApplication>

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};
