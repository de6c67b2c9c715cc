#include <clocale>
#include <cstdio>
#include <QCoreApplication>
#include <QTranslator>

#include "app/AppMain.h"
#include "app/DisplayCheck.h"
#include "app/MainWindow.h"
#include "design/Typedef.h"
#include "platform/qt/QtPlatform.h"
#include "ui/controls/GuardedApplication.h"

int main(int argc, char* argv[]) {
  const std::string noDisplay = NoDisplayReason();
  if (!noDisplay.empty()) {
    std::fprintf(stderr, "vantor2: %s\n", noDisplay.c_str());
    return 1;
  }
  // Japanese dates and sizes in Qt's dialogs too, whatever the system's
  // language (before the application object is made).
  QtPlatform::UseJapaneseLocale();
  GuardedApplication app(argc, argv);
  // Qt takes the user's locale; numbers in files always use "." whatever it is.
  std::setlocale(LC_NUMERIC, "C");
  // Qt's own parts of the dialogs in Japanese, as the rest of the program.
  const auto qtTexts = QtPlatform::InstallQtTranslations();
  QtPlatform::Install();
  Typedef::SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  auto window = AppMain::Main();
  if (!window) return 0;
  QtPlatform::SetDialogParent(window.get());
  return app.exec();
}
