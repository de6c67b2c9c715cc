// The application object of the program: every event it delivers runs
// inside the guard, so an exception that a widget's own event code throws
// is shown and the program keeps running.
#pragma once

#include <QApplication>

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};
