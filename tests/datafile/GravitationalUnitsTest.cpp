#include <gtest/gtest.h>

#include "datafile/DataFileTestSupport.h"
#include "datafile/DataFile.h"
#include "design/DesignCase.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"
#include "program/TextExportInputs.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"

namespace {

using namespace datafile_test;
constexpr double NV = Numerics::NoValue;

class SIConv : public ProgramFixture {};

TEST_F(SIConv, UnitWeightsAndAllowableStressesByTheDesignStandard) {
  struct Case {
    std::int16_t standard;
    double concrete, stressCk, stressSa, soil, tau;
  } cases[] = {
      // 2.3 x 9.81 = 22.563 -> 22.6; 240 / 100 x 9.8 = 23.52 -> 24; 1800 -> 176.4 -> 176;
      // 1.8 x 9.8 = 17.64 -> 18; 5 / 100 x 9.8 = 0.49 -> 0.5
      {0, 22.6, 24, 176, 18, 0.5},
      // 2.3 x 9.80665 = 22.555295 -> 22.555; 23.52 -> 23.5; 1.8 x 9.80665 = 17.65197 -> 17.652;
      // 0.49 -> 0.49
      {1, 22.555, 23.5, 176, 17.652, 0.49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.standard);
    DesignCase& bi = Session::CurrentCase();
    bi.FileNew();
    bi.Set設計基準仕様(c.standard);
    bi.Set単重(単重項目::無筋コンクリート, 2.3);
    bi.Set単重(単重項目::海水, 1.03);  // 10.1043 -> 10.1 under both standards
    bi.Set単重(単重項目::A層湿潤, 1.8);
    bi.Set単重(単重項目::A層水中, 1.0);
    bi.Set単重(単重項目::A層飽和, 2.0);   // saturated soil A: not converted
    // Soils B and C as the reader gives them to a file of these units: the
    // weights of soil A.
    for (std::int32_t k = 0; k <= 2; ++k) {
      bi.Set単重(static_cast<単重項目>(6 + k), bi.単重(static_cast<単重項目>(3 + k)));
      bi.Set単重(static_cast<単重項目>(9 + k), bi.単重(static_cast<単重項目>(3 + k)));
    }
    bi.Set許容応力度(許容応力度項目::設計基準強度, 240);
    bi.Set許容応力度(許容応力度項目::許容せん断応力度, 5);
    bi.Set許容応力度(許容応力度項目::鉄筋許容引張応力度, 1800);
    ConvertGravitationalUnitsToSI(bi);
    EXPECT_NEAR(bi.単重(単重項目::無筋コンクリート), c.concrete, 1e-9);
    EXPECT_NEAR(bi.単重(単重項目::海水), 10.1, 1e-9);
    EXPECT_NEAR(bi.単重(単重項目::A層湿潤), c.soil, 1e-9);
    EXPECT_EQ(bi.単重(単重項目::A層飽和), 2.0);
    // 1.0 x 9.8 -> 10 (unit 1); 1.0 x 9.80665 -> 9.807
    const double submerged = c.standard == 0 ? 10 : 9.807;
    EXPECT_NEAR(bi.単重(単重項目::A層水中), submerged, 1e-9);
    for (std::int32_t first : {6, 9}) {
      EXPECT_NEAR(bi.単重(static_cast<単重項目>(first)), c.soil, 1e-9) << first;
      EXPECT_NEAR(bi.単重(static_cast<単重項目>(first + 1)), submerged, 1e-9) << first;
      EXPECT_EQ(bi.単重(static_cast<単重項目>(first + 2)), 2.0) << first;
    }
    EXPECT_NEAR(bi.許容応力度(許容応力度項目::設計基準強度), c.stressCk, 1e-9);
    EXPECT_NEAR(bi.許容応力度(許容応力度項目::許容せん断応力度), c.tau, 1e-9);
    EXPECT_NEAR(bi.許容応力度(許容応力度項目::鉄筋許容引張応力度), c.stressSa, 1e-9);
  }
}

TEST_F(SIConv, OnlyEnteredIntensitiesExceptPullBackAndNeverTheContactLength) {
  DesignCase& bi = Session::CurrentCase();
  bi.Set荷重土圧(0, 16, NV);
  bi.Set荷重土圧(1, 16, 0);
  bi.Set荷重土圧(2, 16, -1);
  bi.Set荷重土圧(3, 16, 2);     // 19.6133 -> 19.613
  bi.Set荷重土圧(3, 1, 2.5);    // a level
  bi.Set荷重残留水圧(0, 128, 1);  // 9.80665 -> 9.807
  bi.Set荷重残留水圧(1, 256, NV);
  bi.Set荷重地盤反力(地盤反力項目::後端強度, 32, 3);   // 29.41995 -> 29.42
  bi.Set荷重地盤反力(地盤反力項目::接地長, 16, 3);   // the contact length, m
  bi.Set荷重引波圧(0, 128, NV);   // converted whatever it holds: 9.8E-10 -> 0
  bi.Set荷重引波圧(1, 128, -1);   // -9.80665 -> -9.807
  bi.Set上載荷重(16, 1);
  bi.Set上載荷重(64, 2);
  bi.Set荷重揚圧力(揚圧力項目::揚圧力強度, 1);
  bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 2);
  bi.Setけん引力(2);  // 19.6133 -> 19.613
  ConvertGravitationalUnitsToSI(bi);
  EXPECT_EQ(bi.荷重土圧(0, 16), NV);
  EXPECT_EQ(bi.荷重土圧(1, 16), 0);
  EXPECT_EQ(bi.荷重土圧(2, 16), -1);
  EXPECT_NEAR(bi.荷重土圧(3, 16), 19.613, 1e-9);
  EXPECT_EQ(bi.荷重土圧(3, 1), 2.5);
  EXPECT_NEAR(bi.荷重残留水圧(0, 128), 9.807, 1e-9);
  EXPECT_EQ(bi.荷重残留水圧(1, 256), NV);
  EXPECT_NEAR(bi.荷重地盤反力(地盤反力項目::後端強度, 32), 29.42, 1e-9);
  EXPECT_EQ(bi.荷重地盤反力(地盤反力項目::接地長, 16), 3);
  EXPECT_EQ(bi.荷重地盤反力(地盤反力項目::前端強度, 16), NV);
  EXPECT_EQ(bi.荷重引波圧(0, 128), 0);
  EXPECT_NEAR(bi.荷重引波圧(1, 128), -9.807, 1e-9);
  EXPECT_NEAR(bi.上載荷重(16), 9.807, 1e-9);
  EXPECT_NEAR(bi.上載荷重(64), 19.613, 1e-9);  // the pull-back surcharge as the other two
  EXPECT_NEAR(bi.荷重揚圧力(揚圧力項目::揚圧力強度), 9.807, 1e-9);
  EXPECT_EQ(bi.荷重揚圧力(揚圧力項目::フーチングからの距離), 2);
  EXPECT_NEAR(bi.けん引力(), 19.613, 1e-9);
}

TEST_F(SIConv, AnExactHalfFollowsTheCaseRoundingRule) {
  // 10 tf/m2 x 9.80665 = 98.0665: half up, or half to the even 98.066.
  for (std::int16_t rule : {0, 1}) {
    DesignCase& bi = Session::CurrentCase();
    bi.FileNew();
    bi.Set丸めSw(rule);
    bi.Set荷重土圧(0, 16, 10);
    ConvertGravitationalUnitsToSI(bi);
    EXPECT_NEAR(bi.荷重土圧(0, 16), rule == 1 ? 98.066 : 98.067, 1e-9) << rule;
  }
}

TEST_F(SIConv, EachCaseRoundsByItsOwnRuleWhateverTheRuleOfTheSessionsCase) {
  // 10 tf/m2 of surcharge x 9.80665 = 98.0665: 98.067 half up (rule 0),
  // 98.066 half to even (rule 1). The session's case holds the other rule
  // (or the same) and a case of its own is converted.
  struct {
    std::int16_t sessionRule, caseRule;
    double surcharge;
  } const cases[] = {{0, 1, 98.066}, {1, 0, 98.067}, {1, 1, 98.066}, {0, 0, 98.067}};
  for (const auto& c : cases) {
    Session::CurrentCase().Set丸めSw(c.sessionRule);
    DesignCase own;
    own.Set丸めSw(c.caseRule);
    own.Set上載荷重(16, 10);
    ConvertGravitationalUnitsToSI(own);
    EXPECT_NEAR(own.上載荷重(16), c.surcharge, 1e-9) << c.sessionRule << " " << c.caseRule;
  }
}

TEST_F(SIConv, AnOldFileIsConvertedAfterReadingWithItsOwnRoundingRule) {
  // A version-299 file: the rounding rule of files before 303 is half to
  // even, and the second-case column of the earth pressure is the key-32
  // item of each point (here 7 -> 68.64655 -> 68.647).
  auto l = FreshCaseLines();
  l[1] = "2990,1,#FALSE#,#FALSE#";
  l[22 - 1] = "2.5,10,7,0,0";
  l.erase(l.begin() + 147, l.end());  // nothing from line 148 on
  l.erase(l.begin() + 74, l.begin() + 76);  // no lines 75, 76
  l[12 - 1] = "8";
  const auto path = tempDir / "old.ZAV";
  WriteLines(path, l);
  DesignCase& bi = Session::CurrentCase();
  LoadDataFile(WindowFileDialogue(), bi, changes, path.string());
  EXPECT_EQ(bi.丸めSw(), 1);
  EXPECT_NEAR(bi.荷重土圧(0, 16), 98.066, 1e-9);
  EXPECT_NEAR(bi.荷重土圧(0, 32), 68.647, 1e-9);
  EXPECT_EQ(bi.荷重土圧(0, 2), 2.5);
  // Read into a case of its own while the session's case rounds half up,
  // the file's values still round by the file's rule.
  {
    Session::CurrentCase().Set丸めSw(0);
    DesignCase own;
    ChangeTracking ownChanges;
    LoadDataFile(WindowFileDialogue(), own, ownChanges, path.string());
    EXPECT_EQ(own.丸めSw(), 1);
    EXPECT_NEAR(own.荷重土圧(0, 16), 98.066, 1e-9);
    EXPECT_EQ(Session::CurrentCase().丸めSw(), 0);
  }
  // The saved file holds the SI values.
  std::string saved = path.string();
  SaveDataFile(WindowFileDialogue(), bi, changes, saved, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars()));
  EXPECT_EQ(ReadLinesOf(saved)[22 - 1], "2.5,98.066,68.647,2.5,68.647");
}

TEST_F(SIConv, AValueTooLargeToConvertKeepsItsNumber) {
  DesignCase& bi = Session::CurrentCase();
  bi.Set単重(単重項目::無筋コンクリート, 1E308);
  ConvertGravitationalUnitsToSI(bi);
  EXPECT_EQ(bi.単重(単重項目::無筋コンクリート), 1E308);
}

}  // namespace
