#include "app/PrnSub00.h"

#include "app/ChildProcess.h"
#include "app/MainWindow.h"
#include "design/Typedef.h"

namespace PrnSub00 {

std::filesystem::path ViewerPath() { return Typedef::ProgramPrintFolder() / "Orvex.exe"; }

void OpenPrintViewer(MainWindow& w) {
  w.setEnabled(false);
  const auto code = ChildProcess::RunAndWait(ViewerPath(), {"/PDTOPEN"}, Typedef::PrintFolder, 10);
  w.setEnabled(true);
  w.activateWindow();
  w.setFocus(Qt::OtherFocusReason);
  if (!code) ChildProcess::ShowCannotStart(ViewerPath());
}

}  // namespace PrnSub00
