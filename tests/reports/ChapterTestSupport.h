// Reading back the files a chapter writes into the print folder, and
// comparing them line by line with the text worked out for them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/TextFile.h"
#include "design/Session.h"

namespace ChapterTest {

// The lines of a file of the print folder (UTF-8); fails the test when the
// file is missing.
inline std::vector<std::string> Lines(const std::string& name) {
  auto lines = TextFile::ReadLines(Session::PrintFolder / name);
  EXPECT_TRUE(lines.has_value()) << name << " was not written";
  return lines ? *lines : std::vector<std::string>{};
}

// The stamp line under the fake clock (26-12-12 09:05:07) of a case that
// was never saved.
inline std::string StampLine() { return "  26  12  12  09  05  07        無題"; }

// Compares line by line and names the first lines that differ.
inline void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  const std::size_t n = std::max(actual.size(), expected.size());
  int shown = 0;
  for (std::size_t i = 0; i < n && shown < 10; ++i) {
    const std::string a = i < actual.size() ? actual[i] : "<missing>";
    const std::string e = i < expected.size() ? expected[i] : "<missing>";
    if (a != e) {
      ADD_FAILURE() << "line " << i + 1 << "\n  actual:   [" << a << "]\n  expected: [" << e << "]";
      ++shown;
    }
  }
  EXPECT_EQ(actual.size(), expected.size());
}

// The lines from the first line equal to from up to (not including) the
// first later line equal to to; to empty: up to the end.
inline std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& from,
                                        const std::string& to = "") {
  auto b = std::find(lines.begin(), lines.end(), from);
  if (b == lines.end()) {
    ADD_FAILURE() << "no line " << from;
    return {};
  }
  auto e = to.empty() ? lines.end() : std::find(b + 1, lines.end(), to);
  return std::vector<std::string>(b, e);
}

// The caption and size lines that open a figure file.
struct FigureHead {
  const char* name;
  const char* caption;
  const char* size;
};

inline void ExpectFigureHeads(const std::vector<FigureHead>& figures) {
  for (const FigureHead& fig : figures) {
    const std::vector<std::string> lines = Lines(fig.name);
    ASSERT_GE(lines.size(), 2u) << fig.name;
    EXPECT_EQ(lines[0], fig.caption) << fig.name;
    EXPECT_EQ(lines[1], fig.size) << fig.name;
  }
}

// The figure files of the allowable-stress front-wall and base-slab
// chapters of a case with both load cases and dynamic water, whatever the
// shape of the block.
inline std::vector<FigureHead> FrontWallFigures() {
  return {{"VT_202A.PZK", "前壁の設計 設計荷重 常時", "45 18"},
          {"VT_202B.PZK", "前壁の設計 設計荷重 地震時", "45 18"},
          {"VT_206E.PZK", "動水圧算定式", "45 02"},
          {"VT_215.PZK", "前壁の設計 曲げモーメント及びせん断図", "40 18"},
          {"VT_230.pzk", "前壁の設計 応力度計算（凡例）", "40 15"}};
}
inline std::vector<FigureHead> BaseSlabFigures() {
  return {{"VT_302a.PZK", "底版の設計 設計荷重 常時", "40 20"},
          {"VT_302b.PZK", "底版の設計 設計荷重 地震時", "40 20"},
          {"VT_315.PZK", "底版の設計 曲げモーメント及びせん断図", "40 18"},
          {"VT_330.PZK", "底版の設計 応力度計算（凡例）", "40 15"}};
}

// The record letters ("L ", "P ") of the last records of a figure file:
// the symbols a chapter draws after the figure procedures.
inline void ExpectLastRecords(const std::string& name, const std::vector<std::string>& kinds) {
  const std::vector<std::string> lines = Lines(name);
  ASSERT_GE(lines.size(), kinds.size() + 2) << name;
  std::vector<std::string> actual;
  for (std::size_t i = lines.size() - kinds.size(); i < lines.size(); ++i) actual.push_back(lines[i].substr(0, 2));
  EXPECT_EQ(actual, kinds) << name;
}

inline bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Every file of the print folder, by name, byte for byte.
inline std::map<std::string, std::string> PrintFiles() {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(Session::PrintFolder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// The files of a report written after another case's equal a fresh
// program's, name for name and byte for byte.
inline void ExpectSameFiles(const std::map<std::string, std::string>& after,
                            const std::map<std::string, std::string>& fresh) {
  ASSERT_EQ(after.size(), fresh.size());
  for (const auto& [name, bytes] : fresh) {
    ASSERT_EQ(after.count(name), 1u) << name;
    EXPECT_TRUE(after.at(name) == bytes) << name;
  }
}

// Every file of the print folder holds code-page-932 text with no number
// that is not finite ("nan", "inf") and no character that the code page
// could not hold ("?").
inline void ExpectFiniteText(const std::string& label) {
  for (const auto& [name, bytes] : PrintFiles()) {
    std::string lower = TextFile::FromCp932(bytes);
    const bool unmapped = lower.find('?') != std::string::npos;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    ASSERT_EQ(lower.find("nan"), std::string::npos) << label << " " << name;
    ASSERT_EQ(lower.find("inf"), std::string::npos) << label << " " << name;
    ASSERT_FALSE(unmapped) << label << " " << name;
  }
}

}  // namespace ChapterTest
