#include "app/PrintCommand.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

#include "app/FileCommands.h"
#include "app/MainWindow.h"
#include "app/ReportPdf.h"
#include "app/ReportPreview.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "printfile/ReportLayout.h"
#include "reports/ReportRun.h"

namespace PrintCommand {

const char* const kNotCurrent =
    "印刷する帳票は、現在の入力データで計算したものではありません。\n"
    "現在の入力データの帳票は、計算/帳票作成を実行してから印刷してください。";

namespace {
// text, then each line of lines on its own, at most 20, then how many more
// there are.
std::string Listed(std::string text, const std::vector<std::string>& lines) {
  constexpr std::size_t kListed = 20;
  for (std::size_t i = 0; i < lines.size() && i < kListed; ++i) text += "\n" + lines[i];
  if (lines.size() > kListed) text += "\nほか " + std::to_string(lines.size() - kListed) + " 件";
  return text;
}
}  // namespace

std::string RefusalMessage(const std::vector<std::string>& causes, bool templates) {
  return Listed("帳票を印刷できません。", causes) +
         (templates ? "\nシステム管理者に、テンプレートのフォルダーとそのファイルをプログラムをインストールしたユーザーだけが"
                      "書き換えられるようにするよう依頼してください。"
                    : "\n計算/帳票作成を実行してから印刷してください。");
}

std::string FaultMessage(const std::vector<std::string>& faults) {
  return Listed("帳票に次の問題があります（該当する箇所に印字しています）。", faults);
}

void PdfStart(MainWindow& w, std::string& folder, std::string& name) {
  const std::string& path = w.Case().PathName();
  FileCommands::SplitPath(path, folder, name);
  if (!folder.empty()) {
    name = std::filesystem::path(name).stem().string() + ".pdf";
    return;
  }
  name = "計算書.pdf";
  const std::string kept = Platform::Current().settings->Get(Session::AppName, "Preview", "PdfFolder", "");
  std::error_code ec;
  folder = !kept.empty() && std::filesystem::is_directory(kept, ec) ? kept : FileCommands::LastDialogFolder(w);
}

void OpenReportPreview(MainWindow& w) {
  const DesignCase& c = w.Case();
  // Only the files the last calculation wrote, as it wrote them.
  if (const std::vector<std::string> changes = ReportRun::ChangesSinceRun(w.report); !changes.empty()) {
    Platform::MsgBox(RefusalMessage(changes), Platform::Buttons::OK, Platform::Icon::Exclamation, Session::AppTitle);
    return;
  }
  const bool current = w.report.IsTheCases(c);
  if (!current)
    Platform::MsgBox(kNotCurrent, Platform::Buttons::OK, Platform::Icon::Information, Session::AppTitle);

  std::string folder, name;
  PdfStart(w, folder, name);
  ReportPreview preview(&w, folder, name);
  // The PDF takes no more rights than the case's file: as it was read or
  // saved, and as it is now where it is still that file (a case the
  // engineer has protected since).
  ReportPdf::Rights rights;
  if (w.caseLook) {
    rights = {w.caseLook->rights, w.caseLook->group};
    struct stat now {};
    if (!w.caseFile.empty() && ::stat(w.caseFile.c_str(), &now) == 0 && now.st_dev == w.caseLook->dev &&
        now.st_ino == w.caseLook->ino)
      rights.bits &= static_cast<mode_t>(now.st_mode & 0777);
  }
  preview.setWindowModality(Qt::ApplicationModal);
  preview.show();
  QApplication::processEvents();
  const ReportLayout::Report report = ReportLayout::LayOut(
      Session::PrintFolder, ReportPdf::TemplateFolder(),
      [&](const ReportLayout::Sheet& sheet) { preview.AddSheet(sheet); }, ReportRun::LastRunFiles(w.report),
      &ReportPdf::ProgramFolderOpen(), [&] { return preview.KeepLayingOut(); });
  if (!report.refusals.empty()) {
    preview.hide();
    Platform::MsgBox(RefusalMessage(report.refusals, report.templatesRefused), Platform::Buttons::OK, Platform::Icon::Exclamation,
                     Session::AppTitle);
    w.activateWindow();
    return;
  }
  // Closed while it was laid out: nothing more to show or say.
  if (report.stopped) {
    w.activateWindow();
    return;
  }
  // Nor more than the report's files it is made of, and their group: the
  // report may be another case's (one not current), which the open case's
  // rights do not protect.
  rights.bits &= report.chapterRights;
  if (report.chapterGroup != (rights.group == static_cast<gid_t>(-1) ? ::getegid() : rights.group))
    rights.bits &= ~mode_t{070};
  preview.SetPdfRights(rights);
  preview.Finish(report);
  if (!report.faults.empty())
    Platform::MsgBox(FaultMessage(report.faults), Platform::Buttons::OK, Platform::Icon::Exclamation,
                     Session::AppTitle);
  if (preview.isVisible()) preview.exec();
  w.activateWindow();
}

}  // namespace PrintCommand
