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
#include "support/TestLastRun.h"

namespace {

class AllowableWholeCase : public WholeCaseFixture {};

TEST_F(AllowableWholeCase, FrontWall) {
  // Section 0 at -2.5: earth 30 / 47, residual 7.5, dynamic 4.419;
  // qE / 1.5 = 39.279 > 37.5 governs.
  const ItemValue s0[] = {
      {0, -2.5},     {1, 2.3},      {2, 30},       {3, 47},       {4, 7.5},      {5, 37.5},
      {6, 58.919},   {7, 37.5},     {8, 58.919},   {10, 39.279},  {11, -12.569}, {12, -58.919},
      {13, 100},     {14, 50},      {15, 7},       {16, 43},      {17, 16.84},   {18, 0.00392},
      {19, 0.28913}, {20, 0.90362}, {21, 19.2},    {22, 0.5},     {23, 0.15},    {24, 0.8},
      {25, 3.0},     {26, 31.62},   {27, 58.919},  {28, 100},     {29, 50},      {30, 8},
      {31, 42},      {32, 7.94},    {33, 0.00189}, {34, 0.21145}, {35, 0.92952}, {36, 102.0},
      {37, 1.8},     {38, 0.15},    {39, 32.5},    {40, 20},      {41, 0.47},    {42, 0.75},
      {43, 2.5},     {44, 4.419}};
  for (const ItemValue& r : s0) EXPECT_NEAR(FrontWallCheckItem(Block(), 0, r.item), r.value, 1e-9) << "0/" << r.item;
  // Section 1 at -1.0: earth 15 / 26, no residual water, dynamic 2.795.
  const ItemValue s1[] = {
      {0, -1.0},     {2, 15},       {3, 26},       {4, 0},        {5, 15},       {6, 28.795},
      {7, 15},       {8, 28.795},   {10, 19.197},  {11, -6.143},  {12, -28.796}, {15, 6},
      {16, 44},      {17, 11.46},   {18, 0.0026},  {19, 0.24299}, {20, 0.919},   {21, 13.3},
      {22, 0.3},     {23, 0.07},    {26, 15.454},  {27, 28.796},  {30, 8},       {31, 42},
      {32, 8.08},    {33, 0.00192}, {34, 0.21292}, {35, 0.92903}, {36, 49.0},    {37, 0.9},
      {38, 0.07},    {39, 24},      {40, 18.33},   {41, 0.3},     {42, 0.4},     {43, 1.0},
      {44, 2.795}};
  for (const ItemValue& r : s1) EXPECT_NEAR(FrontWallCheckItem(Block(), 1, r.item), r.value, 1e-9) << "1/" << r.item;
  EXPECT_EQ(FrontWallCheckItem(Block(), 2, 10), Numerics::NoValue);
  EXPECT_EQ(FrontWallCheckItem(Block(), 3, 21), Numerics::NoValue);
}

TEST_F(AllowableWholeCase, BaseSlab) {
  // Sections at 1.0, 2.5 and 4.0; load from above -63.95 (normal) and
  // -58.95 (seismic): surcharge, 13.9 x 0.5, 1.5 m wet and 2.0 m submerged
  // soil.
  const struct {
    std::int16_t no;
    std::vector<ItemValue> v;
  } rows[] = {
      {1, {{1, 2.3},      {2, 61.05},    {3, 106.05},   {4, 70.7},     {10, 70.7},    {11, 56.914},
           {12, 106.05},  {13, 100},     {14, 50},      {15, 6},       {16, 44},      {17, 12.13},
           {18, 0.00276}, {19, 0.24931}, {20, 0.9169},  {21, 116.3},   {22, 2.6},     {23, 0.26},
           {24, 0.8},     {25, 3.0},     {26, -22.624}, {27, -106.05}, {28, 100},     {29, 50},
           {30, 8},       {31, 42},      {32, 7.94},    {33, 0.00189}, {34, 0.21145}, {35, 0.92952},
           {36, 73.0},    {37, 1.3},     {38, 0.27},    {39, 27.5},    {40, 20},      {41, 0.96},
           {42, 1.36}}},
      {2, {{1, 2.3},      {2, 23.55},    {3, 38.55},    {4, 25.7},     {10, 25.7},    {11, 20.689},
           {12, 38.55},   {13, 100},     {14, 50},      {15, 6},       {16, 44},      {17, 7.94},
           {18, 0.0018},  {19, 0.20694}, {20, 0.93102}, {21, 63.6},    {22, 1.1},     {23, 0.09},
           {24, 0.8},     {25, 3.0},     {26, -8.224},  {27, -38.55},  {28, 100},     {29, 50},
           {30, 8},       {31, 42},      {32, 14.33},   {33, 0.00341}, {34, 0.27276}, {35, 0.90908},
           {36, 15.0},    {37, 0.4},     {38, 0.1},     {39, 20},      {40, 30},      {41, 0.47},
           {42, 0.34}}},
      {3, {{1, 2.3},      {2, -13.95},   {3, -28.95},   {4, -19.3},    {10, -19.3},   {11, 6.176},
           {12, 28.95},   {13, 100},     {14, 50},      {15, 6},       {16, 44},      {17, 19.1},
           {18, 0.00434}, {19, 0.30156}, {20, 0.89948}, {21, 8.2},     {22, 0.2},     {23, 0.07},
           {24, 0.8},     {25, 3.0},     {26, -15.537}, {27, -28.95},  {28, 100},     {29, 50},
           {30, 9},       {31, 41},      {32, 19.35},   {33, 0.00472}, {34, 0.3121},  {35, 0.89597},
           {36, 21.9},    {37, 0.7},     {38, 0.08},    {39, 40},      {40, 35},      {41, 0.18},
           {42, 0.23}}},
  };
  for (const auto& row : rows) {
    for (const ItemValue& r : row.v) {
      EXPECT_NEAR(BaseSlabCheckItem(Block(), row.no, r.item), r.value, 1e-9) << row.no << "/" << r.item;
    }
  }
}

TEST_F(AllowableWholeCase, Footing) {
  // Combined load: reaction less 13.9 x (0.5 + 0.2 x) over the footing.
  const ItemValue f[] = {
      {0, 1.0},       {1, 143.05},    {2, 203.05},    {3, 115.27},    {4, 155.27},   {5, 66.895},
      {6, 93.562},    {7, 62.375},    {8, 66.895},    {9, 87.114},    {10, 121.889}, {11, 81.259},
      {12, 87.114},   {13, 100},      {14, 70},       {15, 10},       {16, 60},      {17, 22.45},
      {18, 0.00374},  {19, 0.28353},  {20, 0.90549},  {21, 54.8},     {22, 1.4},     {23, 0.18},
      {24, 43.33},    {25, 0.42},     {26, 124.993},  {27, 171.993},  {28, 0.65},    {29, 0.35},
      {30, 63},       {31, 53},       {32, 0.00424},  {33, 0.29868},  {34, 0.90044}};
  for (const ItemValue& r : f) EXPECT_NEAR(FootingCheckItem(Block(), r.item), r.value, 1e-9) << r.item;
}

TEST_F(AllowableWholeCase, PullOut) {
  const ItemValue j0[] = {{0, 39.279}, {1, 2.3}, {2, 90.342}, {3, 196}, {4, 4.61},
                          {5, 2},      {6, 8},   {7, 15.88},  {8, 56.9}};
  for (const ItemValue& r : j0) EXPECT_NEAR(PullOutCheckItem(Block(), 0, r.item), r.value, 1e-9) << "0/" << r.item;
  const ItemValue j1[] = {{0, 19.3}, {1, 2.3}, {2, 44.39}, {3, 196}, {4, 2.26},
                          {5, 2},    {6, 13},  {7, 16.47}, {8, 27.0}};
  for (const ItemValue& r : j1) EXPECT_NEAR(PullOutCheckItem(Block(), 1, r.item), r.value, 1e-9) << "1/" << r.item;
}

TEST_F(AllowableWholeCase, WeightsAndCentresOfGravity) {
  const struct {
    std::int16_t no;
    const char* volume;
    double v;
    const char* position;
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
  bi.SetNCounterfort(0);
  for (std::int16_t no = 1; no <= 3; ++no) {
    bi.Set底盤鉄筋種別(no - 1, 0, static_cast<std::int16_t>(3 + no));  // D16, D19, D22
    bi.Set底盤鉄筋種別(no - 1, 1, 0);
    bi.Set底盤鉄筋ピッチ(no - 1, static_cast<std::int16_t>(100 * no));
  }
  // Cantilever moments: sagging at the first two positions, hogging near the heel.
  ASSERT_GT(BaseSlabCheckItem(bi, 1, 11), 0);
  ASSERT_GT(BaseSlabCheckItem(bi, 2, 11), 0);
  ASSERT_LT(BaseSlabCheckItem(bi, 3, 11), 0);
  std::string path = (tempDir / "case.VT2").string();
  SaveDataFile(bi, changes, path, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars()));
  auto lines = TextFile::ReadLines(tempDir / "case.LDW");
  ASSERT_TRUE(lines);
  const std::vector<std::string> expected = {"\"底版上側法平\"", "0,0,0",     "0,0,0",     "22,0,300",
                                             "\"底版下側法平\"", "16,0,100",  "19,0,200", "0,0,0"};
  ASSERT_GE(lines->size(), 62u);
  EXPECT_EQ(std::vector<std::string>(lines->begin() + 54, lines->begin() + 62), expected);
}

}  // namespace

// The whole-section members of the front-wall and base-slab checks against
// the per-item members, over the whole case in several of its variants.
namespace {

class AllowableSectionValues : public WholeCaseFixture {
 protected:
  // Every file a save of the case writes, by name, with its bytes.
  std::map<std::string, std::string> SavedFiles(const std::string& folderName) {
    const std::filesystem::path folder = tempDir / folderName;
    std::filesystem::create_directories(folder);
    std::string path = (folder / "case.VT2").string();
    SaveDataFile(Block(), changes, path, TextExportValuesOf(Block(), TestLastRun().results.get(), TestHangingBars()));
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
  }
};

// The numbered items of the slab sections, as the result grids and the
// report's value lines number them, each with the named quantity it is:
// shared codes first, then the front wall's own and the base slab's own.
using SlabQuantity = double (*)(const SlabSectionCheck&);
using FrontWallQuantity = double (*)(const FrontWallCheckValues&);
using BaseSlabQuantity = double (*)(const BaseSlabCheckValues&);
struct SlabItem {
  std::int32_t code;
  SlabQuantity of;
};
#define FACE(n, field) [](const SlabSectionCheck& v) { return v.face[n].field; }
const SlabItem kSlabItems[] = {
    {1, [](const SlabSectionCheck& v) { return v.halfWidth; }},
    {10, [](const SlabSectionCheck& v) { return v.designLoad; }},
    {11, FACE(0, M)},      {12, FACE(0, S)},      {13, FACE(0, b)},   {14, FACE(0, h)},      {15, FACE(0, dd)},
    {16, FACE(0, d)},      {17, FACE(0, As)},     {18, FACE(0, p)},   {19, FACE(0, k)},      {20, FACE(0, j)},
    {21, FACE(0, sigmaS)}, {22, FACE(0, sigmaC)}, {23, FACE(0, tau)},
    {24, [](const SlabSectionCheck& v) { return v.overhang; }},
    {25, [](const SlabSectionCheck& v) { return v.spacing; }},
    {26, FACE(1, M)},      {27, FACE(1, S)},      {28, FACE(1, b)},   {29, FACE(1, h)},      {30, FACE(1, dd)},
    {31, FACE(1, d)},      {32, FACE(1, As)},     {33, FACE(1, p)},   {34, FACE(1, k)},      {35, FACE(1, j)},
    {36, FACE(1, sigmaS)}, {37, FACE(1, sigmaC)}, {38, FACE(1, tau)},
    {39, FACE(0, U)},      {40, FACE(1, U)},      {41, FACE(0, tauO)}, {42, FACE(1, tauO)},
};
#undef FACE
const struct {
  std::int32_t code;
  FrontWallQuantity of;
} kFrontWallItems[] = {
    {0, [](const FrontWallCheckValues& v) { return v.level; }},
    {2, [](const FrontWallCheckValues& v) { return v.earthPressure; }},
    {3, [](const FrontWallCheckValues& v) { return v.earthPressureSeismic; }},
    {4, [](const FrontWallCheckValues& v) { return v.residualWater; }},
    {5, [](const FrontWallCheckValues& v) { return v.normalLoadSquare; }},
    {6, [](const FrontWallCheckValues& v) { return v.secondLoadSquare; }},
    {7, [](const FrontWallCheckValues& v) { return v.normalLoad; }},
    {8, [](const FrontWallCheckValues& v) { return v.secondLoad; }},
    {43, [](const FrontWallCheckValues& v) { return v.dynamicWaterDepth; }},
    {44, [](const FrontWallCheckValues& v) { return v.dynamicWaterPressure; }},
};
const struct {
  std::int32_t code;
  BaseSlabQuantity of;
} kBaseSlabItems[] = {
    {2, [](const BaseSlabCheckValues& v) { return v.normalLoad; }},
    {3, [](const BaseSlabCheckValues& v) { return v.secondLoad; }},
    {4, [](const BaseSlabCheckValues& v) { return v.secondLoadReduced; }},
};

TEST_F(AllowableSectionValues, EveryItemIsTheNamedQuantity) {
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
  // Every code a member answers is in the tables above: 0 to 44 but 9
  // (front wall), 1 to 4 and 10 to 42 (base slab).
  ASSERT_EQ(std::size(kSlabItems) + std::size(kFrontWallItems), 44u);
  ASSERT_EQ(std::size(kSlabItems) + std::size(kBaseSlabItems), 37u);
  for (const Variant& variant : variants) {
    DesignCase& bi = Block();
    bi.Set形状種類(variant.shape);
    bi.SetNCounterfort(variant.counterforts);
    bi.Set扶壁二枚単純ばりSw(variant.fixedBeam);
    bi.Set検討パターン(variant.pattern);
    bi.Set検討底盤(variant.threeSlabSections);
    bi.Set検討前壁(3, 1.2);  // sections 0, 1 and 3 used, 2 blank

    for (std::int16_t no = 0; no <= 3; ++no) {
      const FrontWallCheckValues all = FrontWallCheck(bi, no);
      for (const auto& item : kSlabItems) {
        EXPECT_EQ(item.of(all), FrontWallCheckItem(bi, no, item.code))
            << variant.name << ", front wall " << no << "/" << item.code;
        if (no == 2) {
          EXPECT_EQ(item.of(all), Numerics::NoValue) << variant.name << "/" << item.code;
        }
      }
      for (const auto& item : kFrontWallItems) {
        EXPECT_EQ(item.of(all), FrontWallCheckItem(bi, no, item.code))
            << variant.name << ", front wall " << no << "/" << item.code;
        if (no == 2) {
          EXPECT_EQ(item.of(all), Numerics::NoValue) << variant.name << "/" << item.code;
        }
      }
      if (no != 2) {
        EXPECT_NE(all.designLoad, 0) << variant.name << ", front wall " << no;
      }
    }
    for (std::int16_t no = 1; no <= 3; ++no) {
      const BaseSlabCheckValues all = BaseSlabCheck(bi, no);
      for (const auto& item : kSlabItems) {
        EXPECT_EQ(item.of(all), BaseSlabCheckItem(bi, no, item.code))
            << variant.name << ", base slab " << no << "/" << item.code;
      }
      for (const auto& item : kBaseSlabItems) {
        EXPECT_EQ(item.of(all), BaseSlabCheckItem(bi, no, item.code))
            << variant.name << ", base slab " << no << "/" << item.code;
      }
      EXPECT_NE(all.designLoad, 0) << variant.name << ", base slab " << no;
    }
  }
}

TEST_F(AllowableSectionValues, AskingStoresNothingInTheCase) {
  Block().Set検討前壁(3, 1.2);
  const auto before = SavedFiles("before");
  ASSERT_TRUE(before.count("case.VT2") && !before.at("case.VT2").empty());
  const bool modified = changes.Modified(Block());
  for (std::int16_t no = 0; no <= 3; ++no) FrontWallCheck(Block(), no);
  for (std::int16_t no = 1; no <= 3; ++no) BaseSlabCheck(Block(), no);
  EXPECT_EQ(changes.Modified(Block()), modified);
  EXPECT_TRUE(SavedFiles("after") == before) << "the case saves differently after the members were asked";
}

TEST_F(AllowableSectionValues, BadSectionStopsAsThePerItemMember) {
  UseThreadsafeDeathTests();
  EXPECT_DEATH(FrontWallCheck(Block(), 4), "検討前壁番号が異常です\n");
  EXPECT_DEATH(FrontWallCheck(Block(), -1), "検討前壁番号が異常です\n");
  // Section 0 reaches the bar entries with -1; section 4 has no position.
  EXPECT_DEATH(BaseSlabCheck(Block(), 0), "番号が異常です");
  EXPECT_DEATH(BaseSlabCheckItem(Block(), 0, 11), "番号が異常です");
  EXPECT_DEATH(BaseSlabCheck(Block(), 4), "項目名が異常");
  EXPECT_DEATH(BaseSlabCheckItem(Block(), 4, 11), "項目名が異常");
  // A code that names no quantity still stops the per-item members, except
  // on a blank front-wall section, which answers the marker for any code.
  EXPECT_DEATH(FrontWallCheckItem(Block(), 0, 9), "検討前壁番号が異常です\\(comp検討前壁\\)");
  EXPECT_DEATH(BaseSlabCheckItem(Block(), 1, 43), "検討底版番号が異常です\\(comp検討底盤\\)");
  EXPECT_EQ(FrontWallCheckItem(Block(), 2, 9), Numerics::NoValue);
}

}  // namespace
