#include "ui/controls/GuardedApplication.h"

#include "ui/controls/Guard.h"

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  bool result = false;
  Guard::Run([&] { result = QApplication::notify(receiver, event); });
  return result;
}
