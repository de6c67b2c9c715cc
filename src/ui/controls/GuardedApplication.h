// The application object of the program: every event it delivers runs
// inside the guard, so an exception that a widget's own event code throws
// is shown and the program keeps running.
//
// A click whose focus a field refused to give up (its check showed a
// message and kept the focus) is none: Qt hands the focus to the control
// that takes it by click before it delivers the press, and the press then
// never reaches that control, whatever it is (an option, a check box, a
// button, a cell); its release finds nothing pressed. The tab sets ask the
// field themselves (TabSet.h).
//
// An Alt+letter that no menu or button takes is swallowed: it types
// nothing into the field with the focus.
//
// A modal window (a message box, a dialog) that closes gives the activation
// back to the window it was shown over, as the desktop does on Windows.
// Without a window manager (a bare X display) that window would stay
// inactive: Qt then moves the focus inside it without focus events, and a
// field left by a click would never be asked whether it may be left.
#pragma once

#include <QApplication>
#include <vector>

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The presses being delivered (a message box shown on the way delivers
  // its own inside), each with the refused leaves counted before Qt moved
  // the focus for it.
  struct Press {
    const QEvent* event;
    int refusedLeaves;
  };
  std::vector<Press> presses_;
};
