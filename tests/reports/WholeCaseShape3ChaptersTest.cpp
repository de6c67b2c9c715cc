// The allowable-stress chapters 2, 3, 5 and 6 of the whole case under
// shape type 3 (vertical front wall without footing), line by line against
// the text worked out by hand. Without the footing the base is 3.0 deep and
// the base-slab sections stand at the front face, the middle and the heel.
#include <string>
#include <vector>

#include "design/Session.h"
#include "reports/ChapterTestSupport.h"
#include "reports/FrontWallChapter.h"
#include "reports/BaseSlabChapter.h"
#include "reports/CounterfortChapter.h"
#include "reports/PullOutChapter.h"
#include "reports/WholeCaseChapterLines.h"
#include "reports/WholeCaseShapeFixture.h"
#include "printfile/ReportFiles.h"

namespace {

using ChapterTest::ExpectLines;
using ChapterTest::Lines;

class WholeCaseShape3Chapters : public WholeCaseShapeFixture {
 protected:
  void SetUp() override {
    WholeCaseShapeFixture::SetUp();
    UseShape(3);
  }
};

// The front wall and its joint carry the same loads as under shape type 0;
// the base slab's largest downward load (-29.3 at the heel) is the same
// as well.
TEST_F(WholeCaseShape3Chapters, FrontWallAndPullOut) {
  ReportFiles::Run run;
  FrontWallChapter::PrintFrontWall(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT02.PDT"), WholeCaseLines::FrontWall());
  PullOutChapter::PrintPullOut(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT06.PDT"), WholeCaseLines::PullOut());
}

// Sections at 0, 1.5 and 3.0 from the toe (the check starts at the footing
// length, 0). Reactions 150 - 33.33 x and 95 - 26.67 x: 150, 100, 50 and
// 95, 55, 15; less 63.95 and 58.95 from above: 86.05, 36.05, -13.95 and
// 36.05, -3.95, -43.95. Over 1.5 the seismic loads are 24.033, -2.633,
// -29.3: the normal case governs ① and ②, the seismic case ③. Simple
// beam Bb 3.0 with overhangs Ba 0.8: upward load M0 = (9 - 4 x 0.64) w / 8
// = 0.805 w, M1 = -0.32 w, S = ±1.5 w; downward the roles swap.
//   ① w 86.05: M 69.270 / -27.536, S ±129.075;
//   ② w 36.05: M 29.020 / -11.536, S ±54.075;
//   ③ w -29.3: M 9.376 / -23.587, S ±43.95 (as under shape type 0).
// Stresses with n = 15 on the bars of the whole case (upper cover 5, lower
// 7; d' = cover + 1 up to D19, cover + D/20 rounded up above).
TEST_F(WholeCaseShape3Chapters, BaseSlab) {
  ReportFiles::Run run;
  BaseSlabChapter::PrintBaseSlab(run, Session::CurrentCase());
  const std::vector<std::string> expected = WholeCaseLines::BaseSlab(
      {"  10.000", {" 150.000", " 150.000", " 100.000", "  50.000"}, "63.950", {"  86.050", "  36.050", " -13.950"}},
      {"   5.000", {"  95.000", "  95.000", "  55.000", "  15.000"}, "58.950", {"  36.050", "  -3.950", " -43.950"}},
      {{"$0  VT_311.PFM", "001 断面①", "002   86.050", "003 ＞", "004   36.050", "005   24.033", "006   86.050", "007   36.050", "008   24.033",
        "$0  VT_311.PFM", "001 断面②", "002   36.050", "003 ＞", "004   -3.950", "005   -2.633", "006   36.050", "007    3.950", "008    2.633",
        "$0  VT_311.PFM", "001 断面③", "002  -13.950", "003 ＜", "004  -43.950", "005  -29.300", "006   13.950", "007   43.950", "008   29.300"},
       {"$0  VT_321B.PFM", "001 断面①", "002   86.050", "003    0.800", "004    3.000", "005   69.270",
        "006  129.075", "007  -27.536", "008 -129.075",
        "$0  VT_321B.PFM", "001 断面②", "002   36.050", "003    0.800", "004    3.000", "005   29.020",
        "006   54.075", "007  -11.536", "008  -54.075",
        "$0  VT_321B.PFM", "001 断面③", "002  -29.300", "003    0.800", "004    3.000", "005    9.376",
        "006   43.950", "007  -23.587", "008  -43.950"},
       {"011    69.270  ", "012   129.075  ", "013       100  ", "014        50  ", "015         6  ",
        "016        44  ", "017 D19  D16  ", "018       200  ", "019     12.13  ", "020   0.00276  ",
        "021   0.24931  ", "022   0.91690  ", "023     141.6  ", "024       3.1  ", "025      0.32  ", "223 OK", "224 OK", "225 OK",
        "031    29.020  ", "032    54.075  ", "033       100  ", "034        50  ", "035         6  ",
        "036        44  ", "037 D16  ", "038       250  ", "039      7.94  ", "040   0.00180  ",
        "041   0.20694  ", "042   0.93102  ", "043      89.2  ", "044       1.6  ", "045      0.13  ", "243 OK", "244 OK", "245 OK",
        "051     9.376  ", "052    43.950  ", "053       100  ", "054        50  ", "055         6  ",
        "056        44  ", "057 D19  ", "058       150  ", "059     19.10  ", "060   0.00434  ",
        "061   0.30156  ", "062   0.89948  ", "063      12.4  ", "064       0.4  ", "065      0.11  ", "263 OK", "264 OK", "265 OK"},
       {"011   -27.536  ", "012  -129.075  ", "013       100  ", "014        50  ", "015         8  ",
        "016        42  ", "017 D16  ", "018       250  ", "019      7.94  ", "020   0.00189  ",
        "021   0.21145  ", "022   0.92952  ", "023      88.8  ", "024       1.6  ", "025      0.33  ", "223 OK", "224 OK", "225 OK",
        "031   -11.536  ", "032   -54.075  ", "033       100  ", "034        50  ", "035         8  ",
        "036        42  ", "037 D19  ", "038       200  ", "039     14.33  ", "040   0.00341  ",
        "041   0.27276  ", "042   0.90908  ", "043      21.1  ", "044       0.5  ", "045      0.14  ", "243 OK", "244 OK", "245 OK",
        "051   -23.587  ", "052   -43.950  ", "053       100  ", "054        50  ", "055         9  ",
        "056        41  ", "057 D22  ", "058       200  ", "059     19.35  ", "060   0.00472  ",
        "061   0.31210  ", "062   0.89597  ", "063      33.2  ", "064       1.0  ", "065      0.12  ", "263 OK", "264 OK", "265 OK"}});
  ExpectLines(Lines("PRINT03.PDT"), expected);
}

// The counterfort stands on the slab as under shape type 1, 1.1 m behind
// the front face: the same faces, sums and sections.
TEST_F(WholeCaseShape3Chapters, Counterfort) {
  ReportFiles::Run run;
  const auto forces = CounterfortChapter::PrintCounterfort(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT05.PDT"), CounterfortLines());
  ExpectCounterfortForces(forces);
  ExpectCounterfortFigures();
}

}  // namespace
