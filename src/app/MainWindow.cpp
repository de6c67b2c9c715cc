#include "app/MainWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include "base/Math01.h"
#include "base/Typedef1.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "ui/controls/Guard.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/Toolbar.h"
#include "ui/pages/CtrlSub1.h"
#include "ui/pages/FormData.h"
#include "ui/pages/InputPages.h"

MainWindow::MainWindow() {
  setObjectName("frmMain");
  setWindowTitle(QString::fromStdString(Typedef::AppTitle));
  CtrlSub1::CurrentPage = -1;
  Typedef1::InitRebarTable();
  Typedef1::InitRoundBarTable();
  Math01::MathInit();

  BuildMainToolbar();
  pages_ = new InputPages(this);
  BuildMenus();
  pages_->SetCommandTargets(tlbMain, mnuPrint, mnuCal);
}

MainWindow::~MainWindow() = default;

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
  mnuFile->addSeparator();
  mnuEnd = mnuFile->addAction("終了(&X)");
  mnuEnd->setShortcut(QKeySequence("Ctrl+X"));

  menuBar()->addMenu(pages_->mnuDataInput);

  mnuCal = menuBar()->addMenu("計算(&C)");
  mnuCalRun = mnuCal->addAction("計算/帳票作成(&R)");

  mnuHelp = menuBar()->addMenu("ﾍﾙﾌﾟ(&H)");
}

void MainWindow::BuildMainToolbar() {
  tlbMain = new Toolbar("tlbMain", false, this);
  QStyle* s = style();
  tlbMain->AddButton("New", "", "新規", s->standardIcon(QStyle::SP_FileIcon));
  tlbMain->AddButton("Open", "", "開く", s->standardIcon(QStyle::SP_DialogOpenButton));
  tlbMain->AddButton("Save", "", "上書き保存", s->standardIcon(QStyle::SP_DialogSaveButton));
  tlbMain->AddSeparator();
  tlbMain->AddButton("Cal", "", "計算", s->standardIcon(QStyle::SP_MediaPlay));
  tlbMain->AddButton("Print", "", "帳票印刷", s->standardIcon(QStyle::SP_FileDialogDetailedView));
  tlbMain->AddSeparator();
  tlbMain->AddButton("Help", "", "ﾍﾙﾌﾟ", s->standardIcon(QStyle::SP_DialogHelpButton));
  addToolBar(Qt::TopToolBarArea, tlbMain);
  Guard::On(tlbMain, &Toolbar::ButtonClick, this,
            [this](int, const QString& key) { tlbMain_ButtonClick(key); });
}

void MainWindow::tlbMain_ButtonClick(const QString&) {}

void MainWindow::Load() {
  Gen_CalA::ResultsValid = 0;

  // 800 x 600 pixels, centred on the screen.
  resize(800, 600);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect avail = screen->availableGeometry();
    move(avail.left() + (avail.width() - width()) / 2, avail.top() + (avail.height() - height()) / 2);
  }

  InputPages& p = *pages_;
  for (TabSet* t : p.sstRoot) t->hide();
  p.sstRoot[0]->show();
  p.sstRoot[0]->setEnabled(true);
  p.sstRoot[0]->SetTab(0);
  p.tlbItem->SetPressed(1);
  CtrlSub1::CurrentPage = 0;

  // The first use of the design case creates it with the values of a new
  // case; the copy back leaves exactly what the pages show.
  DataToForm(p);
  FormToData(p);
  CBlockInfo& c = Typedef::BlockInfo();
  p.SetMainCaption(c.PathName());
  c.SetModifyFlag(false);

  p.LblGb->setText(
      "※H11基準とH19基準との変更点\n"
      "部材係数(γb)\n"
      "\u3000常時曲げ        \u30001.15→1.10\n"
      "\u3000地震時曲げ      \u30001.00→1.10\n"
      "\u3000地震時せん断耐力\u30001.15→1.30\n");
}
