// The report's sheets as pages of a paged device (a QPdfWriter, a QPrinter)
// and as a PDF file written by the program's safe-save rules.
#pragma once

#include <QByteArray>
#include <filesystem>
#include <string>
#include <vector>

#include "base/FileWalk.h"
#include "printfile/ReportLayout.h"

class QPageLayout;
class QPagedPaintDevice;
class QRectF;

namespace ReportPdf {

// The folder of the page templates and fixed figures installed with the
// program: "templates" beside the running program (the program, the PDF
// tool and the test programs alike).
std::filesystem::path TemplateFolder();
// The folder of the running program, the one TemplateFolder() is in, as
// it was opened on the first call (the start of the program: RunProgram
// and the PDF tool call it first thing); the layout opens the templates
// from it, whatever folder has taken its path since. Not open where it
// could not be opened.
const TextFile::Folder& ProgramFolderOpen();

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
// The same PDF with its pages on the paper of layout (a printer's after
// its dialog), each sheet where PaintSheetsOnPaper puts it: the same
// text, fonts and title as Make's.
QByteArray MakeOnPaper(const std::vector<ReportLayout::Sheet>& sheets, const QPageLayout& layout);

// The most rights a PDF takes: the read and write bits of what it was
// made from (the case's file; for the command-line tool, the chapter
// files it read), and that file's group (-1: none known).
struct Rights {
  mode_t bits = 0666;
  gid_t group = static_cast<gid_t>(-1);
};

// Writes the PDF as a case is saved: a temporary file beside path, born
// private, flushed and renamed over the old file (which a failure leaves
// as it was); a symbolic link of another user on the way or under the
// name is neither followed nor replaced. The PDF takes no more than
// rights, and no more than a new file of the process, whatever file it
// replaces (a file of wider rights that a colleague put under the name
// gives it none of them); it takes the group of rights where the user can
// give it that group, else no rights of a group (with no group known: the
// user's own). The PDF saved is the file under the name after the rename,
// else the save fails (TextFile::ReplacedMeanwhile(), naming whose file
// has the name). Throws TextFile::Error. True when the folder saved into
// lets others take the PDF's name (TextFile::OthersMayTakeNames), for
// the engineer to be told (TextFile::SharedFolderWarning).
bool Save(const std::filesystem::path& path, const QByteArray& pdf, const Rights& rights = {});

// Why the PDF could not be saved, as the engineer is told:
// "<path> ﾌｧｲﾙに保存できません。\n原因: <cause>".
std::string CannotSave(const std::filesystem::path& path, const std::exception& error);

}  // namespace ReportPdf
