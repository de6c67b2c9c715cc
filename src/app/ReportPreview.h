// The preview of the report: every sheet of the last calculation's report
// as it is printed, one under the other, shown while later sheets are
// still being laid out; with the buttons 印刷 (Qt's print dialog, the
// machine's printers) and PDF保存 (a save dialog; the PDF saved as a case
// is), a list of the chapters, a page number to go to and the scale.
//
// Keyboard: Page Down and Page Up (Space and Shift+Space too) move by a
// screen and then to the next or the previous sheet; Home and End go to
// the first and the last sheet;
// Ctrl++ and Ctrl+- (and Ctrl with the wheel) zoom in and out, Ctrl+0 fits
// the whole sheet, Ctrl+1 shows it at its real size, Ctrl+2 fits its
// width; Ctrl+G goes to a page, Ctrl+P prints; Esc closes, and stops a
// layout still running. A chapter chosen in the list, or a page typed in
// the page box, is shown and the keys go back to the sheets.
//
// The window's size and the scale are kept (the settings' section
// "Preview"); the first time it opens at the size of the screen.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <string>
#include <vector>

#include "app/ReportPdf.h"
#include "printfile/ReportLayout.h"

class QAbstractScrollArea;
class QPageLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace ReportPreviewDetail {
class SheetArea;
}

class ReportPreview : public QDialog {
  Q_OBJECT
 public:
  // How the sheets are scaled: a scale of their own, to the window's width,
  // or whole sheets to its height and width.
  enum class Fit { None, Width, Page };

  // pdfFolder and pdfName: where the save dialog starts and the name it
  // proposes.
  ReportPreview(QWidget* parent, std::string pdfFolder, std::string pdfName);
  ~ReportPreview() override;

  // A sheet laid out: shown below those before it; the contents sheets
  // (number 0), laid out last, stand first.
  void AddSheet(const ReportLayout::Sheet& sheet);
  // Asked while the layout runs: shows what was laid out (the window takes
  // its events now and then) and says whether to go on, which it does
  // until the preview is closed.
  bool KeepLayingOut();
  // The layout is done: the report's sheets as they stand, and the buttons
  // open.
  void Finish(const ReportLayout::Report& report);

  const std::vector<ReportLayout::Sheet>& Sheets() const { return sheets_; }
  // Whether the layout is done.
  bool Finished() const { return finished_; }
  // The sheet at the top of the view (0-based), and going to one.
  int CurrentSheet() const;
  void ShowSheet(int index);
  // Goes to the sheet whose foot prints the number (0: the contents); false
  // when no sheet does.
  bool ShowPage(int number);
  // The view's top in pixels from the top of the first sheet's band, and
  // the height of the view (for the tests of paging).
  int ViewTop() const;
  int ViewHeight() const;
  // The top and the height of a sheet in the same pixels.
  int SheetTop(int index) const;
  int SheetHeight() const;

  // Page Down and Page Up.
  void PageDown();
  void PageUp();

  // The scale: percent of the sheet's real size on the screen.
  double Zoom() const;
  Fit CurrentFit() const { return fit_; }
  void SetZoom(double percent);
  void SetFit(Fit fit);
  void ZoomIn();
  void ZoomOut();

  void cmdPrint_Click();
  void cmdPdf_Click();
  // Closing keeps the window's size and the scale in the settings.
  void done(int result) override;

  // The most rights a PDF saved from the preview takes: the case's
  // (ReportPdf::Save).
  void SetPdfRights(const ReportPdf::Rights& rights) { pdfRights_ = rights; }

  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdPdf = nullptr;
  QPushButton* cmdClose = nullptr;
  QComboBox* cboChapter = nullptr;  // the chapters, each with its first page
  QLineEdit* txtPage = nullptr;     // the page shown; a number typed and Enter go there
  QLabel* lblLastPage = nullptr;    // "/ 38"
  QComboBox* cboZoom = nullptr;     // ページ全体, 幅に合わせる, 25 % … 400 %
  QLabel* lblPage = nullptr;        // "3 ページ（4 / 38 枚）"
  QStatusBar* status = nullptr;     // says what was saved
  QAbstractScrollArea* scroll = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The keys of the preview: true when e was one of them.
  bool PreviewKey(QKeyEvent* e);
  // The view moved or the sheets changed: the page number, the chapter and
  // the page box follow.
  void ShowPosition();
  // The page box shows the number of the sheet shown.
  void ShowPageNumber();
  void FillChapters();
  // The chapter, page and scale boxes beside the buttons where the row
  // holds them all at their least widths, else on the row below.
  void ArrangeBar();
  void ShowZoom();
  void GoToTypedPage();
  // The scale the fit gives at the window's size (pixels per millimetre).
  double FitScale(Fit fit) const;
  void ApplyFit();
  void ZoomBy(int steps, QPoint anchor);
  void KeepSettings();
  void PrintToFile(std::string path, const std::vector<ReportLayout::Sheet>& sheets, const QPageLayout& paper);
  // The PDF written to path as every PDF of the preview is (PDF保存 and
  // 「PDF ファイルに出力」 alike): with the case's rights, a failure said with
  // its cause, and a folder where others may replace it named; false when
  // it was not written.
  bool WritePdf(const std::string& path, const QByteArray& pdf);

  ReportPreviewDetail::SheetArea* area_ = nullptr;
  QHBoxLayout* bar_ = nullptr;       // the buttons, and the navigation where it fits
  QHBoxLayout* barBelow_ = nullptr;  // the navigation where it does not
  QWidget* navigation_ = nullptr;    // the chapter, the page and the scale
  std::string pdfFolder_;
  std::string pdfName_;
  ReportPdf::Rights pdfRights_;
  std::vector<ReportLayout::Sheet> sheets_;
  std::size_t contentsAdded_ = 0;
  bool finished_ = false;
  Fit fit_ = Fit::Width;
  QElapsedTimer clock_;
  qint64 lastPump_ = 0;
  bool pumpedWithSheets_ = false;
  bool settingsKept_ = false;
  // The view's top when the position was last shown (-1: never).
  int shownTop_ = -1;
};
