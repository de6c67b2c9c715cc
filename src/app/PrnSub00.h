// The print command: the report viewer shows the report files of the last
// calculation in the print folder.
#pragma once

#include <filesystem>

class MainWindow;

namespace PrnSub00 {

// The viewer program: the installation puts it into the print folder
// beside the program, which is the print folder itself unless the program
// may not write there (Typedef::PrintFolder).
std::filesystem::path ViewerPath();

// Starts the viewer with "/PDTOPEN" in the print folder, where the report
// files are, and keeps the main window disabled until it ends; then the
// window is enabled and has the focus. A viewer that cannot be started is
// named in a message.
void OpenPrintViewer(MainWindow& w);

}  // namespace PrnSub00
