// Chapter 5 under the allowable stress method, "PRINT05.PDT": the whole
// file of a small case against the text worked out for it by hand (faces,
// section sums with the chapter's roundings, effective heights, stresses),
// the page variants of its sections and the walk down the faces.
#include <algorithm>
#include <string>
#include <vector>

#include "allowable/CounterfortGridForces.h"
#include "allowable/CounterfortFixture.h"
#include "design/Session.h"
#include "reports/ChapterTestSupport.h"
#include "reports/CounterfortChapter.h"
#include "printfile/ReportFiles.h"

namespace {

using ChapterTest::Between;
using ChapterTest::Contains;
using ChapterTest::ExpectLines;
using ChapterTest::Lines;

class CounterfortChapterTest : public CounterfortFixture {
 protected:
  void SetUp() override {
    CounterfortFixture::SetUp();
    SectionsBC();
    for (std::int16_t i = 0; i <= 2; ++i) {
      Block().Set扶壁鉄筋種別(i, 0, 7);  // D25
      Block().Set扶壁鉄筋本数(i, 0, 4);
    }
  }
  std::vector<std::string> Write() {
    ReportFiles::Run run;
    forces_ = CounterfortChapter::PrintCounterfort(run, Session::CurrentCase());
    return Lines("PRINT05.PDT");
  }
  // The section forces the chapter last found, case c, section s (0 Ｃ,
  // 1 Ｂ, 2 Ａ).
  double Shear(std::int16_t c, std::int16_t s) const { return forces_.shear[c][s]; }
  double Moment(std::int16_t c, std::int16_t s) const { return forces_.moment[c][s]; }

 private:
  CounterfortGridForces::CounterfortGridForces forces_;
};

// One face row: the page line, the number (or "Ｐ"), formula, force, arm
// and moment.
std::vector<std::string> Row(const std::string& page, const std::string& no, const std::string& formula,
                             const std::string& h, const std::string& y, const std::string& m) {
  return {"$0  " + page + ".PFM", "001  " + no, "002 " + formula, "003 " + h, "004 " + y, "005 " + m};
}

// Normal case only, one counterfort (bb 5.0), sections Ｃ at -0.6, Ｂ at
// -1.8 and Ａ on the slab at -3.0. The faces, from the top: earth pressure
// 10 kN/m2 per m from 0.0 as pairs of triangles between the levels 0.0,
// -0.6, -1.5, -1.8, -2.4 and -3.0, residual water from 0 at -1.5 to 9 at
// -2.4 (triangles, then a rectangle). Ｃ after face 2 (S 9, M 1.8; y 0.2,
// e 0.2 + 1.2 = 1.4, M' 12.6); Ｂ after face 7 (S 83.25, M 12.6 + 36.225 =
// 48.825; y 0.586, e 1.786, M' 148.685); Ａ after the last (S 272.25,
// M 148.685 + 102.6 = 251.285).
//
// Effective heights from the back edge (2.1, 4.2)-(4.0, 1.1): h 300.0,
// 257.1, 183.5, d' 8. Stresses with 4 D25 (As 20.27, projected with
// v 3.1 and w 1.9: 17.28), b 500, t 50, bw 40: every section is
// rectangular (x < t).
TEST_F(CounterfortChapterTest, WholeCaseLineByLine) {
  std::vector<std::string> e = {"扶壁の設計", ChapterTest::StampLine(), "$M0 扶壁の設計", "$1  1行.pfm",
                                "$M1 設計荷重、曲げモーメント及びせん断力", "$0  0行.pfm",
                                "$0  VT_502.PFM      VT_502a.PZK", "001 ａ）常時", "$0  VT_510.PFM"};
  auto add = [&](const std::vector<std::string>& more) { e.insert(e.end(), more.begin(), more.end()); };
  add(Row("VT_511", " 1", " 1/2 x  0.000 x  0.600 x 5.000", "   0.000", "   0.400", "   0.000"));
  add(Row("VT_515", " 2", " 1/2 x  6.000 x  0.600 x 5.000", "   9.000", "   0.200", "   1.800"));
  add({"$0  VT_512.PFM", "000 Ｃ ", "001    9.000", "003    1.800", "002    0.200", "005    1.400", "006   12.600"});
  add(Row("VT_511", " 3", " 1/2 x  6.000 x  0.900 x 5.000", "  13.500", "   0.900", "  12.150"));
  add(Row("VT_515", " 4", " 1/2 x 15.000 x  0.900 x 5.000", "  33.750", "   0.600", "  20.250"));
  add(Row("VT_515", " 5", " 1/2 x 15.000 x  0.300 x 5.000", "  11.250", "   0.200", "   2.250"));
  add(Row("VT_515", " 6", " 1/2 x 18.000 x  0.300 x 5.000", "  13.500", "   0.100", "   1.350"));
  add(Row("VT_515", " 7", " 1/2 x  3.000 x  0.300 x 5.000", "   2.250", "   0.100", "   0.225"));
  add({"$0  VT_512.PFM", "000 Ｂ ", "001   83.250", "003   48.825", "002    0.586", "005    1.786", "006  148.685"});
  add(Row("VT_511", " 8", " 1/2 x 18.000 x  0.600 x 5.000", "  27.000", "   1.000", "  27.000"));
  add(Row("VT_515", " 9", " 1/2 x 24.000 x  0.600 x 5.000", "  36.000", "   0.800", "  28.800"));
  add(Row("VT_515", "10", " 1/2 x  3.000 x  0.600 x 5.000", "   4.500", "   1.000", "   4.500"));
  add(Row("VT_515", "11", " 1/2 x  9.000 x  0.600 x 5.000", "  13.500", "   0.800", "  10.800"));
  add(Row("VT_515", "12", " 1/2 x 24.000 x  0.600 x 5.000", "  36.000", "   0.400", "  14.400"));
  add(Row("VT_515", "13", " 1/2 x 30.000 x  0.600 x 5.000", "  45.000", "   0.200", "   9.000"));
  add(Row("VT_515", "14", "        9.000 x  0.600 x 5.000", "  27.000", "   0.300", "   8.100"));
  add({"$0  VT_513.PFM", "001  272.250", "002  251.285", "$H",
       "$M1 扶壁の有効高さ", "$1  VT_527A.PFM     VT_527.PZK",
       "002 d1 = 300.0 -  8.0 = 292.0  (cm)", "003 d2 = 257.1 -  8.0 = 249.1  (cm)",
       "004 d3 = 183.5 -  8.0 = 175.5  (cm)",
       "$M1 応力度計算", "$1  VT_531A.PFM     VT_530.PZK", "$1  VT_540A.PFM", "012     196.0", "014      50.0",
       "011   251.285", "013     292.0", "015     4.802", "016 D25", "017   4", "026 ---", "027 ---", "028 ---",
       "029 ---", "018     20.27", "019      3.10", "020      1.90", "021    17.280", "022     500.0", "024  27.74",
       "025 ＜",
       "031    48.825", "033     249.1", "035     1.112", "036 D25", "037   4", "046 ---", "047 ---", "048 ---",
       "049 ---", "038     20.27", "039      3.10", "040      1.90", "041    17.280", "042     500.0", "044  27.30",
       "045 ＜",
       "051     1.800", "053     175.5", "055     0.061", "056 D25", "057   4", "066 ---", "067 ---", "068 ---",
       "069 ---", "058     20.27", "059      3.10", "060      1.90", "061    17.280", "062     500.0", "064  26.54",
       "065 ＜",
       "$1  VT_551A.PFM", "001    196.0", "002      9.0", "003     0.90",
       "011   251.285", "012   272.250", "013     500.0", "026      40.0", "027      50.0", "014     300.0",
       "015       8.0", "016     292.0", "017 D25", "018   4", "030 ---", "031 ---", "032 ---", "033 ---",
       "019     17.28", "020   0.00012", "021   0.05823", "022   0.98059", "023      50.8", "024       0.2",
       "025      0.24", "223 OK", "224 OK", "225 OK",
       "041    48.825", "042    83.250", "043     500.0", "056      40.0", "057      50.0", "044     257.1",
       "045       8.0", "046     249.1", "047 D25", "048   4", "060 ---", "061 ---", "062 ---", "063 ---",
       "049     17.28", "050   0.00014", "051   0.06274", "052   0.97909", "053      11.6", "054       0.1",
       "055      0.09", "253 OK", "254 OK", "255 OK",
       "071     1.800", "072     9.000", "073     500.0", "086      40.0", "087      50.0", "074     183.5",
       "075       8.0", "076     175.5", "077 D25", "078   4", "090 ---", "091 ---", "092 ---", "093 ---",
       "079     17.28", "080   0.00020", "081   0.07452", "082   0.97516", "083       0.6", "084       0.0",
       "085      0.01", "283 OK", "284 OK", "285 OK"});
  ExpectLines(Write(), e);

  // The chapter's forces are its sums; the second case reads 0.
  const double S[3] = {9.0, 83.25, 272.25};
  const double M[3] = {1.8, 48.825, 251.285};
  for (std::int16_t s = 0; s <= 2; ++s) {
    EXPECT_NEAR(Shear(0, s), S[s], 1e-9) << s;
    EXPECT_NEAR(Moment(0, s), M[s], 1e-9) << s;
    EXPECT_EQ(Shear(1, s), 0.0);
    EXPECT_EQ(Moment(1, s), 0.0);
  }

  ChapterTest::ExpectFigureHeads({
      {"VT_502a.PZK", "扶壁の設計 設計荷重 常時", "40 21"},
      {"VT_527.PZK", "扶壁の設計 扶壁の有効高さ", "45 26"},
      {"VT_530.PZK", "扶壁の設計 応力度計算（凡例）", "40 15"},
  });
  // The legend closes with its two brackets and the radical sign.
  ChapterTest::ExpectLastRecords("VT_530.PZK", {"P ", "P ", "P ", "P ", "L ", "L ", "L ", "L "});
}

}  // namespace

namespace {

// The lines after the first line equal to from, count of them.
std::vector<std::string> After(const std::vector<std::string>& lines, const std::string& from, std::size_t count) {
  auto it = std::find(lines.begin(), lines.end(), from);
  if (it == lines.end() || lines.end() - it <= static_cast<std::ptrdiff_t>(count)) {
    ADD_FAILURE() << "no line " << from << " followed by " << count << " lines";
    return {};
  }
  return std::vector<std::string>(it + 1, it + 1 + static_cast<std::ptrdiff_t>(count));
}

// The forces (line 003) of the face rows of one case: the rows that follow
// a face page line, the dynamic-water rows left out.
std::vector<double> FaceForces(const std::vector<std::string>& c) {
  std::vector<double> forces;
  for (std::size_t i = 0; i + 3 < c.size(); ++i)
    if ((c[i] == "$0  VT_511.PFM" || c[i] == "$0  VT_515.PFM") && c[i + 1] != "001 Ｐdw")
      forces.push_back(std::stod(c[i + 3].substr(4)));
  return forces;
}

double Sum(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return s;
}

// The seismic case with dynamic water: section Ｃ (-0.6) takes the faces
// above it (13.5 kN from 0 to 9 kN/m2 over 0.6 m, moment 2.7) and the
// dynamic water above its level: y 0.6, Pdw 7/12 x 0.1 x 10.1 x sqrt(10) x
// 0.6^1.5 = 0.866, Hdw 4.330, Gy 0.240, Mdw 1.039. The summary shows the
// faces alone; lines 007 and 008 the stored forces with the water. The
// comparison sets 1.800 against 3.739 / 1.5.
TEST_F(CounterfortChapterTest, SeismicCaseWithDynamicWater) {
  DesignCase& bi = Block();
  bi.Set検討パターン(1);
  bi.SetDsSw(1);
  const std::vector<std::string> lines = Write();
  const std::vector<std::string> second = Between(lines, "$1  VT_502.PFM      VT_502b.PZK", "$1  VT_520.PFM");
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second[1], "001 ｂ）地震時");
  ExpectLines(After(second, "001 Ｐdw", 19),
              {"002         0.866 x  5.000", "003    4.330", "004    0.240", "005    1.039",
               // Pdw worked out: kh, γw, H, y and the result.
               "$0  VT_517.PFM", "001  0.100", "002 10.10", "003  10.000", "004   0.600", "005   0.866",
               "$0  VT_516.PFM",
               "007   17.830", "008    3.739", "000 Ｃ ", "001   13.500", "003    2.700", "002    0.200",
               "005    1.400", "006   18.900"});
  // Every section of the case has its dynamic-water row; Ａ's comes
  // without its own page line, right before the Ａ lines.
  EXPECT_EQ(std::count(second.begin(), second.end(), "001 Ｐdw"), 3);
  EXPECT_EQ(std::count(second.begin(), second.end(), "$0  VT_516.PFM"), 2);
  const auto a = std::find(second.begin(), second.end(), "$0  VT_513.PFM");
  ASSERT_NE(a, second.end());
  EXPECT_EQ(*(a - 11), "001 Ｐdw");
  EXPECT_NEAR(Shear(1, 0), 17.83, 1e-9);
  EXPECT_NEAR(Moment(1, 0), 3.739, 1e-9);

  const std::vector<std::string> comparison = Between(lines, "$1  VT_520.PFM", "$M1 扶壁の有効高さ");
  ASSERT_GE(comparison.size(), 20u);
  EXPECT_EQ(comparison[1], "001  常  時 ");
  EXPECT_EQ(comparison[2], "$0  VT_521.PFM");
  EXPECT_EQ(comparison[3], "001  Ａ断面");
  EXPECT_EQ(comparison[9], "001  Ｂ断面");
  ExpectLines(std::vector<std::string>(comparison.begin() + 14, comparison.end()),
              {"$0  VT_521.PFM", "001  Ｃ断面", "002    1.800", "003 ＜", "004    3.739", "005    2.493",
               "$0  VT_522.PFM"});
}

// Under the pull-back pattern the moments are compared undivided; with no
// check heights the comparison lists Ａ alone.
TEST_F(CounterfortChapterTest, PullBackComparisonOfSectionAOnly) {
  DesignCase& bi = Block();
  bi.Set検討パターン(2);
  bi.Set検討扶壁(0, Numerics::NoValue);
  bi.Set検討扶壁(1, Numerics::NoValue);
  const std::vector<std::string> lines = Write();
  EXPECT_FALSE(Contains(lines, "000 Ｃ "));
  EXPECT_FALSE(Contains(lines, "000 Ｂ "));
  const std::vector<std::string> comparison = Between(lines, "$1  VT_523.PFM", "$M1 扶壁の有効高さ");
  ASSERT_EQ(comparison.size(), 9u);
  EXPECT_EQ(comparison[2], "$0  VT_524.PFM");
  EXPECT_EQ(comparison[3], "001  Ａ断面");
  EXPECT_EQ(comparison[6].substr(4), comparison[7].substr(4)) << "M1r = M1";
  EXPECT_EQ(comparison[8], "$0  VT_522.PFM");
  EXPECT_NEAR(Moment(1, 2), std::stod(comparison[6].substr(4)), 0.0005);
}

// Face rows: a concentrated force is "Ｐ" and takes no number; twelve faces
// are each on a page of their own template.
TEST_F(CounterfortChapterTest, FaceRowsAndTheirPages) {
  DesignCase& bi = Block();
  bi.Set検討扶壁(1, Numerics::NoValue);  // 12 faces without section Ｃ
  std::vector<std::string> lines = Write();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  VT_511.PFM"), 12);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  VT_515.PFM"), 0);

  Traction(20.0, -1.0);
  lines = Write();
  // The force acts at -1.0, above Ｂ: it follows every face above Ｂ
  // (faces 1 to 5), arm 0.8 to Ｂ; the numbers go on with 6 after Ｂ.
  const auto p = std::find(lines.begin(), lines.end(), "001  Ｐ");
  ASSERT_NE(p, lines.end());
  EXPECT_EQ(*(p - 6), "001   5");
  ExpectLines(std::vector<std::string>(p, p + 6),
              {"001  Ｐ", "002 " + std::string(7, ' ') + "20.000 x 5.000", "003  100.000", "004    0.800",
               "005   80.000", "$0  VT_512.PFM"});
  EXPECT_EQ(*(p + 13), "001   6");
  // Thirteen rows: a new page for the first row and the first after Ｂ.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  VT_511.PFM"), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  VT_515.PFM"), 11);
}

// A section that only the end of the list passes (Ｂ a micrometre above the
// slab, every face centroid above it) is recorded after the last face, and
// nothing of an earlier run stands in for it. Ｂ takes all 14 faces of the
// whole case: S 272.25, M 251.325 (moments about Ａ, as the arms of the
// faces above Ｂ differ from those by a micrometre only); y 0.923,
// e 0.923001, M' 251.287 carried to Ａ.
TEST_F(CounterfortChapterTest, SectionPassedAtTheEndOfTheList) {
  DesignCase& bi = Block();
  bi.Set検討扶壁(0, 0.000001);
  bi.Set検討扶壁(1, Numerics::NoValue);
  const std::vector<std::string> lines = Write();
  ExpectLines(After(lines, "000 Ｂ ", 9),
              {"001  272.250", "003  251.325", "002    0.923", "005    0.923", "006  251.287", "$0  VT_513.PFM",
               "001  272.250", "002  251.287", "$H"});
  EXPECT_NEAR(Shear(0, 1), 272.25, 1e-9);
  EXPECT_NEAR(Moment(0, 1), 251.325, 1e-9);
  EXPECT_NEAR(Moment(0, 2), 251.287, 1e-9);
  EXPECT_EQ(Shear(0, 0), 0.0) << "no section Ｃ: cleared";
}

// Ｃ entered without Ｂ (the chapter run on its own, before the calculate
// command moves Ｃ down) with the loads taken to the underside of the base
// slab: Ｃ (-0.6) carries its resultant to Ａ (-3.6) over 2.4 + 0.6 m, as
// the reinforcement page does. Above Ｃ the earth triangles 0 and 6 kN/m2
// over 0.6 m: S 9.0, M 9.0 x 0.2 = 1.8, y 0.2, e 3.2, M' 28.8.
TEST_F(CounterfortChapterTest, SectionCAloneCarriesItsMomentDownToA) {
  DesignCase& bi = Block();
  bi.Set検討扶壁(0, Numerics::NoValue);
  bi.SetFGaiSw(1);
  const std::vector<std::string> lines = Write();
  ExpectLines(After(lines, "000 Ｃ ", 5), {"001    9.000", "003    1.800", "002    0.200", "005    3.200", "006   28.800"});
  const double chapterMoment = Moment(0, 2);
  const CounterfortGridForces::CounterfortGridForces forces = CounterfortGridForces::CounterfortForces(Session::CurrentCase());
  EXPECT_NEAR(chapterMoment, forces.moment[0][2], 0.001);
}

// The second case right after a case with a longer list: a normal-case
// profile of four layers gives the normal case more faces than the
// seismic case, and the walk of each case passes Ｂ (on the slab, as
// above) once, summing exactly its own faces.
TEST_F(CounterfortChapterTest, ShorterListAfterALongerOne) {
  DesignCase& bi = Block();
  bi.Set検討パターン(1);
  bi.Set検討扶壁(0, 0.000001);
  bi.Set検討扶壁(1, Numerics::NoValue);
  bi.Set荷重土圧数(0, 8);
  const double levels[8] = {0.0, -0.3, -0.3, -0.9, -0.9, -2.1, -2.1, -3.6};
  const double values[8] = {0.0, 3.0, 3.0, 9.0, 9.0, 21.0, 21.0, 36.0};
  for (std::int16_t i = 0; i < 8; ++i) {
    bi.Set荷重土圧(i, 1, levels[i]);
    bi.Set荷重土圧(i, 16, values[i]);
  }
  const std::vector<std::string> lines = Write();
  const std::vector<std::string> cases[2] = {Between(lines, "$0  VT_510.PFM", "$H"),
                                             Between(lines, "$1  VT_502.PFM      VT_502b.PZK", "$H")};
  ASSERT_GT(FaceForces(cases[0]).size(), FaceForces(cases[1]).size());
  for (std::int16_t j = 0; j <= 1; ++j) {
    EXPECT_EQ(std::count(cases[j].begin(), cases[j].end(), "000 Ｂ "), 1) << j;
    EXPECT_NEAR(Shear(j, 1), Sum(FaceForces(cases[j])), 1e-6) << j;
    EXPECT_NEAR(Shear(j, 2), Sum(FaceForces(cases[j])), 1e-6) << j;
  }
}

// More faces than a list first holds: a pull-back profile of four layers
// with residual water, sections Ｂ and Ｃ. Every face is printed once and
// summed into Ａ.
TEST_F(CounterfortChapterTest, MoreThanThirtyOneFaces) {
  DesignCase& bi = Block();
  bi.Set検討パターン(2);
  bi.Set残留水圧考慮(true);
  bi.Set荷重土圧数(1, 8);
  const double levels[8] = {0.0, -0.3, -0.3, -0.9, -0.9, -2.1, -2.1, -3.6};
  const double values[8] = {0.0, 6.0, 7.0, 12.0, 13.0, 30.0, 31.0, 60.0};
  for (std::int16_t i = 0; i < 8; ++i) {
    bi.Set荷重土圧(i, 2, levels[i]);
    bi.Set荷重土圧(i, 64, values[i]);
  }
  const std::vector<std::string> lines = Write();
  const std::vector<std::string> second = Between(lines, "$1  VT_502.PFM      VT_502b.PZK", "$H");
  const std::vector<double> forces = FaceForces(second);
  ASSERT_GT(forces.size(), 31u);
  EXPECT_NEAR(Shear(1, 2), Sum(forces), 1e-6);
  EXPECT_EQ(std::count(second.begin(), second.end(), "000 Ｃ "), 1);
  EXPECT_EQ(std::count(second.begin(), second.end(), "000 Ｂ "), 1);
  EXPECT_EQ(std::count(second.begin(), second.end(), "$0  VT_513.PFM"), 1);
}

// Loads only below section Ａ: no face at all. Ａ still gets its lines and
// its forces 0 in place of an earlier run's.
TEST_F(CounterfortChapterTest, EmptyFaceListStillWritesSectionA) {
  DesignCase& bi = Block();
  bi.Set検討パターン(0);
  bi.Set検討扶壁(0, Numerics::NoValue);
  bi.Set検討扶壁(1, Numerics::NoValue);
  bi.Set荷重土圧(0, 1, -3.0);
  bi.Set荷重残留水圧(0, 1, -3.2);
  bi.Set荷重残留水圧(1, 1, -3.4);
  const std::vector<std::string> lines = Write();
  ExpectLines(Between(lines, "$0  VT_510.PFM", "$M1 扶壁の有効高さ"),
              {"$0  VT_510.PFM", "$0  VT_513.PFM", "001    0.000", "002    0.000", "$H"});
  EXPECT_EQ(Shear(0, 2), 0.0);
  EXPECT_EQ(Moment(0, 2), 0.0);
}

}  // namespace

namespace {

// Section Ａ alone on a block whose back edge slopes at tan α = 0.15
// (α 8.531°; run 0.465 over the rise 3.1) with a front wall 0.8 thick:
// the fishing-port standard's two page families.
class CounterfortHeightPages : public CounterfortChapterTest {
 protected:
  void SetUp() override {
    CounterfortChapterTest::SetUp();
    DesignCase& bi = Block();
    bi.Set検討扶壁(0, Numerics::NoValue);
    bi.Set検討扶壁(1, Numerics::NoValue);
    bi.Set寸法(寸法項目::前壁厚, 0.8);
    bi.Set寸法(寸法項目::扶壁頂長さ, 1.735);
    bi.Set設計基準仕様(1);
  }
};

// ℓ = 3.6 x 0.15 + 1.735 + 0.4 = 2.675; t' = 0.8 / cos α = 0.809;
// h = 2.675 cos α + 0.809 / 2 = 3.0499 → 305.0, d 297.0.
TEST_F(CounterfortHeightPages, AnglePagesOfOption1) {
  Session::CurrentCase().Installation().counterfortOption = 1;
  const std::vector<std::string> lines = Write();
  ExpectLines(Between(lines, "$M1 扶壁の有効高さ", "$M1 応力度計算"),
              {"$M1 扶壁の有効高さ", "$1  VT_525A.PFM     VT_525.PZK", "002  8.531", "003 0.800", "004 0.809",
               "$0  VT_525B.PFM", "$0  VT_525C.PFM", "000 d1 ", "001 267.5", "002  8.531", "003 80.9", "004  8",
               "005 297.0"});
  EXPECT_EQ(Lines("VT_525.PZK")[1], "45 27");
}

// The stress page judges each section's stresses, key plus 200: the whole
// case's σs 50.8, 11.6, 0.6, σc 0.2, 0.1, 0.0 and τ 0.24, 0.09, 0.01 of
// sections Ａ, Ｂ and Ｃ (above), and with the fourth row τo = S / (Σu j d)
// with Σu = 4 x 8 cm (π·2.5 to the whole centimetre): 272.25e3 / (320 x
// 0.98059 x 2920) = 0.30, 83.25e3 / (320 x 0.97909 x 2491) = 0.11,
// 9.0e3 / (320 x 0.97516 x 1755) = 0.02. Against Ｂ's values Ｂ is within
// (equal), Ａ beyond, Ｃ within. Section Ａ without bars under its moment
// 251.285 has no σs or σc to judge.
TEST_F(CounterfortChapterTest, StressVerdicts) {
  DesignCase& bi = Block();
  auto Verdicts = [](const std::vector<std::string>& lines) {
    std::vector<std::string> v;
    for (const std::string& l : Between(lines, "$1  VT_550A.PFM"))
      if (l.size() > 4 && l[0] == '2' && l[3] == ' ') v.push_back(l);
    return v;
  };
  Session::CurrentCase().Installation().fourthAllowRow = 1;
  bi.Set許容応力度(許容応力度項目::鉄筋許容引張応力度, 11.6);
  bi.Set許容応力度(許容応力度項目::許容圧縮応力度, 0.1);
  bi.Set許容応力度(許容応力度項目::許容せん断応力度, 0.09);
  bi.Set許容応力度(許容応力度項目::許容付着応力度, 0.11);
  ExpectLines(Verdicts(Write()), {"223 NG", "224 NG", "225 NG", "229 NG", "253 OK", "254 OK", "255 OK", "259 OK",
                                  "283 OK", "284 OK", "285 OK", "289 OK"});
  bi.Set扶壁鉄筋本数(0, 0, 0);
  const std::vector<std::string> v = Verdicts(Write());
  ASSERT_EQ(v.size(), 12u);
  EXPECT_EQ(v[0], "223 鉄筋なし");
  EXPECT_EQ(v[1], "224 鉄筋なし");
  EXPECT_EQ(v[4], "253 OK");
  Session::CurrentCase().Installation().fourthAllowRow = 0;
}

// h1 = 3.6 x 0.15 + 0.8 + 1.735 = 3.075; h1 cos α = 3.041; d1 = 304.1 - 8;
// t' 80.9; d = 296.1 - 40.45 → 255.7.
TEST_F(CounterfortHeightPages, AnglePageWithoutTheOption) {
  const std::vector<std::string> lines = Write();
  ExpectLines(Between(lines, "$M1 扶壁の有効高さ", "$M1 応力度計算"),
              {"$M1 扶壁の有効高さ", "$1  VT_529B.PFM     VT_529.PZK", "002  8.531°", "11  d1 = 307.5 x cosα - d1'",
               "12  = 304.1 -   8.0  = 296.1 (cm)", "13  (有効高さ)", "14  d = d1 - t'/2",
               "15  = 296.1 - 80.9/2 = 255.7 (cm)"});
  EXPECT_EQ(Lines("VT_529.PZK")[1], "45 49");
  // The fishing-port standard counts the bars whole: the B pages and the
  // legend with its second bracket lower and no radical sign.
  EXPECT_TRUE(Contains(lines, "$1  VT_531B.PFM     VT_530.PZK"));
  EXPECT_TRUE(Contains(lines, "$1  VT_541C.PFM"));
  EXPECT_TRUE(Contains(lines, "$1  VT_551C.PFM"));
  const std::vector<std::string> legend = Lines("VT_530.PZK");
  EXPECT_EQ(legend[1], "40 50");
  ASSERT_GE(legend.size(), 6u);
  EXPECT_EQ(legend.back().substr(0, 2), "P ");
}

// Two counterforts at Bb 3.0 (Tf 0.4, Ba 0.8, Sh 0.3), section Ａ with
// L = 3.6: b1 100.0, bs 30.0, L' 720.0, b1 + bs + L'/8 = 220.0, L" 260.0,
// b1 + L"/2 = 230.0, be 220.0; both sides: bw 40.0, 40 + 2 (30 + 90) =
// 280.0 under the limit 300.0.
TEST_F(CounterfortChapterTest, EffectiveWidthPages) {
  DesignCase& bi = Block();
  bi.Set検討扶壁(0, Numerics::NoValue);
  bi.Set検討扶壁(1, Numerics::NoValue);
  bi.SetNCounterfort(1);
  bi.SetCounterfortBe(0);
  std::vector<std::string> lines = Write();
  ExpectLines(Between(lines, "$0  2行.PFM", "$M1 応力度計算"),
              {"$0  2行.PFM", "$M1 扶壁の有効幅", "$0  VT_526D.PFM     VT_526.PZK", "$0  VT_526E.PFM", "00  be1",
               "02  720.0", "03  260.0", "04  100.0", "05  30.0", "06  220.0", "07  230.0", "08  220.0"});
  EXPECT_EQ(Lines("VT_526.PZK")[1], "40 20");

  bi.SetCounterfortBe(1);
  lines = Write();
  ExpectLines(Between(lines, "$0  2行.PFM", "$M1 応力度計算"),
              {"$0  2行.PFM", "$M1 扶壁の有効幅", "$0  VT_526B.PFM     VT_526.PZK", "002 300.0", "$0  VT_526C.PFM",
               "000 be1", "001 40.0", "002 30.0", "003  720.0", "004 280.0", "005 280.0"});

  bi.Setかぶり(かぶり項目::扶壁有効幅, 120.0);  // entered by the engineer
  EXPECT_FALSE(Contains(Write(), "$M1 扶壁の有効幅"));
  bi.Setかぶり(かぶり項目::扶壁有効幅, 0.0);
  bi.SetNCounterfort(0);
  EXPECT_FALSE(Contains(Write(), "$0  2行.PFM"));
}

// The flange thickness t = 50 against the depth x of the neutral axis of
// section Ａ (d 292, 14 D32: As' 94.80): an entered width of 275.3 puts x
// at 49.9999 → 50.00, a width of 100 at 84.12; the whole case has 27.74.
// The fourth row adds τoa and Σu, τo of each section.
// A second or third layer whose kind is left blank is checked with the
// first layer's bar: its lines name that bar, on the reinforcement page
// (keys 026 to 029) and the stress page (030 to 033), and a layer with its
// own kind names its own.
TEST_F(CounterfortChapterTest, ALayerWithoutItsKindNamesTheFirstLayersBar) {
  DesignCase& bi = Block();
  bi.Set検討扶壁(0, Numerics::NoValue);
  bi.Set検討扶壁(1, Numerics::NoValue);
  bi.Set扶壁鉄筋種別(0, 0, 6);  // D22
  bi.Set扶壁鉄筋本数(0, 0, 4);
  bi.Set扶壁鉄筋種別(0, 1, 0);
  bi.Set扶壁鉄筋本数(0, 1, 2);
  bi.Set扶壁鉄筋種別(0, 2, 5);  // D19
  bi.Set扶壁鉄筋本数(0, 2, 3);
  const std::vector<std::string> lines = Write();
  for (const char* line : {"016 D22", "017   4", "026 D22", "027   2", "028 D19", "029   3", "017 D22", "018   4",
                           "030 D22", "031   2", "032 D19", "033   3"})
    EXPECT_TRUE(Contains(lines, line)) << line;
  EXPECT_FALSE(Contains(lines, "026    ")) << "a blank bar name";
  EXPECT_FALSE(Contains(lines, "030    ")) << "a blank bar name";
}

TEST_F(CounterfortChapterTest, NeutralAxisSignAndTheFourthRow) {
  DesignCase& bi = Block();
  bi.Set検討扶壁(0, Numerics::NoValue);
  bi.Set検討扶壁(1, Numerics::NoValue);
  bi.Set扶壁鉄筋種別(0, 0, 9);
  bi.Set扶壁鉄筋本数(0, 0, 14);
  bi.Set扶壁鉄筋種別(0, 1, 5);
  bi.Set扶壁鉄筋本数(0, 1, 0);
  const struct {
    double width;
    const char* x;
    const char* sign;
  } cases[] = {{275.3, "024  50.00", "025 ＝"}, {100.0, "024  84.12", "025 ＞"}};
  for (const auto& c : cases) {
    bi.Setかぶり(かぶり項目::扶壁有効幅, c.width);
    const std::vector<std::string> lines = Write();
    EXPECT_TRUE(Contains(lines, c.x)) << c.width;
    EXPECT_TRUE(Contains(lines, c.sign)) << c.width;
    // A layer with a kind but no bars is "---".
    EXPECT_TRUE(Contains(lines, "026 ---"));
    EXPECT_TRUE(Contains(lines, "030 ---"));
  }
  Session::CurrentCase().Installation().fourthAllowRow = 1;
  const std::vector<std::string> lines = Write();
  EXPECT_TRUE(Contains(lines, "$1  VT_530A.PFM     VT_530.PZK"));
  EXPECT_TRUE(Contains(lines, "$1  VT_540C.PFM"));
  const std::vector<std::string> stress = Between(lines, "$1  VT_550C.PFM");
  ASSERT_GE(stress.size(), 5u);
  EXPECT_EQ(stress[4].substr(0, 4), "004 ");
  // Σu and τo, then the verdicts of σs, σc, τ and τo close the page.
  ASSERT_GE(stress.size(), 6u);
  std::vector<std::string> keys;
  for (auto l = stress.end() - 6; l != stress.end(); ++l) keys.push_back(l->substr(0, 4));
  ExpectLines(keys, {"028 ", "029 ", "223 ", "224 ", "225 ", "229 "});
}

}  // namespace
