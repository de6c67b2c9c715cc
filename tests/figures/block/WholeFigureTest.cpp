// Whole figures of the block as the chapters draw them, for one fixture
// case of each shape type, compared record by record with the records
// worked out from the dimensions, the frames and the common scale
// (worked/worked_records.py computes them independently of the program).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/Numerics.h"
#include "design/Session.h"
#include "figures/block/BlockFigureFixture.h"
#include "figures/block/BlockViews.h"

namespace {

// Taken from the path the compiler was given for this source, so the worked lists are read from
// the source tree, which has to be there when the test runs.
const std::filesystem::path kWorked = std::filesystem::path(__FILE__).parent_path() / "worked";

// The leading :: picks the helper at global scope. Unqualified, the name would find this function
// itself, and where a path converts to a string it would call itself without end.
std::vector<std::string> WorkedLines(const std::string& name) { return ::WorkedLines(kWorked / name); }

// "shape0 CH2.PZK width 1244.44" and "shape0 xG 1.932".
std::map<std::string, double> Summary() {
  std::map<std::string, double> values;
  for (const std::string& line : WorkedLines("summary.txt")) {
    std::istringstream in(line);
    std::string caseName, what, third;
    double value = 0;
    in >> caseName >> what;
    // An xG row has its number straight after the word; the other rows have one more word
    // ("width") in between, which is read and dropped. The file name stays in the key: "shape0
    // CH2.PZK" gives 1244.44.
    if (what == "xG") {
      in >> value;
      values[caseName + " xG"] = value;
    } else {
      in >> third >> value;
      values[caseName + " " + what] = value;
    }
  }
  return values;
}

struct WholeCase {
  const char* name;
  BlockDims dims;
  // Filled by position in the case list below. layers counts the soil layers from 1 to 3; the
  // others are codes handed to the block as they are.
  std::int16_t layers, bars, hole, baseSlabSt, positions;
};

// Takes WithParamInterface rather than TestWithParam because the block fixture already brings in
// the test base class.
class WholeFigureTest : public BlockFigureFixture, public ::testing::WithParamInterface<WholeCase> {
 protected:
  void SetCase(const WholeCase& c) {
    SetBlock(c.dims);
    SetLevels();
    DesignCase& b = Block();
    // One layer sets neither flag, two set B alone, three set B and C.
    b.Set土圧B層(c.layers >= 2);
    b.Set土圧C層(c.layers == 3);
    b.Set検討前壁(0, 0.5);
    b.Set検討前壁(1, 1.5);
    SetBars(0.5, 2.0, 1.0, 2.0);
    b.Set吊筋数(c.bars);
    b.Set吊筋状態(c.hole);
    b.SetBaseSlabSt(c.baseSlabSt);
    b.Set検討底盤(c.positions);
    StoreCentreOfGravity();
    // The loads on the slab at its back end, as the base-slab chapter
    // computes them before its figure.
    b.底盤上載荷重(static_cast<std::int16_t>(c.positions + 1), b.寸法(寸法項目::全奥行), 16, layers_);
  }

  // Filled at the end of SetCase and handed to the CH3 figure, so SetCase has to run before that
  // drawing.
  SlabLayerLoads layers_;

  // For shape0 and VT_108.PZK the worked list is shape0_VT_108.txt. The head holds the caption and
  // size lines, which stand before the records in that list.
  void ExpectFile(const std::string& caseName, const std::string& name, const Records& head) {
    const std::vector<std::string> expected = WorkedLines(caseName + "_" + name.substr(0, name.find('.')) + ".txt");
    ASSERT_GT(expected.size(), 2u) << name;
    Records actual = head;
    const Records records = FileRecords(name);
    actual.insert(actual.end(), records.begin(), records.end());
    // The common part is compared first, so a missing or extra record shows as the first line that
    // differs and not merely as a wrong count. A mismatch leaves this function only; the test goes
    // on to its next figure.
    const size_t n = std::min(expected.size(), actual.size());
    for (size_t i = 0; i < n; ++i) {
      ASSERT_EQ(actual[i], expected[i]) << caseName << " " << name << " line " << i + 1;
    }
    EXPECT_EQ(actual.size(), expected.size()) << caseName << " " << name;
  }
};

TEST_P(WholeFigureTest, FiguresRecordByRecord) {
  const WholeCase& c = GetParam();
  SetCase(c);
  DesignCase& b = Block();
  const auto summary = Summary();
  const std::string n = c.name;
  // Stops the test here, as at() below would throw on a missing key.
  ASSERT_EQ(summary.count(n + " xG"), 1u);
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::重心位置), summary.at(n + " xG"));

  const double H = b.寸法(寸法項目::全高さ), L = b.寸法(寸法項目::全奥行), B = b.寸法(寸法項目::全幅);
  std::map<std::string, double> widths;
  const auto figure = [&](const std::string& name, const char* caption, std::int16_t w, std::int16_t h,
                          const std::function<void(ReportFiles::OutputFile&)>& draw) {
    Draw(draw, name);
    ExpectFile(n, name, {caption, (w < 10 ? "0" : "") + std::to_string(w) + " " + (h < 10 ? "0" : "") +
                                      std::to_string(h)});
  };
  figure("VT_108.PZK", "一般形状図", 40, 58, [&](ReportFiles::OutputFile& f) {
    // The section comes first because the front and plan views take over its scale. Its rectangle
    // is as wide as the larger of B and L, so that the breadth counts in that scale too.
    const BlockViews::SectionDrawn drawn =
        BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{2500, 600}, 1500, 1800, PlaneRect(0, H, std::max(B, L), 0), 1, 7);
    widths["VT_108.PZK"] = drawn.depthWidth;
    BlockViews::DrawFrontView(Session::CurrentCase(), f, PlanePoint{300, 600}, 1500, 1800, 12, 7, drawn.scale);
    BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{2500, 3300}, 1500, 1800, 10, 7, drawn.scale);
  });
  figure("VT_702.PZK", "重心位置", 40, 20, [&](ReportFiles::OutputFile& f) {
    widths["VT_702.PZK"] = BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{1000, 600}, 1500, 1500, PlaneRect(0, H, L, 0), 1, 0x403).depthWidth;
  });
  // The case of the extension follows the bar code, and the summary key must match it: shape1,
  // with code 0, needs "shape1 VT_720.pzk". The worked list's name drops the extension.
  const std::string lifting = b.吊筋数() == 0 ? "VT_720.pzk" : "VT_720.PZK";
  figure(lifting, "吊筋の設計 重心位置", 40, 15, [&](ReportFiles::OutputFile& f) {
    // The rectangle reaches above the crown by the height of the lifting point, and the plan below
    // shares the scale and the centre of gravity.
    const BlockViews::SectionDrawn drawn =
        BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{500, 500}, 1200, 2500, PlaneRect(0, H + b.吊筋(吊筋項目::吊点立上り高), L, 0), 2, 0x801,
                                    nullptr, nullptr, b.吊筋(吊筋項目::重心位置));
    widths[lifting] = drawn.depthWidth;
    BlockViews::DrawPlanView(Session::CurrentCase(), f, PlanePoint{500, 3500}, 1200, 1200, 10, 0x801, drawn.scale, b.吊筋(吊筋項目::重心位置));
  });
  figure("CH2.PZK", "試験", 40, 58, [&](ReportFiles::OutputFile& f) {
    // Leaves 1.0 m above the block and 0.5 m under it.
    widths["CH2.PZK"] = BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 300}, 1400, 1400, PlaneRect(0, H + 1.0, L, -0.5), 4, 0x100D).depthWidth;
  });
  figure("CH3.PZK", "試験", 40, 58, [&](ReportFiles::OutputFile& f) {
    widths["CH3.PZK"] = BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 500}, 1000, 1000,
                                                  PlaneRect(0, b.形状標高(形状標高項目::盛土高) - b.据付高(), L, 0), 4, 0x1105, &layers_).depthWidth;
  });
  // Shapes 2 and 3 draw no CH4, so they enter no width for it and need no summary row.
  if (b.形状種類() <= 1) {
    figure("CH4.PZK", "試験", 40, 58, [&](ReportFiles::OutputFile& f) {
      widths["CH4.PZK"] = BlockViews::DrawSectionView(Session::CurrentCase(), f, PlanePoint{200, 500}, 1000, 1000, PlaneRect(0, H, L, 0), 4, 0x201).depthWidth;
    });
  }
  // Checks the widths of just the figures drawn above. With a tolerance of 1e-9 the summary has to
  // carry them unrounded.
  for (const auto& [name, width] : widths) {
    ASSERT_EQ(summary.count(n + " " + name), 1u) << name;
    EXPECT_NEAR(width, summary.at(n + " " + name), 1e-9) << n << " " << name;
  }
}

BlockDims Dims(std::int16_t shape, std::int16_t nfhk) {
  BlockDims d;
  d.shape = shape;
  d.nfhk = nfhk;
  return d;
}

BlockDims Shape1() {
  BlockDims d = Dims(1, 0);
  d.cfBack = 0.1;  // lower than the haunch: the haunch edge stops short of the back end
  return d;
}

BlockDims Shape2() {
  BlockDims d = Dims(2, 0);
  d.L = 3.5;
  return d;
}

// Each name is also the prefix of the worked lists and of the summary keys, so renaming a case
// means renaming those. Between them the cases cover one to three layers and bar codes 0 to 2.
INSTANTIATE_TEST_SUITE_P(FourShapes, WholeFigureTest,
                         ::testing::Values(WholeCase{"shape0", Dims(0, 1), 2, 1, 0, 0, 0},
                                           WholeCase{"shape1", Shape1(), 1, 0, 1, 1, 1},
                                           WholeCase{"shape3", Dims(3, 0), 3, 2, 0, 0, 1},
                                           WholeCase{"shape2", Shape2(), 2, 1, 0, 1, 0}),
                         [](const ::testing::TestParamInfo<WholeCase>& info) { return info.param.name; });

}  // namespace
