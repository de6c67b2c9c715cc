// Report chapter 8: concrete volumes, formwork areas and the plan area,
// worked out by hand for small blocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "design/Session.h"
#include "reports/QuantitiesChapter.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/TestLastRun.h"
#include "printfile/ReportFiles.h"
#include "support/CaseCheck.h"

namespace {

class QuantitiesChapterTest : public ReportFixture {
 protected:
  // Shape type 3, one counterfort: B 4.0, H 5.0, Tt 0.5, L 4.0, Tz 0.4,
  // Tf 0.4, Sh 0.2, Ct 0.5, Cb 0.5.
  void WorkedCase() { MakeValidCase({3, 0, 1, 0}); }
  std::vector<std::string> Run() {
    const auto failure = ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars());
    EXPECT_FALSE(failure.has_value()) << failure->Message();
    return Lines("PRINT08.PDT");
  }
};

std::vector<std::string> Take(const std::vector<std::string>& lines, std::size_t n) {
  return std::vector<std::string>(lines.begin(), lines.begin() + std::min(n, lines.size()));
}

// The value lines of one key, in file order.
std::vector<std::string> Keyed(const std::vector<std::string>& lines, const std::string& key) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.rfind(key, 0) == 0) found.push_back(line.substr(key.size()));
  return found;
}

// The lines of the formwork item named name: page, name, formula, area.
std::vector<std::string> Item(const std::vector<std::string>& lines, const std::string& name) {
  for (std::size_t i = 1; i + 2 < lines.size(); ++i)
    if (lines[i] == "00  " + name) return {lines[i - 1], lines[i], lines[i + 1], lines[i + 2]};
  return {};
}

TEST_F(QuantitiesChapterTest, VolumesOfTheWorkedBlock) {
  WorkedCase();
  const auto lines = Run();
  // Lt 4.0, Lc 3.1, Hc 4.0, Lh 3.4, Bh 3.2; corner haunch 0.2^3 / 3 x 2.
  const std::vector<std::string> volumes = {"   8.000", "   7.200", "   0.900", "   2.480", "   0.620",
                                            "   0.180", "   0.136", "   0.064", "   0.005"};
  const auto volumeSection = LinesAfter(lines, "$0  VT_802A.PFM");
  const auto beforeFormwork = Take(volumeSection, 9 * 8);
  EXPECT_EQ(Keyed(beforeFormwork, "06  "), volumes);
  EXPECT_EQ(LinesAfter(lines, "$0  VT_802C.PFM").front(), "00    19.585");
  const std::vector<std::string> first = {"$0  VT_802B.PFM", "00  底  版          ", "01   4.000", "02   0.500",
                                          "03   4.000",      "04       ",            "05     ",    "06     8.000"};
  EXPECT_EQ(Take(volumeSection, 8), first);
  const auto corner = LinesAfter(lines, "00  隅角部ハンチ    ");
  ASSERT_GE(corner.size(), 5u);
  EXPECT_EQ(corner[3], "04  x 1/3");
  EXPECT_EQ(corner[4], "05  x 2");
  EXPECT_FALSE(HasLine(lines, "00  フーチング      "));
}

TEST_F(QuantitiesChapterTest, FormworkAndPlanAreaOfTheWorkedBlock) {
  WorkedCase();
  const auto lines = Run();
  const std::string first = " ( 3.10$U2$Z + 4.00$U2$Z)$U0.5$Z";
  const std::string sloped = first + " x 0.40";
  EXPECT_EQ(Item(lines, "扶壁(背面:傾斜)"),
            (std::vector<std::string>{"$0  VT_803D.PFM", "00  扶壁(背面:傾斜)",
                                      "01  " + sloped + std::string(46 - sloped.size() + 8, ' '), "02     2.024"}));
  EXPECT_EQ(Item(lines, "底版(側面)")[2], "01  4.00 x 0.50 x 2" + std::string(31, ' '));
  EXPECT_EQ(Item(lines, "扶壁(側面:三角)")[2].substr(0, 28), "01  1/2 x 3.100 x 4.00 x 2  ");
  EXPECT_EQ(Item(lines, "扶壁(側面:三角)")[3], "02    12.400");
  EXPECT_EQ(Item(lines, "水平ﾊﾝﾁ:横断(側面)")[3], "02     1.923");
  EXPECT_TRUE(Item(lines, "ﾌｰﾁﾝｸﾞ(側面)").empty());
  EXPECT_EQ(LinesAfter(lines, "$0  VT_803C.PFM").front(), "00    67.833");
  const auto plan = LinesAfter(lines, "$0  VT_804.PFM");
  EXPECT_EQ(plan, (std::vector<std::string>{"01  4.00 x 4.00" + std::string(35, ' '), "02    16.000"}));

  // The slope's square root is its power 0.5 alone: no radical sign is
  // drawn over it as well.
  EXPECT_FALSE(std::filesystem::exists(PrintPath("VT_803D.PZK")));
  EXPECT_EQ(Lines("VT_803B1.PZK"),
            (std::vector<std::string>{"重心位置", "45 01", "L 1350 0070 1365 0065 0 3", "L 1365 0065 1380 0100 0 3",
                                      "L 1380 0100 1395 -0005 0 3", "L 1395 -0005 1450 -0005 0 3"}));
  for (const char* name : {"VT_803B2.PZK", "VT_803B3.PZK", "VT_803B4.PZK"})
    EXPECT_EQ(Lines(name).size(), 6u) << name;
  EXPECT_FALSE(std::filesystem::exists(PrintPath("VT_803B5.PZK")));
}

// Without a counterfort back face the haunch along the counterfort is cut
// short by the sloping back edge: OffsetX = 0.2 x 3.1 / 4.5 = 0.13778.
TEST_F(QuantitiesChapterTest, HaunchOffsetOfTheCaseBeingReported) {
  WorkedCase();
  Block().Set寸法(寸法項目::扶壁背面高さ, 0.0);
  ASSERT_EQ(DataCheck(Block()), 0);
  const auto lines = Run();
  const auto haunch = LinesAfter(lines, "00  水平ハンチ横断側");
  ASSERT_GE(haunch.size(), 6u);
  EXPECT_EQ(haunch[0], "01  10.062");  // 3.4 x 2 + 3.26222
  EXPECT_EQ(haunch[3], "04  x 1/6");
  EXPECT_EQ(haunch[5], "06     0.134");
  EXPECT_EQ(Item(lines, "水平ﾊﾝﾁ:横断(側面)")[2], "01   2$U0.5$Z x 0.20 x (3.40 + 3.262) x 1/2 x 2   ");
  EXPECT_EQ(Item(lines, "水平ﾊﾝﾁ:横断(側面)")[3], "02     1.884");
  EXPECT_EQ(Item(lines, "水平ﾊﾝﾁ:横断(背面)")[2].substr(0, 26), "01  1/2 x 0.20 x 0.243 x 2");
  EXPECT_EQ(Item(lines, "水平ﾊﾝﾁ:横断(背面)")[3], "02     0.049");
  EXPECT_EQ(Item(lines, "扶壁(側面:三角)")[2].substr(0, 26), "01  1/2 x 2.962 x 4.30 x 2");
  // No back face: its volume row, its side item and its back item go.
  EXPECT_FALSE(HasLine(lines, "00  扶  壁    （横）"));
  EXPECT_TRUE(Item(lines, "扶壁(側面:横)").empty());
  EXPECT_TRUE(Item(lines, "扶壁(背面)").empty());
}

TEST_F(QuantitiesChapterTest, FootingRowsAndItemsByShapeType) {
  struct Row {
    std::int16_t shape;
    std::string footingHaunchA;
    std::string sideFormula;
    bool front;
  };
  // Fl 1.0, Fh 0.2.
  const Row rows[] = {{0, "01   1.000", "01  1/2 x 1.00 x 0.20 x 2" + std::string(25, ' '), false},
                      {1, "01   0.200", "01  1/2 x 0.20 x 0.20 x 2" + std::string(25, ' '), true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.shape);
    std::filesystem::remove_all(Session::PrintFolder);
    MakeValidCase({r.shape, 1, 1, 0});
    const auto lines = Run();
    EXPECT_EQ(LinesAfter(lines, "00  フーチングハンチ").front(), r.footingHaunchA);
    EXPECT_EQ(Item(lines, "ﾌｰﾁﾝｸﾞﾊﾝﾁ(側面)")[2], r.sideFormula);
    EXPECT_EQ(Item(lines, "ﾌｰﾁﾝｸﾞﾊﾝﾁ(前面)").empty(), !r.front);
    EXPECT_EQ(std::filesystem::exists(PrintPath("VT_803B5.PZK")), r.front);
    // Two counterforts: rows 2 to 4 counted twice, the haunches four times.
    EXPECT_EQ(Item(lines, "扶壁(背面)")[2].substr(0, 19), "01  0.40 x 0.50 x 2");
    EXPECT_EQ(LinesAfter(lines, "00  扶  壁    （縦）")[3], "04  x 2  ");
  }
  EXPECT_EQ(Item(Lines("PRINT08.PDT"), "ﾌｰﾁﾝｸﾞﾊﾝﾁ(前面)"),
            (std::vector<std::string>{"$0  VT_803B.PFM     VT_803B5.PZK", "00  ﾌｰﾁﾝｸﾞﾊﾝﾁ(前面)",
                                      "01   2 x 0.20 x 4.00" + std::string(30, ' '), "02     1.131"}));
}

TEST_F(QuantitiesChapterTest, NothingForTheInclinedFrontWall) {
  MakeValidCase({2, 0, 1, 0});
  Run();
  for (const std::string& name : AllFiles()) EXPECT_EQ(name.find("VT_80"), std::string::npos) << name;
  EXPECT_FALSE(std::filesystem::exists(PrintPath("PRINT08.PDT")));
}

// A value wider than its mask is written whole; a formula wider than its
// field is written without padding.
TEST_F(QuantitiesChapterTest, WideNumbersAreNeverCut) {
  WorkedCase();
  Block().Set寸法(寸法項目::奥行長, 100.0);
  ReportFiles::Run run;
  QuantitiesChapter::PrintQuantities(run, Session::CurrentCase());
  auto lines = Lines("PRINT08.PDT");
  EXPECT_EQ(LinesAfter(lines, "00  底  版          ").front(), "01  100.000");

  Block().Set寸法(寸法項目::奥行長, 1.0e9);
  QuantitiesChapter::PrintQuantities(run, Session::CurrentCase());
  lines = Lines("PRINT08.PDT");
  // Lc = 999999999.1, Hc = 4.0: the two pieces take 47 characters.
  EXPECT_EQ(Item(lines, "扶壁(背面:傾斜)")[2], "01   ( 999999999.10$U2$Z + 4.00$U2$Z)$U0.5$Z x 0.40");
}

// Two counterforts flush with the block's sides (Bb 3.6, Ba 0.2 = Tf / 2,
// B 4.0): the haunches and corner pieces stand on the inner sides alone,
// the longitudinal haunch runs between them, as chapter 7 weighs the block.
// By hand (Lt 4.0, Hw 4.5, Lc 3.1, Hc 4.0, Lh 3.4, Sh 0.2, wall 4.3):
// vertical haunches 0.2·4.5·0.2/2·2 = 0.180, transverse 3.4·0.2·0.2/2·2 =
// 0.136, longitudinal length 4.0 − (0.2 + 0.4)·2 = 2.8, 0.2·0.2·2.8/2 =
// 0.056, corners 0.2³/3·2 = 0.00533; with 8.000 + 7.200 + 1.800 + 4.960 +
// 1.240 the block is 23.577 m³. Formwork: √2·0.2·4.3·2 = 2.432, √2·0.2·3.4·2
// = 1.923, 0.2·0.2/2·2 = 0.040, √2·0.2·2.8 = 0.792, √3/2·0.2²·2 = 0.069,
// the front wall's back 2.8·4.3 = 12.040, and no end of the longitudinal
// haunch at the sides.
TEST_F(QuantitiesChapterTest, FlushCounterfortsOneVolumeWithTheWeights) {
  for (std::int16_t method : {0, 1}) {
    SCOPED_TRACE(method);
    std::filesystem::remove_all(Session::PrintFolder);
    MakeValidCase({3, 1, 1, method});
    Block().Set寸法(寸法項目::扶壁間長, 3.6);
    Block().Set寸法(寸法項目::張出長, 0.2);
    ASSERT_EQ(DataCheck(Block()), 0);
    ASSERT_TRUE(Block().CounterfortsFlushWithSides());
    const auto lines = Run();
    const std::vector<std::string> volumes = {"   8.000", "   7.200", "   1.800", "   4.960", "   1.240",
                                              "   0.180", "   0.136", "   0.056", "   0.005"};
    EXPECT_EQ(Keyed(Take(LinesAfter(lines, "$0  VT_802A.PFM"), 9 * 8), "06  "), volumes);
    EXPECT_EQ(LinesAfter(lines, "$0  VT_802C.PFM").front(), "00    23.577");
    EXPECT_EQ(LinesAfter(lines, "00  垂直ハンチ      ")[4], "05  x 2");
    EXPECT_EQ(LinesAfter(lines, "00  水平ハンチ縦断側")[2], "03   2.800");
    EXPECT_EQ(LinesAfter(lines, "00  隅角部ハンチ    ")[4], "05  x 2");
    // The weights of chapter 7 sum to the same volume.
    double weighed = 0;
    for (std::int16_t no = 1; no <= 11; ++no) weighed += Block().comp重心値(no).体積;
    EXPECT_NEAR(weighed, 23.577, 0.0015);

    EXPECT_EQ(Item(lines, "垂直ﾊﾝﾁ")[2], "01   2$U0.5$Z x 0.20 x 4.30 x 2" + std::string(46 - 27, ' '));
    EXPECT_EQ(Item(lines, "垂直ﾊﾝﾁ")[3], "02     2.432");
    EXPECT_EQ(Item(lines, "水平ﾊﾝﾁ:横断(側面)")[3], "02     1.923");
    EXPECT_EQ(Item(lines, "水平ﾊﾝﾁ:横断(背面)")[3], "02     0.040");
    EXPECT_EQ(Item(lines, "水平ﾊﾝﾁ:縦断(背面)")[3], "02     0.792");
    EXPECT_EQ(Item(lines, "隅角部ﾊﾝﾁ")[3], "02     0.069");
    EXPECT_EQ(Item(lines, "前壁(背面)")[3], "02    12.040");
    EXPECT_TRUE(Item(lines, "水平ﾊﾝﾁ:縦断(側面)").empty());
  }
  // Ba 0.25: not flush, every haunch on both sides of both counterforts.
  MakeValidCase({3, 1, 1, 0});
  Block().Set寸法(寸法項目::扶壁間長, 3.5);
  Block().Set寸法(寸法項目::張出長, 0.25);
  ASSERT_EQ(DataCheck(Block()), 0);
  const auto lines = Run();
  EXPECT_EQ(LinesAfter(lines, "00  垂直ハンチ      ")[4], "05  x 4");
  EXPECT_FALSE(Item(lines, "水平ﾊﾝﾁ:縦断(側面)").empty());
  EXPECT_TRUE(Item(lines, "扶壁(外側面:ﾊﾝﾁ部)").empty());
}

// The outer side of a flush counterfort is plain face of the block's side:
// Bb 4.0, Ba 0.2 = Tf / 2 (B 4.4), H 5.0, Tt 0.5, Lt 4.0, Tz 0.4, Ct 0.5,
// Sh 0.2 (Hw 4.5, wall 4.3, Lc 3.1, Lh 3.4).
// By hand, one outer side is the counterfort's whole profile, less what the
// side items take (their strips left for haunches):
//   Cb 0.5: 0.5·4.5 + 3.1·4.0/2 + 3.1·0.5 = 10.000, less (0.5 − 0.2)·4.3 +
//   3.1·4.0/2 + 3.1·(0.5 − 0.2) = 8.420: 1.580 a side, 3.160 for both;
//   Cb 0 (the haunch cut by the slope, OffsetX 3.1/4.5·0.2 = 0.13778):
//   0.5·4.5 + 3.1·4.5/2 = 9.225, less 0.3·4.3 + (3.1 − 0.13778)·4.3/2 =
//   7.65878: 1.56622 a side, 3.132 for both.
// The item writes the same strip as Sh·(wall + Sh + the transverse
// haunch's length): 0.2·(4.3 + 0.2 + 3.4)·2. Total, Cb 0.5: the side and
// back of the slab 4.0·0.5·2 + 4.4·0.5 = 6.200, the front wall's front
// 5.0·4.4 = 22.000, back 3.2·4.3 = 13.760 (3.2 = 4.4 − 2·(0.2 + 0.4)) and
// sides 0.4·4.5·2 = 3.600, the counterforts' sides on their four faces
// 0.3·4.3·4 + 3.1·4.0/2·4 + 3.1·0.3·4 = 33.680, the outer strips 3.160,
// their back 0.4·0.5·2 = 0.400 and slope √(3.1² + 4.0²)·0.4·2 = 4.049,
// the haunches √2·0.2·3.4·2 = 1.923, 0.2·0.2/2·2 = 0.040, √2·0.2·3.2 =
// 0.905, √2·0.2·4.3·2 = 2.432, √3/2·0.2²·2 = 0.069: 92.218 m². The
// concrete, 8.800 + 7.920 + 1.800 + 4.960 + 1.240 + 0.180 + 0.136 + 0.064 +
// 0.005 = 25.105 m³, is chapter 7's.
TEST_F(QuantitiesChapterTest, FlushCounterfortsOuterSidesArePlainFace) {
  const struct {
    double Cb;
    std::string formula, area, total;
  } cases[] = {
      {0.5, "01  0.20 x (4.30 + 0.20 + 3.40) x 2", "02     3.160", "00    92.218"},
      {0.0, "01  0.20 x (4.30 + 0.20 + (3.40 + 3.262) / 2) x 2", "02     3.132", ""},
  };
  for (std::int16_t method : {0, 1})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << method << " " << c.Cb);
      std::filesystem::remove_all(Session::PrintFolder);
      MakeValidCase({3, 1, 1, method});
      Block().Set寸法(寸法項目::全幅, 4.4);
      Block().Set寸法(寸法項目::扶壁間長, 4.0);
      Block().Set寸法(寸法項目::張出長, 0.2);
      Block().Set寸法(寸法項目::扶壁背面高さ, c.Cb);
      ASSERT_EQ(DataCheck(Block()), 0);
      ASSERT_TRUE(Block().CounterfortsFlushWithSides());
      const auto lines = Run();
      const std::vector<std::string> item = Item(lines, "扶壁(外側面:ﾊﾝﾁ部)");
      ASSERT_EQ(item.size(), 4u);
      EXPECT_EQ(item[2], c.formula + std::string(46 + 4 - c.formula.size(), ' '));
      EXPECT_EQ(item[3], c.area);
      if (c.total.empty()) continue;
      EXPECT_EQ(LinesAfter(lines, "$0  VT_803C.PFM").front(), c.total);
      EXPECT_EQ(LinesAfter(lines, "$0  VT_802C.PFM").front(), "00    25.105");
      double weighed = 0;
      for (std::int16_t no = 1; no <= 11; ++no) weighed += Block().comp重心値(no).体積;
      EXPECT_NEAR(weighed, 25.105, 0.0015);
    }
}

}  // namespace
