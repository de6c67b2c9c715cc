// The print command: the preview of the report the last calculation wrote
// into the print folder, from which it is printed or saved as a PDF.
#pragma once

#include <string>
#include <vector>

class MainWindow;

namespace PrintCommand {

// Said before the preview opens when the report in the print folder is not
// that of the case as it stands (no calculation since the case changed, or
// the report's files changed since they were written): the preview shows
// it all the same.
extern const char* const kNotCurrent;

// The message that refuses a report: its files are not those the last
// calculation wrote, or a file or folder it would be read from may be
// changed by others; each cause on a line of its own. Then what mends it:
// a new calculation, or, for the installation's templates (templates),
// the administrator.
std::string RefusalMessage(const std::vector<std::string>& causes, bool templates = false);

// The message that names the faults of the layout (each also printed in
// place on its sheet); at most 20 are listed, then how many more there are.
std::string FaultMessage(const std::vector<std::string>& faults);

// Where PDF保存 starts and the name it proposes: the case's folder and its
// name with ".pdf"; for a case never saved, "計算書.pdf" in the folder the
// last PDF was saved to (kept in the settings), or else in the folder the
// file dialogs last used.
void PdfStart(MainWindow& w, std::string& folder, std::string& name);

// Opens the preview of the whole report of the print folder (exactly the
// chapters the last calculation wrote, in its method, on the page
// templates installed with the program), modal over the main window: the
// first sheet shows while later ones are still laid out, and closing it
// (Esc) stops the layout there. Then the faults of a layout that ran to its
// end, if any, are said in one message. A report whose files are not those
// the calculation wrote, or that the layout refuses
// (ReportLayout::Report::refusals), is not shown: the refusal names each
// cause. No outside program is looked for or started.
void OpenReportPreview(MainWindow& w);

}  // namespace PrintCommand
