#include "app/MainWindow.h"

#include <QString>

#include "design/Typedef.h"

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromStdString(Typedef::AppTitle));
  resize(800, 600);
}
