// A block installed above R.W.L (a yard retaining wall): the tide below it
// is typed as it stands and loads nothing; the base slab's load figures
// measure lengths, never negative ones, and no figure draws water under
// the block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/Numerics.h"
#include "datafile/DataFile.h"
#include "design/InputCheck.h"
#include "design/Session.h"
#include "program/TextExportInputs.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/TestLastRun.h"
#include "support/CaseCheck.h"
#include "support/WindowRun.h"

namespace {

class BlockAboveWaterFigure : public ReportFixture {
 protected:
  // The report fixture's block raised by 5.5 m: base +2.0, slab top +2.5,
  // fill and crown +7.0; R.W.L stays low at +0.5. The residual water
  // profile starts at R.W.L, the pull-back pressure stands below the block.
  void RaisedBlock(std::int16_t shape, std::int16_t pattern, std::int16_t method) {
    Block().FileNew();
    MakeValidCase({shape, 0, pattern, method});
    DesignCase& b = Block();
    for (std::int32_t item : {0, 1, 3}) b.Set形状標高(static_cast<形状標高項目>(item), b.形状標高(static_cast<形状標高項目>(item)) + 5.5);
    for (std::int16_t profile : {0, 1})
      for (std::int16_t i = 0; i < b.荷重土圧数(profile); ++i)
        b.Set荷重土圧(i, profile + 1, b.荷重土圧(i, profile + 1) + 5.5);
    b.Set潮位(潮位項目::RWL, 0.5);
    for (std::int32_t key : {1, 2}) {
      b.Set荷重残留水圧(0, key, 0.5);
      b.Set荷重残留水圧(1, key, -3.0);
    }
    platform->ui.messages.clear();
    ASSERT_EQ(DataCheck(b), 0);
    ASSERT_TRUE(platform->ui.Texts().empty()) << platform->ui.Texts().front();
  }

  // A yard wall whose base stands 1.75 m above R.W.L: H.W.L +1.5, R.W.L
  // +0.5, L.W.L -0.3; the block `height` high set at +2.25 with the fill
  // at its crown, the earth pressure from the crown down to the base. The
  // residual water is typed as the tides stand, from R.W.L down to L.W.L:
  // γw (R.W.L - L.W.L) = 10.1 x 0.8 = 8.08 kN/m2 at L.W.L, which lies below
  // the block's reach (base - H = +0.25 for a block 2.0 m high). The
  // fixture's hanging bars and check positions (0.5 and 1.0 m above the
  // slab) fit the block.
  void YardWall(std::int16_t shape, std::int16_t pattern, std::int16_t method, double height = 2.0) {
    Block().FileNew();
    MakeValidCase({shape, 0, pattern, method});
    DesignCase& b = Block();
    const double base = 2.25, crown = base + height;
    b.Set寸法(寸法項目::全高さ, height);
    b.Set寸法(寸法項目::底版厚, 0.4);
    b.Set寸法(寸法項目::奥行長, 2.5);
    b.Set寸法(寸法項目::前壁厚, 0.3);
    b.Set寸法(寸法項目::扶壁厚, 0.3);
    b.Set形状標高(形状標高項目::天端高, crown);
    b.Set形状標高(形状標高項目::盛土高, crown);
    b.Set形状標高(形状標高項目::ブロック据付高, base);
    b.Set潮位(潮位項目::HWL, 1.5);
    b.Set潮位(潮位項目::LWL, -0.3);
    b.Set潮位(潮位項目::RWL, 0.5);
    b.Set荷重土圧数(0, 2);
    b.Set荷重土圧数(1, 2);
    const double level[2] = {crown, base}, normal[2] = {3.0, 15.0}, second[2] = {5.0, 22.0};
    for (std::int16_t i = 0; i < 2; ++i) {
      b.Set荷重土圧(i, 1, level[i]);
      b.Set荷重土圧(i, 16, normal[i]);
      b.Set荷重土圧(i, 2, level[i]);
      b.Set荷重土圧(i, 64, second[i]);
    }
    for (std::int32_t levelKey : {1, 2}) {
      b.Set荷重残留水圧(0, levelKey, 0.5);
      b.Set荷重残留水圧(1, levelKey, -0.3);
    }
    for (std::int32_t key : {128, 256}) {
      b.Set荷重残留水圧(0, key, 0.0);
      b.Set荷重残留水圧(1, key, 8.08);
    }
    // The ground reaction of a light block: 70 kN/m2 at the toe, 50 at
    // the heel, in every case.
    for (std::int32_t key : {16, 32, 64}) {
      b.Set荷重地盤反力(地盤反力項目::前端強度, key, 70.0);
      b.Set荷重地盤反力(地盤反力項目::後端強度, key, 50.0);
    }
    b.Set検討前壁(0, 0.5);
    b.Set検討前壁(1, 1.0);
  }

  // Every report file of the print folder by name, but the input check
  // list's (chapter 9 and its page files), which lists the profiles as
  // typed.
  std::map<std::string, std::string> ReportWithoutInputList() const {
    std::map<std::string, std::string> files;
    for (const std::string& name : AllFiles())
      if (name != "PRINT09.PDT" && name.rfind("VT_90", 0) != 0) files[name] = Bytes(name);
    return files;
  }

  // The lowest point (the largest y: y runs down) of a figure file's
  // records, and the y of its lowest text that reads `level`.
  struct Depths {
    int lowest = 0;
    int levelText = -1;
  };
  Depths RecordDepths(const std::string& figure, const std::string& level) const {
    const std::vector<std::string> lines = Lines(figure);
    Depths d;
    for (std::size_t i = 2; i < lines.size(); ++i) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
      const char kind = lines[i].empty() ? ' ' : lines[i][0];
      if ((kind == 'L' || kind == 'Y') && std::sscanf(lines[i].c_str() + 1, "%d %d %d %d", &x1, &y1, &x2, &y2) == 4) {
        d.lowest = std::max({d.lowest, y1, y2});
      } else if (kind == 'C' && std::sscanf(lines[i].c_str() + 1, "%d %d %d", &x1, &y1, &r) == 3) {
        d.lowest = std::max(d.lowest, y1 + r);
      } else if (kind == 'K' && std::sscanf(lines[i].c_str() + 1, "%d %d", &x1, &y1) == 2 && i + 1 < lines.size()) {
        d.lowest = std::max(d.lowest, y1);
        std::string text = lines[i + 1];
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(" \r") + 1);
        if (text == level) d.levelText = std::max(d.levelText, y1);
        ++i;
      }
    }
    return d;
  }

  // The texts of a figure file's vertical dimensions (text records turned
  // by 90 degrees), in file order, up to the first load label.
  std::vector<std::string> VerticalDimensions(const std::string& figure) const {
    const std::vector<std::string> lines = Lines(figure);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      const std::string& r = lines[i];
      if (r.rfind("K ", 0) != 0 || r.find(" 090 ") == std::string::npos) continue;
      const std::string& text = lines[i + 1];
      if (text.find_first_not_of("-0123456789.") != std::string::npos) break;
      texts.push_back(text);
    }
    return texts;
  }
};

// By hand: fill - base 7.0 - 2.0 = 5.000 and the slab 0.500; R.W.L +0.5
// lies 1.5 m below the raised block's base, and nothing is measured to it
// (it was measured as slab top to R.W.L 2.000, fill and crown to R.W.L
// 6.500, under the block). The block as the fixture has it (base -3.5,
// R.W.L +0.4 above the slab top -3.0) draws slab top to R.W.L 3.400 and
// fill and crown to R.W.L 1.100. The inclined front wall (shape 2) draws
// the crown's height over the base, the slab, slab top to R.W.L and crown
// to R.W.L.
TEST_F(BlockAboveWaterFigure, DimensionsAreLengths) {
  const struct {
    std::int16_t method;
    const char* normal;
    const char* second;
  } figures[] = {{0, "VT_302a.PZK", "VT_302b.PZK"}, {1, "LG_302A.PZK", "LG_302B.PZK"}};
  const struct {
    std::int16_t shape;
    std::vector<std::string> raised, low;
  } shapes[] = {
      {0, {"5.000", "0.500"}, {"5.000", "0.500", "3.400", "1.100", "1.100"}},
      {3, {"5.000", "0.500"}, {"5.000", "0.500", "3.400", "1.100", "1.100"}},
      {2, {"5.000", "0.500"}, {"5.000", "0.500", "3.400", "1.100"}},
  };
  for (const auto& s : shapes)
    for (std::int16_t pattern : {1, 2})
      for (const auto& f : figures) {
        SCOPED_TRACE(testing::Message() << "shape " << s.shape << " pattern " << pattern << " method " << f.method);
        RaisedBlock(s.shape, pattern, f.method);
        auto failure = ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars());
        ASSERT_FALSE(failure.has_value()) << failure->Message();
        EXPECT_EQ(VerticalDimensions(f.normal), s.raised);
        EXPECT_EQ(VerticalDimensions(f.second), s.raised);

        Block().FileNew();
        MakeValidCase({s.shape, 0, pattern, f.method});
        failure = ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars());
        ASSERT_FALSE(failure.has_value()) << failure->Message();
        EXPECT_EQ(VerticalDimensions(f.normal), s.low);
        EXPECT_EQ(VerticalDimensions(f.second), s.low);
      }
}

// A yard wall whose base stands 1.75 m above R.W.L, its residual water
// typed down to L.W.L as the tides stand (more than the block's height
// below its base): the check accepts it, the report is calculated, and the
// file saved re-opens without a word. Water below the base loads nothing:
// the report is the report of the same block without residual water but
// for the input check list, which lists the profile as typed. The load
// figures of the wall and the counterfort draw nothing below the block's
// base (its level's text, +2.250, stands on the lowest line): the water's
// triangle, its level and its dimensions under the block are gone. A wall
// lower than its height above R.W.L (1.5 m) takes its tide too.
TEST_F(BlockAboveWaterFigure, TheTideBelowTheBlockIsTypedAsItStandsAndLoadsNothing) {
  const struct {
    std::int16_t shape;
    double height;
  } walls[] = {{3, 2.0}, {0, 2.0}, {2, 2.0}, {3, 1.5}};
  for (const auto& w : walls)
    for (std::int16_t pattern : {0, 1})
      for (std::int16_t method : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "shape " << w.shape << " H " << w.height << " pattern " << pattern
                                        << " method " << method);
        YardWall(w.shape, pattern, method, w.height);
        platform->ui.messages.clear();
        ASSERT_EQ(DataCheck(Block()), 0) << RefusalOf(Block()).message;
        ASSERT_TRUE(CheckPasses(Block()));
        ASSERT_TRUE(platform->ui.Texts().empty()) << platform->ui.Texts().front();
        std::string path = (tempDir / "yard.VT2").string();
        ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), Block(), changes, path,
                                 TextExportValuesOf(Block(), TestLastRun().results.get(), TestHangingBars())));
        platform->ui.messages.clear();
        ASSERT_TRUE(LoadDataFile(WindowFileDialogue(), Block(), changes, path));
        EXPECT_TRUE(platform->ui.Texts().empty()) << platform->ui.Texts().front();
        EXPECT_EQ(Block().荷重残留水圧(1, 1), -0.3);
        EXPECT_EQ(Block().荷重残留水圧(1, 128), 8.08);
        ASSERT_TRUE(CheckPasses(Block()));

        auto failure = ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(),
                                              TestReportState(), TestHangingBars());
        ASSERT_FALSE(failure.has_value()) << failure->Message();
        const std::map<std::string, std::string> withTide = ReportWithoutInputList();
        const char* const wall = "VT_202A.PZK";
        const char* const counterfort = method == 0 ? "VT_502a.PZK" : "LG_502A.PZK";
        for (const char* figure : {wall, counterfort}) {
          SCOPED_TRACE(figure);
          const Depths d = RecordDepths(figure, "+2.250");
          ASSERT_GE(d.levelText, 0);
          EXPECT_EQ(d.lowest, d.levelText);
        }

        // The same block without residual water.
        for (std::int32_t key : {128, 256}) Block().Set荷重残留水圧(1, key, 0.0);
        failure = ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(),
                                         TestReportState(), TestHangingBars());
        ASSERT_FALSE(failure.has_value()) << failure->Message();
        const std::map<std::string, std::string> withoutWater = ReportWithoutInputList();
        EXPECT_EQ(withTide.size(), withoutWater.size());
        for (const auto& [name, bytes] : withoutWater) {
          const auto it = withTide.find(name);
          ASSERT_NE(it, withTide.end()) << name;
          EXPECT_TRUE(it->second == bytes) << name << " differs with the tide below the block";
        }
      }
}

// What tells the tide below a block from a slip: the residual water and
// R.W.L reach down to L.W.L at most, below the block's reach. A level typed
// ten times over lies below L.W.L and is refused, with L.W.L as its
// limit; below a block that stands in the water (the report fixture's)
// the block's reach stays the limit.
TEST_F(BlockAboveWaterFigure, ASlipBelowTheTidesIsStillRefused) {
  const struct {
    const char* what;
    void (*edit)(DesignCase&);
    const char* message;
    CheckInput input;
  } rows[] = {
      {"the residual water's ② typed -3.0 for -0.3", [](DesignCase& b) { b.Set荷重残留水圧(1, 1, -3.0); },
       "残留水圧（常時）の標高（②） -3.000 m がブロックの下に離れすぎています！（L.W.L = -0.300 m 以上）",
       {"荷重残留水圧", 1, 1}},
      {"the seismic residual water's ② typed -3.0 for -0.3", [](DesignCase& b) { b.Set荷重残留水圧(1, 2, -3.0); },
       "残留水圧（地震時）の標高（②） -3.000 m がブロックの下に離れすぎています！（L.W.L = -0.300 m 以上）",
       {"荷重残留水圧", 1, 2}},
      {"an earth-pressure point below the block's reach", [](DesignCase& b) { b.Set荷重土圧(1, 1, -0.3); },
       "土圧荷重（常時）の標高（②） -0.300 m がブロックの下に離れすぎています！（ﾌﾞﾛｯｸ据付高－全高さH = 0.250 m 以上）",
       {"荷重土圧", 1, 1}},
  };
  for (const auto& r : rows)
    for (std::int16_t method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << r.what << ", method " << method);
      YardWall(3, 1, method);
      r.edit(Block());
      EXPECT_FALSE(CheckPasses(Block()));
      const CheckRefusal refusal = RefusalOf(Block());
      EXPECT_EQ(refusal.message, r.message);
      EXPECT_EQ(refusal.input.member, r.input.member);
      EXPECT_EQ(refusal.input.index1, r.input.index1);
      EXPECT_EQ(refusal.input.index2, r.input.index2);
    }
  // R.W.L typed ten times over stands above the crown and H.W.L; with its
  // sign dropped it stands below L.W.L.
  for (const double rwl : {5.0, -0.5}) {
    SCOPED_TRACE(rwl);
    YardWall(3, 1, 1);
    Block().Set潮位(潮位項目::RWL, rwl);
    EXPECT_FALSE(CheckPasses(Block()));
  }
}

}  // namespace
