// The print command: the report viewer in the print folder shows the
// report files of the last calculation.
#pragma once

#include <filesystem>

class MainWindow;

namespace PrnSub00 {

// The viewer program.
std::filesystem::path ViewerPath();

// Starts the viewer with "/PDTOPEN" in the print folder and keeps the main
// window disabled until it ends; then the window is enabled and has the
// focus. A viewer that cannot be started is named in a message.
void OpenPrintViewer(MainWindow& w);

}  // namespace PrnSub00
