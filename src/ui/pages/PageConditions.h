// Page 0, design conditions: the design standard, method, check pattern
// and switches, the levels and tide levels, the job title (tab 1); the
// allowable stresses or limit-state material values, covers, unit weights,
// surcharge, traction and counterfort parameters (tab 2); the partial
// safety factors, base-slab load and chloride check (tab 3); and, on the
// window below the tab sets, the limit-state negative uplift frmWakugai and
// the fixed-beam switch of two counterforts.
#pragma once

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "ui/pages/PageHost.h"

class CheckBox;
class DesignCase;
class OptionGroup;
class PictureBox;
class QFrame;
class QGroupBox;
class QLabel;
class QWidget;
class QPushButton;
class TextBox;

class PageConditions {
 public:
  PageConditions(PageHost& form, DesignCase& designCase);
  void Build();

  // Job title, switches, materials, factors, dynamic water, rounding.
  void SwitchesToData();
  void SwitchesToForm();
  // Levels, tide levels, unit weights, allowable stresses, bar grades,
  // covers and the counterfort parameters.
  void LevelsToData();
  void LevelsToForm();
  // Surcharge and traction.
  void SurchargeToData();
  void SurchargeToForm();

  void Refresh();

  // Tab 1.
  QFrame* fra1000[3] = {};
  TextBox* txt業務名称 = nullptr;
  OptionGroup* opt設計基準 = nullptr;
  OptionGroup* opt検討パターン = nullptr;
  QGroupBox* patternFrame = nullptr;  // 検討パターン
  QGroupBox* fra引波考慮0 = nullptr;
  CheckBox* chk残留水圧考慮 = nullptr;
  CheckBox* chk負の揚圧考慮 = nullptr;
  QGroupBox* seismicWaterFrame = nullptr;  // 地震時動水圧
  OptionGroup* opt_dsu = nullptr;
  std::array<TextBox*, 5> txt形状標高{};
  CheckBox* ChkDB = nullptr;
  CheckBox* ChkDC = nullptr;
  TextBox* txt潮位HWL = nullptr;
  TextBox* txt潮位LWL = nullptr;
  TextBox* txt潮位RWL = nullptr;
  OptionGroup* opt設計手法 = nullptr;
  CheckBox* ChkK2007 = nullptr;
  OptionGroup* Opt丸め = nullptr;
  PictureBox* pic形状寸法 = nullptr;

  // Tab 2, built on first use (see tab2 below).
  struct Tab2 {
    QGroupBox* fra1201_0 = nullptr;  // 許容応力度
    TextBox* txt許容コンクリ設計強度 = nullptr;
    TextBox* txt許容コンクリ曲げ = nullptr;
    TextBox* txt許容コンクリせん断 = nullptr;
    TextBox* txt許容コンクリ付着 = nullptr;
    std::array<TextBox*, 2> txt鉄筋{};
    TextBox* txt許容鉄筋1引張 = nullptr;
    TextBox* txt許容鉄筋2引張 = nullptr;
    TextBox* txt許容鉄筋2せん断 = nullptr;
    QGroupBox* fra1201_1 = nullptr;  // 材料の特性値
    std::array<TextBox*, 7> txtTokusei{};
    QGroupBox* FFF = nullptr;
    OptionGroup* Opt_吊筋降伏強度 = nullptr;
    std::array<TextBox*, 3> txt上載荷重{};
    std::array<QLabel*, 3> lb上載荷重{};
    TextBox* txtかぶり前壁外 = nullptr;
    TextBox* txtかぶり前壁内 = nullptr;
    TextBox* txtかぶり底盤上 = nullptr;
    TextBox* txtかぶり底盤下 = nullptr;
    TextBox* txtかぶりフーチング上 = nullptr;
    TextBox* txtかぶりフーチング下 = nullptr;
    std::array<TextBox*, 4> txtかぶり扶壁{};
    TextBox* txt単重鉄筋コンクリ = nullptr;
    TextBox* txt単重無筋コンクリ = nullptr;
    TextBox* txt単重海水 = nullptr;
    std::array<TextBox*, 9> txt単重土砂{};
    TextBox* txtけん引力 = nullptr;
    TextBox* txtけん引位置 = nullptr;
    std::array<TextBox*, 2> Txt扶壁{};
    QGroupBox* fra1202_5 = nullptr;  // Wlim
    std::array<TextBox*, 2> txtWlim{};
  };

  // Tab 3, built on first use (see tab3 below): the boxes of a factor row,
  // box 0 ultimate normal, 1 serviceability, 2 fatigue (hidden), 3
  // ultimate seismic; the traction's and the axial compression's have
  // boxes 0 to 2, and box 0 of the dynamic water pressure's is the ultimate
  // seismic value.
  struct Tab3 {
    std::array<TextBox*, 4> concreteFactorBoxes{};           // γc, GmC
    std::array<TextBox*, 4> steelFactorBoxes{};              // γs, GmS
    std::array<TextBox*, 4> earthPressureFactorBoxes{};      // γf of 土圧, GfD
    std::array<TextBox*, 4> residualWaterFactorBoxes{};      // 残留水圧, GfS
    std::array<TextBox*, 4> selfWeightFactorBoxes{};         // 自重, GfJ
    std::array<TextBox*, 4> slabReactionFactorBoxes{};       // 底版反力, GfH
    std::array<TextBox*, 4> surchargeFactorBoxes{};          // 上載荷重, GfW
    std::array<TextBox*, 4> tractionFactorBoxes{};           // けん引力, GfK
    std::array<TextBox*, 4> dynamicWaterFactorBoxes{};       // 動水圧, GfDs
    std::array<TextBox*, 4> hydrostaticFactorBoxes{};        // 静水圧, GfF
    std::array<TextBox*, 4> backEarthPressureFactorBoxes{};  // 背面土圧, GfDv
    std::array<TextBox*, 4> wallFrictionFactorBoxes{};       // 前壁摩擦力, GfDf
    std::array<TextBox*, 4> bendingCapacityFactorBoxes{};    // γb of 曲げ･軸方向耐力, GbA
    std::array<TextBox*, 4> axialCompressionFactorBoxes{};   // γb of 軸方向圧縮力, GbB
    std::array<TextBox*, 4> shearCapacityFactorBoxes{};      // γb of せん断耐力, GbC
    std::array<TextBox*, 4> structureFactorBoxes{};          // γi, GiA
    OptionGroup* seismicMemberFactorOptions = nullptr;  // where γb of the second case counts, SwGb
    OptionGroup* baseSlabLoadOptions = nullptr;         // 底版設計荷重, GnBaseSlab
    OptionGroup* chlorideCheckOptions = nullptr;        // 塩化物イオンの検討, 示方Sw
    QPushButton* chlorideDetailButton = nullptr;
    // The note on the member factors: what the 2007 rules changed. Its
    // columns are laid out with spaces, counted in characters.
    QLabel* memberFactorNote = nullptr;
  };

  // Tabs 2 and 3 are built the first time anything reaches them: their
  // page shown (a click on the tab, the keys that turn the tabs, code
  // selecting it), a handler, the input check's cursor. Until then their
  // controls do not exist: the transfers copy their boxes through the texts
  // the boxes would show, and the case alone holds their options. Built, a
  // tab shows those texts, the case's options and what the switches of tab
  // 1 decide for it (the design method's frames, the surcharge boxes of the
  // load cases read), and the window follows its controls' changes as it
  // follows the others'.
  PageOnFirstUse<Tab2> tab2;
  PageOnFirstUse<Tab3> tab3;

  // On the window, below the tab sets; the limit-state negative uplift's
  // factor boxes (GfPu) as the factor rows of tab 3.
  QGroupBox* frmWakugai = nullptr;
  std::array<TextBox*, 4> upliftFactorBoxes{};
  CheckBox* chk限界状態負の揚圧考慮 = nullptr;
  TextBox* txt限界状態荷重揚圧力強度 = nullptr;
  TextBox* txt限界状態荷重揚圧力距離 = nullptr;
  CheckBox* chk扶壁二枚単純ばりSw = nullptr;

 private:
  // Each tab is built a group box after another, in the order of their
  // fields; its wiring once all stand.
  void BuildTab1(QWidget* tab);
  void BuildJobNameBox(QWidget* tab);
  void BuildLevelBox(QWidget* tab);
  void BuildTideBox(QWidget* tab);
  void BuildStandardBox(QWidget* tab);
  void BuildPatternBox(QWidget* tab);
  void BuildBackwashBox(QWidget* tab);
  void BuildSeismicWaterBox(QWidget* tab);
  void BuildMethodBox(QWidget* tab);
  void BuildRoundingBox(QWidget* tab);
  void WireTab1(QWidget* tab);
  void BuildTab2(QWidget* tab);
  void BuildAllowableStressBox(QWidget* tab);
  void BuildMaterialValueBox(QWidget* tab);
  void BuildSurchargeBox(QWidget* tab);
  void BuildCoverBox(QWidget* tab);
  void BuildUnitWeightBox(QWidget* tab);
  void BuildTractionBox(QWidget* tab);
  void BuildCounterfortBox(QWidget* tab);
  void BuildCrackWidthBox(QWidget* tab);
  // The status-bar hints of the counterfort's boxes.
  void HintCounterfortBoxes();
  void BuildTab3(QWidget* tab);
  void BuildMaterialFactorBox(QWidget* tab);
  void BuildLoadFactorBox(QWidget* tab);
  void BuildStructureFactorBox(QWidget* tab);
  void BuildMemberFactorBox(QWidget* tab);
  void BuildBaseSlabLoadBox(QWidget* tab);
  void BuildChlorideBox(QWidget* tab);
  // Builds tab t (1 or 2) on its panel, fills it from the case and gives
  // it the state tab 1's switches decide.
  void BuildTabOnFirstUse(int t);
  // The transfers of the tabs built on first use, each in the order of
  // its group. A tab not built yet takes part with the texts its boxes
  // would show (kept from the last copy into the pages, and given back as
  // a box gives back its text: a value beyond its box's places is stored
  // as shown), its options not at all (the case holds them).
  void Tab2SwitchesToData();
  void Tab2SwitchesToForm();
  void Tab3SwitchesToData();
  void Tab3SwitchesToForm();
  void Tab2LevelsToData();
  void Tab2LevelsToForm();
  void Tab2SurchargeToData();
  void Tab2SurchargeToForm();
  // The frames of tab 2 that the design method and the 2007 rules show or
  // hide, as their clicks last decided (unset: never decided, as built).
  void ShowMethodFrames();
  std::optional<bool> allowableFrame_, limitStateFrames_, yieldFrame_;
  // Set while a tab built on first use takes the case's values.
  bool fillingTab_ = false;
  // A text box as the transfers see it: the box, or, for one of tab 2 or 3
  // while its tab is not built, the text it would show (kept by the box's
  // place in Tab2 or Tab3), which the tab's build puts in the box.
  void Show(TextBox* const& box, const QString& text);
  QString TextIn(TextBox* const& box) const;
  void ShowFixed(TextBox* const& box, double v, const std::string& mask);
  void ShowPattern(TextBox* const& box, double v, const char* mask);
  double NumberIn(TextBox* const& box) const;
  std::map<TextBox* const*, QString> unbuiltTexts_;
  Tab2 tab2_;
  Tab3 tab3_;
  void BuildOutside(QWidget* client);
  // The method's dependent controls; the limit-state method holds the
  // pattern at 常時＋地震時, the allowable stress method takes back the one
  // chosen for it.
  void DesignMethodClick();
  // The backfill boundaries the case reads take input: ④ with the second
  // layer ticked, the third layer's box and ⑤ with both ticked. A box the
  // case does not read is no Tab stop and takes no keys.
  void EnableBackfillLevels();
  // The pattern the engineer chose (or the case held) where the method
  // left the choice; -1 for none (PageHost::showingNewCase).
  int chosenPattern_ = -1;
  PageHost& f_;
  DesignCase& case_;
};
