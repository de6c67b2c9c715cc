// The base slab's load figures of a block installed above R.W.L (a yard
// retaining wall): their vertical dimensions are lengths, measured between
// the lines they are drawn between, never negative.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Numerics.h"
#include "design/Session.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/TestLastRun.h"
#include "support/CaseCheck.h"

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

// By hand: fill - base 7.0 - 2.0 = 5.000, the slab 0.500, slab top to
// R.W.L 2.5 - 0.5 = 2.000 (R.W.L lies below the block), fill and crown to
// R.W.L 7.0 - 0.5 = 6.500 each. The block as the fixture has it (base
// -3.5, R.W.L +0.4 above the slab top -3.0) draws 3.400 and 1.100 there.
// The inclined front wall (shape 2) draws the crown's height over the base,
// the slab, slab top to R.W.L and crown to R.W.L.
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
      {0, {"5.000", "0.500", "2.000", "6.500", "6.500"}, {"5.000", "0.500", "3.400", "1.100", "1.100"}},
      {3, {"5.000", "0.500", "2.000", "6.500", "6.500"}, {"5.000", "0.500", "3.400", "1.100", "1.100"}},
      {2, {"5.000", "0.500", "2.000", "6.500"}, {"5.000", "0.500", "3.400", "1.100"}},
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

}  // namespace
