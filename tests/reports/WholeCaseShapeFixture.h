// The allowable-stress whole case (allowable/WholeCaseFixture.h) under the
// shape types with a vertical front wall other than 0: type 1 (level
// footing) and type 3 (no footing), with the same loads, and with three
// counterfort check sections and their bars so that chapter 5 walks the
// faces down to Ｃ, Ｂ and Ａ. The expected chapter texts were worked out
// by hand from the definitions of the checks (tests/reports/worked/
// whole_case_shapes.py repeats the arithmetic).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "allowable/CounterfortCheck.h"
#include "allowable/WholeCaseFixture.h"
#include "reports/ChapterTestSupport.h"

class WholeCaseShapeFixture : public WholeCaseFixture {
 protected:
  // Counterfort sections Ｂ at 1.0 and Ｃ at 2.0 above the slab (levels
  // -2.0 and -1.0, the latter where the residual water begins), so that
  // every change level of the profiles bounds a face; bars Ａ 4 D25,
  // Ｂ 4 D22, Ｃ 3 D19 in one layer; effective width by the program, slab
  // on one side.
  void UseShape(std::int16_t shape) {
    DesignCase& bi = Block();
    bi.Set形状種類(shape);
    bi.Set検討扶壁(0, 1.0);
    bi.Set検討扶壁(1, 2.0);
    const std::int16_t kinds[3] = {7, 6, 5}, counts[3] = {4, 4, 3};
    for (std::int16_t i = 0; i <= 2; ++i) {
      bi.Set扶壁鉄筋種別(i, 0, kinds[i]);
      bi.Set扶壁鉄筋本数(i, 0, counts[i]);
    }
    bi.Setかぶり(かぶり項目::扶壁有効幅, 0.0);
    bi.SetCounterfortBe(0);
  }

 public:
  // "PRINT05.PDT", which the footing changes in nothing: the counterfort
  // stands 1.1 to 3.0 m behind the front face in both shape types.
  //
  // Faces (bb = B / 2 = 4.6 / 2, earth 10 and 14 kN/m2 per m from 0 and 5 at 0.5,
  // residual water 5 per m below -1.0) between the levels 0.5, -1.0, -2.0
  // and -3.0: two earth triangles per interval, residual triangles where
  // the bottom holds water (no top triangle where the top holds none).
  // Forces, arms (to 0.001) and moments rounded face by face; each
  // section's summary rounds y = M / S and M' = (y + rise) S to 0.001.
  //   normal:  Ｃ S 25.875 M 12.938, y 0.500, M' 38.813;
  //            Ｂ S 77.625 M 61.808, y 0.796, M' 139.415;
  //            Ａ S 163.875 (= 71.25 x 2.3) M 179.659.
  //   seismic: Ｃ S 53.475 M 31.05 with Pdw 1.863 (y 1.0): 57.760 / 32.764;
  //            Ｂ S 135.125 M 121.720 with Pdw 5.270 (y 2.0): 147.246 / 131.417;
  //            Ａ S 260.475 M 315.899 with Pdw 9.681 (y 3.0): 282.741 / 342.618.
  // The seismic moments over 1.5 govern every section.
  //
  // Sections: h from the back edge (1.1, 4.0)-(3.0, 1.0) measured from the
  // front face, d' 8; be = b1 + bs + L'/8 with b1 100, bs 30 (limit
  // b1 + 260 / 2 = 230); As' = As x 3.0 / sqrt(3.0^2 + 1.9^2); x < t = 50
  // everywhere: rectangular sections.
  static std::vector<std::string> CounterfortLines() {
    std::vector<std::string> e = {"扶壁の設計", ChapterTest::StampLine(), "$M0 扶壁の設計", "$1  1行.pfm",
                                  "$M1 設計荷重、曲げモーメント及びせん断力", "$0  0行.pfm",
                                  "$0  VT_502.PFM      VT_502a.PZK", "001 ａ）常時", "$0  VT_510.PFM"};
    auto add = [&](const std::vector<std::string>& more) { e.insert(e.end(), more.begin(), more.end()); };
    auto face = [&](const char* no, const char* pp, const char* height, const char* h, const char* y,
                    const char* m) {
      add({"$0  VT_511.PFM", std::string("001  ") + no, std::string("002  1/2 x ") + pp + " x " + height + " x 2.300",
           std::string("003 ") + h, std::string("004 ") + y, std::string("005 ") + m});
    };
    // The row of the dynamic water down to a section y below the check
    // water level, then Pdw = 7/12 x kh 0.1 x γw 10.1 x √(H 10) x y^1.5
    // worked out under it.
    auto water = [&](const char* pdw, const char* h, const char* gy, const char* m, const char* y) {
      add({"$0  VT_511.PFM", "001 Ｐdw", std::string("002       ") + pdw + " x  2.300", std::string("003 ") + h,
           std::string("004 ") + gy, std::string("005 ") + m, "$0  VT_517.PFM", "001  0.100", "002 10.10",
           "003  10.000", std::string("004 ") + y, std::string("005 ") + pdw});
    };
    // normal case
    face(" 1", " 0.000", " 1.500", "   0.000", "   1.000", "   0.000");
    face(" 2", "15.000", " 1.500", "  25.875", "   0.500", "  12.938");
    add({"$0  VT_512.PFM", "000 Ｃ ", "001   25.875", "003   12.938", "002    0.500", "005    1.500",
         "006   38.813"});
    face(" 3", "15.000", " 1.000", "  17.250", "   0.667", "  11.506");
    face(" 4", "25.000", " 1.000", "  28.750", "   0.333", "   9.574");
    face(" 5", " 5.000", " 1.000", "   5.750", "   0.333", "   1.915");
    add({"$0  VT_512.PFM", "000 Ｂ ", "001   77.625", "003   61.808", "002    0.796", "005    1.796",
         "006  139.415"});
    face(" 6", "25.000", " 1.000", "  28.750", "   0.667", "  19.176");
    face(" 7", "35.000", " 1.000", "  40.250", "   0.333", "  13.403");
    face(" 8", " 5.000", " 1.000", "   5.750", "   0.667", "   3.835");
    face(" 9", "10.000", " 1.000", "  11.500", "   0.333", "   3.830");
    add({"$0  VT_513.PFM", "001  163.875", "002  179.659", "$H"});
    // seismic case with dynamic water: 7/12 x 0.1 x 10.1 x sqrt(10) x y^1.5
    add({"$1  VT_502.PFM      VT_502b.PZK", "001 ｂ）地震時", "$0  VT_510.PFM"});
    face(" 1", " 5.000", " 1.500", "   8.625", "   1.000", "   8.625");
    face(" 2", "26.000", " 1.500", "  44.850", "   0.500", "  22.425");
    water("  1.863", "   4.285", "   0.400", "   1.714", "  1.000");
    add({"$0  VT_516.PFM", "007   57.760", "008   32.764", "000 Ｃ ", "001   53.475", "003   31.050",
         "002    0.581", "005    1.581", "006   84.544"});
    face(" 3", "26.000", " 1.000", "  29.900", "   0.667", "  19.943");
    face(" 4", "40.000", " 1.000", "  46.000", "   0.333", "  15.318");
    face(" 5", " 5.000", " 1.000", "   5.750", "   0.333", "   1.915");
    water("  5.270", "  12.121", "   0.800", "   9.697", "  2.000");
    add({"$0  VT_516.PFM", "007  147.246", "008  131.417", "000 Ｂ ", "001  135.125", "003  121.720",
         "002    0.901", "005    1.901", "006  256.873"});
    face(" 6", "40.000", " 1.000", "  46.000", "   0.667", "  30.682");
    face(" 7", "54.000", " 1.000", "  62.100", "   0.333", "  20.679");
    face(" 8", " 5.000", " 1.000", "   5.750", "   0.667", "   3.835");
    face(" 9", "10.000", " 1.000", "  11.500", "   0.333", "   3.830");
    water("  9.681", "  22.266", "   1.200", "  26.719", "  3.000");
    add({"$0  VT_513.PFM", "001  282.741", "002  342.618", "$H"});
    // comparison: the seismic moments over 1.5
    add({"$1  VT_520.PFM", "001  常  時 ",
         "$0  VT_521.PFM", "001  Ａ断面", "002  179.659", "003 ＜", "004  342.618", "005  228.412",
         "$0  VT_521.PFM", "001  Ｂ断面", "002   61.808", "003 ＜", "004  131.417", "005   87.611",
         "$0  VT_521.PFM", "001  Ｃ断面", "002   12.938", "003 ＜", "004   32.764", "005   21.843",
         "$0  VT_522.PFM"});
    // effective heights: h at the levels 1.0, 1.5 and 2.5 above the base
    add({"$M1 扶壁の有効高さ", "$1  VT_527A.PFM     VT_527.PZK",
         "002 d1 = 300.0 -  8.0 = 292.0  (cm)", "003 d2 = 268.3 -  8.0 = 260.3  (cm)",
         "004 d3 = 205.0 -  8.0 = 197.0  (cm)"});
    // effective widths: L' = 2 x 350, 250, 150
    add({"$0  2行.PFM", "$M1 扶壁の有効幅", "$0  VT_526D.PFM     VT_526.PZK"});
    const char* widths[3][3] = {{"700.0", "217.5", "be1"}, {"500.0", "192.5", "be2"}, {"300.0", "167.5", "be3"}};
    for (const auto& w : widths) {
      add({"$0  VT_526E.PFM", std::string("00  ") + w[2], std::string("02  ") + w[0], "03  260.0", "04  100.0",
           "05  30.0", std::string("06  ") + w[1], "07  230.0", std::string("08  ") + w[1]});
    }
    // stresses: M and S of the governing (seismic) case over 1.5
    add({"$M1 応力度計算", "$1  VT_531A.PFM     VT_530.PZK", "$1  VT_540A.PFM", "012     196.0", "014      50.0",
         "011   228.412", "013     292.0", "015     4.365", "016 D25", "017   4", "026 ---", "027 ---", "028 ---",
         "029 ---", "018     20.27", "019      3.00", "020      1.90", "021    17.120", "022     217.5", "024  31.16",
         "025 ＜",
         "031    87.611", "033     260.3", "035     1.900", "036 D22", "037   4", "046 ---", "047 ---", "048 ---",
         "049 ---", "038     15.48", "039      3.00", "040      1.90", "041    13.080", "042     192.5", "044  29.70",
         "045 ＜",
         "051    21.843", "053     197.0", "055     0.648", "056 D19", "057   3", "066 ---", "067 ---", "068 ---",
         "069 ---", "058      8.60", "059      3.00", "060      1.90", "061     7.270", "062     167.5", "064  27.21",
         "065 ＜",
         "$1  VT_551A.PFM", "001    196.0", "002      9.0", "003     0.90",
         "011   228.412", "012   188.494", "013     217.5", "026      40.0", "027      50.0", "014     300.0",
         "015       8.0", "016     292.0", "017 D25", "018   4", "030 ---", "031 ---", "032 ---", "033 ---",
         "019     17.12", "020   0.00027", "021   0.08604", "022   0.97132", "023      47.0", "024       0.3",
         "025      0.17", "223 OK", "224 OK", "225 OK",
         "041    87.611", "042    98.164", "043     192.5", "056      40.0", "057      50.0", "044     268.3",
         "045       8.0", "046     260.3", "047 D22", "048   4", "060 ---", "061 ---", "062 ---", "063 ---",
         "049     13.08", "050   0.00026", "051   0.08450", "052   0.97183", "053      26.5", "054       0.2",
         "055      0.10", "253 OK", "254 OK", "255 OK",
         "071    21.843", "072    38.507", "073     167.5", "086      40.0", "087      50.0", "074     205.0",
         "075       8.0", "076     197.0", "077 D19", "078   3", "090 ---", "091 ---", "092 ---", "093 ---",
         "079      7.27", "080   0.00022", "081   0.07801", "082   0.97400", "083      15.7", "084       0.1",
         "085      0.05", "283 OK", "284 OK", "285 OK"});
    return e;
  }

  // The section forces chapter 5 stores, by case and section (Ｃ, Ｂ, Ａ):
  // the face sums above, with the dynamic water in the seismic case.
  struct Forces {
    double shear, moment;
  };
  static constexpr Forces kStored[2][3] = {{{25.875, 12.938}, {77.625, 61.808}, {163.875, 179.659}},
                                           {{57.760, 32.764}, {147.246, 131.417}, {282.741, 342.618}}};
  // What the stress pages check, sections Ａ, Ｂ, Ｃ: the seismic forces
  // over 1.5.
  static constexpr Forces kChecked[3] = {{188.494, 228.412}, {98.164, 87.611}, {38.507, 21.843}};

  // The figure files of chapter 5: caption and size lines.
  static void ExpectCounterfortFigures() {
    ChapterTest::ExpectFigureHeads({
        {"VT_502a.PZK", "扶壁の設計 設計荷重 常時", "40 21"},
        {"VT_502b.PZK", "扶壁の設計 設計荷重 地震時", "40 21"},
        {"VT_527.PZK", "扶壁の設計 扶壁の有効高さ", "45 26"},
        {"VT_526.PZK", "扶壁の設計 応力度計算（凡例）", "40 20"},
        {"VT_530.PZK", "扶壁の設計 応力度計算（凡例）", "40 15"},
    });
  }

  // Chapter 5 found exactly the hand sums, and the stress check of every
  // section works with the governing pair of them.
  static void ExpectCounterfortForces(const CounterfortGridForces::CounterfortGridForces& forces) {
    DesignCase& bi = Block();
    for (std::int16_t c = 0; c <= 1; ++c) {
      for (std::int16_t s = 0; s <= 2; ++s) {
        EXPECT_NEAR(forces.shear[c][s], kStored[c][s].shear, 1e-9) << c << "/" << s;
        EXPECT_NEAR(forces.moment[c][s], kStored[c][s].moment, 1e-9) << c << "/" << s;
      }
    }
    for (std::int16_t no = 0; no <= 2; ++no) {
      const CounterfortCheckValues check = CounterfortCheck(bi, forces, no);
      EXPECT_NEAR(check.M, kChecked[no].moment, 1e-9) << no;
      EXPECT_NEAR(check.S, kChecked[no].shear, 1e-9) << no;
      EXPECT_NEAR(kChecked[no].moment, kStored[1][2 - no].moment / 1.5, 0.0005) << no;
      EXPECT_NEAR(kChecked[no].shear, kStored[1][2 - no].shear / 1.5, 0.0005) << no;
    }
  }
};
