// The chapter texts of the allowable-stress whole case (allowable/
// WholeCaseFixture.h), worked out by hand from its check values: the
// front-wall and pull-out chapters, which no footing changes, the design-load
// pages of the footing chapter, and the frame of the base-slab chapter,
// which the shape types fill with their own loads and section values.
#pragma once

#include <string>
#include <vector>

#include "reports/ChapterTestSupport.h"

namespace WholeCaseLines {

// "PRINT02.PDT": earth 10 and 14 kN/m2 per m from 0 and 5 at 0.5,
// residual water 5 per m below -1.0, Pdw = 0.875 x 0.1 x 10.1 x sqrt(10 y)
// at the levels -2.5 and -1.0; sections 0 and 1 of the whole case.
inline std::vector<std::string> FrontWall() {
  return {
      "前壁の設計", ChapterTest::StampLine(), "$M0 前壁の設計", "$1  1行.pfm", "$M1 設計荷重", "$0  1行.pfm",
      // normal case
      "$0  VT_202.PFM      VT_202A.PZK", "001 ａ）常時",
      "$0  VT_203.PFM",
      "$0  VT_204.PFM", "001 ＰE1＝", "002    3.500", "003   35.000", "004    0.000", "005    3.000",
      "006    0.000", "007   30.000",
      "$0  VT_204.PFM", "001 ＰE2＝", "002    3.500", "003   35.000", "004    0.000", "005    1.500",
      "006    0.000", "007   15.000",
      "$0  VT_205A.PFM",
      "$0  VT_206A.PFM", "001 Ｐ①", "002 ＰE1", "003 Ｐω1", "004   30.000", "005    7.500", "006   37.500",
      "007 Ｐdw1", "008   4.419",
      "$0  VT_206A.PFM", "001 Ｐ②", "002 ＰE2", "003 Ｐω2", "004   15.000", "005    0.000", "006   15.000",
      "007 Ｐdw2", "008   2.795",
      // seismic case
      "$1  VT_202.PFM      VT_202B.PZK", "001 ｂ）地震時",
      "$0  VT_203.PFM",
      "$0  VT_204.PFM", "001 ＰE1＝", "002    3.500", "003   54.000", "004    5.000", "005    3.000",
      "006    5.000", "007   47.000",
      "$0  VT_204.PFM", "001 ＰE2＝", "002    3.500", "003   54.000", "004    5.000", "005    1.500",
      "006    5.000", "007   26.000",
      "$0  VT_205E.PFM",
      "$0  VT_206E.PFM        VT_206E.PZK", "001 Ｐdw1", "002 0.10", "003 10.10", "004 10.000", "005  2.500",
      "006   4.419",
      "$0  VT_206E.PFM        VT_206E.PZK", "001 Ｐdw2", "002 0.10", "003 10.10", "004 10.000", "005  1.000",
      "006   2.795",
      "$0  VT_205D.PFM",
      "$0  VT_206D.PFM", "001 Ｐ①", "002 ＰE1", "003 Ｐω1", "004   47.000", "005    7.500", "006   58.919",
      "007 Ｐdw1", "008   4.419",
      "$0  VT_206D.PFM", "001 Ｐ②", "002 ＰE2", "003 Ｐω2", "004   26.000", "005    0.000", "006   28.795",
      "007 Ｐdw2", "008   2.795",
      // governing case: 58.919 / 1.5 = 39.279, 28.795 / 1.5 = 19.197
      "$1  VT_210.PFM",
      "$0  VT_211.PFM", "001 断面①", "002   37.500", "003 ＜", "004   58.919", "005   39.279",
      "$0  VT_211.PFM", "001 断面②", "002   15.000", "003 ＜", "004   28.795", "005   19.197",
      "$0  VT_212.PFM",
      "$0  2行.pfm", "$M1 曲げモーメント及びせん断力", "$0  VT_215B.PFM     VT_215.PZK",
      "$0  VT_220B.PFM", "$H  VT_220B.PFM",
      "$0  VT_221B.PFM", "001 断面①", "002   39.279", "003    0.800", "004    3.000", "005  -12.569",
      "006  -58.919", "007   31.620", "008   58.919",
      "$0  VT_221B.PFM", "001 断面②", "002   19.197", "003    0.800", "004    3.000", "005   -6.143",
      "006  -28.796", "007   15.454", "008   28.796",
      "$H",
      "$M1 応力度計算", "$1  VT_231.PFM      VT_230.pzk",
      // land side
      "$1  VT_241B.PFM", "010 《 陸 側 》", "001    196.0  ", "002      9.0  ", "003     0.90  ",
      "011   -12.569  ", "012   -58.919  ", "013       100  ", "014        50  ", "015         7  ",
      "016        43  ", "017 D22  D19  ", "018       200  ", "019     16.84  ", "020   0.00392  ",
      "021   0.28913  ", "022   0.90362  ", "023      19.2  ", "024       0.5  ", "025      0.15  ", "223 OK", "224 OK", "225 OK",
      "031    -6.143  ", "032   -28.796  ", "033       100  ", "034        50  ", "035         6  ",
      "036        44  ", "037 D19  ", "038       250  ", "039     11.46  ", "040   0.00260  ",
      "041   0.24299  ", "042   0.91900  ", "043      13.3  ", "044       0.3  ", "045      0.07  ", "243 OK", "244 OK", "245 OK",
      // sea side: the pitch field is seven characters wide
      "$1  VT_241B.PFM", "010 《 海 側 》", "001    196.0  ", "002      9.0  ", "003     0.90  ",
      "011    31.620  ", "012    58.919  ", "013       100  ", "014        50  ", "015         8  ",
      "016        42  ", "017 D16  ", "018   250  ", "019      7.94  ", "020   0.00189  ",
      "021   0.21145  ", "022   0.92952  ", "023     102.0  ", "024       1.8  ", "025      0.15  ", "223 OK", "224 OK", "225 OK",
      "031    15.454  ", "032    28.796  ", "033       100  ", "034        50  ", "035         8  ",
      "036        42  ", "037 D19  D16  ", "038   300  ", "039      8.08  ", "040   0.00192  ",
      "041   0.21292  ", "042   0.92903  ", "043      49.0  ", "044       0.9  ", "045      0.07  ", "243 OK", "244 OK", "245 OK",
  };
}

// "PRINT06.PDT": front wall D16 / D13 at 250 against the largest
// front-wall load 39.279, base slab D13 at 150 against the largest
// downward slab load 29.3; half the width 4.6 per counterfort.
inline std::vector<std::string> PullOut() {
  return {"抜け出しの検討", ChapterTest::StampLine(), "$M0 抜け出しに対する検討", "$1  1行.pfm",
          "$0  VT_602.PFM", "001    196.0",
          "011   39.279", "012    2.300", "013   90.342", "014     4.61", "017        2",
          "018        8", "019    15.88", "020   56.9", "015 D16  D13", "016      250", "021 ＜", "023 OK",
          "031   29.300", "032    2.300", "033   67.390", "034     3.44", "037        2",
          "038       13", "039    16.47", "040   40.9", "035 D13", "036      150", "041 ＜", "043 OK"};
}

// The opening and design-load pages of "PRINT04.PDT" with a footing 1.0
// long, 0.5 thick at the tip with a 0.2 haunch (13.9 x (0.5 + 0.2 x)),
// reactions 150 - 25 x and 95 - 20 x; the pages are the same for the
// sloped and the level footing.
inline std::vector<std::string> FootingLoadPages() {
  return {"フーチングの設計", ChapterTest::StampLine(), "$M0 フーチングの設計", "$1  1行.pfm", "$M1 設計荷重",
          "$0  0行.pfm",
          "$0  VT_402a.PFM      VT_402a.PZK", "001 ａ）常時", "002  150.000", "003  125.000", "004   50.000",
          "005 13.90", "012 鉄筋コンクリート（水中）", "006  0.50", "007  0.70", "008    6.950", "009    9.730", "010  143.050", "011  115.270",
          "$1  VT_402a.PFM      VT_402b.PZK", "001 ｂ）地震時", "002   95.000", "003   75.000", "004   15.000",
          "005 13.90", "012 鉄筋コンクリート（水中）", "006  0.50", "007  0.70", "008    6.950", "009    9.730", "010   88.050", "011   65.270"};
}

// One load pass of the base-slab chapter: surcharge W, reactions at 0 and
// the three sections, the load from above q (the same at every section:
// slab 0.5 x 13.9, 1.5 m wet and 2.0 m submerged soil) and the net loads.
struct SlabPass {
  std::string w;
  std::vector<std::string> reactions;
  std::string q;
  std::vector<std::string> net;
};

inline std::vector<std::string> SlabPassLines(const SlabPass& p) {
  const std::string layers = std::string("   ") + " + 1.500x18.00" + " + 2.000x10.00";
  const std::string slab = " + 0.50x13.90";
  const std::string surcharge = p.w.substr(p.w.find_first_not_of(' '));
  std::vector<std::string> l = {"050 W=" + p.w};
  for (std::size_t k = 0; k < 4; ++k) l.push_back("00" + std::to_string(2 + k) + " " + p.reactions[k]);
  const std::vector<std::string> rest = {
      "006 " + p.w.substr(1), "007 18.00", "008 10.00", "009  2.000", "010 13.90", "012 鉄筋コンクリート（水中）", "011  0.50", "020  1.500",
      "022  1.500", "024  1.500",
      // q acts downwards: its terms stand in brackets after the sign,
      // -(10.000 + 0.50 x 13.90 + 1.500 x 18.00 + 2.000 x 10.00) = -63.950.
      "60  q1 = -(" + surcharge + slab, "61  " + layers + ")", "62     = -" + p.q + "   (kN/m$U2$Z)",
      "64  q2 = -(" + surcharge + slab, "65  " + layers + ")", "66     = -" + p.q + "   (kN/m$U2$Z)",
      "68  q3 = -(" + surcharge + slab, "69  " + layers + ")", "70     = -" + p.q + "   (kN/m$U2$Z)",
      "021   " + p.q, "023   " + p.q, "025   " + p.q, "026 " + p.net[0], "027 " + p.net[1], "028 " + p.net[2]};
  l.insert(l.end(), rest.begin(), rest.end());
  return l;
}

// The section blocks of the base-slab chapter after its load pages: the
// comparison ("$0  VT_311.PFM" blocks), the moment blocks ("$0  VT_321B.PFM"
// blocks) and the value lines of the upper and the lower face.
struct SlabSections {
  std::vector<std::string> comparison, moments, upper, lower;
};

// "PRINT03.PDT" of a case with three sections, two counterforts and the
// seismic pattern.
inline std::vector<std::string> BaseSlab(const SlabPass& normal, const SlabPass& seismic, const SlabSections& s) {
  std::vector<std::string> e = {"底版の設計", ChapterTest::StampLine(), "$M0 底版の設計", "$1  1行.pfm",
                                "$M1 設計荷重", "$0  0行.pfm", "$0  VT_3023a.PFM    VT_302a.PZK", "001 ａ）常時"};
  auto add = [&](const std::vector<std::string>& more) { e.insert(e.end(), more.begin(), more.end()); };
  const std::vector<std::string> allowables = {"001    196.0  ", "002      9.0  ", "003     0.90  "};
  add(SlabPassLines(normal));
  add({"$0  VT_3023a.PFM    VT_302b.PZK", "001 ｂ）地震時"});
  add(SlabPassLines(seismic));
  add({"$1  VT_310.PFM"});
  add(s.comparison);
  add({"$0  VT_312.PFM", "$0  2行.pfm", "$M1 曲げモーメント及びせん断力", "$0  VT_315B.PFM     VT_315.PZK",
       "$0  VT_320B.PFM", "$H  VT_320B.PFM"});
  add(s.moments);
  add({"$H", "$1  VT_331.PFM      VT_330.PZK", "$1  VT_241C.PFM", "010 《 上 側 》"});
  add(allowables);
  add(s.upper);
  add({"$1  VT_241C.PFM", "010 《 下 側 》"});
  add(allowables);
  add(s.lower);
  return e;
}

// The base-slab chapter of the whole case itself: sections at 1.0, 2.5 and
// 4.0, reactions 150 - 25 x and 95 - 20 x, loads from above -63.95 and
// -58.95; its check values are those of the allowable-stress whole-case
// test: the normal case governs sections ① and ②, the seismic case ③.
inline std::vector<std::string> BaseSlab() {
  return BaseSlab(
      {"  10.000", {" 150.000", " 125.000", "  87.500", "  50.000"}, "63.950", {"  61.050", "  23.550", " -13.950"}},
      {"   5.000", {"  95.000", "  75.000", "  45.000", "  15.000"}, "58.950", {"  16.050", " -13.950", " -43.950"}},
      {{"$0  VT_311.PFM", "001 断面①", "002   61.050", "003 ＞", "004   16.050", "005   10.700", "006   61.050", "007   16.050", "008   10.700",
        "$0  VT_311.PFM", "001 断面②", "002   23.550", "003 ＞", "004  -13.950", "005   -9.300", "006   23.550", "007   13.950", "008    9.300",
        "$0  VT_311.PFM", "001 断面③", "002  -13.950", "003 ＜", "004  -43.950", "005  -29.300", "006   13.950", "007   43.950", "008   29.300"},
       {"$0  VT_321B.PFM", "001 断面①", "002   61.050", "003    0.800", "004    3.000", "005   49.145",
        "006   91.575", "007  -19.536", "008  -91.575",
        "$0  VT_321B.PFM", "001 断面②", "002   23.550", "003    0.800", "004    3.000", "005   18.958",
        "006   35.325", "007   -7.536", "008  -35.325",
        "$0  VT_321B.PFM", "001 断面③", "002  -29.300", "003    0.800", "004    3.000", "005    9.376",
        "006   43.950", "007  -23.587", "008  -43.950"},
       {"011    49.145  ", "012    91.575  ", "013       100  ", "014        50  ", "015         6  ",
        "016        44  ", "017 D19  D16  ", "018       200  ", "019     12.13  ", "020   0.00276  ",
        "021   0.24931  ", "022   0.91690  ", "023     100.4  ", "024       2.2  ", "025      0.23  ", "223 OK", "224 OK", "225 OK",
        "031    18.958  ", "032    35.325  ", "033       100  ", "034        50  ", "035         6  ",
        "036        44  ", "037 D16  ", "038       250  ", "039      7.94  ", "040   0.00180  ",
        "041   0.20694  ", "042   0.93102  ", "043      58.3  ", "044       1.0  ", "045      0.09  ", "243 OK", "244 OK", "245 OK",
        "051     9.376  ", "052    43.950  ", "053       100  ", "054        50  ", "055         6  ",
        "056        44  ", "057 D19  ", "058       150  ", "059     19.10  ", "060   0.00434  ",
        "061   0.30156  ", "062   0.89948  ", "063      12.4  ", "064       0.4  ", "065      0.11  ", "263 OK", "264 OK", "265 OK"},
       {"011   -19.536  ", "012   -91.575  ", "013       100  ", "014        50  ", "015         8  ",
        "016        42  ", "017 D16  ", "018       250  ", "019      7.94  ", "020   0.00189  ",
        "021   0.21145  ", "022   0.92952  ", "023      63.0  ", "024       1.1  ", "025      0.23  ", "223 OK", "224 OK", "225 OK",
        "031    -7.536  ", "032   -35.325  ", "033       100  ", "034        50  ", "035         8  ",
        "036        42  ", "037 D19  ", "038       200  ", "039     14.33  ", "040   0.00341  ",
        "041   0.27276  ", "042   0.90908  ", "043      13.8  ", "044       0.3  ", "045      0.09  ", "243 OK", "244 OK", "245 OK",
        "051   -23.587  ", "052   -43.950  ", "053       100  ", "054        50  ", "055         9  ",
        "056        41  ", "057 D22  ", "058       200  ", "059     19.35  ", "060   0.00472  ",
        "061   0.31210  ", "062   0.89597  ", "063      33.2  ", "064       1.0  ", "065      0.12  ", "263 OK", "264 OK", "265 OK"}});
}

}  // namespace WholeCaseLines
