#include "app/PrintCommand.h"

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

std::string FaultMessage(const std::vector<std::string>& faults) {
  constexpr std::size_t kListed = 20;
  std::string text = "帳票に次の問題があります（該当する箇所に印字しています）。";
  for (std::size_t i = 0; i < faults.size() && i < kListed; ++i) text += "\n" + faults[i];
  if (faults.size() > kListed) text += "\nほか " + std::to_string(faults.size() - kListed) + " 件";
  return text;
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
  if (!c.PrintFileFlag() || !ReportRun::ReportInPlace())
    Platform::MsgBox(kNotCurrent, Platform::Buttons::OK, Platform::Icon::Information, Session::AppTitle);

  std::string folder, name;
  PdfStart(w, folder, name);
  ReportPreview preview(&w, folder, name);
  preview.setWindowModality(Qt::ApplicationModal);
  preview.show();
  QApplication::processEvents();
  const ReportLayout::Report report = ReportLayout::LayOut(
      Session::PrintFolder, ReportPdf::TemplateFolder(),
      [&](const ReportLayout::Sheet& sheet) { preview.AddSheet(sheet); }, [&] { return preview.KeepLayingOut(); });
  // Closed while it was laid out: nothing more to show or say.
  if (report.stopped) {
    w.activateWindow();
    return;
  }
  preview.Finish(report);
  if (!report.faults.empty())
    Platform::MsgBox(FaultMessage(report.faults), Platform::Buttons::OK, Platform::Icon::Exclamation,
                     Session::AppTitle);
  if (preview.isVisible()) preview.exec();
  w.activateWindow();
}

}  // namespace PrintCommand
