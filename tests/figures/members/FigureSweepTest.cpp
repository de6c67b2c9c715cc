// Every member figure of the front wall and the base slab over shape types,
// patterns, section counts and switches, after a limit-state run of a
// complete case, and on a case as a new program starts it: the figures are
// drawn to the end and every number written is a whole, finite number.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "design/Session.h"
#include "figures/members/ChapterCalls.h"
#include "figures/members/FrontWallSketches.h"
#include "figures/members/BaseSlabSketches.h"
#include "figures/members/MemberFigureFixture.h"
#include "limitstate/WholeCase.h"
#include "limitstate/WholeCaseFooting.h"
#include "support/CaseCheck.h"

namespace {

const PlaneRect kSquare(0, 1000, 1000, 0);

// Every figure of chapters 2 and 3 of both methods for each case drawn.
void DrawEveryFigure(ReportFiles::OutputFile& f) {
  DesignCase& bi = Session::CurrentCase();
  const int cases = bi.検討パターン() != 0 ? 2 : 1;
  for (std::int16_t i = 0; i < cases; ++i) {
    const std::int32_t key = bi.Target荷重(i);
    ChapterCalls::FrontWallLoad(f, i);
    ChapterCalls::AllowableSlabPage(f, key, 600);
    ChapterCalls::LimitStateSlabPages(f, key, i, 600);
  }
  FrontWallSketches::DrawFrontWallMomentShear(Session::CurrentCase(), f, PlanePoint{200, 200}, 1200, 1200, kSquare);
  FrontWallSketches::DrawFrontWallSectionLegend(f, PlanePoint{300, 200}, 1000, 1200, kSquare);
  BaseSlabSketches::DrawBaseSlabMomentShear(Session::CurrentCase(), f, PlanePoint{200, 100}, 1200, 1200, kSquare);
  BaseSlabSketches::DrawBaseSlabSectionLegend(Session::CurrentCase(), f, PlanePoint{100, 300}, 4000, 1200, PlaneRect(0, 1000, 2000, 0));
}

// Every field of a drawing record after its letter is a whole number.
bool WholeNumbers(const Lines& records) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string& r = records[i];
    if (r.empty() || std::string("LYKAP").find(r[0]) == std::string::npos) return false;
    for (std::size_t at = 1; at < r.size();) {
      const std::size_t next = r.find(' ', at + 1);
      const std::string field = r.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
      std::size_t used = 0;
      try {
        std::stol(field, &used);
      } catch (...) {
        return false;
      }
      if (used != field.size()) return false;
      at = next == std::string::npos ? r.size() : next;
    }
    if (r[0] == 'K') ++i;  // the text line
  }
  return true;
}

}  // namespace

class FigureSweepTest : public MemberFigureFixture {};

TEST_F(FigureSweepTest, CompleteCases) {
  int drawn = 0;
  for (std::int16_t shape = 0; shape <= 3; ++shape) {
    for (std::int16_t pattern = 0; pattern <= 2; ++pattern) {
      for (std::int16_t three = 0; three <= 1; ++three) {
        // Four switch settings that hold both values of each switch.
        for (int bits = 0; bits < 4; ++bits) {
          Session::DiscardCurrentCase();
          WholeCase::Set(pattern);
          DesignCase& b = Block();
          b.Set形状種類(shape);
          if (shape <= 1) {
            b.Set寸法(寸法項目::フーチング長, 1.0);
            b.Set寸法(寸法項目::フーチング厚, 0.6);
            // A block with a footing takes the normal and pull-back
            // reactions of its own weight, as the worked example with a
            // footing has them.
            WholeCaseFooting::SetRealReaction();
            b.Set荷重地盤反力(地盤反力項目::前端強度, 64, 120.0);
            b.Set荷重地盤反力(地盤反力項目::後端強度, 64, 40.0);
          }
          if (shape == 2) {
            b.Set寸法(寸法項目::前壁水平距離, 1.0);
            b.Set寸法(寸法項目::前壁鉛直部高, 2.0);
          }
          b.Set検討底盤(three);
          b.SetNCounterfort(bits & 1);
          b.SetBaseSlabSt((bits >> 1) & 1);
          b.SetGnBaseSlab(bits & 1);
          b.SetK2007Sw(((bits >> 1) ^ bits) & 1);
          b.Set残留水圧考慮((bits >> 1) & 1);
          b.Set揚圧力考慮(bits & 1);
          b.Set荷重揚圧力(揚圧力項目::揚圧力強度, 6);
          b.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
          b.SetDsSw((bits >> 1) & 1);
          const std::string trace = "shape " + std::to_string(shape) + " pattern " + std::to_string(pattern) +
                                    " three " + std::to_string(three) + " bits " + std::to_string(bits);
          ASSERT_TRUE(CheckPassesButForTheInclinedWallsCount(b)) << trace;
          WholeCase::Run();
          Lines records;
          ASSERT_NO_THROW(records = Draw(DrawEveryFigure)) << trace;
          EXPECT_TRUE(WholeNumbers(records)) << trace;
          ++drawn;
        }
      }
    }
  }
  EXPECT_EQ(drawn, 4 * 3 * 2 * 4);
}

TEST_F(FigureSweepTest, NewCase) {
  // Nothing entered: the figures still come out whole, for every pattern.
  for (std::int16_t pattern = 0; pattern <= 2; ++pattern) {
    SCOPED_TRACE(pattern);
    Session::DiscardCurrentCase();
    Block().Set検討パターン(pattern);
    Lines records;
    ASSERT_NO_THROW(records = Draw(DrawEveryFigure));
    EXPECT_TRUE(WholeNumbers(records));
  }
}
