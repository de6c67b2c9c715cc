#include "app/AppMain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QThreadPool>
#include <QTranslator>
#include <QWidget>
#include <clocale>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "app/ChildProcess.h"
#include "app/ReportPainter.h"
#include "app/ReportPdf.h"
#include "app/Updater.h"
#include "app/DisplayCheck.h"
#include "app/MainWindow.h"
#include "base/FileCauses.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "ui/platform/QtPlatform.h"
#include "ui/controls/BuiltInPictures.h"
#include "ui/controls/GuardedApplication.h"

namespace AppMain {

bool VerCheckFlag = false;

bool ReadVerCheckFlag() {
  return Platform::Current().settings->Get(Session::AppName, "Settings", "VerCheckFlag", "False") == "True";
}

void StoreVerCheckFlag() {
  Platform::Current().settings->Save(Session::AppName, "Settings", "VerCheckFlag", VerCheckFlag ? "True" : "False");
}

std::filesystem::path UpdaterPath() { return Session::ProgramFolder / "VoduZedUz.exe"; }

namespace {
// A second instance of the user's on this machine is refused with its
// message (true); the lock the check takes is held from then on, so that
// a later check of the same start finds it held by this one.
bool RefusedAsSecond() {
  if (!Platform::Current().instance->AnotherInstanceRunning()) return false;
  Platform::MsgBox("このアプリケーションは既に起動しています。", Platform::Buttons::OK, Platform::Icon::Critical,
                   "ロードエラー");
  return true;
}
}  // namespace

std::unique_ptr<MainWindow> Main() {
  if (RefusedAsSecond()) return nullptr;
  // A place of the lock that another user holds is not used, and the
  // engineer is told, so that she can have it removed.
  if (const auto others = Platform::Current().instance->PlacesOfOthers(); !others.empty()) {
    std::string text = "二重起動を防止するロックの場所に、他のユーザーのフォルダー、ファイルまたはリンクがあります。\n";
    for (const std::string& place : others) text += TextFile::ShownName(place) + "\n";
    text += "この場所は使用しません。システム管理者に削除を依頼してください。";
    Platform::MsgBox(text, Platform::Buttons::OK, Platform::Icon::Exclamation, Session::AppTitle);
  }
  VerCheckFlag = ReadVerCheckFlag();
  if (VerCheckFlag) {
    const auto code = Updater::Run({});
    if (code && *code == 3) return nullptr;
  }
  auto w = std::make_unique<MainWindow>();
  w->Load();
  if (Platform::Current().instance->WithoutLock()) w->ShowWithoutLock();
  w->show();
  // The layouts that showing the window asked for (the pages' scroll area
  // and its scroll bar, the status bar) are done now, before the window's
  // first paint: left to the event loop they came after it, and the same
  // parts were painted a second time at once.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return w;
}

namespace {
// Gives the pool its number of threads back once the window's first paint
// event has been handled (queued, so that the whole paint is done), or
// when the window goes unpainted.
class PoolBackAfterPaint : public QObject {
 public:
  PoolBackAfterPaint(QWidget& window, int threads) : QObject(&window), threads_(threads) {
    window.installEventFilter(this);
  }
  ~PoolBackAfterPaint() override { GiveBack(); }
  PoolBackAfterPaint(const PoolBackAfterPaint&) = delete;
  PoolBackAfterPaint& operator=(const PoolBackAfterPaint&) = delete;

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(
          this,
          [this] {
            GiveBack();
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void GiveBack() {
    if (given_) return;
    given_ = true;
    QThreadPool::globalInstance()->setMaxThreadCount(threads_);
  }
  int threads_;
  bool given_ = false;
};
}  // namespace

void OneFillThreadUntilPainted(QWidget& window) {
  QThreadPool* pool = QThreadPool::globalInstance();
  new PoolBackAfterPaint(window, pool->maxThreadCount());
  pool->setMaxThreadCount(1);
}

int RunProgram(int& argc, char** argv, const std::string& lockRoot) {
  const std::string noDisplay = NoDisplayReason();
  if (!noDisplay.empty()) {
    std::fprintf(stderr, "vantor2: %s\n", noDisplay.c_str());
    return 1;
  }
  // Before the application object, which loads the first plug-ins.
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (const std::string refusal = ec ? std::string() : PluginFolderRefusal(self.parent_path()); !refusal.empty()) {
    std::fprintf(stderr, "vantor2: %s\n", refusal.c_str());
    return 1;
  }
  // The user's configuration and cache folders, where missing, made hers
  // alone before Qt or a library of its makes them as the mask allows.
  Session::MakeUsersFolders();
  // Japanese dates and sizes in Qt's dialogs too, whatever the system's
  // language, and the user's home for the dialogs also where HOME is not
  // set (both before the application object is made).
  QtPlatform::UseJapaneseLocale();
  QtPlatform::UseUserHome();
  GuardedApplication app(argc, argv);
  ReportPainter::PinShapingLanguage();
  UseQtsOwnPlugins();
  // The style Qt takes, with the pictures it reads for the window's start
  // read without the image-format plug-ins.
  QApplication::setStyle(new BuiltInPicturesStyle);
  // The folder the report's templates are read from, held from the start.
  ReportPdf::ProgramFolderOpen();
  // Qt takes the user's locale; numbers in files always use "." whatever it is.
  std::setlocale(LC_NUMERIC, "C");
  // Qt's own parts of the dialogs in Japanese, as the rest of the program.
  const auto ownTexts = QtPlatform::InstallOwnTranslations();
  const auto qtTexts = QtPlatform::InstallQtTranslations();
  QtPlatform::Install(QString::fromStdString(lockRoot));
  QtPlatform::KeepDialogStateWith(Session::AppName);
  // A start refused as the second makes nothing: the program folder is
  // taken (and with it the user's print folder made, where the report
  // files go there) only by the start that runs.
  if (RefusedAsSecond()) return 0;
  Session::SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  auto window = Main();
  if (!window) return 0;
  OneFillThreadUntilPainted(*window);
  QtPlatform::SetDialogParent(window.get());
  return app.exec();
}

}  // namespace AppMain
