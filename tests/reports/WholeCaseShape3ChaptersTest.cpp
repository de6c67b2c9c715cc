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
// the base slab's largest downward load (-19.3 at the heel) is the same
// as well.
TEST_F(WholeCaseShape3Chapters, FrontWallAndPullOut) {
  ReportFiles::Run run;
  FrontWallChapter::PrintFrontWall(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT02.PDT"), WholeCaseLines::FrontWall());
  PullOutChapter::PrintPullOut(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT06.PDT"), WholeCaseLines::PullOut());
}

// Sections at 0, 1.5 and 3.0 from the toe (the check starts at the footing
// length, 0). Reactions 150 - 33.33 x and 210 - 60 x: 150, 100, 50 and
// 210, 120, 30; less 63.95 and 58.95 from above: 86.05, 36.05, -13.95 and
// 151.05, 61.05, -28.95. Over 1.5 the seismic loads govern: 100.7, 40.7,
// -19.3. Simple beam Bb 3.0 with overhangs Ba 0.8: upward load M0 =
// (9 - 4 x 0.64) w / 8 = 0.805 w, M1 = -0.32 w, S = ±1.5 w; downward the
// roles swap.
//   ① w 100.7: M 81.064 / -32.224, S ±151.05;
//   ② w 40.7:  M 32.764 / -13.024, S ±61.05;
//   ③ w -19.3: M 6.176 / -15.537, S ±28.95 (as under shape type 0).
// Stresses with n = 15 on the bars of the whole case (upper cover 5, lower
// 7; d' = cover + 1 up to D19, cover + D/20 rounded up above).
TEST_F(WholeCaseShape3Chapters, BaseSlab) {
  ReportFiles::Run run;
  BaseSlabChapter::PrintBaseSlab(run, Session::CurrentCase());
  const std::vector<std::string> expected = WholeCaseLines::BaseSlab(
      {"  10.000", {" 150.000", " 150.000", " 100.000", "  50.000"}, "63.950", {"  86.050", "  36.050", " -13.950"}},
      {"   5.000", {" 210.000", " 210.000", " 120.000", "  30.000"}, "58.950", {" 151.050", "  61.050", " -28.950"}},
      {{"$0  VT_311.PFM", "001 断面①", "002   86.050", "003 ＜", "004  151.050", "005  100.700", "006   86.050", "007  151.050", "008  100.700",
        "$0  VT_311.PFM", "001 断面②", "002   36.050", "003 ＜", "004   61.050", "005   40.700", "006   36.050", "007   61.050", "008   40.700",
        "$0  VT_311.PFM", "001 断面③", "002  -13.950", "003 ＜", "004  -28.950", "005  -19.300", "006   13.950", "007   28.950", "008   19.300"},
       {"$0  VT_321B.PFM", "001 断面①", "002  100.700", "003    0.800", "004    3.000", "005   81.064",
        "006  151.050", "007  -32.224", "008 -151.050",
        "$0  VT_321B.PFM", "001 断面②", "002   40.700", "003    0.800", "004    3.000", "005   32.764",
        "006   61.050", "007  -13.024", "008  -61.050",
        "$0  VT_321B.PFM", "001 断面③", "002  -19.300", "003    0.800", "004    3.000", "005    6.176",
        "006   28.950", "007  -15.537", "008  -28.950"},
       {"011    81.064  ", "012   151.050  ", "013       100  ", "014        50  ", "015         6  ",
        "016        44  ", "017 D19  D16  ", "018       200  ", "019     12.13  ", "020   0.00276  ",
        "021   0.24931  ", "022   0.91690  ", "023     165.7  ", "024       3.7  ", "025      0.37  ", "223 OK", "224 OK", "225 OK",
        "031    32.764  ", "032    61.050  ", "033       100  ", "034        50  ", "035         6  ",
        "036        44  ", "037 D16  ", "038       250  ", "039      7.94  ", "040   0.00180  ",
        "041   0.20694  ", "042   0.93102  ", "043     100.7  ", "044       1.8  ", "045      0.15  ", "243 OK", "244 OK", "245 OK",
        "051     6.176  ", "052    28.950  ", "053       100  ", "054        50  ", "055         6  ",
        "056        44  ", "057 D19  ", "058       150  ", "059     19.10  ", "060   0.00434  ",
        "061   0.30156  ", "062   0.89948  ", "063       8.2  ", "064       0.2  ", "065      0.07  ", "263 OK", "264 OK", "265 OK"},
       {"011   -32.224  ", "012  -151.050  ", "013       100  ", "014        50  ", "015         8  ",
        "016        42  ", "017 D16  ", "018       250  ", "019      7.94  ", "020   0.00189  ",
        "021   0.21145  ", "022   0.92952  ", "023     104.0  ", "024       1.9  ", "025      0.39  ", "223 OK", "224 OK", "225 OK",
        "031   -13.024  ", "032   -61.050  ", "033       100  ", "034        50  ", "035         8  ",
        "036        42  ", "037 D19  ", "038       200  ", "039     14.33  ", "040   0.00341  ",
        "041   0.27276  ", "042   0.90908  ", "043      23.8  ", "044       0.6  ", "045      0.16  ", "243 OK", "244 OK", "245 OK",
        "051   -15.537  ", "052   -28.950  ", "053       100  ", "054        50  ", "055         9  ",
        "056        41  ", "057 D22  ", "058       200  ", "059     19.35  ", "060   0.00472  ",
        "061   0.31210  ", "062   0.89597  ", "063      21.9  ", "064       0.7  ", "065      0.08  ", "263 OK", "264 OK", "265 OK"}});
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
