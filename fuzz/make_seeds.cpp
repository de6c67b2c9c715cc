// Writes a seed corpus for datafile_fuzz into the folder given on the
// command line: a new case, a case with values in every group under the
// wave pull-back pattern, a short file of version 299 (gravitational units),
// the new case as every earlier version wrote it, the new case with a
// tail an editor leaves, with lines ended by CR alone and in UTF-8 with a
// byte-order mark, a sibling data file and an option file. Each seed starts with the byte that makes
// the fuzz target read it as that kind of file.
//   make_seeds <folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/TextFile.h"
#include "datafile/DataFileLayout.h"
#include "datafile/DataFileTestSupport.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Counterfort.h"
#include "program/ProgramState.h"

namespace {

enum Kind : char { kDataFile = 0, kSibling = 1, kOptionFile = 2 };

void WriteSeed(const std::filesystem::path& path, Kind kind, const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << static_cast<char>(kind) << TextFile::ToCp932(text);
}

// A seed of the bytes given, as they stand.
void WriteRawSeed(const std::filesystem::path& path, Kind kind, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << static_cast<char>(kind) << bytes;
}

// The lines of the data file of the open case.
std::vector<std::string> CaseLines() { return TextFile::SplitLines(DataFileLayout::FileText(Session::CurrentCase())); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);

  ProgramState::ResetProgram();
  const auto fresh = CaseLines();
  WriteSeed(folder / "data-new-case", kDataFile, fresh);

  ProgramState::ResetProgram();
  DesignCase& c = Session::CurrentCase();
  c.Set業務名称("岸壁 \"A\", 第1案");
  c.Set検討パターン(2);
  c.Set設計手法(1);
  c.Set形状種類(0);
  c.SetNCounterfort(1);
  for (int k : {0, 1, 2, 4, 5, 7, 8, 9, 12, 13, 14, 15, 16, 17}) c.Set寸法(static_cast<寸法項目>(k), 0.5 + k * 0.25);
  c.Set荷重土圧数(0, 6);
  c.Set荷重土圧数(1, 6);
  for (std::int16_t i = 0; i < 6; ++i) {
    c.Set荷重土圧(i, 1, 3 - i);
    c.Set荷重土圧(i, 16, 5 + i);
    c.Set荷重土圧(i, 2, 3 - i);
    c.Set荷重土圧(i, 64, 7 + i);
  }
  c.Set吊筋数(2);
  c.Set吊筋(吊筋項目::扶壁側設置高, 2.5);
  c.Set前壁鉄筋種別(0, 0, 5);
  c.Set前壁鉄筋ピッチ(0, 125);
  c.Set扶壁鉄筋種別(1, 2, 4);
  c.SetGfPu(限界状態項目::使用, 荷重ケース項目::地震時引き波時, 1.1);
  c.Set土圧B層(true);
  Session::CurrentCase().FrontWallBarKind1[0][1] = 6;
  Session::CurrentCase().FrontWallBarPitch[0][1] = 150.5;
  Session::CurrentCase().CounterfortBarKind[2][1] = 7;
  WriteSeed(folder / "data-pull-back", kDataFile, CaseLines());

  // Version 299: lines 1 to 58 of a new case, the second cover of line 12
  // not yet in the file.
  auto lines = fresh;
  lines.resize(58);
  lines[1] = "2990,1,#FALSE#,#FALSE#";
  lines[11] = "8";
  lines[12] = "2.3,2.5,1.03";
  WriteSeed(folder / "data-version-299", kDataFile, lines);

  // The new case as every earlier version wrote it, so that every gate of
  // the reader starts open or closed.
  for (int version : {100, 200, 201, 202, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310})
    WriteSeed(folder / ("data-version-" + std::to_string(version)), kDataFile, datafile_test::OlderFile(fresh, version, version == 100 ? 1 : version * 10));

  // The new case with a tail (an end-of-file mark, a blank line, bytes of
  // zero), with lines ended by CR alone, and in UTF-8 with its mark.
  std::string cp932;
  std::string crOnly;
  std::string utf8 = "\xEF\xBB\xBF";
  for (const auto& l : fresh) {
    cp932 += TextFile::ToCp932(l) + "\r\n";
    crOnly += TextFile::ToCp932(l) + "\r";
    utf8 += l + "\r\n";
  }
  WriteRawSeed(folder / "data-tail", kDataFile, cp932 + "\x1A\r\n \r\n" + std::string(4, '\0'));
  WriteRawSeed(folder / "data-cr-lines", kDataFile, crOnly);
  WriteRawSeed(folder / "data-utf8", kDataFile, utf8);

  WriteSeed(folder / "option-file", kOptionFile, {"1", "1", "0", "22", "1"});

  WriteSeed(folder / "sibling", kSibling,
            {"\"岸壁 A\"", "2", "3.5,-5,3", "1.8,0,0.6", "10,5,0", "10.1,18,10", "1", "4,8.5,5",
             "0.5,0.8,0.4", "0.6,0.3,0.25", "1,0.6,0.2", "0.9,2", "3", "3.5,0,0", "0,12,14", "-2,20,22",
             "0", "4", "0.6,0", "-5,10", "-5.5,10.00005", "-6,12", "0", "50,60,70", "80,90,100",
             "1.5,2,2.5", "2", "3.5,0", "-5,15", "1", "12.5,1", "1", "7", "\"memo\"", "2.5", "2,3"});

  ProgramState::ResetProgram();
  return 0;
}
