#include "app/ReportPreview.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "app/ReportPainter.h"
#include "app/PrintJob.h"
#include "app/ReportPdf.h"
#include "base/FileCauses.h"
#include "design/Session.h"
#include "platform/Platform.h"

namespace ReportPreviewDetail {

namespace RL = ReportLayout;

// Between the sheets and around them (pixels).
constexpr int kGap = 12;
// The frame around the sheets that shows the focus.
constexpr int kFocusFrame = 3;
// The scales the zoom keys step through (percent of the real size).
constexpr double kZoomSteps[] = {25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
constexpr double kLeastZoom = 25;
constexpr double kMostZoom = 400;

// The sheets one under the other, each drawn by the report's painter at the
// scale chosen; only the sheets in view are drawn, so a report of any
// length scrolls as one of a few sheets.
class SheetArea : public QAbstractScrollArea {
 public:
  SheetArea(const std::vector<RL::Sheet>& sheets, QWidget* parent) : QAbstractScrollArea(parent), sheets_(sheets) {
    setObjectName("sheets");
    setFrameStyle(QFrame::NoFrame);
    setViewportMargins(kFocusFrame, kFocusFrame, kFocusFrame, kFocusFrame);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    // Always there, so that fitting the width never makes it come and go.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
  }

  std::function<void()> moved;    // the view moved
  std::function<void()> resized;  // the view took another size
  std::function<void(int steps, QPoint at)> wheelZoom;

  double Ppm() const { return ppm_; }
  int SheetWidth() const { return std::max(1, static_cast<int>(std::floor(RL::kSheetWidthMm * ppm_ + 1e-6))); }
  int SheetHeight() const { return std::max(1, static_cast<int>(std::floor(RL::kSheetHeightMm * ppm_ + 1e-6))); }
  int Stride() const { return SheetHeight() + kGap; }
  int Count() const { return static_cast<int>(sheets_.size()); }
  // Sheet i's band: from the gap above it to the gap above the next.
  int BandTop(int i) const { return i * Stride(); }
  int Top() const { return verticalScrollBar()->value(); }
  int ViewHeight() const { return viewport()->height(); }
  int ContentWidth() const { return SheetWidth() + 2 * kGap; }
  int ContentHeight() const { return Count() * Stride() + kGap; }
  // The sheets' left edge in the view.
  int SheetLeft() const {
    const int vw = viewport()->width();
    return ContentWidth() <= vw ? (vw - SheetWidth()) / 2 : kGap - horizontalScrollBar()->value();
  }
  // The sheet at the top of the view (its band, with a gap's tolerance).
  int SheetAtTop() const {
    if (Count() == 0) return 0;
    return std::clamp((Top() + 2 * kGap) / Stride(), 0, Count() - 1);
  }

  void UpdateBars() {
    const int vw = viewport()->width(), vh = viewport()->height();
    const int line = std::max(1, static_cast<int>(std::lround(RL::kLineMm * ppm_)));
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, ContentHeight() - vh));
    v->setPageStep(std::max(1, vh));
    v->setSingleStep(line);
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, ContentWidth() - vw));
    h->setPageStep(std::max(1, vw));
    h->setSingleStep(line);
  }

  void SheetsChanged() {
    UpdateBars();
    viewport()->update();
  }

  // Takes the scale ppm (pixels per millimetre), the point of the sheets
  // at anchor (in the view) staying where it is.
  void SetPpm(double ppm, QPoint anchor) {
    if (Count() == 0) {
      ppm_ = ppm;
      UpdateBars();
      return;
    }
    const double y = Top() + anchor.y();
    const int i = std::clamp(static_cast<int>(y) / Stride(), 0, Count() - 1);
    const double fy = (y - BandTop(i)) / Stride();
    const double fx = (anchor.x() - SheetLeft()) / static_cast<double>(SheetWidth());
    ppm_ = ppm;
    UpdateBars();
    verticalScrollBar()->setValue(static_cast<int>(std::lround(BandTop(i) + fy * Stride() - anchor.y())));
    if (ContentWidth() > viewport()->width())
      horizontalScrollBar()->setValue(static_cast<int>(std::lround(kGap + fx * SheetWidth() - anchor.x())));
    viewport()->update();
  }

  void GoTo(int y) { verticalScrollBar()->setValue(y); }

  // A screen down, less two lines read again, but never past the sheet's
  // foot; from the foot, the next sheet's top.
  void PageDown() {
    if (Count() == 0) return;
    const int y = Top(), h = ViewHeight(), i = SheetAtTop();
    const int lastScreen = BandTop(i + 1) + kGap - h;  // the sheet's foot at the view's foot
    if (y < lastScreen - 1) GoTo(std::min(y + h - Overlap(), lastScreen));
    else if (i + 1 < Count()) GoTo(BandTop(i + 1));
    else GoTo(verticalScrollBar()->maximum());
  }

  // A screen up, but never past the sheet's top; from the top, the
  // previous sheet's last screen.
  void PageUp() {
    if (Count() == 0) return;
    const int y = Top(), h = ViewHeight(), i = SheetAtTop();
    if (y > BandTop(i) + 1) GoTo(std::max(y - h + Overlap(), BandTop(i)));
    else if (i > 0) GoTo(std::max(BandTop(i - 1), BandTop(i) + kGap - h));
    else GoTo(0);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(viewport());
    const QRect r = e->rect();
    const int top = Top(), left = SheetLeft(), w = SheetWidth(), h = SheetHeight();
    if (Count() == 0) return;
    const int first = std::clamp((top + r.top()) / Stride(), 0, Count() - 1);
    const int last = std::clamp((top + r.bottom()) / Stride(), 0, Count() - 1);
    for (int i = first; i <= last; ++i) {
      const QRect sheet(left, BandTop(i) + kGap - top, w, h);
      if (!sheet.intersects(r)) continue;
      p.fillRect(sheet, Qt::white);
      p.setPen(Qt::darkGray);
      p.drawRect(sheet.adjusted(0, 0, -1, -1));
      p.save();
      p.setClipRect(sheet.intersected(r));
      p.translate(sheet.topLeft());
      p.scale(w / RL::kSheetWidthMm, h / RL::kSheetHeightMm);
      ReportPainter::PaintSheet(p, sheets_[static_cast<std::size_t>(i)]);
      p.restore();
    }
  }

  bool viewportEvent(QEvent* e) override {
    const bool handled = QAbstractScrollArea::viewportEvent(e);
    if (e->type() == QEvent::Resize) {
      UpdateBars();
      if (resized) resized();
    }
    return handled;
  }

  void scrollContentsBy(int, int) override {
    viewport()->update();
    if (moved) moved();
  }

  void wheelEvent(QWheelEvent* e) override {
    if (!(e->modifiers() & Qt::ControlModifier)) {
      QAbstractScrollArea::wheelEvent(e);
      return;
    }
    // A notch is 120; a touchpad gives less at a time.
    wheelAngle_ += e->angleDelta().y();
    const int steps = wheelAngle_ / 120;
    wheelAngle_ -= steps * 120;
    if (steps != 0 && wheelZoom) wheelZoom(steps, viewport()->mapFrom(this, e->position().toPoint()));
    e->accept();
  }

  // The frame around the sheets: the selection colour while they have the
  // focus (the keys page through them), the window's otherwise.
  bool event(QEvent* e) override {
    const bool handled = QAbstractScrollArea::event(e);
    if (e->type() == QEvent::Paint) {
      QPainter p(this);
      const QColor c = hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid);
      QRegion ring(viewport()->geometry().adjusted(-kFocusFrame, -kFocusFrame, kFocusFrame, kFocusFrame));
      ring -= QRegion(viewport()->geometry());
      p.setClipRegion(ring);
      p.fillRect(rect(), c);
    } else if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
      update();
    }
    return handled;
  }

 private:
  int Overlap() const {
    return std::min(ViewHeight() / 4, static_cast<int>(std::lround(2 * RL::kLineMm * ppm_)));
  }

  const std::vector<RL::Sheet>& sheets_;
  double ppm_ = 3.0;
  int wheelAngle_ = 0;
};

// The list of the chapters. A chapter chosen in the list opened (Enter or
// a click) or with Enter on the closed list is shown, and the keys go back
// to the sheets; the arrow keys and the wheel on the closed list show each
// chapter they pass and leave the cursor in the list.
class ChapterBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

  std::function<void(int index)> chosen;   // show the chapter and read on
  std::function<void(int index)> browsed;  // show the chapter, stay here

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentIndex() >= 0) {
      if (chosen) chosen(currentIndex());
      return;
    }
    const bool was = browsing_;
    browsing_ = true;
    QComboBox::keyPressEvent(e);
    browsing_ = was;
  }
  void wheelEvent(QWheelEvent* e) override {
    const bool was = browsing_;
    browsing_ = true;
    QComboBox::wheelEvent(e);
    browsing_ = was;
  }

 public:
  // Whether the list's own keys or the wheel, not a choice, changed it.
  bool Browsing() const { return browsing_; }

 private:
  bool browsing_ = false;
};

}  // namespace ReportPreviewDetail

namespace {

using ReportPreviewDetail::kGap;
using ReportPreviewDetail::SheetArea;

const char* const kSettings = "Preview";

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

// Qt's print dialog looks at the file named for 「PDF ファイルに出力」
// itself before it closes: it opens it to append (a named pipe there
// keeps the window waiting for a reader, a link is followed), makes and
// removes it where it is not there, and asks its own question over a file
// that is, naming neither its owner nor a link. The PDF is the program's to
// write as PDF保存 writes it, so the dialog's Print button closes it at
// once when the file is chosen, and goes through the dialog's check of its
// other fields when a printer is. A dialog not built as this expects
// offers no file at all (PDF保存 writes one). The file's name box starts
// with proposed.
void OfferFileAsSaved(QPrintDialog& dialog, const QString& proposed) {
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  if (!name || !buttons || !QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) {
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return;
  }
  name->setText(proposed);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, name] {
    if (name->isEnabled() || !QMetaObject::invokeMethod(&dialog, "_q_checkFields")) dialog.accept();
  });
}

std::string Setting(const char* key) {
  return Platform::Current().settings->Get(Session::AppName, kSettings, key, "");
}
void KeepSetting(const char* key, const std::string& value) {
  Platform::Current().settings->Save(Session::AppName, kSettings, key, value);
}

}  // namespace

ReportPreview::ReportPreview(QWidget* parent, std::string pdfFolder, std::string pdfName)
    : QDialog(parent), pdfFolder_(std::move(pdfFolder)), pdfName_(std::move(pdfName)) {
  setWindowTitle("帳票印刷");
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(6, 6, 6, 0);
  auto* bar = new QHBoxLayout;
  bar_ = bar;
  cmdPrint = new QPushButton("印刷(&P)...", this);
  cmdPdf = new QPushButton("PDF保存(&S)...", this);
  cmdClose = new QPushButton("閉じる", this);
  auto* chapters = new ReportPreviewDetail::ChapterBox(this);
  cboChapter = chapters;
  cboChapter->setObjectName("cboChapter");
  // As wide as its widest chapter (FillChapters): a name cut short reads
  // as another chapter. The row wraps before the box gives way (ArrangeBar).
  cboChapter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  cboChapter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  txtPage = new QLineEdit(this);
  txtPage->setObjectName("txtPage");
  // As wide as 「目次」 and a page number need, never narrower.
  txtPage->setFixedWidth(txtPage->fontMetrics().horizontalAdvance(QStringLiteral("目次00")) + 12);
  txtPage->setAlignment(Qt::AlignRight);
  lblLastPage = new QLabel(this);
  // Widths that the texts shown never change.
  lblLastPage->setMinimumWidth(lblLastPage->fontMetrics().horizontalAdvance(QStringLiteral("/ 00000")));
  cboZoom = new QComboBox(this);
  cboZoom->setObjectName("cboZoom");
  cboZoom->addItem("ページ全体", -2);
  cboZoom->addItem("幅に合わせる", -1);
  for (const double step : ReportPreviewDetail::kZoomSteps)
    cboZoom->addItem(QString("%1%").arg(static_cast<int>(step)), step);
  auto* lblChapter = new QLabel("章(&C):", this);
  lblChapter->setBuddy(cboChapter);
  auto* lblGo = new QLabel("ページ(&G):", this);
  lblGo->setBuddy(txtPage);
  auto* lblZoom = new QLabel("倍率(&Z):", this);
  lblZoom->setBuddy(cboZoom);
  // The chapter, the page and the scale go together: beside the buttons
  // where the window is wide enough, else on a row of their own below them.
  navigation_ = new QWidget(this);
  auto* nav = new QHBoxLayout(navigation_);
  nav->setContentsMargins(0, 0, 0, 0);
  nav->addWidget(lblChapter);
  nav->addWidget(cboChapter, 1);
  nav->addSpacing(8);
  nav->addWidget(lblGo);
  nav->addWidget(txtPage);
  nav->addWidget(lblLastPage);
  nav->addSpacing(8);
  nav->addWidget(lblZoom);
  nav->addWidget(cboZoom);
  bar->addWidget(cmdPrint);
  bar->addWidget(cmdPdf);
  bar->addSpacing(8);
  bar->addWidget(navigation_, 1);
  bar->addStretch(0);
  bar->addSpacing(8);
  bar->addWidget(cmdClose);
  top->addLayout(bar);
  barBelow_ = new QHBoxLayout;
  top->addLayout(barBelow_);
  // The window may be narrower than the one row: the row wraps instead.
  top->setSizeConstraint(QLayout::SetNoConstraint);
  area_ = new SheetArea(sheets_, this);
  scroll = area_;
  top->addWidget(area_, 1);
  status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  lblPage = new QLabel(this);
  lblPage->setMinimumWidth(
      lblPage->fontMetrics().horizontalAdvance(QStringLiteral("00000 ページ（00000 / 00000 枚）  レイアウト中...")));
  status->addPermanentWidget(lblPage);
  top->addWidget(status);

  cmdPrint->setEnabled(false);
  cmdPdf->setEnabled(false);
  cmdPrint->setAutoDefault(false);
  cmdPdf->setAutoDefault(false);
  cmdClose->setAutoDefault(false);
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(cmdPdf, &QPushButton::clicked, this, [this] { cmdPdf_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  chapters->chosen = [this](int i) {
    ShowPage(cboChapter->itemData(i).toInt());
    area_->setFocus(Qt::OtherFocusReason);
  };
  connect(cboChapter, &QComboBox::activated, this, [this, chapters](int i) {
    if (chapters->Browsing()) ShowPage(cboChapter->itemData(i).toInt());
    else chapters->chosen(i);
  });
  connect(txtPage, &QLineEdit::returnPressed, this, [this] { GoToTypedPage(); });
  connect(cboZoom, &QComboBox::activated, this, [this](int i) {
    const double v = cboZoom->itemData(i).toDouble();
    if (v == -2) SetFit(Fit::Page);
    else if (v == -1) SetFit(Fit::Width);
    else SetZoom(v);
  });
  area_->moved = [this] { ShowPosition(); };
  area_->resized = [this] { ApplyFit(); };
  area_->wheelZoom = [this](int steps, QPoint at) { ZoomBy(steps, at); };
  area_->installEventFilter(this);
  area_->viewport()->installEventFilter(this);
  txtPage->installEventFilter(this);

  // The keys of the whole window, wherever the cursor is.
  const auto key = [this](const QList<QKeySequence>& keys, const std::function<void()>& what) {
    auto* a = new QAction(this);
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, what);
    addAction(a);
  };
  key({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
       QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Semicolon),
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Semicolon)},
      [this] { ZoomIn(); });
  key({QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Minus)},
      [this] { ZoomOut(); });
  key({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { SetFit(Fit::Page); });
  key({QKeySequence(Qt::CTRL | Qt::Key_1)}, [this] { SetZoom(100); });
  key({QKeySequence(Qt::CTRL | Qt::Key_2)}, [this] { SetFit(Fit::Width); });
  key({QKeySequence(Qt::CTRL | Qt::Key_G)}, [this] {
    txtPage->setFocus(Qt::ShortcutFocusReason);
    txtPage->selectAll();
  });
  key({QKeySequence::Print}, [this] {
    if (cmdPrint->isEnabled()) cmdPrint_Click();
  });

  // The size and the scale kept from the last time; the first time, the
  // screen's useful size, the sheets as wide as the window.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  int w = 0, h = 0;
  const bool sized = std::sscanf(Setting("Size").c_str(), "%d %d", &w, &h) == 2 && w > 0 && h > 0;
  if (sized) resize(std::min(w, avail.width()), std::min(h, avail.height()));
  else resize(avail.size());
  if (!sized || Setting("Maximized") == "1") setWindowState(windowState() | Qt::WindowMaximized);
  const std::string zoom = Setting("Zoom");
  if (zoom == "page") {
    fit_ = Fit::Page;
  } else if (zoom.empty() || zoom == "width") {
    fit_ = Fit::Width;
  } else {
    fit_ = Fit::None;
    const double percent = std::atof(zoom.c_str());
    area_->SetPpm(std::clamp(percent > 0 ? percent : 100, ReportPreviewDetail::kLeastZoom,
                             ReportPreviewDetail::kMostZoom) *
                      logicalDpiX() / 25.4 / 100,
                  QPoint());
  }
  ApplyFit();
  ShowZoom();
  clock_.start();
  ShowPosition();
}

ReportPreview::~ReportPreview() { KeepSettings(); }

void ReportPreview::KeepSettings() {
  if (settingsKept_) return;
  settingsKept_ = true;
  const bool maximized = isMaximized();
  KeepSetting("Maximized", maximized ? "1" : "0");
  const QSize size = maximized ? normalGeometry().size() : this->size();
  if (size.isValid() && !size.isEmpty())
    KeepSetting("Size", std::to_string(size.width()) + " " + std::to_string(size.height()));
  KeepSetting("Zoom", fit_ == Fit::Page    ? std::string("page")
                      : fit_ == Fit::Width ? std::string("width")
                                           : std::to_string(static_cast<int>(std::lround(Zoom()))));
}

void ReportPreview::done(int result) {
  KeepSettings();
  QDialog::done(result);
}

void ReportPreview::AddSheet(const ReportLayout::Sheet& sheet) {
  const int stride = area_->Stride();
  if (sheet.number == 0) {
    sheets_.insert(sheets_.begin() + static_cast<std::ptrdiff_t>(contentsAdded_++), sheet);
    area_->SheetsChanged();
    // The sheet the engineer reads stays in view.
    if (const int at = area_->Top(); at > 0) area_->GoTo(at + stride);
  } else {
    const bool chapter = sheets_.empty() || sheets_.back().chapterTitle != sheet.chapterTitle;
    sheets_.push_back(sheet);
    area_->SheetsChanged();
    if (chapter) FillChapters();
  }
  ShowPosition();
}

bool ReportPreview::KeepLayingOut() {
  if (!isVisible()) return false;
  // The first sheet shows at once; otherwise the window takes its events
  // every few hundredths of a second (the keys, Esc above all).
  const qint64 now = clock_.elapsed();
  if ((!pumpedWithSheets_ && !sheets_.empty()) || now - lastPump_ >= 30) {
    lastPump_ = now;
    pumpedWithSheets_ = !sheets_.empty();
    QApplication::processEvents();
  }
  return isVisible();
}

void ReportPreview::Finish(const ReportLayout::Report& report) {
  const int shown = CurrentSheet();
  const int top = area_->Top();
  // The report's own order stands (the views follow it, should the sheets
  // handed over have been others).
  bool same = report.sheets.size() == sheets_.size();
  for (std::size_t i = 0; same && i < sheets_.size(); ++i) same = report.sheets[i].number == sheets_[i].number;
  if (!same) {
    sheets_ = report.sheets;
    area_->SheetsChanged();
    ShowSheet(std::min(shown, static_cast<int>(sheets_.size()) - 1));
  } else {
    area_->GoTo(top);
  }
  finished_ = true;
  cmdPrint->setEnabled(!sheets_.empty());
  cmdPdf->setEnabled(!sheets_.empty());
  FillChapters();
  ShowPosition();
}

int ReportPreview::CurrentSheet() const { return area_->SheetAtTop(); }

void ReportPreview::ShowSheet(int index) {
  if (index < 0 || index >= area_->Count()) return;
  area_->GoTo(area_->BandTop(index));
  ShowPosition();
}

bool ReportPreview::ShowPage(int number) {
  for (std::size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i].number == number) {
      ShowSheet(static_cast<int>(i));
      return true;
    }
  return false;
}

int ReportPreview::ViewTop() const { return area_->Top(); }
int ReportPreview::ViewHeight() const { return area_->ViewHeight(); }
int ReportPreview::SheetTop(int index) const { return area_->BandTop(index) + kGap; }
int ReportPreview::SheetHeight() const { return area_->SheetHeight(); }

void ReportPreview::PageDown() {
  area_->PageDown();
  ShowPosition();
}

void ReportPreview::PageUp() {
  area_->PageUp();
  ShowPosition();
}

double ReportPreview::Zoom() const { return area_->Ppm() * 25.4 / logicalDpiX() * 100; }

double ReportPreview::FitScale(Fit fit) const {
  const QWidget* v = area_->viewport();
  const double byWidth = (v->width() - 2 * kGap) / ReportLayout::kSheetWidthMm;
  const double byHeight = (v->height() - 2 * kGap) / ReportLayout::kSheetHeightMm;
  const double ppm = fit == Fit::Page ? std::min(byWidth, byHeight) : byWidth;
  const double least = ReportPreviewDetail::kLeastZoom * logicalDpiX() / 25.4 / 100;
  return std::max(ppm, least);
}

void ReportPreview::ApplyFit() {
  if (fit_ == Fit::None) return;
  const double ppm = FitScale(fit_);
  if (std::fabs(ppm - area_->Ppm()) < 1e-9) return;
  if (fit_ == Fit::Page) {
    // The sheet at the top shown whole.
    const int sheet = CurrentSheet();
    area_->SetPpm(ppm, QPoint());
    if (!sheets_.empty()) area_->GoTo(area_->BandTop(sheet));
  } else {
    area_->SetPpm(ppm, QPoint(area_->viewport()->width() / 2, 0));
  }
  ShowPosition();
}

void ReportPreview::SetZoom(double percent) {
  percent = std::clamp(percent, ReportPreviewDetail::kLeastZoom, ReportPreviewDetail::kMostZoom);
  fit_ = Fit::None;
  const QWidget* v = area_->viewport();
  area_->SetPpm(percent * logicalDpiX() / 25.4 / 100, QPoint(v->width() / 2, v->height() / 2));
  ShowZoom();
  ShowPosition();
}

void ReportPreview::SetFit(Fit fit) {
  fit_ = fit;
  ApplyFit();
  ShowZoom();
}

void ReportPreview::ZoomBy(int steps, QPoint anchor) {
  double percent = Zoom();
  for (; steps > 0; --steps) {
    const double* next = std::find_if(std::begin(ReportPreviewDetail::kZoomSteps),
                                      std::end(ReportPreviewDetail::kZoomSteps),
                                      [&](double s) { return s > percent * 1.001; });
    percent = next == std::end(ReportPreviewDetail::kZoomSteps) ? ReportPreviewDetail::kMostZoom : *next;
  }
  for (; steps < 0; ++steps) {
    double lower = ReportPreviewDetail::kLeastZoom;
    for (const double s : ReportPreviewDetail::kZoomSteps)
      if (s < percent * 0.999) lower = s;
    percent = lower;
  }
  fit_ = Fit::None;
  area_->SetPpm(percent * logicalDpiX() / 25.4 / 100, anchor);
  ShowZoom();
  ShowPosition();
}

void ReportPreview::ZoomIn() {
  const QWidget* v = area_->viewport();
  ZoomBy(1, QPoint(v->width() / 2, v->height() / 2));
}

void ReportPreview::ZoomOut() {
  const QWidget* v = area_->viewport();
  ZoomBy(-1, QPoint(v->width() / 2, v->height() / 2));
}

void ReportPreview::ShowZoom() {
  int index = -1;
  if (fit_ == Fit::Page) index = cboZoom->findData(-2);
  else if (fit_ == Fit::Width) index = cboZoom->findData(-1);
  else
    for (int i = 2; i < cboZoom->count(); ++i)
      if (std::fabs(cboZoom->itemData(i).toDouble() - Zoom()) < 0.5) index = i;
  cboZoom->setCurrentIndex(index);
}

void ReportPreview::FillChapters() {
  const QSignalBlocker quiet(cboChapter);
  cboChapter->clear();
  std::string title;
  bool contents = false, first = true;
  for (const ReportLayout::Sheet& s : sheets_) {
    if (s.number == 0) {
      if (!contents) cboChapter->addItem("目次", 0);
      contents = true;
      continue;
    }
    if (!first && s.chapterTitle == title) continue;
    first = false;
    title = s.chapterTitle;
    cboChapter->addItem(QString("%1（%2 ページ）").arg(QString::fromStdString(title)).arg(s.number), s.number);
  }
  // Its least width too: the row gives way elsewhere, or wraps.
  cboChapter->setMinimumWidth(cboChapter->sizeHint().width());
  ArrangeBar();
}

void ReportPreview::ArrangeBar() {
  // The least widths as they now stand: a chapter just added has widened
  // the list before the layouts, which learn of it later, have.
  navigation_->layout()->invalidate();
  navigation_->updateGeometry();
  bar_->invalidate();
  const bool below = barBelow_->indexOf(navigation_) >= 0;
  // The one row's least width: the buttons' row as it stands, with the
  // navigation beside them where it now stands below.
  const QMargins m = layout()->contentsMargins();
  int oneRow = bar_->minimumSize().width();
  if (below) oneRow += navigation_->minimumSizeHint().width() + bar_->spacing();
  const bool wrap = width() < oneRow + m.left() + m.right();
  if (wrap == below) return;
  if (wrap) {
    bar_->removeWidget(navigation_);
    barBelow_->addWidget(navigation_);
  } else {
    barBelow_->removeWidget(navigation_);
    bar_->insertWidget(3, navigation_, 1);
  }
}

void ReportPreview::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  ArrangeBar();
}

void ReportPreview::ShowPosition() {
  if (sheets_.empty()) {
    lblPage->setText(finished_ ? "帳票がありません" : "レイアウト中...");
    lblLastPage->clear();
    if (!txtPage->hasFocus()) txtPage->clear();
    return;
  }
  const int i = std::min(CurrentSheet(), static_cast<int>(sheets_.size()) - 1);
  const ReportLayout::Sheet& s = sheets_[static_cast<std::size_t>(i)];
  QString text = s.number == 0 ? QString("目次") : QString("%1 ページ").arg(s.number);
  text += QString("（%1 / %2 枚）").arg(i + 1).arg(sheets_.size());
  if (!finished_) text += "  レイアウト中...";
  lblPage->setText(text);
  lblLastPage->setText(QString("/ %1").arg(sheets_.back().number));
  if (!txtPage->hasFocus()) ShowPageNumber();
  // What the status bar said (a page refused, a PDF saved) goes with the
  // next move of the view.
  if (const int top = area_->Top(); top != shownTop_) {
    if (shownTop_ >= 0) status->clearMessage();
    shownTop_ = top;
  }
  // The chapter of the sheet shown.
  const QSignalBlocker quiet(cboChapter);
  int chapter = -1;
  for (int k = 0; k < cboChapter->count(); ++k)
    if (cboChapter->itemData(k).toInt() <= s.number) chapter = k;
  cboChapter->setCurrentIndex(chapter);
  // The whole name, where a window too narrow still cuts the box.
  cboChapter->setToolTip(cboChapter->currentText());
}

void ReportPreview::ShowPageNumber() {
  if (sheets_.empty()) return;
  const int n = sheets_[static_cast<std::size_t>(std::min(CurrentSheet(), static_cast<int>(sheets_.size()) - 1))].number;
  txtPage->setText(n == 0 ? QString("目次") : QString::number(n));
}

void ReportPreview::GoToTypedPage() {
  // Digits as typed, full-width ones too.
  const QString typed = txtPage->text().normalized(QString::NormalizationForm_KC).trimmed();
  bool number = false;
  const int page = typed == "目次" ? 0 : typed.toInt(&number);
  if ((number || typed == "目次") && ShowPage(page)) {
    status->clearMessage();
    area_->setFocus(Qt::OtherFocusReason);
    ShowPosition();
    return;
  }
  status->showMessage(QString("ページ「%1」はありません（1～%2 ページ）。")
                          .arg(txtPage->text())
                          .arg(sheets_.empty() ? 0 : sheets_.back().number));
  // The box shows the page shown again, selected for the next number.
  ShowPageNumber();
  txtPage->selectAll();
}

bool ReportPreview::PreviewKey(QKeyEvent* e) {
  // Space and Shift+Space page as in a document viewer (Ctrl+Space is the
  // input method's).
  if (e->key() == Qt::Key_Space) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier) PageDown();
    else if (mods == Qt::ShiftModifier) PageUp();
    else return false;
    return true;
  }
  const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier);
  if (mods != Qt::NoModifier) return false;
  switch (e->key()) {
    case Qt::Key_PageDown: PageDown(); return true;
    case Qt::Key_PageUp: PageUp(); return true;
    case Qt::Key_Home: ShowSheet(0); return true;
    case Qt::Key_End: ShowSheet(static_cast<int>(sheets_.size()) - 1); return true;
    default: return false;
  }
}

// The scroll area would take the page keys as a screen's height; the page
// box left without Enter shows the page shown again.
bool ReportPreview::eventFilter(QObject* watched, QEvent* e) {
  if (watched == txtPage) {
    if (e->type() == QEvent::FocusOut) ShowPosition();
    return QDialog::eventFilter(watched, e);
  }
  if (e->type() == QEvent::KeyPress && PreviewKey(static_cast<QKeyEvent*>(e))) return true;
  return QDialog::eventFilter(watched, e);
}

// The page keys also where a button has the focus.
void ReportPreview::keyPressEvent(QKeyEvent* e) {
  if (!PreviewKey(e)) QDialog::keyPressEvent(e);
}

void ReportPreview::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  area_->setFocus(Qt::OtherFocusReason);
}

void ReportPreview::cmdPrint_Click() {
  if (sheets_.empty()) return;
  if (!PrintJob::PrintersOrFileWanted()) return;
  QPrinter printer(QPrinter::HighResolution);
  // The sheet's own margins are the layout's: A4 without margins prints it
  // at its size; the paper, orientation and margins chosen in the dialog
  // fit it there.
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  printer.setDocName(QString::fromStdString(ReportPdf::Title(sheets_)));
  // The dialog's pages are the numbers the sheets' feet print; the
  // contents sheet, which prints none, goes with all pages or as the page
  // shown.
  const int lastPage = std::max(1, sheets_.back().number);
  printer.setFromTo(1, lastPage);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle("印刷");
  dialog.setMinMax(1, lastPage);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
  // A file is proposed where PDF保存 proposes one.
  OfferFileAsSaved(dialog, QString::fromStdString((std::filesystem::path(pdfFolder_) / pdfName_).string()));
  if (dialog.exec() != QDialog::Accepted) return;
  std::vector<ReportLayout::Sheet> chosen;
  const int current = CurrentSheet();
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    const ReportLayout::Sheet& s = sheets_[i];
    bool take = true;
    if (printer.printRange() == QPrinter::PageRange) take = s.number > 0 && printer.pageRanges().contains(s.number);
    else if (printer.printRange() == QPrinter::CurrentPage) take = static_cast<int>(i) == current;
    if (take) chosen.push_back(s);
  }
  if (chosen.empty()) return;
  // 逆順 and the copies as the dialog says; the copies are made here only
  // where the printer makes none of its own (a PDF file): as sets when
  // collated, page by page when not.
  if (printer.pageOrder() == QPrinter::LastPageFirst) std::reverse(chosen.begin(), chosen.end());
  if (const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount(); copies > 1) {
    std::vector<ReportLayout::Sheet> copied;
    copied.reserve(chosen.size() * static_cast<std::size_t>(copies));
    if (printer.collateCopies())
      for (int k = 0; k < copies; ++k) copied.insert(copied.end(), chosen.begin(), chosen.end());
    else
      for (const ReportLayout::Sheet& s : chosen) copied.insert(copied.end(), static_cast<std::size_t>(copies), s);
    chosen = std::move(copied);
  }
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    PrintToFile(printer.outputFileName().toStdString(), chosen, printer.pageLayout());
    return;
  }
  Platform::UserInterface& ui = *Platform::Current().ui;
  PrintJob::Job job;
  job.printer = printer.printerName().toStdString();
  job.sheets = chosen.size();
  job.copies = printer.supportsMultipleCopies() ? printer.copyCount() : 1;
  const std::string line = PrintJob::HandOver(job, [&] {
    ui.PushBusy();
    ReportPdf::PaintSheetsOnPaper(printer, chosen);
    ui.PopBusy();
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
  });
  if (!line.empty()) status->showMessage(QString::fromStdString(line));
}

// 「PDF ファイルに出力」: the sheets chosen, on the paper chosen, written as
// PDF保存 writes its PDF: the same question over a name taken, the same
// text, the case's rights, the same refusals.
void ReportPreview::PrintToFile(std::string path, const std::vector<ReportLayout::Sheet>& sheets,
                                const QPageLayout& paper) {
  Platform::UserInterface& ui = *Platform::Current().ui;
  if (std::filesystem::path(path).filename().empty()) {
    Platform::MsgBox("出力するファイルの名前がありません: " + TextFile::ShownName(path), Platform::Buttons::OK,
                     Platform::Icon::Exclamation, Session::AppTitle);
    return;
  }
  if (!HasPdfExtension(path)) path += ".pdf";
  const std::filesystem::path p(path);
  if (NameTaken(path) &&
      Platform::MsgBox(OverwriteQuestion(path, p.filename().string()), Platform::Buttons::YesNo,
                       Platform::Icon::Exclamation, Session::AppTitle, Platform::Answer::No) != Platform::Answer::Yes)
    return;
  ui.PushBusy();
  const QByteArray pdf = ReportPdf::MakeOnPaper(sheets, paper);
  ui.PopBusy();
  if (!WritePdf(path, pdf)) return;
  pdfFolder_ = p.parent_path().string();
  pdfName_ = p.filename().string();
  KeepSetting("PdfFolder", pdfFolder_);
  status->showMessage(QString::fromStdString("PDF ファイルに出力しました: " + TextFile::ShownName(path)));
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
    // Enter keeps the file: a PDF that may have been issued is replaced
    // only on the engineer's word.
    const Platform::Answer a =
        Platform::MsgBox(OverwriteQuestion(path, name), Platform::Buttons::YesNoCancel, Platform::Icon::Exclamation,
                         Session::AppTitle, Platform::Answer::No);
    if (a == Platform::Answer::Yes) break;
    if (a != Platform::Answer::No) return;
  }
  ui.PushBusy();
  const QByteArray pdf = ReportPdf::Make(sheets_);
  ui.PopBusy();
  if (!WritePdf(path, pdf)) return;
  pdfFolder_ = folder;
  pdfName_ = name;
  // The next PDF of a case never saved starts here.
  KeepSetting("PdfFolder", folder);
  status->showMessage(QString::fromStdString("PDFを保存しました: " + TextFile::ShownName(path)));
}

bool ReportPreview::WritePdf(const std::string& path, const QByteArray& pdf) {
  Platform::UserInterface& ui = *Platform::Current().ui;
  ui.PushBusy();
  bool shared = false;
  try {
    shared = ReportPdf::Save(path, pdf, pdfRights_);
  } catch (const std::exception& e) {
    ui.PopBusy();
    Platform::MsgBox(ReportPdf::CannotSave(path, e), Platform::Buttons::OK, Platform::Icon::None, Session::AppTitle);
    return false;
  }
  ui.PopBusy();
  // In a folder others may write without the sticky bit, a colleague could
  // replace or remove the report once it is written: said at each PDF.
  if (shared)
    Platform::MsgBox(TextFile::SharedFolderWarning(path), Platform::Buttons::OK, Platform::Icon::Exclamation,
                     Session::AppTitle);
  return true;
}
