// The table of ranges in docs/input-check.md is the input check's own: it
// is written from the check's range table and factor cells, over cases
// that read every input the check ranges, and compared with the page.
// With VANTOR_UPDATE_DOCS=1 the test writes the table into the page
// instead of comparing (after a rule of the check has changed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "design/InputCheckRules.h"
#include "design/Session.h"
#include "limitstate/Counterfort.h"
#include "support/ProgramFixture.h"
#include "support/ValidCase.h"

// The check's tables, read by this test alone.
struct CheckTableAccess {
  struct Row {
    std::string name, unit;
    double low, high;
  };
  static std::vector<Row> Ranges(DesignCase& b) {
    std::vector<Row> rows;
    for (const InputCheck::BoundedInput& r : InputCheck::RangedInputs(b, InputCheck::BarPlaces(b)))
      rows.push_back({r.name, r.unit, r.low, r.high});
    return rows;
  }
  // Each factor cell with a value far out of range: the refusal names the
  // table and cell and says the range.
  static std::vector<std::string> FactorRefusals(const DesignCase& b) {
    std::vector<std::string> texts;
    for (InputCheck::FactorCellRef cell : InputCheck::FactorCells(b)) {
      cell.value = 1000;
      texts.push_back(InputCheck::FactorFault(cell).message);
    }
    return texts;
  }
};

namespace {

const char* const kPage = VANTOR_SOURCE_DIR "/docs/input-check.md";
const std::string kBegin = "<!-- range table: begin -->";
const std::string kEnd = "<!-- range table: end -->";

std::string Bound(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// A name split into its fixed text and its numbering: the circled numbers
// of points and sections (with a prime, as ②’) and the numbers before
// 箇所目 and 段目, the section letters after 断面. "前壁 断面③の鉄筋ピッチ" is
// "前壁 断面#の鉄筋ピッチ" with "③".
struct Split {
  std::string key;
  std::vector<std::string> numbers;
};
Split SplitName(const std::string& name) {
  Split s;
  const std::string prime = "\u2019";
  std::size_t i = 0;
  while (i < name.size()) {
    const auto c = static_cast<unsigned char>(name[i]);
    // ① to ⑳: E2 91 A0 to E2 91 B3.
    if (c == 0xE2 && i + 2 < name.size() && static_cast<unsigned char>(name[i + 1]) == 0x91 &&
        static_cast<unsigned char>(name[i + 2]) >= 0xA0 && static_cast<unsigned char>(name[i + 2]) <= 0xB3) {
      std::string n = name.substr(i, 3);
      i += 3;
      if (name.compare(i, prime.size(), prime) == 0) n += prime, i += prime.size();
      s.key += '#';
      s.numbers.push_back(n);
      continue;
    }
    // A counterfort's section letter after 断面 (Ａ to Ｃ: EF BC A1 to A3)
    // and a full-width layer number before 段目 (１ to ９: EF BC 91 to 99).
    if (c == 0xEF && i + 2 < name.size() && static_cast<unsigned char>(name[i + 1]) == 0xBC) {
      const auto d = static_cast<unsigned char>(name[i + 2]);
      const bool letter = d >= 0xA1 && d <= 0xA3 && s.key.size() >= 6 && s.key.compare(s.key.size() - 6, 6, "断面") == 0;
      const bool layer = d >= 0x91 && d <= 0x99 && name.compare(i + 3, 6, "段目") == 0;
      if (letter || layer) {
        s.key += '#';
        s.numbers.push_back(name.substr(i, 3));
        i += 3;
        continue;
      }
    }
    if (c >= '0' && c <= '9') {
      std::size_t j = i;
      while (j < name.size() && name[j] >= '0' && name[j] <= '9') ++j;
      if (name.compare(j, 9, "箇所目") == 0 || name.compare(j, 6, "段目") == 0) {
        s.key += '#';
        s.numbers.push_back(name.substr(i, j - i));
        i = j;
        continue;
      }
    }
    s.key += name[i++];
  }
  return s;
}

// The rows of the table: each input once, the inputs numbered by point,
// section or layer in one row with the first and last number, and the
// method that reads it.
std::string RangeTable() {
  struct Group {
    std::string key, unit, range;
    std::vector<std::vector<std::string>> numbers;  // by place in the key: first and last seen
    bool method[2] = {false, false};
  };
  std::vector<Group> groups;
  auto add = [&](const std::string& name, const std::string& unit, const std::string& range, int method) {
    const Split s = SplitName(name);
    for (Group& g : groups)
      if (g.key == s.key && g.unit == unit && g.range == range) {
        for (std::size_t k = 0; k < s.numbers.size(); ++k) g.numbers[k][1] = s.numbers[k];
        g.method[method] = true;
        return;
      }
    Group g{s.key, unit, range, {}};
    for (const std::string& n : s.numbers) g.numbers.push_back({n, n});
    g.method[method] = true;
    groups.push_back(std::move(g));
  };

  DesignCase& b = Session::CurrentCase();
  for (std::int16_t method : {0, 1})
    for (std::int16_t pattern : {0, 1, 2}) {
      b.FileNew();
      ValidCase(b);
      b.Set設計手法(method);
      b.Set検討パターン(pattern);
      // Every option that brings inputs of its own: three backfill
      // layers, the most earth-pressure points, the dynamic water, the
      // residual water of the pull-back case, the negative uplift, the
      // chloride check, the hanging bars, Cφ and the effective width.
      b.Set土圧B層(true);
      b.Set土圧C層(true);
      for (std::int16_t profile : {0, 1}) b.Set荷重土圧数(profile, DesignCase::kMostEarthPressurePoints);
      b.SetDsSw(1);
      b.Set残留水圧考慮(true);
      b.Set揚圧力考慮(true);
      b.Set限界状態揚圧力考慮(true);
      b.Set示方Sw(1);
      b.Set吊筋(吊筋項目::吊点立上り高, 1.5);
      b.Setかぶり(かぶり項目::扶壁中心間隔, 10);
      b.Setかぶり(かぶり項目::扶壁有効幅, 100);
      // Every bar place checked: two counterforts (the sea side and the
      // lower face), every front-wall and counterfort position, the slab's
      // three sections, the counterfort's three layers.
      b.SetNCounterfort(1);
      for (std::int16_t i = 0; i <= 3; ++i) b.Set検討前壁(i, 0.5 + i * 0.5);
      for (std::int16_t i = 0; i <= 1; ++i) b.Set検討扶壁(i, 1.0 + i);
      b.Set検討底盤(1);
      for (std::int16_t i = 0; i <= 2; ++i)
        for (std::int16_t j = 1; j <= 2; ++j) {
          b.Set扶壁鉄筋種別(i, j, 5);
          Session::CurrentCase().CounterfortBarKind[j][i] = 5;
        }
      for (const CheckTableAccess::Row& r : CheckTableAccess::Ranges(b))
        add(r.name, r.unit, Bound(r.low) + "～" + Bound(r.high), method);
      // The factors of the limit-state page, named by table: "… は範囲外です（0.3～2）。"
      if (method == 1)
        for (const std::string& text : CheckTableAccess::FactorRefusals(b)) {
          const std::size_t open = text.rfind("（"), close = text.rfind("）");
          const std::size_t cell = text.rfind("（", text.find(' '));
          add(text.substr(0, cell), "", text.substr(open + 3, close - open - 3), 1);
        }
    }

  std::string table = "| 入力 | 単位 | 範囲 | 設計法 |\n|---|---|---|---|\n";
  for (const Group& g : groups) {
    std::string name;
    std::size_t k = 0;
    for (char c : g.key) {
      if (c != '#') {
        name += c;
        continue;
      }
      const std::vector<std::string>& n = g.numbers[k++];
      name += n[0] == n[1] ? n[0] : n[0] + "～" + n[1];
    }
    const char* method = g.method[0] && g.method[1] ? "両方" : g.method[0] ? "許容応力度法" : "限界状態設計法";
    table += "| " + name + " | " + (g.unit.empty() ? "－" : g.unit) + " | " + g.range + " | " + method + " |\n";
  }
  return table;
}

class InputCheckTable : public ProgramFixture {};

TEST_F(InputCheckTable, ThePageShowsTheCheckRanges) {
  std::ifstream in(kPage, std::ios::binary);
  ASSERT_TRUE(in) << kPage;
  std::stringstream all;
  all << in.rdbuf();
  const std::string page = all.str();
  const std::size_t begin = page.find(kBegin), end = page.find(kEnd);
  ASSERT_NE(begin, std::string::npos) << kPage;
  ASSERT_NE(end, std::string::npos) << kPage;
  const std::size_t from = begin + kBegin.size() + 1;
  const std::string shown = page.substr(from, end - from);
  const std::string table = RangeTable();
  const char* update = std::getenv("VANTOR_UPDATE_DOCS");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream out(kPage, std::ios::binary | std::ios::trunc);
    out << page.substr(0, from) << table << page.substr(end);
    ASSERT_TRUE(out.good()) << kPage;
    return;
  }
  EXPECT_EQ(shown, table) << "The table of " << kPage
                          << " differs from the check's: run this test with VANTOR_UPDATE_DOCS=1 to write it.";
}

}  // namespace
