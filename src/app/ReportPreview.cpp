#include "app/ReportPreview.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "app/ReportPainter.h"
#include "app/ReportPdf.h"
#include "base/FileCauses.h"
#include "design/Session.h"
#include "platform/Platform.h"

namespace {

// The sheet on the screen: 3 pixels to the millimetre.
constexpr double kPixelsPerMm = 3.0;
constexpr int kGap = 12;

class SheetView : public QWidget {
 public:
  SheetView(ReportLayout::Sheet sheet, QWidget* parent) : QWidget(parent), sheet_(std::move(sheet)) {
    setFixedSize(static_cast<int>(ReportLayout::kSheetWidthMm * kPixelsPerMm),
                 static_cast<int>(ReportLayout::kSheetHeightMm * kPixelsPerMm));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::darkGray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.scale(kPixelsPerMm, kPixelsPerMm);
    ReportPainter::PaintSheet(p, sheet_);
  }

 private:
  ReportLayout::Sheet sheet_;
};

bool HasPdfExtension(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  return ext.size() == 4 && (ext[1] == 'p' || ext[1] == 'P') && (ext[2] == 'd' || ext[2] == 'D') &&
         (ext[3] == 'f' || ext[3] == 'F');
}

// Anything under the name, a link too.
bool NameTaken(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The question before a PDF replaces what has its name: the owner named
// where it is not the user, whose file is then replaced by the user's.
std::string OverwriteQuestion(const std::string& path, const std::string& name) {
  std::string text = "既存の [" + TextFile::ShownName(name) + "] に上書きしますか？";
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && st.st_uid != ::geteuid())
    text += "\nこのファイルは " + ReportLayout::UserName(st.st_uid) + " のものです（このユーザーのものではありません）。";
  return text;
}

}  // namespace

ReportPreview::ReportPreview(QWidget* parent, std::string pdfFolder, std::string pdfName)
    : QDialog(parent), pdfFolder_(std::move(pdfFolder)), pdfName_(std::move(pdfName)) {
  setWindowTitle("帳票印刷");
  auto* top = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  cmdPrint = new QPushButton("印刷(&P)...", this);
  cmdPdf = new QPushButton("PDF保存(&S)...", this);
  cmdClose = new QPushButton("閉じる", this);
  lblPage = new QLabel(this);
  bar->addWidget(cmdPrint);
  bar->addWidget(cmdPdf);
  bar->addStretch(1);
  bar->addWidget(lblPage);
  bar->addStretch(1);
  bar->addWidget(cmdClose);
  top->addLayout(bar);
  scroll = new QScrollArea(this);
  scroll->setBackgroundRole(QPalette::Dark);
  scroll->setAlignment(Qt::AlignHCenter);
  pages_ = new QWidget;
  pageList_ = new QVBoxLayout(pages_);
  pageList_->setSpacing(kGap);
  pageList_->setContentsMargins(kGap, kGap, kGap, kGap);
  scroll->setWidget(pages_);
  scroll->setWidgetResizable(false);
  top->addWidget(scroll, 1);
  cmdPrint->setEnabled(false);
  cmdPdf->setEnabled(false);
  cmdPrint->setAutoDefault(false);
  cmdPdf->setAutoDefault(false);
  cmdClose->setAutoDefault(false);
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(cmdPdf, &QPushButton::clicked, this, [this] { cmdPdf_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ShowPageNumber(); });
  scroll->installEventFilter(this);
  scroll->viewport()->installEventFilter(this);
  const int width = static_cast<int>(ReportLayout::kSheetWidthMm * kPixelsPerMm) + 2 * kGap + 40;
  // As high as a sheet at this scale, within the screen.
  int height = 960;
  if (const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen())
    height = std::min(height, s->availableGeometry().height() - 40);
  resize(width, height);
  lblPage->setText("レイアウト中...");
}

void ReportPreview::AddSheet(const ReportLayout::Sheet& sheet) {
  const bool contents = sheet.number == 0;
  auto* view = new SheetView(sheet, pages_);
  if (contents) {
    sheets_.insert(sheets_.begin(), sheet);
    pageList_->insertWidget(0, view);
    // The sheet the engineer reads stays in view.
    QScrollBar* bar = scroll->verticalScrollBar();
    if (const int at = bar->value(); at > 0) {
      pages_->adjustSize();
      bar->setValue(at + view->height() + kGap);
    }
  } else {
    sheets_.push_back(sheet);
    pageList_->addWidget(view);
  }
  view->show();
  pages_->adjustSize();
  ShowPageNumber();
}

void ReportPreview::Finish(const ReportLayout::Report& report) {
  const int shown = CurrentSheet();
  // The report's own order stands (the views follow it, should the sheets
  // handed over have been others).
  bool same = report.sheets.size() == sheets_.size();
  for (std::size_t i = 0; same && i < sheets_.size(); ++i) same = report.sheets[i].number == sheets_[i].number;
  if (!same) {
    while (QLayoutItem* item = pageList_->takeAt(0)) {
      delete item->widget();
      delete item;
    }
    sheets_.clear();
    for (const ReportLayout::Sheet& sheet : report.sheets) {
      auto* view = new SheetView(sheet, pages_);
      sheets_.push_back(sheet);
      pageList_->addWidget(view);
      view->show();
    }
    pages_->adjustSize();
  }
  finished_ = true;
  cmdPrint->setEnabled(!sheets_.empty());
  cmdPdf->setEnabled(!sheets_.empty());
  ShowSheet(std::min(shown, static_cast<int>(sheets_.size()) - 1));
  ShowPageNumber();
}

QWidget* ReportPreview::PageWidget(int index) const {
  QLayoutItem* item = pageList_->itemAt(index);
  return item ? item->widget() : nullptr;
}

int ReportPreview::CurrentSheet() const {
  const int y = scroll->verticalScrollBar()->value();
  int current = 0;
  for (int i = 0; i < pageList_->count(); ++i) {
    QWidget* w = PageWidget(i);
    if (w && w->y() <= y + kGap) current = i;
  }
  return current;
}

void ReportPreview::ShowSheet(int index) {
  if (index < 0 || index >= pageList_->count()) return;
  pageList_->activate();
  pages_->adjustSize();
  if (QWidget* w = PageWidget(index)) scroll->verticalScrollBar()->setValue(w->y() - kGap);
  ShowPageNumber();
}

void ReportPreview::ShowPageNumber() {
  if (sheets_.empty()) {
    lblPage->setText(finished_ ? "帳票がありません" : "レイアウト中...");
    return;
  }
  const int i = std::min(CurrentSheet(), static_cast<int>(sheets_.size()) - 1);
  const ReportLayout::Sheet& s = sheets_[static_cast<std::size_t>(i)];
  QString text = s.number == 0 ? QString("目次") : QString("%1 ページ").arg(s.number);
  text += QString("（%1 / %2 枚）").arg(i + 1).arg(sheets_.size());
  if (!finished_) text += "  レイアウト中...";
  lblPage->setText(text);
}

bool ReportPreview::PageKey(int key) {
  const int last = static_cast<int>(sheets_.size()) - 1;
  switch (key) {
    case Qt::Key_PageDown: ShowSheet(std::min(CurrentSheet() + 1, last)); return true;
    case Qt::Key_PageUp: ShowSheet(std::max(CurrentSheet() - 1, 0)); return true;
    case Qt::Key_Home: ShowSheet(0); return true;
    case Qt::Key_End: ShowSheet(last); return true;
    default: return false;
  }
}

// The scroll area would take the page keys as a screen's height.
bool ReportPreview::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress && PageKey(static_cast<QKeyEvent*>(e)->key())) return true;
  return QDialog::eventFilter(watched, e);
}

// The page keys also where a button has the focus.
void ReportPreview::keyPressEvent(QKeyEvent* e) {
  if (!PageKey(e->key())) QDialog::keyPressEvent(e);
}

void ReportPreview::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  scroll->setFocus(Qt::OtherFocusReason);
}

void ReportPreview::cmdPrint_Click() {
  if (sheets_.empty()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setDocName(QString::fromStdString(ReportPdf::Title(sheets_)));
  printer.setFromTo(1, static_cast<int>(sheets_.size()));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle("印刷");
  dialog.setMinMax(1, static_cast<int>(sheets_.size()));
  if (dialog.exec() != QDialog::Accepted) return;
  // The sheets chosen (the dialog's pages are the sheets in order, the
  // contents sheet first).
  std::size_t from = 0, to = sheets_.size();
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    from = static_cast<std::size_t>(printer.fromPage() - 1);
    to = std::min(to, static_cast<std::size_t>(std::max(printer.toPage(), printer.fromPage())));
  }
  const std::vector<ReportLayout::Sheet> chosen(sheets_.begin() + static_cast<std::ptrdiff_t>(from),
                                                sheets_.begin() + static_cast<std::ptrdiff_t>(to));
  Platform::Current().ui->PushBusy();
  ReportPdf::PaintSheets(printer, chosen);
  Platform::Current().ui->PopBusy();
}

void ReportPreview::cmdPdf_Click() {
  if (sheets_.empty()) return;
  Platform::UserInterface& ui = *Platform::Current().ui;
  std::string folder = pdfFolder_, name = pdfName_, path;
  for (;;) {
    Platform::FileDialogRequest r;
    r.save = true;
    r.title = "PDF保存";
    r.filter = "PDF ファイル (*.pdf)|*.pdf";
    r.initialFolder = folder;
    r.fileName = name;
    const auto chosen = ui.FileDialog(r);
    if (!chosen) return;
    path = chosen->fileName;
    if (!HasPdfExtension(path)) path += ".pdf";
    const std::filesystem::path p(path);
    folder = p.parent_path().string();
    name = p.filename().string();
    if (!NameTaken(path)) break;
    const Platform::Answer a = Platform::MsgBox(OverwriteQuestion(path, name),
                                                Platform::Buttons::YesNoCancel, Platform::Icon::Exclamation, "CHECK");
    if (a == Platform::Answer::Yes) break;
    if (a != Platform::Answer::No) return;
  }
  ui.PushBusy();
  const QByteArray pdf = ReportPdf::Make(sheets_);
  try {
    ReportPdf::Save(path, pdf, pdfRights_);
  } catch (const std::exception& e) {
    ui.PopBusy();
    Platform::MsgBox(ReportPdf::CannotSave(path, e), Platform::Buttons::OK, Platform::Icon::None, Session::AppTitle);
    return;
  }
  ui.PopBusy();
  pdfFolder_ = folder;
  pdfName_ = name;
}
