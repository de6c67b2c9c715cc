// vantor2-pdf PRINT-FOLDER OUTPUT.pdf
//
// Writes the report that the calculate command left in a print folder as a
// PDF, laid out and painted as the program's preview and printout are, so
// that an office can archive its reports in batch. The page templates are
// those of the folder "templates" beside this program, read only where
// nobody but the installer (or the superuser) may change them; from the
// print folder only the user's own files are read. The PDF takes no more
// rights than the chapter files it was made of.
//
// Exit codes (any message on standard error, in Japanese; nothing else is
// written anywhere but the PDF):
//   0  the PDF is written
//   1  the PDF could not be written (the cause is said; an old file of
//      that name is left as it was)
//   2  the command line is not PRINT-FOLDER OUTPUT.pdf
//   3  the PDF is written, with faults of the report printed in place on
//      its pages (a template or figure missing, a print folder empty or
//      missing...): each fault is said
//   4  the report is refused and nothing is written: a file of the print
//      folder that is not the user's, two names that differ only in
//      letter case, chapter files of both methods, a template folder or
//      file that others may change, a folder of the tool's where others
//      could put a Qt plug-in (as the program refuses to start there);
//      each file refused and why is said
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/AppMain.h"
#include "app/ReportPainter.h"
#include "app/ReportPdf.h"
#include "base/FileCauses.h"
#include "design/Session.h"
#include "printfile/ReportLayout.h"

namespace {

void Say(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

// Qt's own warnings (a font, the platform) are not the tool's to say.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
  // A batch tool needs no display.
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || *platform == '\0') ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(Quiet);
  // Qt looks for its plug-ins beside the tool too: never from a folder
  // where someone else could have put one (before the application object,
  // which loads the first of them).
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (const std::string refusal = ec ? std::string() : AppMain::PluginFolderRefusal(self.parent_path());
      !refusal.empty()) {
    Say("帳票を作成できません。");
    Say("原因: " + refusal);
    return 4;
  }
  // The user's configuration and cache folders (the font cache goes
  // there), where missing, made hers alone before Qt makes them.
  Session::MakeUsersFolders();
  QGuiApplication app(argc, argv);
  ReportPainter::PinShapingLanguage();
  AppMain::UseQtsOwnPlugins();
  // The folder the templates are read from, held from now on.
  ReportPdf::ProgramFolderOpen();
  if (argc != 3) {
    Say("使い方: vantor2-pdf 帳票フォルダー 出力ファイル.pdf");
    return 2;
  }
  const std::filesystem::path printFolder(argv[1]), output(argv[2]);
  try {
    const ReportLayout::Report report = ReportLayout::LayOut(printFolder, ReportPdf::TemplateFolder(), {}, nullptr,
                                                             &ReportPdf::ProgramFolderOpen());
    if (!report.refusals.empty()) {
      Say("帳票を作成できません。");
      for (const std::string& refusal : report.refusals) Say("原因: " + refusal);
      return 4;
    }
    const QByteArray pdf = ReportPdf::Make(report.sheets);
    // No more rights than the chapters read, and their group where they
    // have one (else no rights of a group).
    ReportPdf::Rights rights{report.chapterRights, report.chapterGroup};
    if (rights.group == static_cast<gid_t>(-1)) rights.bits &= ~mode_t{070};
    try {
      // Written, in a folder where others may take its name: said, as a
      // warning (the exit code stays that of the report).
      if (ReportPdf::Save(output, pdf, rights)) Say(TextFile::SharedFolderWarning(output));
    } catch (const std::exception& e) {
      Say(ReportPdf::CannotSave(output, e));
      return 1;
    }
    if (report.faults.empty()) return 0;
    for (const std::string& fault : report.faults) Say(fault);
    return 3;
  } catch (const std::exception& e) {
    Say("帳票を作成できません。\n原因: " + std::string(e.what()));
    return 1;
  }
}
