#include "app/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "app/AppMain.h"
#include "app/ChildProcess.h"
#include "app/Updater.h"
#include "app/FileCommands.h"
#include "app/VersionFile.h"
#include "app/RecentFiles.h"
#include "app/PrintCommand.h"
#include "app/AboutWindow.h"
#include "app/SplashWindow.h"
#include "base/Numerics.h"
#include "base/TextFile.h"
#include "datafile/DataFile.h"
#include "datafile/OptionFile.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "printfile/ReportFiles.h"
#include "platform/Platform.h"
#include "ui/pages/CheckMessages.h"
#include "program/CalculateRun.h"
#include "design/InputFindings.h"
#include "reports/ReportRun.h"
#include "ui/controls/Guard.h"
#include "ui/controls/StatusPanels.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Toolbar.h"
#include "ui/controls/ToolbarIcon.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/InputPages.h"
#include "ui/pages/InputPlaces.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageShape.h"
#include "ui/pages/TypedInput.h"
#include "ui/sketch/PageBitmaps.h"

namespace {

// The hourglass while a command runs, restored on every way out.
class BusyPointer {
 public:
  BusyPointer() { Platform::Current().ui->PushBusy(); }
  ~BusyPointer() { Platform::Current().ui->PopBusy(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

MainWindow::MainWindow() : case_(Session::CurrentCase()) {
  setObjectName("frmMain");
  setWindowTitle(QString::fromStdString(Session::AppTitle));
  PageState::CurrentPage = InputPage::None;
  Numerics::MathInit();

  BuildMainToolbar();
  pages_ = new InputPages(this, case_, lastRun, report);
  BuildMenus();
  pages_->SetCommandTargets(tlbMain, mnuPrint, mnuCal);
  pages_->ShowRefusedInput = [this](const CheckInput& input) { return InputPlaces::ShowInput(*pages_, input); };
}

MainWindow::~MainWindow() = default;

void MainWindow::OnTriggered(QAction* a, void (MainWindow::*command)()) {
  Guard::On(a, &QAction::triggered, this, [this, command](bool) { (this->*command)(); });
}

void MainWindow::BuildMenus() {
  mnuFile = menuBar()->addMenu("ファイル(&F)");
  mnuNew = mnuFile->addAction("新規作成(&N)");
  mnuNew->setShortcut(QKeySequence("Ctrl+N"));
  mnuOpen = mnuFile->addAction("開く(&O)...");
  mnuOpen->setShortcut(QKeySequence("Ctrl+O"));
  mnuUpdate = mnuFile->addAction("上書き保存(&S)");
  mnuUpdate->setShortcut(QKeySequence("Ctrl+S"));
  mnuCreateNewFile = mnuFile->addAction("名前を付けて保存(&A)...");
  mnuFile->addSeparator();
  mnuPrint = mnuFile->addAction("帳票印刷(&P)...");
  mnuPrint->setShortcut(QKeySequence::Print);
  mnuFile->addSeparator();
  mnuEnd = mnuFile->addAction("終了(&X)");
  mnuEnd->setShortcut(QKeySequence("Ctrl+X"));
  // Shown in the menu, and taken only while the menu is open: Ctrl+X
  // elsewhere in the window cuts in a text box and never ends the program.
  mnuEnd->setShortcutContext(Qt::WidgetShortcut);
  mnuRecentFile[0] = mnuFile->addSeparator();
  mnuRecentFile[0]->setVisible(false);
  for (int i = 1; i <= 5; ++i) {
    mnuRecentFile[i] = mnuFile->addAction(QString("RecentFile%1").arg(i));
    mnuRecentFile[i]->setVisible(false);
    Guard::On(mnuRecentFile[i], &QAction::triggered, this, [this, i](bool) { OpenRecentFile(i); });
  }
  OnTriggered(mnuNew, &MainWindow::NewCase);
  OnTriggered(mnuOpen, &MainWindow::OpenCase);
  OnTriggered(mnuUpdate, &MainWindow::SaveCase);
  OnTriggered(mnuCreateNewFile, &MainWindow::SaveCaseAs);
  OnTriggered(mnuPrint, &MainWindow::PreviewReport);
  OnTriggered(mnuEnd, &MainWindow::EndProgram);

  menuBar()->addMenu(pages_->mnuDataInput);

  mnuCal = menuBar()->addMenu("計算(&C)");
  mnuCalRun = mnuCal->addAction("計算/帳票作成(&R)");
  // F5, as in the design programs of the trade: anywhere in the window.
  mnuCalRun->setShortcut(QKeySequence(Qt::Key_F5));
  OnTriggered(mnuCalRun, &MainWindow::Calculate);

  mnuHelp = menuBar()->addMenu("ﾍﾙﾌﾟ(&H)");
  mnuHelph = mnuHelp->addAction("ﾍﾙﾌﾟ(&H)");
  mnuHelp->addSeparator();
  mnuHelpV = mnuHelp->addAction("ﾊﾞｰｼﾞｮﾝ情報(&A)");
  mnuHelp->addSeparator();
  revrec = mnuHelp->addAction("更新履歴の確認");
  update = mnuHelp->addAction("最新バージョンの確認");
  newver = mnuHelp->addAction("起動時に最新バージョンをチェック");
  newver->setCheckable(true);
  OnTriggered(mnuHelph, &MainWindow::OpenManual);
  OnTriggered(mnuHelpV, &MainWindow::ShowAbout);
  OnTriggered(revrec, &MainWindow::OpenRevisionRecord);
  OnTriggered(update, &MainWindow::RunUpdater);
  OnTriggered(newver, &MainWindow::ToggleVersionCheck);
}

void MainWindow::BuildMainToolbar() {
  tlbMain = new Toolbar("tlbMain", false, this);
  const QStyle* s = style();
  tlbMain->AddButton("New", "", "新規", ToolbarIcon(s, QStyle::SP_FileIcon));
  tlbMain->AddButton("Open", "", "開く", ToolbarIcon(s, QStyle::SP_DialogOpenButton));
  tlbMain->AddButton("Save", "", "上書き保存", ToolbarIcon(s, QStyle::SP_DialogSaveButton));
  tlbMain->AddSeparator();
  tlbMain->AddButton("Cal", "", "計算", ToolbarIcon(s, QStyle::SP_MediaPlay));
  tlbMain->AddButton("Print", "", "帳票印刷", ToolbarIcon(s, QStyle::SP_ComputerIcon));
  tlbMain->AddSeparator();
  tlbMain->AddButton("Help", "", "ﾍﾙﾌﾟ", ToolbarIcon(s, QStyle::SP_MessageBoxQuestion));
  addToolBar(Qt::TopToolBarArea, tlbMain);
  Guard::On(tlbMain, &Toolbar::ButtonClick, this,
            [this](int, const QString& key) { RunToolbarCommand(key); });
}

void MainWindow::RunToolbarCommand(const QString& key) {
  if (key == "New")
    NewCase();
  else if (key == "Open")
    OpenCase();
  else if (key == "Save")
    SaveCase();
  else if (key == "Print")
    PreviewReport();
  else if (key == "Help")
    OpenManual();
  else if (key == "Cal")
    Calculate();
}

std::string MainWindow::RecentFilePath(int index) const {
  return mnuRecentFile.at(index)->data().toString().toStdString();
}

void MainWindow::Load() {
  newver->setChecked(AppMain::VerCheckFlag);

  VersionFile::ReadSystemVersion();
  SplashWindow splash;
  splash.show();
  splash.repaint();

  if (const QScreen* screen = QGuiApplication::primaryScreen()) PlaceOnScreen(screen->availableGeometry());

  InputPages& p = *pages_;
  for (TabSet* t : p.sstRoot) t->hide();
  p.sstRoot[InputPage::Conditions]->show();
  p.sstRoot[InputPage::Conditions]->setEnabled(true);
  p.sstRoot[InputPage::Conditions]->SetTab(0);
  p.tlbItem->SetPressed(InputPage::Conditions + 1);
  PageState::CurrentPage = InputPage::Conditions;

  // The pages' own start-up steps (frame borders, the frames of the first
  // page) come here.

  // The options are in force before the first transfer, whose option
  // clicks ask for the result grids' set-up.
  ReadOptionFile(case_);

  // The first use of the design case creates it with the values of a new
  // case; the copy back leaves exactly what the pages show.
  NewCaseToForm(p);
  FormToData(p);
  // Page 0 is shown without its refresh; its picture is shown with it, for
  // the shape type the transfer selected.
  PageBitmaps::Show形状寸法Picture(p.conditions->pic形状寸法, p.shape.WithoutBuilding().ShapeShown());
  DesignCase& c = case_;
  p.SetMainCaption(c.PathName());
  caseChanges.TakeReference(c);

  RecentFiles::LoadRecentFileMenu(*this);

  // The result grids of the reinforcement page, laid out under the options
  // already read: when the page is first shown, as every set-up the
  // transfer's option clicks asked for.
  p.LayOutResultGrids();
  // The inputs of the limit-state method come here.

  // The file dialogs start in the folder of the newest recent file.
  const std::string newest = RecentFilePath(1);
  if (newest.empty()) {
    dlgFileName.clear();
  } else {
    std::string folder, name;
    FileCommands::SplitPath(newest, folder, name);
    dlgFileName = folder + "無題";
  }

  splash.close();
  // The cursor in the first box of page 0: what is typed at once lands
  // where the engineer looks.
  p.FocusFirstField(InputPage::Conditions);
}

// ---------------------------------------------------------------- File menu

void MainWindow::NewCase() {
  if (!TypedInput::FocusedInputAccepted()) return;
  FormToData(*pages_);
  FileCommands::CmdFileNew(*this);
}

void MainWindow::OpenCase() {
  if (!TypedInput::FocusedInputAccepted()) return;
  FormToData(*pages_);
  FileCommands::CmdFileOpen(*this);
}

void MainWindow::SaveCase() {
  if (!TypedInput::FocusedInputAccepted()) return;
  FormToData(*pages_);
  FileCommands::CmdFileSave(*this);
}

void MainWindow::SaveCaseAs() {
  if (!TypedInput::FocusedInputAccepted()) return;
  FormToData(*pages_);
  FileCommands::CmdFileSaveAs(*this);
}

void MainWindow::OpenRecentFile(int index) {
  // The entry's path is taken before the save question: saving may move
  // the entries.
  const std::string path = RecentFilePath(index);
  if (!TypedInput::FocusedInputAccepted()) return;
  FormToData(*pages_);
  if (!FileCommands::AskToSave(*this)) return;
  FileCommands::OpenDataFile(*this, path);
}

void MainWindow::PreviewReport() {
  // What is being composed in a box is typed, not left for the input
  // method to commit into the preview.
  TextBox::CommitEditingComposition();
  PrintCommand::OpenReportPreview(*this);
}

void MainWindow::EndProgram() {
  if (!TypedInput::FocusedInputAccepted()) return;
  FormToData(*pages_);
  DesignCase& c = case_;
  // A case the engineer changed is looked at before it is left: one the
  // check refuses is said to be incomplete, and the program ends only when
  // the engineer says so (else the cursor goes where the input is
  // missing). A case as it was made or opened ends without a word of it.
  if (caseChanges.Modified(c)) {
    ShowCheckMessages(InputFindings::LengthenCounterfortToHaunch(c));
    const InputFindings::CheckVerdict verdict = InputFindings::Check(c, pages_->PlaceName(), pages_->checkOptions);
    DataToForm(*pages_);
    if (!verdict.Passed()) {
      const CheckRefusal& refusal = verdict.refusal;
      if (Platform::MsgBox(InputFindings::RefusalText(refusal, pages_->PlaceName()) + "\n入力が完了していません。このまま終了しますか？", Platform::Buttons::YesNo,
                           Platform::Icon::Exclamation, Session::AppTitle, Platform::Answer::No) != Platform::Answer::Yes) {
        InputPlaces::ShowInput(*pages_, refusal.input);
        return;
      }
    }
  }
  if (!FileCommands::AskToSave(*this)) return;
  leaving_ = true;
  close();
}

namespace {

const char* const kWindowSettings = "MainWindow";

std::string WindowSetting(const char* key) {
  return Platform::Current().settings->Get(Session::AppName, kWindowSettings, key, "");
}

void KeepWindowSetting(const char* key, const std::string& value) {
  Platform::Current().settings->Save(Session::AppName, kWindowSettings, key, value);
}

}  // namespace

QRect MainWindow::FittedToScreen(QSize wanted, QMargins frame, QRect avail) {
  const QSize most(std::max(1, avail.width() - frame.left() - frame.right()),
                   std::max(1, avail.height() - frame.top() - frame.bottom()));
  const QSize size = wanted.boundedTo(most);
  const QSize outer = size.grownBy(frame);
  return QRect(QPoint(avail.left() + (avail.width() - outer.width()) / 2 + frame.left(),
                      avail.top() + (avail.height() - outer.height()) / 2 + frame.top()),
               size);
}

void MainWindow::PlaceOnScreen(const QRect& avail) {
  // The window's frame: the window system's once it has framed the window;
  // before, a title bar of twice the style's height (what desktops give,
  // their borders a pixel or two).
  QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) frame = QMargins(0, 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
  QSize wanted(800, 600);
  // Two whole numbers, width and height; anything else (a settings file
  // damaged or edited by hand) is no size.
  const QStringList kept = QString::fromStdString(WindowSetting("Size")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  bool wide = false, high = false;
  if (kept.size() == 2) {
    const QSize size(kept[0].toInt(&wide), kept[1].toInt(&high));
    if (wide && high && size.width() > 0 && size.height() > 0) wanted = size;
  }
  const QRect client = FittedToScreen(wanted, frame, avail);
  // Smaller than its least size where the screen is: the pages scroll.
  setMinimumSize(minimumSizeHint().boundedTo(client.size()));
  resize(client.size());
  // A window's place is its frame's.
  move(client.topLeft() - QPoint(frame.left(), frame.top()));
  if (WindowSetting("Maximized") == "1") setWindowState(windowState() | Qt::WindowMaximized);
  framePending_ = true;
  placedSize_ = size();
}

void MainWindow::KeepFramedOnScreen(QMargins frame, QRect avail) {
  if (!framePending_ || frame.isNull() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
    return;
  framePending_ = false;
  // Resized since it was placed (by the engineer, or by the window manager
  // to a size of its own): the size is his, or the window system's.
  if (size() != placedSize_) return;
  if (avail.contains(geometry().marginsAdded(frame))) return;
  const QRect client = FittedToScreen(size(), frame, avail);
  setMinimumSize(minimumSize().boundedTo(client.size()));
  setGeometry(client);
}

bool MainWindow::event(QEvent* e) {
  const bool done = QMainWindow::event(e);
  if (framePending_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize) && isVisible() && windowHandle())
    if (const QScreen* shown = screen()) KeepFramedOnScreen(windowHandle()->frameMargins(), shown->availableGeometry());
  return done;
}

void MainWindow::KeepWindowState() {
  const bool maximized = isMaximized();
  KeepWindowSetting("Maximized", maximized ? "1" : "0");
  const QSize size = maximized ? normalGeometry().size() : this->size();
  if (size.isValid() && !size.isEmpty())
    KeepWindowSetting("Size", std::to_string(size.width()) + " " + std::to_string(size.height()));
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (!leaving_) {
    // A box with a text it cannot take keeps the window open: the message
    // has said why.
    if (!TypedInput::FocusedInputAccepted()) {
      e->ignore();
      return;
    }
    FormToData(*pages_);
    if (!FileCommands::AskToSave(*this)) {
      e->ignore();
      return;
    }
  }
  AppMain::StoreVerCheckFlag();
  KeepWindowState();
  e->accept();
}

void MainWindow::ShowWithoutLock() {
  if (lblWithoutLock) return;
  // A panel of its own, which the texts of the pages never replace.
  lblWithoutLock = pages_->stbMain->AddNote("lblWithoutLock");
  lblWithoutLock->setText(QStringLiteral("二重起動を防止するロックを作成できませんでした。"));
}

void MainWindow::SetCaseLook(std::optional<TextFile::FileLook> look) {
  caseLook = look;
  // The report files take no more rights than the case's file has: a case
  // kept to its engineer keeps its report to her, also the files the force
  // stage of the reinforcement page writes before any calculation.
  report.rights =
      ReportFiles::RightsOfCaseFile(caseLook ? caseLook->rights : 0666, caseLook ? caseLook->group : static_cast<gid_t>(-1));
}

void MainWindow::ShowCaseOwner(const std::string& note) {
  if (note.empty()) {
    delete lblCaseOwner;
    lblCaseOwner = nullptr;
    return;
  }
  if (!lblCaseOwner) lblCaseOwner = pages_->stbMain->AddNote("lblCaseOwner");
  lblCaseOwner->setText(QString::fromStdString(note));
  // Whole where the panel is too narrow for it.
  lblCaseOwner->setToolTip(lblCaseOwner->text());
}

// ---------------------------------------------------------------- calculate

std::string MainWindow::PrintFolderNotice(Session::PrintFolderReason why) {
  switch (why) {
    case Session::PrintFolderReason::ProgramFolderNotTheUsers:
      return "プログラムのフォルダーが他のユーザーのものであるため、帳票ファイルを次のフォルダーに作成しました。";
    case Session::PrintFolderReason::PrintFolderNotTheUsers:
      return "プログラムのフォルダーの print がリンクまたは他のユーザーのフォルダーであるため、"
             "帳票ファイルを次のフォルダーに作成しました。";
    case Session::PrintFolderReason::ProgramFolderNotWritable:
    case Session::PrintFolderReason::BesideTheProgram:
      break;
  }
  return "プログラムのフォルダーに書き込めないため、帳票ファイルを次のフォルダーに作成しました。";
}

void MainWindow::Calculate() {
  if (!TypedInput::FocusedInputAccepted()) return;
  BusyPointer busy;
  // However the command ends, the page shown then shows the case it left.
  struct ShowCalculated {
    InputPages& pages;
    ~ShowCalculated() { Guard::Run([this] { pages.ShowCalculatedCase(); }); }
  } showCalculated{*pages_};
  FormToData(*pages_);
  // The check's findings are shown before anything else happens; the
  // run's own notices once it has ended.
  ::ReportRun::Outcome done = ::ReportRun::Check(case_, pages_->PlaceName(), pages_->checkOptions);
  ShowCheckMessages(done.messages);
  if (done.step == ::ReportRun::Outcome::Step::Checked) WriteCheckedReport(done);
  ShowCheckMessages(done.notices);
  ShowCaseAfterRun(done);
  if (EndOfRunSaid(done)) return;
  EndWrittenRun();
}

void MainWindow::WriteCheckedReport(::ReportRun::Outcome& done) {
  // The window's own run asks what the run will need before it starts,
  // and writes into the print folder the session names as it starts.
  std::vector<std::string> notices;
  const ::ReportRun::Writer write =
      ReportRun ? ReportRun : ::ReportRun::Writer([this, &notices](DesignCase& bi, LastRun& run, HangingBarResult& bars) {
        return CalculateRun::AskAndWriteReport(Session::ChosenPrintFolder(), bi, run, report, bars, notices);
      });
  ::ReportRun::RunChecked(done, case_, lastRun, report, write);
  done.notices.insert(done.notices.end(), notices.begin(), notices.end());
}

void MainWindow::ShowCaseAfterRun(const ::ReportRun::Outcome& done) {
  using Step = ::ReportRun::Outcome::Step;
  // A run that went ahead designed the hanging bars anew, or none.
  if (done.step == Step::Written || done.step == Step::Failed || done.step == Step::Cancelled)
    hangingBars = done.hangingBars;
  // A hard refusal changed nothing in the case: the pages show it already.
  if (done.step != Step::Refused) DataToForm(*pages_);
  // The reinforcement page in view shows its sections where they now stand.
  if (done.moved && PageState::CurrentPage == InputPage::Reinforcement)
    pages_->RefreshInputPage(InputPage::Reinforcement);
}

bool MainWindow::EndOfRunSaid(const ::ReportRun::Outcome& done) {
  using Step = ::ReportRun::Outcome::Step;
  switch (done.step) {
    case Step::Refused:
    case Step::Invalid:
      // The page and tab of the input the message named, the cursor in its
      // box or cell; page 0, refreshed in full, for an input without a
      // place.
      if (!InputPlaces::ShowInput(*pages_, done.input)) {
        PageState::CurrentPage = InputPage::None;
        pages_->ShowInputPage(InputPage::Conditions);
      }
      return true;
    case Step::Checked:
      // RunChecked always moves on from here.
      return true;
    case Step::Current:
      // Nothing to write again: the report in the print folder is this
      // case's; the command still says that it ended.
      Platform::MsgBox("計算終了", Platform::Buttons::OK, Platform::Icon::None, Session::AppTitle);
      return true;
    case Step::Cancelled:
      // The engineer stopped the run in the hanging-bar dialog: back to the
      // input, the report not current.
      return true;
    case Step::Failed:
      // The chapter (or engine step), the file and the cause in one message.
      Platform::MsgBox(done.failure->Message(), Platform::Buttons::OK, Platform::Icon::None, Session::AppTitle);
      return true;
    case Step::Written:
      break;
  }
  return false;
}

void MainWindow::EndWrittenRun() {
  // A case calculated as it stands in its data file: a later open of that
  // file finds this report to be its own.
  if (caseLook && !caseReadIncomplete && caseFile == case_.PathName() && !caseChanges.Modified(case_))
    ::ReportRun::KeepCaseFile(report, *caseLook, case_.PathName());
  TellUnprintableCaseName();
  // The end of the run, whether the hanging bars were designed or not; a
  // hanging bar judged NG (no bar fits, or a thinner one adopted) said with
  // it.
  Platform::MsgBox(hangingBars.ng ? "計算終了\n吊り鉄筋の判定はNGです（第7章 吊り鉄筋の設計）" : "計算終了",
                   Platform::Buttons::OK, Platform::Icon::None, Session::AppTitle);
  if (Session::PrintFolder != Session::ProgramPrintFolder()) TellPrintFolder();
}

void MainWindow::TellUnprintableCaseName() {
  // A case name with characters the report cannot print is printed with
  // their codes: said once for each name.
  const std::string& pathName = case_.PathName();
  const std::string printed = ReportFiles::ReportTitleOf(pathName);
  if (printed != ReportFiles::DataTitleOf(pathName) && toldUnprintableName_ != pathName) {
    toldUnprintableName_ = pathName;
    Platform::MsgBox("データファイル名「" + ReportFiles::DataTitleOf(pathName) +
                         "」には帳票に印字できない文字があるため、帳票には「" + printed +
                         "」と印字しました（「/」で囲んだ部分は文字のコードです）。",
                     Platform::Buttons::OK, Platform::Icon::Information, Session::AppTitle);
  }
}

void MainWindow::TellPrintFolder() {
  // A program that may not write beside itself writes the report into the
  // user's folder. The message says where it is, and why, the first time
  // a report of the user's goes there (the settings keep that it was
  // said; once in the session where they cannot); the status bar says
  // where from then on (a home two machines share has a folder for each).
  const std::string shown = TextFile::ShownName(Session::PrintFolder.string());
  if (!toldPrintFolder_ && Platform::Current().settings->Get(Session::AppName, "Settings", "PrintFolderTold", "") != "1") {
    Platform::MsgBox(PrintFolderNotice(Session::PrintFolderWhy) + "\n" + shown, Platform::Buttons::OK,
                     Platform::Icon::Information, Session::AppTitle);
    Platform::Current().settings->Save(Session::AppName, "Settings", "PrintFolderTold", "1");
  }
  toldPrintFolder_ = true;
  if (!printFolderNote) printFolderNote = pages_->stbMain->AddNote("lblPrintFolder");
  printFolderNote->setText(QString::fromStdString("帳票ファイルの作成先: " + shown));
}

// ---------------------------------------------------------------- Help menu

void MainWindow::OpenManual() {
  const auto manual = Session::ProgramFolder / "L型操作説明.pdf";
  std::error_code ec;
  // A desktop's opener may accept a missing file without an error: a
  // manual that is not installed is said to be missing, with its cause.
  if (!std::filesystem::is_regular_file(manual, ec)) {
    if (!ec) ec = std::filesystem::exists(manual) ? TextFile::NotRegularFile() : std::make_error_code(std::errc::no_such_file_or_directory);
    Platform::MsgBox("操作説明書 " + TextFile::ShownName(manual.string()) + " が見つかりません。\n原因: " +
                         TextFile::CauseText(ec, manual, TextFile::Operation::Read),
                     Platform::Buttons::OK, Platform::Icon::Exclamation, Session::AppTitle);
    return;
  }
  if (!Platform::Current().documents->Open(manual.string()))
    Platform::MsgBox("pdfファイルに関連づけられたアプリケーションが見つかりません", Platform::Buttons::OK,
                     Platform::Icon::Exclamation, Session::AppTitle);
}

void MainWindow::ShowAbout() {
  AboutWindow about(this);
  about.exec();
}

void MainWindow::OpenRevisionRecord() {
  const auto info = Session::ProgramFolder / "VoduZedUz.inf";
  std::error_code why;
  const auto lines = TextFile::ReadLines(info, &why);
  if (!lines || lines->size() < 7) {
    ShowCannotOpen(FileCommands::Dialogue(), info.string(), why);
    return;
  }
  Platform::Current().documents->Open((*lines)[6]);
}

void MainWindow::RunUpdater() {
  const auto code = Updater::Run({"/update"});
  if (code && *code == 3) close();
}

void MainWindow::ToggleVersionCheck() {
  AppMain::VerCheckFlag = !AppMain::VerCheckFlag;
  newver->setChecked(AppMain::VerCheckFlag);
}
