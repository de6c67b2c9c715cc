// One small design case checked through every allowable-stress member. The
// expected values were worked out by hand from the formulas of the checks
// (loads at each level, design load, beam moments, bars, stresses), with
// the rounding of the half-up rule.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "allowable/BaseSlabCheck.h"
#include "allowable/FootingCheck.h"
#include "allowable/FrontWallCheck.h"
#include "allowable/PullOutCheck.h"
#include "allowable/WholeCaseFixture.h"
#include "base/Numerics.h"
#include "base/TextFile.h"
#include "program/TextExportInputs.h"
#include "datafile/DataFile.h"
#include "support/NamedQuantity.h"
#include "support/TestLastRun.h"
#include "support/CaseCheck.h"
#include "support/WindowRun.h"

// Each macro ties a field of one result struct to its expected value. The field may be a path such
// as face[0].M, and the row type in the base-slab table shows the result: a NamedQuantity with a
// name, an accessor and a value.
#define FW(field, value) QUANTITY(FrontWallCheckValues, field, value)
#define BS(field, value) QUANTITY(BaseSlabCheckValues, field, value)
#define FT(field, value) QUANTITY(FootingCheckValues, field, value)
#define PO(field, value) QUANTITY(PullOutCheckValues, field, value)

namespace {

// SetUp enters the whole case before each test, so a test may change the counterforts, bars or
// reactions without undoing it afterwards.
class AllowableWholeCase : public WholeCaseFixture {};

// Face 0 carries the overhang moment and face 1 the span moment. At section 0 these are -39.279 x
// 0.8^2 / 2 = -12.569 and (3.0^2 - 4 x 0.8^2) x 39.279 / 8 = 31.62. Later steps start from rounded
// values: at section 1, 28.795 / 1.5 gives 19.197, and the shear 19.197 x 3.0 / 2 = 28.7955 rounds
// to 28.796, one digit above the second load it came from.
TEST_F(AllowableWholeCase, FrontWall) {
  // Section 0 at -2.5: earth 30 / 47, residual 7.5, dynamic 4.419;
  // qE / 1.5 = 39.279 > 37.5 governs.
  ExpectQuantities(FrontWallCheck(Block(), 0), {
      FW(level, -2.5), FW(halfWidth, 2.3), FW(earthPressure, 30), FW(earthPressureSeismic, 47),
      FW(residualWater, 7.5), FW(normalLoadSquare, 37.5), FW(secondLoadSquare, 58.919), FW(normalLoad, 37.5),
      FW(secondLoad, 58.919), FW(designLoad, 39.279), FW(face[0].M, -12.569), FW(face[0].S, -58.919),
      FW(face[0].b, 100), FW(face[0].h, 50), FW(face[0].dd, 7), FW(face[0].d, 43), FW(face[0].As, 16.84),
      FW(face[0].p, 0.00392), FW(face[0].k, 0.28913), FW(face[0].j, 0.90362), FW(face[0].sigmaS, 19.2),
      FW(face[0].sigmaC, 0.5), FW(face[0].tau, 0.15), FW(overhang, 0.8), FW(spacing, 3.0), FW(face[1].M, 31.62),
      FW(face[1].S, 58.919), FW(face[1].b, 100), FW(face[1].h, 50), FW(face[1].dd, 8), FW(face[1].d, 42),
      FW(face[1].As, 7.94), FW(face[1].p, 0.00189), FW(face[1].k, 0.21145), FW(face[1].j, 0.92952),
      FW(face[1].sigmaS, 102.0), FW(face[1].sigmaC, 1.8), FW(face[1].tau, 0.15), FW(face[0].U, 32.5),
      FW(face[1].U, 20), FW(face[0].tauO, 0.47), FW(face[1].tauO, 0.75), FW(dynamicWaterDepth, 2.5),
      FW(dynamicWaterPressure, 4.419)}, "section 0");
  // Section 1 at -1.0: earth 15 / 26, no residual water, dynamic 2.795.
  ExpectQuantities(FrontWallCheck(Block(), 1), {
      FW(level, -1.0), FW(earthPressure, 15), FW(earthPressureSeismic, 26), FW(residualWater, 0),
      FW(normalLoadSquare, 15), FW(secondLoadSquare, 28.795), FW(normalLoad, 15), FW(secondLoad, 28.795),
      FW(designLoad, 19.197), FW(face[0].M, -6.143), FW(face[0].S, -28.796), FW(face[0].dd, 6), FW(face[0].d, 44),
      FW(face[0].As, 11.46), FW(face[0].p, 0.0026), FW(face[0].k, 0.24299), FW(face[0].j, 0.919),
      FW(face[0].sigmaS, 13.3), FW(face[0].sigmaC, 0.3), FW(face[0].tau, 0.07), FW(face[1].M, 15.454),
      FW(face[1].S, 28.796), FW(face[1].dd, 8), FW(face[1].d, 42), FW(face[1].As, 8.08), FW(face[1].p, 0.00192),
      FW(face[1].k, 0.21292), FW(face[1].j, 0.92903), FW(face[1].sigmaS, 49.0), FW(face[1].sigmaC, 0.9),
      FW(face[1].tau, 0.07), FW(face[0].U, 24), FW(face[1].U, 18.33), FW(face[0].tauO, 0.3), FW(face[1].tauO, 0.4),
      FW(dynamicWaterDepth, 1.0), FW(dynamicWaterPressure, 2.795)}, "section 1");
  // The case enters positions for sections 0 and 1 alone, so sections 2 and 3 are blank and answer
  // the marker instead of a load or stress of 0.
  EXPECT_EQ(FrontWallCheck(Block(), 2).designLoad, Numerics::NoValue);
  EXPECT_EQ(FrontWallCheck(Block(), 3).face[0].sigmaS, Numerics::NoValue);
}

TEST_F(AllowableWholeCase, BaseSlab) {
  // Sections at 1.0, 2.5 and 4.0; load from above -63.95 (normal) and
  // -58.95 (seismic): surcharge, 13.9 x 0.5, 1.5 m wet and 2.0 m submerged
  // soil; reactions 150 - 25 x and 95 - 20 x. The normal case governs the
  // first two sections (16.05 / 1.5 = 10.7 against 61.05, -13.95 / 1.5 =
  // -9.3 against 23.55), the seismic case the heel (-43.95 / 1.5 = -29.3
  // against -13.95).
  const struct {
    // The section number handed to BaseSlabCheck, counted from 1 at the footing's root to 3 at the
    // heel.
    std::int16_t no;
    // Expected quantities of that section. Each entry brings its own accessor, so the loop below
    // needs no knowledge of the fields.
    std::vector<NamedQuantity<BaseSlabCheckValues>> v;
  } rows[] = {
      {1, {BS(halfWidth, 2.3), BS(normalLoad, 61.05), BS(secondLoad, 16.05), BS(secondLoadReduced, 10.7),
           BS(designLoad, 61.05), BS(face[0].M, 49.145), BS(face[0].S, 91.575), BS(face[0].b, 100), BS(face[0].h, 50),
           BS(face[0].dd, 6), BS(face[0].d, 44), BS(face[0].As, 12.13), BS(face[0].p, 0.00276),
           BS(face[0].k, 0.24931), BS(face[0].j, 0.9169), BS(face[0].sigmaS, 100.4), BS(face[0].sigmaC, 2.2),
           BS(face[0].tau, 0.23), BS(overhang, 0.8), BS(spacing, 3.0), BS(face[1].M, -19.536), BS(face[1].S, -91.575),
           BS(face[1].b, 100), BS(face[1].h, 50), BS(face[1].dd, 8), BS(face[1].d, 42), BS(face[1].As, 7.94),
           BS(face[1].p, 0.00189), BS(face[1].k, 0.21145), BS(face[1].j, 0.92952), BS(face[1].sigmaS, 63.0),
           BS(face[1].sigmaC, 1.1), BS(face[1].tau, 0.23), BS(face[0].U, 27.5), BS(face[1].U, 20),
           BS(face[0].tauO, 0.83), BS(face[1].tauO, 1.17)}},
      {2, {BS(halfWidth, 2.3), BS(normalLoad, 23.55), BS(secondLoad, -13.95), BS(secondLoadReduced, -9.3),
           BS(designLoad, 23.55), BS(face[0].M, 18.958), BS(face[0].S, 35.325), BS(face[0].b, 100), BS(face[0].h, 50),
           BS(face[0].dd, 6), BS(face[0].d, 44), BS(face[0].As, 7.94), BS(face[0].p, 0.0018), BS(face[0].k, 0.20694),
           BS(face[0].j, 0.93102), BS(face[0].sigmaS, 58.3), BS(face[0].sigmaC, 1.0), BS(face[0].tau, 0.09),
           BS(overhang, 0.8), BS(spacing, 3.0), BS(face[1].M, -7.536), BS(face[1].S, -35.325), BS(face[1].b, 100),
           BS(face[1].h, 50), BS(face[1].dd, 8), BS(face[1].d, 42), BS(face[1].As, 14.33), BS(face[1].p, 0.00341),
           BS(face[1].k, 0.27276), BS(face[1].j, 0.90908), BS(face[1].sigmaS, 13.8), BS(face[1].sigmaC, 0.3),
           BS(face[1].tau, 0.09), BS(face[0].U, 20), BS(face[1].U, 30), BS(face[0].tauO, 0.43), BS(face[1].tauO, 0.31)}},
      // The heel's span moment (3.0^2 - 4 x 0.8^2) x -29.3 / 8 = -23.5865
      // exactly: a half, rounded away from zero.
      {3, {BS(halfWidth, 2.3), BS(normalLoad, -13.95), BS(secondLoad, -43.95), BS(secondLoadReduced, -29.3),
           BS(designLoad, -29.3), BS(face[0].M, 9.376), BS(face[0].S, 43.95), BS(face[0].b, 100), BS(face[0].h, 50),
           BS(face[0].dd, 6), BS(face[0].d, 44), BS(face[0].As, 19.1), BS(face[0].p, 0.00434), BS(face[0].k, 0.30156),
           BS(face[0].j, 0.89948), BS(face[0].sigmaS, 12.4), BS(face[0].sigmaC, 0.4), BS(face[0].tau, 0.11),
           BS(overhang, 0.8), BS(spacing, 3.0), BS(face[1].M, -23.587), BS(face[1].S, -43.95), BS(face[1].b, 100),
           BS(face[1].h, 50), BS(face[1].dd, 9), BS(face[1].d, 41), BS(face[1].As, 19.35), BS(face[1].p, 0.00472),
           BS(face[1].k, 0.3121), BS(face[1].j, 0.89597), BS(face[1].sigmaS, 33.2), BS(face[1].sigmaC, 1.0),
           BS(face[1].tau, 0.12), BS(face[0].U, 40), BS(face[1].U, 35), BS(face[0].tauO, 0.28), BS(face[1].tauO, 0.34)
           }},
  };
  for (const auto& row : rows) {
    const BaseSlabCheckValues v = BaseSlabCheck(Block(), row.no);
    for (const auto& r : row.v) EXPECT_NEAR(r.of(v), r.value, 1e-9) << row.no << " " << r.name;
  }
}

// With load 143.05 at the tip and 115.27 at the root, the moment at the root is 1.0^2 x (2 x
// 143.05 + 115.27) / 6 = 66.895. The shear is taken 0.35, half the root height of 70, out from the
// root, where the load is 124.993: (143.05 + 124.993) / 2 x 0.65 = 87.114. Its stresses use the
// height there, 50 + 20 x 0.65 = 63 with d 53, so tau is 0.18; the root's d of 60 would give 0.16.
TEST_F(AllowableWholeCase, Footing) {
  // Combined load: reaction less 13.9 x (0.5 + 0.2 x) over the footing;
  // the normal case governs (66.895 against 40.228 / 1.5 = 26.819).
  ExpectQuantities(FootingCheck(Block()), {
      FT(length, 1.0), FT(tipLoad, 143.05), FT(tipLoadSecond, 88.05), FT(rootLoad, 115.27),
      FT(rootLoadSecond, 65.27), FT(moment, 66.895), FT(momentSecond, 40.228), FT(momentSecondReduced, 26.819),
      FT(designMoment, 66.895), FT(shear, 87.114), FT(shearSecond, 52.42), FT(shearSecondReduced, 34.947),
      FT(designShear, 87.114), FT(b, 100), FT(h, 70), FT(dd, 10), FT(d, 60), FT(As, 22.45), FT(p, 0.00374),
      FT(k, 0.28353), FT(j, 0.90549), FT(sigmaS, 54.8), FT(sigmaC, 1.4), FT(tau, 0.18), FT(U, 43.33), FT(tauO, 0.42),
      FT(shearPositionLoad, 124.993), FT(shearPositionLoadSecond, 73.243), FT(shearSpan, 0.65),
      FT(shearOffset, 0.35), FT(shearHeight, 63), FT(shearDepth, 53), FT(shearP, 0.00424), FT(shearK, 0.29868),
      FT(shearJ, 0.90044)}, "footing");
}

// The width is half the block, 4.6 / 2 = 2.3, because two counterforts share the force. A change
// in the front-wall or base-slab loads therefore shows up here as well.
TEST_F(AllowableWholeCase, PullOut) {
  // The load is the design load of front-wall section 0: 39.279 x 2.3 = 90.342, and 90.342 / 196 x
  // 10 = 4.61 cm2 required. The joint also has D13 entered as second kind, but the area 15.88 is
  // that of eight D16 bars alone.
  ExpectQuantities(PullOutCheck(Block(), 0), {PO(load, 39.279), PO(width, 2.3), PO(tension, 90.342), PO(sigmaSa, 196),
                                              PO(AsRequired, 4.61), PO(rows, 2), PO(barCount, 8), PO(As, 15.88),
                                              PO(sigmaS, 56.9)}, "joint 0");
  // The heel's downward design load 29.3 (base slab, above) pulls at the
  // slab's joint.
  ExpectQuantities(PullOutCheck(Block(), 1), {PO(load, 29.3), PO(width, 2.3), PO(tension, 67.39), PO(sigmaSa, 196),
                                              PO(AsRequired, 3.44), PO(rows, 2), PO(barCount, 13), PO(As, 16.47),
                                              PO(sigmaS, 40.9)}, "joint 1");
}

// The example's reactions are those of a real design: the input check
// passes them as they stand. A seismic reaction more than twice the load
// the block carries (210 -> 30 over the 4.0 m base, 480 kN/m against some
// 220) is refused, and the refusal names that reaction.
TEST_F(AllowableWholeCase, ItsReactionsPassTheInputCheck) {
  DesignCase& bi = Block();
  // An assertion, because the refusal below proves something only if the unchanged case passes.
  // The message of the refusal is printed to show which input was at fault.
  ASSERT_EQ(DataCheck(bi), 0) << RefusalOf(bi).message;
  EXPECT_EQ(RefusalOf(bi).message, "");
  // The mean reaction is (210 + 30) / 2 = 120, over 4.0 m 480 kN/m, which exceeds twice 220 = 440.
  // The normal reaction stays as it was, so only the seismic one can be the cause.
  Reaction(32, 210, 30);
  EXPECT_NE(DataCheck(bi), 0);
  EXPECT_EQ(RefusalOf(bi).input.member, "荷重地盤反力") << RefusalOf(bi).message;
  // The second index is the load-case key of the reaction: 32 is the seismic case, as in the call
  // to Reaction above, and 16 would be the normal one.
  EXPECT_EQ(RefusalOf(bi).input.index2, 32) << RefusalOf(bi).message;
}

// Positions run from the toe, so parts behind the footing begin with its length of 1.00. The
// moment is the volume times the position already rounded to three places: part 4 gives 2.28 x
// 2.733 = 6.231, where the unrounded 2.7333 would give 6.232.
TEST_F(AllowableWholeCase, WeightsAndCentresOfGravity) {
  const struct {
    std::int16_t no;
    // The formula as text, compared character by character, so the number of decimals matters. The
    // volumes show $U2$Z to act as a square: 1/2 x 0.30^2 x 3.50 x 4 = 0.63 for part 6.
    const char* volume;
    double v;
    const char* position;
    // Position of the centre of gravity and its product with the volume. Part 12 does not occur in
    // this case and answers empty texts and zeros.
    double x, vx;
  } parts[] = {
      {1, "3.00x0.50x4.60", 6.9, "1.00+1/2x3.00", 2.5, 17.25},
      {2, "0.50x4.60x3.50", 8.05, "1.00+1/2x0.50", 1.25, 10.063},
      {3, "0.60x0.40x3.50x2", 1.68, "1.50+1/2x0.60", 1.8, 3.024},
      {4, "1/2x3.00x1.90x0.40x2", 2.28, "2.10+1/3x1.90", 2.733, 6.231},
      {5, "0.50x0.40x1.90x2", 0.76, "2.10+1/2x1.90", 3.05, 2.318},
      {6, "1/2x0.30$U2$Zx3.50x4", 0.63, "1.50+1/3x0.30", 1.6, 1.008},
      {7, "1/2x0.30$U2$Zx2.20x4", 0.396, "1.80+1/2x2.20", 2.9, 1.148},
      {8, "1/2x0.30$U2$Zx2.600", 0.117, "1.50+1/3x0.30", 1.6, 0.187},
      {9, "1/3x0.30$U3$Zx4", 0.036, "1.50+5/8x0.30", 1.688, 0.061},
      {10, "1.00x0.50x4.60", 2.3, "1/2x1.00", 0.5, 1.15},
      {11, "1/2x1.00x0.20x4.60", 0.46, "2/3x1.00", 0.667, 0.307},
      {12, "", 0, "", 0, 0},
  };
  // The second argument of comp重心 picks the column: 0 and 2 are the formula texts, 1, 3 and 4 the
  // volume, position and product. The tolerance of 1e-12 requires numbers that are already rounded
  // to three places.
  for (const auto& p : parts) {
    DesignCase& bi = Block();
    EXPECT_EQ(bi.comp重心(p.no, 0).Text(), p.volume) << p.no;
    EXPECT_NEAR(bi.comp重心(p.no, 1).Number(), p.v, 1e-12) << p.no;
    EXPECT_EQ(bi.comp重心(p.no, 2).Text(), p.position) << p.no;
    EXPECT_NEAR(bi.comp重心(p.no, 3).Number(), p.x, 1e-12) << p.no;
    EXPECT_NEAR(bi.comp重心(p.no, 4).Number(), p.vx, 1e-12) << p.no;
  }
}

}  // namespace

namespace {

// The text export places the allowable-stress base-slab bars of a case with
// one counterfort by the sign of the bending moment at each position:
// positive (tension below) in the lower block, otherwise the upper one.
TEST_F(AllowableWholeCase, TheTextExportPlacesBaseSlabBarsByTheMomentSign) {
  DesignCase& bi = Block();
  // With one counterfort the slab is a cantilever on each side, so a position has one moment, read
  // from face 0, and its sign decides the block of the export.
  bi.SetNCounterfort(0);
  // Kind and pitch differ at every position, so each exported line can be traced to its entry. The
  // bars go in through the upper-side setters although two of them are expected in the lower
  // block. The lower-side bars of the whole case stay entered: the first is D16 at 250, so the
  // expected 16,0,100 shows that they are not the ones exported.
  for (std::int16_t no = 1; no <= 3; ++no) {
    bi.Set底盤鉄筋種別(no - 1, 0, static_cast<std::int16_t>(3 + no));  // D16, D19, D22
    // The whole case has a second kind in the first and last entries. Without this reset the
    // middle number of those lines would not be 0.
    bi.Set底盤鉄筋種別(no - 1, 1, 0);
    bi.Set底盤鉄筋ピッチ(no - 1, static_cast<std::int16_t>(100 * no));
  }
  // Cantilever moments: sagging at the first two positions, hogging near the heel.
  ASSERT_GT(BaseSlabCheck(bi, 1).face[0].M, 0);
  // These signs are the premise of the expected lines. If a change to the loads turned one of
  // them, the test stops here rather than blaming the export.
  ASSERT_GT(BaseSlabCheck(bi, 2).face[0].M, 0);
  ASSERT_LT(BaseSlabCheck(bi, 3).face[0].M, 0);
  std::string path = (tempDir / "case.VT2").string();
  // Saving the case also writes the text export beside it, under the same name with the extension
  // LDW.
  SaveDataFile(WindowFileDialogue(), bi, changes, path, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars()));
  auto lines = TextFile::ReadLines(tempDir / "case.LDW");
  ASSERT_TRUE(lines);
  const std::vector<std::string> expected = {"\"底版上側法平\"", "0,0,0",     "0,0,0",     "22,0,300",
                                             "\"底版下側法平\"", "16,0,100",  "19,0,200", "0,0,0"};
  // The comparison below forms an iterator 62 lines in, so a shorter file has to stop the test
  // first. The range covers eight lines: two headings, each followed by its three positions.
  ASSERT_GE(lines->size(), 62u);
  EXPECT_EQ(std::vector<std::string>(lines->begin() + 54, lines->begin() + 62), expected);
}

}  // namespace

// The whole-section members of the front-wall and base-slab checks, over
// the whole case in several of its variants.
namespace {

// Runs the section checks over variants of the whole case, and compares complete saves to show
// that asking for results leaves the case alone.
class AllowableSectionValues : public WholeCaseFixture {
 protected:
  // Every file a save of the case writes, by name, with its bytes.
  std::map<std::string, std::string> SavedFiles(const std::string& folderName) {
    // Each call needs a folder name of its own. A second save into the same folder would mix its
    // files with those of the first, and the listing could not tell them apart.
    const std::filesystem::path folder = tempDir / folderName;
    std::filesystem::create_directories(folder);
    std::string path = (folder / "case.VT2").string();
    SaveDataFile(WindowFileDialogue(), Block(), changes, path, TextExportValuesOf(Block(), TestLastRun().results.get(), TestHangingBars()));
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      // Binary mode keeps line ends untranslated, so the comparison is byte for byte.
      std::ifstream in(entry.path(), std::ios::binary);
      // The key is the bare file name without the folder; otherwise saves into two folders could
      // never compare equal.
      files[entry.path().filename().string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
  }
};

// Every quantity of a slab section, the shared ones first, then the front
// wall's own.
using SlabQuantity = double (*)(const SlabSectionCheck&);
using FrontWallQuantity = double (*)(const FrontWallCheckValues&);
// The lambdas capture nothing, which lets them convert to the plain function pointers of the
// table. They take the shared SlabSectionCheck, and a FrontWallCheckValues can be passed to them
// as well.
#define FACE(n, field) [](const SlabSectionCheck& v) { return v.face[n].field; }
// The order matters for reading a failure: the test prints the running index of the quantity, not
// its name. This table holds indices 0 to 33.
const SlabQuantity kSlabQuantities[] = {
    [](const SlabSectionCheck& v) { return v.halfWidth; },
    [](const SlabSectionCheck& v) { return v.designLoad; },
    FACE(0, M),      FACE(0, S),      FACE(0, b),   FACE(0, h),      FACE(0, dd),
    FACE(0, d),      FACE(0, As),     FACE(0, p),   FACE(0, k),      FACE(0, j),
    FACE(0, sigmaS), FACE(0, sigmaC), FACE(0, tau),
    [](const SlabSectionCheck& v) { return v.overhang; },
    [](const SlabSectionCheck& v) { return v.spacing; },
    FACE(1, M),      FACE(1, S),      FACE(1, b),   FACE(1, h),      FACE(1, dd),
    FACE(1, d),      FACE(1, As),     FACE(1, p),   FACE(1, k),      FACE(1, j),
    FACE(1, sigmaS), FACE(1, sigmaC), FACE(1, tau),
    FACE(0, U),      FACE(1, U),      FACE(0, tauO), FACE(1, tauO),
};
#undef FACE
// The index runs on from the slab table, so 34 in a failure message is the level and 43 the
// dynamic water pressure. A new quantity above shifts these numbers.
const FrontWallQuantity kFrontWallQuantities[] = {
    [](const FrontWallCheckValues& v) { return v.level; },
    [](const FrontWallCheckValues& v) { return v.earthPressure; },
    [](const FrontWallCheckValues& v) { return v.earthPressureSeismic; },
    [](const FrontWallCheckValues& v) { return v.residualWater; },
    [](const FrontWallCheckValues& v) { return v.normalLoadSquare; },
    [](const FrontWallCheckValues& v) { return v.secondLoadSquare; },
    [](const FrontWallCheckValues& v) { return v.normalLoad; },
    [](const FrontWallCheckValues& v) { return v.secondLoad; },
    [](const FrontWallCheckValues& v) { return v.dynamicWaterDepth; },
    [](const FrontWallCheckValues& v) { return v.dynamicWaterPressure; },
};

// A front-wall section left blank holds the no-value marker in every
// quantity; every section in use, of the front wall and the base slab,
// has a design load.
TEST_F(AllowableSectionValues, BlankSectionsHoldTheMarkerAndUsedOnesALoad) {
  // The numbers go to the setters as they stand: shape 2 is the inclined wall, fixedBeam 1 the
  // fixed beam for two counterforts, and pattern 0, 1 or 2 the normal, seismic or pull-back case.
  const struct Variant {
    const char* name;
    std::int16_t shape, counterforts, fixedBeam, pattern, threeSlabSections;
  } variants[] = {
      {"one counterfort, seismic", 0, 0, 0, 1, 0},
      {"two counterforts, seismic", 0, 1, 0, 1, 1},
      {"fixed beam, pull-back", 0, 1, 1, 2, 1},
      {"one counterfort, normal case only", 0, 0, 0, 0, 0},
      {"inclined wall, one counterfort, seismic", 2, 0, 0, 1, 0},
  };
  // All variants work on the same design case, so every pass has to set each of the varied inputs.
  // One left out would keep the value of the variant before.
  for (const Variant& variant : variants) {
    DesignCase& bi = Block();
    bi.Set形状種類(variant.shape);
    bi.SetNCounterfort(variant.counterforts);
    bi.Set扶壁二枚単純ばりSw(variant.fixedBeam);
    bi.Set検討パターン(variant.pattern);
    bi.Set検討底盤(variant.threeSlabSections);
    // Using section 3 while section 2 stays blank shows that a gap does not end the sections: each
    // number is judged by its own entry.
    bi.Set検討前壁(3, 1.2);  // sections 0, 1 and 3 used, 2 blank

    for (std::int16_t no = 0; no <= 3; ++no) {
      const FrontWallCheckValues all = FrontWallCheck(bi, no);
      if (no == 2) {
        // Counts through both tables, so that a failure names the quantity by its index.
        std::size_t n = 0;
        for (SlabQuantity of : kSlabQuantities) EXPECT_EQ(of(all), Numerics::NoValue) << variant.name << "/" << n++;
        for (FrontWallQuantity of : kFrontWallQuantities)
          EXPECT_EQ(of(all), Numerics::NoValue) << variant.name << "/" << n++;
      } else {
        EXPECT_NE(all.designLoad, 0) << variant.name << ", front wall " << no;
      }
    }
    // All three positions are asked even where the variant sets 検討底盤 to 0; BaseSlabCheck is
    // expected to give a load for the middle one there too.
    for (std::int16_t no = 1; no <= 3; ++no) {
      EXPECT_NE(BaseSlabCheck(bi, no).designLoad, 0) << variant.name << ", base slab " << no;
    }
  }
}

TEST_F(AllowableSectionValues, AskingStoresNothingInTheCase) {
  // Adds a third used section, so that the calls below go through used sections and a blank one.
  Block().Set検討前壁(3, 1.2);
  const auto before = SavedFiles("before");
  // Two empty results would compare equal, so the first save must have produced a case file with
  // content.
  ASSERT_TRUE(before.count("case.VT2") && !before.at("case.VT2").empty());
  // Taken after the first save, since saving may itself change the answer; only the checks lie
  // between the two readings.
  const bool modified = changes.Modified(Block());
  for (std::int16_t no = 0; no <= 3; ++no) FrontWallCheck(Block(), no);
  for (std::int16_t no = 1; no <= 3; ++no) BaseSlabCheck(Block(), no);
  EXPECT_EQ(changes.Modified(Block()), modified);
  // Comparing inside EXPECT_TRUE keeps a failure from printing the whole contents of both saves.
  EXPECT_TRUE(SavedFiles("after") == before) << "the case saves differently after the members were asked";
}

TEST_F(AllowableSectionValues, BadSectionStops) {
  UseThreadsafeDeathTests();
  // Front-wall sections run from 0 to 3, so 4 and -1 are the nearest numbers outside on either
  // side. Such a number ends the program with the message, unlike a blank section, which answers
  // the marker.
  EXPECT_DEATH(FrontWallCheck(Block(), 4), "検討前壁番号が異常です\n");
  EXPECT_DEATH(FrontWallCheck(Block(), -1), "検討前壁番号が異常です\n");
  // Section 0 reaches the bar entries with -1; section 4 has no position.
  EXPECT_DEATH(BaseSlabCheck(Block(), 0), "番号が異常です");
  EXPECT_DEATH(BaseSlabCheck(Block(), 4), "項目名が異常");
}

}  // namespace
