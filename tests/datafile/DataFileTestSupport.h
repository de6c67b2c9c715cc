// Helpers of the data-file tests: the lines of a fresh case as the file
// format gives them, and reading and writing small fixture files.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/TextFile.h"

namespace datafile_test {

// The 166 lines of the data file of a new case in a freshly started
// program, written out from the format's line table and the defaults of a
// new case.
inline std::vector<std::string> FreshCaseLines() {
  std::vector<std::string> l = {
      "\"無題業務名称\"",                // 1 業務名称
      "3110,1,#FALSE#,#FALSE#",          // 2 version code, pattern, residual water, uplift
      "1E-10,1E-10,1E-10",               // 3 levels 0, 3, 1
      "1E-10,1E-10,1E-10,1E-10",         // 4 tides
      "24,9,0.9,1.6",                    // 5 allowable stresses 0-3
      "196,140,80",                      // 6 allowable stresses 4-6
      "\"SD345\",\"SS400\"",             // 7 steel grades
      "10,5,0",                          // 8 surcharge 16, 32, 64
      "7,5",                             // 9 covers 0, 1
      "5,7",                             // 10 covers 2, 3
      "8,8",                             // 11 covers 4, 5
      "8,12",                            // 12 covers 6, 7
      "22.6,24,10.1",                    // 13 unit weights 0-2
      "18,10",                           // 14 unit weights 3, 4
      "3",                               // 15 shape type
      "1E-10,1E-10,1E-10",               // 16 寸法 0, 1, 4
      "1E-10,1E-10,1E-10",               // 17 寸法 5, 2, 13
      "1E-10,1E-10,1E-10",               // 18 寸法 12, 14, 15
      "0,0,0",                           // 19 寸法 7, 8, 9
      "1E-10,1E-10",                     // 20 寸法 10, 11
      "4,4",                             // 21 point counts
  };
  // 22-30 earth pressure: the second case of the four points counted not
  // entered.
  for (int i = 0; i < 9; ++i) l.push_back(i < 4 ? "0,0,0,0,1E-10" : "0,0,0,0,0");
  for (int i = 0; i < 2; ++i) l.push_back("1E-10,1E-10,1E-10,1E-10");  // 31-32 residual water
  for (int i = 0; i < 3; ++i) l.push_back("0,0");  // 33-35 pull-back
  for (int i = 0; i < 3; ++i) l.push_back("1E-10,1E-10,1E-10");  // 36-38 ground reaction
  const std::vector<std::string> rest = {
      "0,0",                              // 39 uplift
      "1E-10,1E-10,1E-10,1E-10",          // 40 front-wall check positions
      "1",                                // 41 検討底盤
      "1E-10",                            // 42 検討扶壁(0)
      "0,0",                              // 43 吊筋数, 吊筋状態
      "1E-10,1E-10,1E-10,1E-10",          // 44 吊筋 2, 3, 1, 0
      "0,0,0", "0,0,0", "0,0,0", "0,0,0", // 45-48 front wall
      "0,0,0", "0,0,0", "0,0,0",          // 49-51 base slab
      "0,0,0",                            // 52 footing
      "0,0,0,0", "0,0,0,0",               // 53-54 counterfort
      "0,0,0", "0,0,0",                   // 55-56 pull-out
      "1E-10",                            // 57 けん引力
      "1E-10",                            // 58 けん引位置
      "1.2",                              // 59 吊筋k
      "2",                                // 60 吊筋t
      "0",                                // 61 吊筋Dptn
      "1.1",                              // 62 吊筋Gb
      "1.1",                              // 63 吊筋Alf
      "0",                                // 64 設計手法
      "24", "25", "345", "200", "235", "24",  // 65-70 Fck, Ec, Fyk1, Es, Fyk2, Fck
      "\"SD345\"", "\"SS400\"",           // 71-72 STnm
      "1.3,1,1.3",                        // 73 GmC case 0
      "1,1,1.05",                         // 74 GmS case 0
      "1,1,1",                            // 75 GmC case 1
      "1,1,1",                            // 76 GmS case 1
      "1.1,1,1", "1,1,1",                 // 77-78 GfD
      "1.1,1,1", "1,1,1",                 // 79-80 GfS
      "0.9,1,1", "1,1,1",                 // 81-82 GfJ
      "1.1,1,1", "1,1,1",                 // 83-84 GfH
      "0.8,0.5,1", "1,1,1",               // 85-86 GfW
      "1.1,1,1", "1.1,1,1",               // 87-88 GbA
      "1.3,1,1",                          // 89 GbB
      "1.3,1,1", "1.3,1,1",               // 90-91 GbC
      "1.1,1,1", "1,1,1",                 // 92-93 GiA
      "0,0,0", "0,0,0", "0,0,0", "0,0,0", // 94-97 limit-state front wall, face 0
      "0,0,0", "0,0,0", "0,0,0",          // 98-100 base slab, face 0
      "0,0,0",                            // 101 footing
      "0,0,0,0", "0,0,0,0",               // 102-103 counterfort sections 0, 1
      "0,0,0,0",                          // 104 joints
      "0,1E-10,1E-10",                    // 105 NCounterfort, 寸法 17, 16
      "1E-10",                            // 106 検討扶壁(1)
      "1",                                // 107 CounterfortBe
      "0,0,0", "0,0,0", "0,0,0", "0,0,0", // 108-111 front wall, sea side
      "0,0,0", "0,0,0", "0,0,0",          // 112-114 base slab, lower side
      "0,0,0,0",                          // 115 counterfort section 2
      "0,0,0", "0,0,0", "0,0,0", "0,0,0", // 116-119 limit-state front wall, face 1
      "0,0,0", "0,0,0", "0,0,0",          // 120-122 base slab, face 1
      "0,0,0,0",                          // 123 counterfort section 2
      "0,0",                              // 124 SwGb, FGaiSw
      "0,0,0,0.1",                        // 125 DsSw, DsLv, DsHH, DsKh
      "1.2,1,1", "1,1,1",                 // 126-127 GfK
      "1,1,1", "1,1,1",                   // 128-129 GfDs
      "0",                                // 130 FcgSsw
      "0",                                // 131 CounterfortDsw
      "7",                                // 132 かぶり(8)
      "16,0,0",                           // 133 かぶり 9-11
      "0,0,0,0,0,0",                      // 134 counterfort layer 3 (limit state)
      "0,0,0,0,0,0",                      // 135 counterfort layer 3
      "1.1,1,1", "1,1,1",                 // 136-137 GfF
      "20,1",                             // 138 単重(5), GnBaseSlab
      "0",                                // 139 BaseSlabSt
      "0",                                // 140 示方Sw
      "1.2",                              // 141 Clim
      "1.3",                              // 142 Gcl
      "0,9,0,9,9,0",                      // 143 C0
      "30",                               // 144 T_
      "0.1",                              // 145 Dk
      "200",                              // 146 D0
      "1",                                // 147 吊筋Gc
      "0",                                // 148 丸めSw
      "0,0,0,0",                          // 149 friction and back earth pressure
      "1",                                // 150 吊筋γf
      "1",                                // 151 吊筋γi
      "0.9,1,1", "1,1,1",                 // 152-153 GfDv
      "1.1,1,1", "1,1,1",                 // 154-155 GfDf
      "0",                                // 156 K2007Sw
      "#FALSE#,#FALSE#",                  // 157 土圧B層, 土圧C層
      "1E-10,1E-10",                      // 158 levels 4, 5
      "18,10,20",                         // 159 unit weights 6-8
      "18,10,20",                         // 160 unit weights 9-11
      "0",                                // 161 吊筋降伏強度Sw
      "0",                                // 162 扶壁二枚単純ばりSw
      "0.0035,0.004",                     // 163 Wlim
      "#FALSE#,0,0",                      // 164 限界状態揚圧力考慮, 限界状態荷重揚圧力
      "1,1,1", "1,1,1",                   // 165-166 GfPu
  };
  l.insert(l.end(), rest.begin(), rest.end());
  return l;
}

// The raw bytes of a file.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A file of exactly bytes, replacing any file of the name.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The lines of a file in UTF-8.
inline std::vector<std::string> ReadLinesOf(const std::filesystem::path& path) {
  auto lines = TextFile::ReadLines(path);
  return lines ? *lines : std::vector<std::string>{};
}

// Writes lines in code page 932 with CR LF.
inline void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  TextFile::Writer out(path, TextFile::WriteMode::Plain);
  for (const auto& l : lines) out.Line(l);
  out.Close();
}

// Items of a line split at the commas (the gated lines hold numbers only).
inline std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> items;
  std::stringstream s(line);
  std::string item;
  while (std::getline(s, item, ',')) items.push_back(item);
  return items;
}

inline std::string Join(const std::vector<std::string>& items) {
  std::string r;
  for (size_t i = 0; i < items.size(); ++i) r += (i ? "," : "") + items[i];
  return r;
}

// The lines of a file of an earlier version under its version code, made
// from the lines of the current format (line numbers of the 166-line file)
// by leaving out what that version did not write. The reader's tests and
// the fuzz target's seeds share it.
inline std::vector<std::string> OlderFile(std::vector<std::string> l, int version, int code) {
  auto dropItem = [&l](int line, size_t item) {
    auto items = Split(l[line - 1]);
    items.erase(items.begin() + item);
    l[line - 1] = Join(items);
  };
  auto items = Split(l[1]);
  items[0] = std::to_string(code);
  l[1] = Join(items);
  if (version < 201) dropItem(8, 2);
  if (version < 301) dropItem(12, 1);
  if (version < 200) dropItem(21, 1);
  if (version < 200)
    for (int line = 36; line <= 38; ++line) dropItem(line, 2);
  if (version < 309) dropItem(149, 2);
  // Whole lines, from the back so that the numbers stay valid.
  auto dropLines = [&l](int first, int last) { l.erase(l.begin() + first - 1, l.begin() + last); };
  if (version < 310) dropLines(164, 166);
  if (version < 308) dropLines(163, 163);
  if (version < 307) dropLines(162, 162);
  if (version < 306) dropLines(161, 161);
  if (version < 305) dropLines(157, 160);
  if (version < 304) dropLines(156, 156);
  if (version < 303) dropLines(148, 155);
  if (version < 311) dropLines(75, 76);
  return l;
}

}  // namespace datafile_test
