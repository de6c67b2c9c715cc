#include <QApplication>
#include <QCoreApplication>

#include "app/MainWindow.h"
#include "design/Typedef.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QtPlatform::Install();
  Typedef::SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  MainWindow w;
  QtPlatform::SetDialogParent(&w);
  w.show();
  return app.exec();
}
