// The preview of the report: every sheet of the last calculation's report
// as it is printed, one under the other, shown while later sheets are
// still being laid out; with the buttons 印刷 (Qt's print dialog, the
// machine's printers) and PDF保存 (a save dialog; the PDF saved as a case
// is). Keyboard: Page Down and Page Up go to the next and the previous
// sheet, Home and End to the first and the last, Esc closes.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "app/ReportPdf.h"
#include "printfile/ReportLayout.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

class ReportPreview : public QDialog {
  Q_OBJECT
 public:
  // pdfFolder and pdfName: where the save dialog starts and the name it
  // proposes.
  ReportPreview(QWidget* parent, std::string pdfFolder, std::string pdfName);

  // A sheet laid out: shown below those before it; the contents sheet
  // (number 0), laid out last, stands first.
  void AddSheet(const ReportLayout::Sheet& sheet);
  // The layout is done: the report's sheets as they stand, and the buttons
  // open.
  void Finish(const ReportLayout::Report& report);

  const std::vector<ReportLayout::Sheet>& Sheets() const { return sheets_; }
  // Whether the layout is done.
  bool Finished() const { return finished_; }
  // The sheet at the top of the view (0-based), and going to one.
  int CurrentSheet() const;
  void ShowSheet(int index);

  void cmdPrint_Click();
  void cmdPdf_Click();

  // The most rights a PDF saved from the preview takes: the case's
  // (ReportPdf::Save).
  void SetPdfRights(const ReportPdf::Rights& rights) { pdfRights_ = rights; }

  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdPdf = nullptr;
  QPushButton* cmdClose = nullptr;
  QLabel* lblPage = nullptr;
  QScrollArea* scroll = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // Page Down, Page Up, Home, End: true when key is one of them.
  bool PageKey(int key);
  void ShowPageNumber();
  QWidget* PageWidget(int index) const;

  std::string pdfFolder_;
  std::string pdfName_;
  ReportPdf::Rights pdfRights_;
  std::vector<ReportLayout::Sheet> sheets_;
  QWidget* pages_ = nullptr;
  QVBoxLayout* pageList_ = nullptr;
  bool finished_ = false;
};
