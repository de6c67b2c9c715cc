// The report's sheets as pages of a paged device (a QPdfWriter, a QPrinter)
// and as a PDF file written by the program's safe-save rules.
#pragma once

#include <QByteArray>
#include <filesystem>
#include <string>
#include <vector>

#include "printfile/ReportLayout.h"

class QPageLayout;
class QPagedPaintDevice;
class QRectF;

namespace ReportPdf {

// The folder of the page templates and fixed figures installed with the
// program: "templates" beside the running program (the program, the PDF
// tool and the test programs alike).
std::filesystem::path TemplateFolder();

// Paints each sheet on a page of its own: A4 portrait, no margins of the
// device's (the sheet's own margins are the layout's). The device must be
// new (no page painted on it yet).
void PaintSheets(QPagedPaintDevice& device, const std::vector<ReportLayout::Sheet>& sheets);

// Where the A4 sheet stands on a page of the layout, in millimetres from
// the painter's origin on that page (the paper's corner in full-page mode,
// the margins' corner otherwise): as large as fits the paper less its
// margins, never distorted, centred there. A4 portrait without margins
// takes the sheet at its own size; A3 enlarges it, Letter or margins
// shrink it.
QRectF SheetOnPaper(const QPageLayout& layout);

// Paints each sheet on a page of its own as the device's page layout says
// (a printer after its dialog: the paper, orientation and margins chosen
// there), each where SheetOnPaper puts it. The device must be new.
void PaintSheetsOnPaper(QPagedPaintDevice& device, const std::vector<ReportLayout::Sheet>& sheets);

// The report's title as the PDF carries it: "計算書" and the case's name
// (of the first sheet that names one).
std::string Title(const std::vector<ReportLayout::Sheet>& sheets);

// The PDF of the sheets: A4 pages, the fonts embedded, the title.
QByteArray Make(const std::vector<ReportLayout::Sheet>& sheets);

// Writes the PDF as a case is saved: a temporary file beside path, born
// private, flushed and renamed over the old file (which a failure leaves
// as it was); a symbolic link of another user on the way or under the
// name is neither followed nor replaced. Throws TextFile::Error.
void Save(const std::filesystem::path& path, const QByteArray& pdf);

// Why the PDF could not be saved, as the engineer is told:
// "<path> ﾌｧｲﾙに保存できません。\n原因: <cause>".
std::string CannotSave(const std::filesystem::path& path, const std::exception& error);

}  // namespace ReportPdf
