// The main window with a case written beforehand into the program's folder
// and opened through the file dialog as the engineer opens it, and the
// lines of the option file the program finds at start-up.
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/TextFile.h"
#include "datafile/ChangeTracking.h"
#include "datafile/DataFile.h"
#include "ui/pages/PagesFixture.h"
#include "program/TextExportInputs.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"

class CaseFileFixture : public PagesFixture {
 protected:
  CaseFileFixture() { startInSetUp = false; }

  // Builds the case on the design case of a fresh program.
  virtual void BuildCase() = 0;

  void SetUp() override {
    MainWindowFixture::SetUp();
    if (!optionLines.empty()) {
      std::ofstream out(tempDir / "OPTION.DAT", std::ios::binary);
      for (const std::string& l : optionLines) out << l << "\r\n";
    }
    BuildCase();
    wholeCase = (tempDir / "whole.VT2").string();
    ChangeTracking changes;
    ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, wholeCase, TextExportValuesOf(Session::CurrentCase(), TestLastRun().results.get(), TestHangingBars())));
    Session::DiscardCurrentCase();
    StartWindow();
    GuiSupport::ShowActive(W());
  }

  void OpenWholeCase() {
    Choose(wholeCase);
    W().mnuOpen->trigger();
    GuiSupport::ProcessEvents();
    ASSERT_EQ(Session::CurrentCase().PathName(), wholeCase);
  }

  static DesignCase& B() { return Session::CurrentCase(); }

  // Writes value over item (from 0) of line (from 1) of the case file, as
  // a file of another origin may hold it.
  void SetFileItem(int line, std::size_t item, const std::string& value) {
    auto lines = TextFile::ReadLines(wholeCase).value();
    std::vector<std::string> items;
    std::stringstream in(lines.at(line - 1));
    for (std::string i; std::getline(in, i, ',');) items.push_back(i);
    items.at(item) = value;
    std::string edited;
    for (std::size_t i = 0; i < items.size(); ++i) edited += (i ? "," : "") + items[i];
    lines[line - 1] = edited;
    TextFile::Writer out(wholeCase, TextFile::WriteMode::Plain);
    for (const auto& l : lines) out.Line(l);
    out.Close();
  }

  // The bytes of the file at path.
  static std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Open (Ctrl+O), the save question expected or not: answered Cancel,
  // which ends the command, or, without it, the file dialog cancelled.
  // Whether it was asked.
  bool OpenAsksToSave(bool expected) {
    platform->ui.messages.clear();
    if (expected)
      platform->ui.Answer(Platform::Answer::Cancel);
    else
      CancelDialog();
    W().mnuOpen->trigger();
    GuiSupport::ProcessEvents();
    const auto m = Messages();
    return std::find(m.begin(), m.end(), "データは変更されています。保存しますか") != m.end();
  }

  // Lines of the option file the program finds at start-up (none: no file).
  std::vector<std::string> optionLines;
  std::string wholeCase;
};
