// The window shown while the main window loads: the application title and
// the version. A key pressed while it has the focus closes it.
#pragma once

#include <QWidget>

class QLabel;

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  SplashWindow();
  QLabel* lblProductName = nullptr;
  QLabel* lblVersion = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};
