/*
 * Builds the page of design conditions, three tabs and a strip below them, and copies its boxes to
 * and from the design case. Build makes the first tab and the strip at once; the other two wait
 * until their page is shown. Until then the texts for their boxes are held in unbuiltTexts_, so
 * the ToForm and ToData transfers run alike whether a tab is built or not. Option groups have no
 * such store: their choice stays in the case. A click on the design method sets which frames, tabs
 * and patterns are open, and the frames' state is remembered for a tab built later.
 */
#include "ui/pages/PageConditions.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <utility>

#include "base/Format.h"
#include "design/DesignCase.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Guard.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/StatusPanels.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/pages/PageHelpers.h"
#include "ui/pages/PageValues.h"
#include "ui/pages/TypedInput.h"
#include "ui/pages/PageHost.h"
#include "ui/pages/PageBuild.h"
#include "ui/pages/PageHangingBars.h"
#include "ui/pages/PageShape.h"
#include "ui/pages/PagePositions.h"
#include "ui/pages/ChlorideDialog.h"
#include "ui/results/AllowableGridLayouts.h"
#include "ui/sketch/PageBitmaps.h"

using namespace PageBuild;

namespace {

// The items of the boxes that stand in a row: the levels txt形状標高[0-4],
// the backfill's unit weights txt単重土砂[0-8] (layers A to C, each wet,
// submerged, saturated) and the counterfort's covers txtかぶり扶壁[0-3].
constexpr 形状標高項目 kLevelBoxes[5] = {形状標高項目::天端高, 形状標高項目::ブロック据付高, 形状標高項目::盛土高,
                                        形状標高項目::裏込土境界線1, 形状標高項目::裏込土境界線2};
// The boxes run down the states of one layer before going on to the next. Box 5, for example,
// gives 5 / 3 = 1 and 5 % 3 = 2: the second layer in its third state. The cast relies on the
// enumerators of 土砂状態 standing in that order from 0.
constexpr 単重項目 BackfillWeightBox(int i) { return 土砂単重(i / 3, static_cast<土砂状態>(i % 3)); }
// The index is not the number of the bar row: box 2 holds the net cover, and the third row's
// effective cover comes after it in box 3. BuildCoverBox places the boxes by the same numbering.
constexpr かぶり項目 kCounterfortCoverBoxes[4] = {かぶり項目::扶壁有効かぶり1段目, かぶり項目::扶壁有効かぶり2段目,
                                                 かぶり項目::扶壁純かぶり, かぶり項目::扶壁有効かぶり3段目};

// The display masks of the page, read from the design case when used.
std::string Mask標高(const DesignCase& b) { return b.fmt標高(); }
std::string Mask潮位(const DesignCase& b) { return b.fmt潮位(); }
std::string Mask単重(const DesignCase& b) { return b.fmt単重(); }
std::string Mask許容(const DesignCase& b) { return b.fmt許容(); }
std::string Mask許容2(const DesignCase& b) { return b.fmt許容2(); }
std::string Maskかぶり(const DesignCase& b) { return b.fmtかぶり(); }
std::string Mask荷重(const DesignCase& b) { return b.fmt荷重(); }
std::string Mask寸法(const DesignCase& b) { return b.fmt寸法(); }
// The effective width of the counterfort keeps one decimal.
std::string Mask有効幅(const DesignCase&) { return "#####0.0"; }

// The factor boxes and the limit-state material values: pattern form.
constexpr const char* kFactorMask = "#0.00";

// The cells of a load factor's four boxes: the three limit states of the
// normal case, then the ultimate state of the second case.
struct FactorBox {
  限界状態項目 state;
  荷重ケース項目 kase;
};
// The position in this table is the box index used in the control's name and in the transfers, not
// the place on the screen; FactorColumn gives that. The uplift factors below the tabs use the same
// order.
constexpr FactorBox kFactorBoxes[4] = {{限界状態項目::終局, 荷重ケース項目::常時},
                                       {限界状態項目::使用, 荷重ケース項目::常時},
                                       {限界状態項目::疲労, 荷重ケース項目::常時},
                                       {限界状態項目::終局, 荷重ケース項目::地震時引き波時}};
// The dynamic water pressure's three boxes: the ultimate state of the
// second case, then the serviceability and fatigue states.
constexpr FactorBox kDynamicWaterBoxes[3] = {{限界状態項目::終局, 荷重ケース項目::地震時引き波時},
                                             {限界状態項目::使用, 荷重ケース項目::常時},
                                             {限界状態項目::疲労, 荷重ケース項目::常時}};

// A factor row of tab 3 whose boxes hold the cells of kFactorBoxes in
// their order: its boxes, how many it has (3: no box of the second case),
// and the factor's read and write.
struct FactorRowCells {
  // A pointer to member, so that the table can stand outside the page object; the transfers apply
  // it to tab3_ with .* to reach the boxes.
  std::array<TextBox*, 4> PageConditions::Tab3::*row;
  int boxes;
  // Must belong to the same factor as write, since one row of the table serves the copy in both
  // directions.
  double (DesignCase::*read)(限界状態項目, 荷重ケース項目) const;
  void (DesignCase::*write)(限界状態項目, 荷重ケース項目, double);
};
using Tab3 = PageConditions::Tab3;
// A factor added here is copied both ways without further code, but its boxes must still be made
// in BuildTab3. The dynamic water pressure and the axial compression are copied by loops of their
// own, because their boxes do not follow the cells of kFactorBoxes through a read and write of
// this form.
const FactorRowCells kFactorRows[] = {
    {&Tab3::concreteFactorBoxes, 4, &DesignCase::GmC, &DesignCase::SetGmC},
    {&Tab3::steelFactorBoxes, 4, &DesignCase::GmS, &DesignCase::SetGmS},
    {&Tab3::earthPressureFactorBoxes, 4, &DesignCase::GfD, &DesignCase::SetGfD},
    {&Tab3::residualWaterFactorBoxes, 4, &DesignCase::GfS, &DesignCase::SetGfS},
    {&Tab3::selfWeightFactorBoxes, 4, &DesignCase::GfJ, &DesignCase::SetGfJ},
    {&Tab3::slabReactionFactorBoxes, 4, &DesignCase::GfH, &DesignCase::SetGfH},
    {&Tab3::surchargeFactorBoxes, 4, &DesignCase::GfW, &DesignCase::SetGfW},
    {&Tab3::tractionFactorBoxes, 3, &DesignCase::GfK, &DesignCase::SetGfK},
    {&Tab3::hydrostaticFactorBoxes, 4, &DesignCase::GfF, &DesignCase::SetGfF},
    {&Tab3::backEarthPressureFactorBoxes, 4, &DesignCase::GfDv, &DesignCase::SetGfDv},
    {&Tab3::wallFrictionFactorBoxes, 4, &DesignCase::GfDf, &DesignCase::SetGfDf},
    {&Tab3::bendingCapacityFactorBoxes, 4, &DesignCase::GbA, &DesignCase::SetGbA},
    {&Tab3::shearCapacityFactorBoxes, 4, &DesignCase::GbC, &DesignCase::SetGbC},
    {&Tab3::structureFactorBoxes, 4, &DesignCase::GiA, &DesignCase::SetGiA},
};
constexpr const char* kMaterialMask = "#0.0";


TextBox* FixedField(const DesignCase& c, QWidget* parent, int left, int top, int width, const QString& name,
                    std::string (*mask)(const DesignCase&)) {
  // The lambda keeps a reference to the case, not a copy, so a mask that changes with the case is
  // picked up the next time the box is left. The case must therefore outlive the box.
  TextBox* box = Field(parent, left, top, width, name);
  FixedOnLeave(box, [&c, mask] { return mask(c); });
  return box;
}

// The column of a factor box, left to right 終局常時, 終局地震時, 使用限界,
// 疲労限界: box 0, 3, 1, 2.
int FactorColumn(int box) {
  // Box 3, the second case's ultimate state, stands second from the left. In the load factor frame
  // that puts it at 1700 + 1100 * 1 = 2800 twips, while box 1 stands at 1700 + 1100 * 2 = 3900.
  static const int column[4] = {0, 2, 3, 1};
  return column[box];
}

}  // namespace

PageConditions::PageConditions(PageHost& form, DesignCase& designCase) : f_(form), case_(designCase) {
  // Nothing is built here; the tab is only given the step that will build it. The argument counts
  // tabs from 0, so tab2 passes 1 and tab3 passes 2.
  tab2.Set(&tab2_, [this] { BuildTabOnFirstUse(1); });
  tab3.Set(&tab3_, [this] { BuildTabOnFirstUse(2); });
}

namespace {

// Runs what is asked whenever the tab's page is shown: the tab set shown
// on it, the tab chosen by a click, the keys or code.
class OnPageShown : public QObject {
 public:
  // The watcher is a child of the page it watches and is deleted with it, which is why Build can
  // create one without keeping a pointer.
  OnPageShown(QWidget* page, std::function<void()> shown) : QObject(page), shown_(std::move(shown)) {
    page->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    // Runs at each Show event the page receives, not just the first, so the callback has to bear
    // being called again.
    if (e->type() == QEvent::Show) Guard::Run(shown_);
    // The event is only observed; returning true would keep it from the page itself.
    return false;
  }

 private:
  std::function<void()> shown_;
};

}  // namespace

void PageConditions::Build() {
  TabSet* tabs = f_.sstRoot[0];
  // The three panels exist from here on, even though the second and third stay empty until their
  // tab is built. BuildTabOnFirstUse fills them and Refresh enables or disables the first two
  // without asking whether they have been filled.
  for (int t = 0; t < 3; ++t) {
    fra1000[t] = Panel(tabs->Page(t), 0, 0, 12000, 7000, Indexed("fra1000", t));
  }
  BuildTab1(fra1000[0]);
  BuildOutside(f_.client);
  // Tabs 2 and 3 are built when their page is first shown, before it is
  // painted and before the tab set hands the cursor into it.
  new OnPageShown(tabs->Page(1), [this] { tab2.BuildNow(); });
  new OnPageShown(tabs->Page(2), [this] { tab3.BuildNow(); });
}

void PageConditions::BuildTabOnFirstUse(int t) {
  // Controls made on a panel already shown would stay hidden until it is
  // shown again: the panel is shown once they all stand on it.
  QWidget* panel = fra1000[t];
  // A panel that is not on show needs no hiding, and must not be brought up at the end either.
  const bool shown = panel->isVisible();
  if (shown) panel->hide();
  // Held over the whole filling, so that the chloride option taking its value from the case does
  // not have the result grids laid out again.
  fillingTab_ = true;
  if (t == 1) {
    BuildTab2(panel);
    // Choices are read straight from the case, not from a held copy. While the tab is unbuilt,
    // Tab2SwitchesToData and Tab3SwitchesToData leave these switches alone, so the case still has
    // the right values.
    SetOptIndex(tab2_.Opt_吊筋降伏強度, case_.吊筋降伏強度Sw());
  } else {
    BuildTab3(panel);
    SetOptIndex(tab3_.chlorideCheckOptions, case_.示方Sw());
    SetOptIndex(tab3_.baseSlabLoadOptions, case_.GnBaseSlab());
    SetOptIndex(tab3_.seismicMemberFactorOptions, case_.SwGb());
  }
  // The boxes show what they would show had they been built with the
  // window: the texts of the last copy of the case into the pages.
  for (auto it = unbuiltTexts_.begin(); it != unbuiltTexts_.end();) {
    // The key is the address of a box pointer in tab2_ or tab3_, so following it gives null while
    // that box has not been made. Building tab 2 thus takes out its own texts and leaves those
    // waiting for tab 3.
    if (TextBox* box = *it->first) {
      box->setText(it->second);
      // erase returns the next entry; advancing the old iterator after the erase would not be
      // valid.
      it = unbuiltTexts_.erase(it);
    } else {
      ++it;
    }
  }
  // The method's frames and the surcharge boxes stand on this tab. Clicks made before it was built
  // could not reach them, so their state is applied now, before the panel is shown.
  if (t == 1) {
    ShowMethodFrames();
    EnableSurchargeFields(f_);
  }
  fillingTab_ = false;
  f_.controlsBuilt(panel);
  if (shown) panel->show();
}

void PageConditions::BuildTab1(QWidget* tab) {
  // The group boxes in the order of their fields.
  BuildJobNameBox(tab);
  BuildLevelBox(tab);
  BuildTideBox(tab);
  BuildStandardBox(tab);
  BuildPatternBox(tab);
  BuildBackwashBox(tab);
  BuildSeismicWaterBox(tab);
  BuildMethodBox(tab);
  BuildRoundingBox(tab);
  pic形状寸法 = Picture(tab, 7300, 760, 4450, 5260, "pic形状寸法");
  // Comes last because the handlers reach across the boxes, and because WireTab1 sets the enabling
  // of the backfill levels at once: the check boxes and fields must exist by then.
  WireTab1(tab);
}

void PageConditions::BuildJobNameBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "業務名称", 120, 60, 11600, 620, "fra1101(5)");
  txt業務名称 = TextField(fr, 120, 250, 11300, "txt業務名称");
}

void PageConditions::BuildLevelBox(QWidget* tab) {
  // Elevations and tide levels come first in the order of the fields.
  QGroupBox* fr = Frame(tab, "形状寸法(標高m)", 3250, 760, 3900, 1950, "fra1101(1)");
  static const char* const levelLabels[5] = {"①：天端高", "②：ﾌﾞﾛｯｸ据付高", "③：盛土高",
                                             "④：裏込土境界線１", "⑤：裏込土境界線２"};
  for (int i = 0; i < 5; ++i) {
    // Rows are 320 twips apart, so row 3 stands at 260 + 320 * 3 = 1220. The top three levels
    // always apply; rows 3 and 4 carry a check box that opens their field, see
    // EnableBackfillLevels.
    const int y = 260 + 320 * i;
    if (i == 3) {
      ChkDB = Check(fr, "", 90, y, 250, "ChkDB");
      ChkDB->setToolTip("裏込土が２層以上の場合はチェックしてください");
    }
    if (i == 4) {
      ChkDC = Check(fr, "", 90, y, 250, "ChkDC");
      ChkDC->setToolTip("裏込土が３層以上の場合はチェックしてください");
    }
    Label(fr, levelLabels[i], 360, y + 20, 2000);
    txt形状標高[i] = FixedField(case_, fr, 2450, y, 1300, Indexed("txt形状標高", i), Mask標高);
  }
  txt形状標高[3]->setToolTip("裏込土が２層以上ある場合に境界位置を指定します");
  txt形状標高[4]->setToolTip("裏込土が３層以上ある場合に境界位置を指定します");
}

void PageConditions::BuildTideBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "潮位(標高m)", 3250, 2780, 3900, 1250, "fra1101(2)");
  static const char* const tideLabels[3] = {"Ｈ.Ｗ.Ｌ", "Ｌ.Ｗ.Ｌ", "Ｒ.Ｗ.Ｌ"};
  // Addresses of the members, so that the loop can fill three separately named pointers.
  TextBox** tides[3] = {&txt潮位HWL, &txt潮位LWL, &txt潮位RWL};
  static const char* const tideNames[3] = {"txt潮位HWL", "txt潮位LWL", "txt潮位RWL"};
  for (int i = 0; i < 3; ++i) {
    Label(fr, tideLabels[i], 360, 280 + 320 * i, 2000);
    *tides[i] = FixedField(case_, fr, 2450, 260 + 320 * i, 1300, tideNames[i], Mask潮位);
  }
}

void PageConditions::BuildStandardBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "設計基準", 120, 760, 3000, 620, "fra1101(0)");
  opt設計基準 = Group(tab, "opt設計基準");
  // The order of the Option calls fixes the index. WireTab1 asks for option 0 as the port
  // standard, so a new standard has to be added after these two.
  Option(opt設計基準, fr, "港湾基準", 120, 280, 1350);
  Option(opt設計基準, fr, "漁港基準", 1550, 280, 1350);
  EnterMovesOn(opt設計基準);
}

void PageConditions::BuildPatternBox(QWidget* tab) {
  patternFrame = Frame(tab, "検討パターン", 120, 1450, 3000, 1130, "fra1101(6)");
  opt検討パターン = Group(tab, "opt検討パターン");
  // Indices 0, 1 and 2 are the pattern numbers the case stores. DesignMethodClick and
  // SwitchesToForm use 1, normal and seismic, as the pattern held by the limit-state method.
  Option(opt検討パターン, patternFrame, "常時のみ", 120, 260, 2700);
  Option(opt検討パターン, patternFrame, "常時＋地震時", 120, 540, 2700);
  Option(opt検討パターン, patternFrame, "常時＋引き波時", 120, 820, 2700);
  EnterMovesOn(opt検討パターン);
}

void PageConditions::BuildBackwashBox(QWidget* tab) {
  fra引波考慮0 = Frame(tab, "引き波時", 120, 2650, 3000, 880, "fra引波考慮(0)");
  chk残留水圧考慮 = Check(fra引波考慮0, "残留水圧考慮", 120, 260, 2700, "chk残留水圧考慮");
  chk負の揚圧考慮 = Check(fra引波考慮0, "負の揚圧力考慮", 120, 560, 2700, "chk負の揚圧考慮");
  EnterMovesOn(chk残留水圧考慮);
  EnterMovesOn(chk負の揚圧考慮);
}

void PageConditions::BuildSeismicWaterBox(QWidget* tab) {
  seismicWaterFrame = Frame(tab, "地震時動水圧", 120, 3600, 3000, 620, "fra1101(4)");
  opt_dsu = Group(tab, "opt_dsu");
  Option(opt_dsu, seismicWaterFrame, "考慮しない", 120, 280, 1350);
  Option(opt_dsu, seismicWaterFrame, "考慮する", 1550, 280, 1350);
}

void PageConditions::BuildMethodBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "設計法", 3250, 4100, 3900, 1200, "fra1101(3)");
  opt設計手法 = Group(tab, "opt設計手法");
  // Option 0 is the allowable stress method and option 1 the limit-state method; the handlers test
  // them by these numbers.
  Option(opt設計手法, fr, "許容応力度法", 120, 280, 1650);
  Option(opt設計手法, fr, "限界状態設計法", 1850, 280, 1950);
  ChkK2007 = Check(fr, "2007年基準を採用", 120, 640, 3000, "ChkK2007");
}

void PageConditions::BuildRoundingBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "丸めの方法", 120, 5400, 7030, 620, "fra1101(7)");
  Opt丸め = Group(tab, "Opt丸め");
  Option(Opt丸め, fr, "四捨五入(JISの丸め規則Ｂ)", 120, 280, 3300);
  Option(Opt丸め, fr, "五捨五入(JISの丸め規則Ａ)", 3550, 280, 3350);
}

void PageConditions::WireTab1(QWidget* tab) {
  Guard::On(opt設計手法, &OptionGroup::Click, tab, [this](int) { DesignMethodClick(); });
  Guard::On(opt設計基準, &OptionGroup::Click, tab, [this](int) {
    f_.positions.WithoutBuilding().EnableForPortStandard(opt設計基準->Value(0));
  });
  // While the limit-state method is chosen, the pattern is set by DesignMethodClick. Recording it
  // here would overwrite the pattern to go back to when the method is changed again.
  Guard::On(opt検討パターン, &OptionGroup::Click, tab, [this](int i) {
    // A pattern chosen where the method leaves the choice is the
    // engineer's.
    if (!opt設計手法->Value(1)) chosenPattern_ = i;
    EnablePatternControls(f_);
  });
  Guard::On(chk残留水圧考慮, &CheckBox::Click, tab, [this] { EnablePatternControls(f_); });
  Guard::On(ChkDB, &CheckBox::Click, tab, [this] { EnableBackfillLevels(); });
  Guard::On(ChkDC, &CheckBox::Click, tab, [this] { EnableBackfillLevels(); });
  // Brings the fields in line with the check boxes from the start, before any click.
  EnableBackfillLevels();
  Guard::On(ChkK2007, &CheckBox::Click, tab, [this] {
    // Remembered as well as applied, since the frame it governs is on tab 2, which may not be
    // built yet.
    yieldFrame_ = ChkK2007->Value() == 1;
    ShowMethodFrames();
    f_.layOutResultGrids();
  });
}

// The layers open one after the other: the second needs ChkDB, the third needs ChkDB and ChkDC.
// With ChkDB off and ChkDC on, both level fields are closed. ChkDC keeps its check while disabled,
// so switching ChkDB back on restores the third layer as it was.
void PageConditions::EnableBackfillLevels() {
  const bool second = ChkDB->Value() == 1;
  txt形状標高[3]->setEnabled(second);
  ChkDC->setEnabled(second);
  txt形状標高[4]->setEnabled(second && ChkDC->Value() == 1);
}

void PageConditions::BuildTab2(QWidget* tab) {
  BuildAllowableStressBox(tab);
  BuildMaterialValueBox(tab);
  BuildSurchargeBox(tab);
  BuildCoverBox(tab);
  BuildUnitWeightBox(tab);
  BuildTractionBox(tab);
  BuildCounterfortBox(tab);
  BuildCrackWidthBox(tab);
  // Must follow the cover and counterfort boxes, as it takes the pointers those two have filled
  // in.
  HintCounterfortBoxes();
}

void PageConditions::BuildAllowableStressBox(QWidget* tab) {
  // Allowable stresses (allowable stress method) and material values
  // (limit-state method) share one place.
  tab2_.fra1201_0 = Frame(tab, "許容応力度 (N/mm2)", 120, 60, 3900, 3900, "fra1201(0)");
  QGroupBox* fr = tab2_.fra1201_0;
  Label(fr, "○ コンクリート", 120, 260, 2000);
  // box is the address of the member to fill, and mask is chosen for each row because the shear
  // and bond stresses use a different format from the compressive ones.
  struct Row {
    const char* label;
    TextBox** box;
    const char* name;
    std::string (*mask)(const DesignCase&);
  };
  const Row concrete[4] = {
      {"設計基準強度              σck", &tab2_.txt許容コンクリ設計強度, "txt許容コンクリ設計強度", Mask許容},
      {"許容圧縮応力度           σca", &tab2_.txt許容コンクリ曲げ, "txt許容コンクリ曲げ", Mask許容},
      {"許容せん断応力度        τa", &tab2_.txt許容コンクリせん断, "txt許容コンクリせん断", Mask許容2},
      {"許容付着応力度           τoa", &tab2_.txt許容コンクリ付着, "txt許容コンクリ付着", Mask許容2},
  };
  for (int i = 0; i < 4; ++i) {
    Label(fr, concrete[i].label, 240, 540 + 320 * i, 2300);
    *concrete[i].box = FixedField(case_, fr, 2600, 520 + 320 * i, 1050, concrete[i].name, concrete[i].mask);
  }
  Label(fr, "○ 鉄筋", 120, 1840, 2000);
  tab2_.txt鉄筋[0] = TextField(fr, 240, 2100, 1300, "txt鉄筋(0)");
  TypedInput::GradeRule(tab2_.txt鉄筋[0]);
  Label(fr, "許容引張応力度        σsa", 240, 2440, 2300);
  tab2_.txt許容鉄筋1引張 = FixedField(case_, fr, 2600, 2420, 1050, "txt許容鉄筋1引張", Mask許容);
  tab2_.txt鉄筋[1] = TextField(fr, 240, 2740, 1300, "txt鉄筋(1)");
  TypedInput::GradeRule(tab2_.txt鉄筋[1]);
  Label(fr, "許容引張応力度        σsa", 240, 3080, 2300);
  tab2_.txt許容鉄筋2引張 = FixedField(case_, fr, 2600, 3060, 1050, "txt許容鉄筋2引張", Mask許容);
  Label(fr, "許容せん断応力度     τa", 240, 3400, 2300);
  tab2_.txt許容鉄筋2せん断 = FixedField(case_, fr, 2600, 3380, 1050, "txt許容鉄筋2せん断", Mask許容);
}

void PageConditions::BuildMaterialValueBox(QWidget* tab) {
  // Has the same position and size as the allowable stress frame, so the two must not be visible
  // together; ShowMethodFrames shows the one that belongs to the method.
  tab2_.fra1201_1 = Frame(tab, "材料の特性値", 120, 60, 3900, 3900, "fra1201(1)");
  QGroupBox* fr = tab2_.fra1201_1;
  Label(fr, "○ コンクリート", 120, 260, 2000);
  struct Material {
    int y;
    const char* label;
    const char* unit;  // nullptr: a material name
  };
  // The place in this table is the index in txtTokusei, and Tab2SwitchesToData and
  // Tab2SwitchesToForm address the boxes by that number. Entries 2 and 5, those without a unit,
  // are names and are copied as text. Inserting a row would shift what the later boxes are stored
  // as.
  const Material materials[7] = {
      {500, "設計基準強度      f'ck", "(N/mm2)"}, {820, "ヤング係数          Ec", "(kN/mm2)"},
      {1160, "○ 主鉄筋", nullptr},                {1480, "引張降伏強度      fyk", "(N/mm2)"},
      {1800, "ヤング係数          Es", "(kN/mm2)"}, {2140, "○ 吊鉄筋", nullptr},
      {2460, "引張降伏強度      fyk", "(N/mm2)"},
  };
  for (int i = 0; i < 7; ++i) {
    const Material& m = materials[i];
    if (m.unit) {
      Label(fr, m.label, 240, m.y + 20, 1950);
      tab2_.txtTokusei[i] = Field(fr, 2200, m.y, 720, Indexed("txtTokusei", i));
      PatternOnLeave(tab2_.txtTokusei[i], kMaterialMask);
      Label(fr, m.unit, 2940, m.y + 20, 930);
    } else {
      Label(fr, m.label, 120, m.y + 20, 1100);
      tab2_.txtTokusei[i] = TextField(fr, 1250, m.y, 1300, Indexed("txtTokusei", i));
      TypedInput::GradeRule(tab2_.txtTokusei[i]);
    }
  }
  // A child of the material frame, so it can be seen only while that frame is shown;
  // ShowMethodFrames sets its own visibility from ChkK2007.
  tab2_.FFF = Frame(fr, "T1dに使用する降伏強度", 120, 2830, 3560, 950, "FFF");
  tab2_.Opt_吊筋降伏強度 = Group(tab, "Opt_吊筋降伏強度");
  Option(tab2_.Opt_吊筋降伏強度, tab2_.FFF, "fvyd：せん断降伏強度を使用(基準)", 120, 260, 3350);
  Option(tab2_.Opt_吊筋降伏強度, tab2_.FFF, "fyd：引張降伏強度を使用(事例集)", 120, 580, 3350);
}

void PageConditions::BuildSurchargeBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "上載荷重 (kN/m2)", 120, 4050, 3900, 1300, "fra1202(3)");
  // The order must match the load case keys in Tab2SurchargeToData and Tab2SurchargeToForm, which
  // go by the box number.
  static const char* const surchargeLabels[3] = {"常   時", "地震時", "引き波時"};
  for (int i = 0; i < 3; ++i) {
    tab2_.lb上載荷重[i] = Label(fr, surchargeLabels[i], 240, 280 + 320 * i, 1200, 240, Indexed("lb上載荷重", i));
    tab2_.txt上載荷重[i] = FixedField(case_, fr, 1500, 260 + 320 * i, 1100, Indexed("txt上載荷重", i), Mask荷重);
  }
}

void PageConditions::BuildCoverBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "主鉄筋のかぶり（純かぶり） (cm)", 4050, 60, 4200, 3700, "fra1202(0)");
  struct CoverRow {
    const char* label;
    const char* second;
    TextBox** a;
    const char* aName;
    TextBox** b;
    const char* bName;
  };
  const CoverRow covers[3] = {
      {"前　 壁                     外", "内", &tab2_.txtかぶり前壁外, "txtかぶり前壁外", &tab2_.txtかぶり前壁内, "txtかぶり前壁内"},
      {"底　 版                     上", "下", &tab2_.txtかぶり底盤上, "txtかぶり底盤上", &tab2_.txtかぶり底盤下, "txtかぶり底盤下"},
      {"ﾌｰﾁﾝｸﾞ                    上", "下", &tab2_.txtかぶりフーチング上, "txtかぶりフーチング上",
       &tab2_.txtかぶりフーチング下, "txtかぶりフーチング下"},
  };
  for (int r = 0; r < 3; ++r) {
    const int y = 260 + 320 * r;
    Label(fr, covers[r].label, 120, y + 20, 2200);
    *covers[r].a = FixedField(case_, fr, 2350, y, 600, covers[r].aName, Maskかぶり);
    Label(fr, covers[r].second, 3050, y + 20, 350);
    *covers[r].b = FixedField(case_, fr, 3400, y, 600, covers[r].bName, Maskかぶり);
  }
  Label(fr, "扶　 壁（純かぶり）", 120, 1240, 2200);
  // Box 2 has a line of its own because it is the net cover; the three effective covers follow on
  // the next line.
  tab2_.txtかぶり扶壁[2] = FixedField(case_, fr, 2350, 1220, 600, "txtかぶり扶壁(2)", Maskかぶり);
  Label(fr, "扶　 壁（有効かぶり）", 120, 1560, 2200);
  static const char* const tiers[3] = {"1段", "2段", "3段"};
  // Skips box 2, placed above. The third field (k = 2) is box 3 and stands at 800 + 1250 * 2 =
  // 3300 twips.
  static const int tierBox[3] = {0, 1, 3};
  for (int k = 0; k < 3; ++k) {
    Label(fr, tiers[k], 400 + 1250 * k, 1880, 400);
    const int i = tierBox[k];
    tab2_.txtかぶり扶壁[i] = FixedField(case_, fr, 800 + 1250 * k, 1860, 600, Indexed("txtかぶり扶壁", i), Maskかぶり);
  }
  // The first line of the note is broken between words.
  static const char* const notes[5] = {"※斜め筋が3段あり10cm,20cm,30cmで\n施工される場合", "1段目 10cm",
                                       "2段目 15cm（1,2段の中央）", "3段目 20cm（1,2,3段の中央）",
                                       "となります"};
  // Two lines of 240 twips, so the label takes 480 and ends at 2680. The next note, k = 1, starts
  // just there: 2440 + 240 * 1 = 2680.
  Label(fr, notes[0], 120, 2200, 3950, 480);
  for (int k = 1; k < 5; ++k) Label(fr, notes[k], 360, 2440 + 240 * k, 3700);
}

void PageConditions::BuildUnitWeightBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "単位体積重量 (kN/m3)", 8400, 60, 3450, 2650, "fra1202(1)");
  Label(fr, "鉄筋ｺﾝｸﾘｰﾄ", 120, 240, 1050);
  tab2_.txt単重鉄筋コンクリ = FixedField(case_, fr, 120, 480, 1000, "txt単重鉄筋コンクリ", Mask単重);
  Label(fr, "無筋ｺﾝｸﾘｰﾄ", 1220, 240, 1050);
  tab2_.txt単重無筋コンクリ = FixedField(case_, fr, 1220, 480, 1000, "txt単重無筋コンクリ", Mask単重);
  Label(fr, "海 水  ", 2320, 240, 1000);
  tab2_.txt単重海水 = FixedField(case_, fr, 2320, 480, 1000, "txt単重海水", Mask単重);
  static const char* const layers[3] = {"Ａ層", "Ｂ層", "Ｃ層"};
  static const char* const states[3] = {"裏込土  湿潤", "裏込土  水中", "裏込土  飽和"};
  for (int c = 0; c < 3; ++c) Label(fr, layers[c], 1300 + 700 * c, 900, 650);
  for (int r = 0; r < 3; ++r) Label(fr, states[r], 120, 1160 + 320 * r, 1150);
  // Columns are layers and rows are states, the same split as in BackfillWeightBox. Box 5 stands
  // at 1250 + 700 * 1 = 1950 across and 1140 + 320 * 2 = 1780 down, under the second layer in the
  // third row.
  for (int i = 0; i < 9; ++i)
    tab2_.txt単重土砂[i] = FixedField(case_, fr, 1250 + 700 * (i / 3), 1140 + 320 * (i % 3), 680,
                                 Indexed("txt単重土砂", i), Mask単重);
}

void PageConditions::BuildTractionBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "けん引力", 8400, 2800, 3450, 950, "fra1202(2)");
  Label(fr, "作用力  (kN/m)", 120, 280, 1700);
  tab2_.txtけん引力 = FixedField(case_, fr, 1900, 260, 1200, "txtけん引力", Mask荷重);
  Label(fr, "作用位置(標高)", 120, 600, 1700);
  // The position is an elevation, so it takes the mask of the levels and not that of the loads.
  tab2_.txtけん引位置 = FixedField(case_, fr, 1900, 580, 1200, "txtけん引位置", Mask標高);
}

void PageConditions::BuildCounterfortBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "扶壁", 4050, 3850, 4200, 950, "fra1202(4)");
  Label(fr, "中心間隔 Cφ(cm)", 120, 280, 1900);
  // The spacing uses the unit weights' mask. Tab2LevelsToForm writes the box with the same one; if
  // only one of them were changed, the text would change its form on merely leaving the box.
  tab2_.Txt扶壁[0] = FixedField(case_, fr, 2100, 260, 1200, "Txt扶壁(0)", Mask単重);
  Label(fr, "有効幅  (cm)", 120, 600, 1900);
  tab2_.Txt扶壁[1] = FixedField(case_, fr, 2100, 580, 1200, "Txt扶壁(1)", Mask有効幅);
}

void PageConditions::BuildCrackWidthBox(QWidget* tab) {
  tab2_.fra1202_5 = Frame(tab, "許容ひび割れ幅Wlimの係数", 4050, 4900, 4200, 950, "fra1202(5)");
  static const char* const wlimLabels[2] = {"下(外)筋", "上(内)筋"};
  for (int i = 0; i < 2; ++i) {
    Label(tab2_.fra1202_5, wlimLabels[i], 120, 280 + 320 * i, 1200);
    tab2_.txtWlim[i] = Field(tab2_.fra1202_5, 1400, 260 + 320 * i, 1000, Indexed("txtWlim", i));
    // The same mask stands as a literal in Tab2SwitchesToForm, and the two have to be changed
    // together.
    FixedOnLeave(tab2_.txtWlim[i], [] { return std::string("#0.0000"); });
  }
}

void PageConditions::HintCounterfortBoxes() {
  // The status-bar hints of the counterfort boxes.
  const std::pair<TextBox*, const char*> hints[6] = {
      {tab2_.txtかぶり扶壁[0], "1段目鉄筋中心のかぶり入力して下さい。"},
      {tab2_.txtかぶり扶壁[1], "1段目と2段目の中央位置のかぶり入力して下さい。"},
      {tab2_.txtかぶり扶壁[2], "1段目鉄筋の純かぶりを入力して下さい。使用限界状態の計算で使用します。"},
      {tab2_.txtかぶり扶壁[3], "1段目と3段目の中央位置のかぶり入力して下さい。"},
      {tab2_.Txt扶壁[0], "使用限界状態の検討で使用する Ｃφ：鉄筋の中心間隔(cm)を入力して下さい。 0.00 を入力した場合自動計算します。"},
      {tab2_.Txt扶壁[1], "扶壁の有効幅 ｂ を入力して下さい。 0.0 を入力した場合自動計算します。"},
  };
  for (const auto& [box, hint] : hints) {
    // Converted once for each box and captured by value, because the loop's own variables are gone
    // by the time the box gets the focus.
    const QString text = QString::fromUtf8(hint);
    Guard::On(box, &TextBox::GotFocus, box, [this, text] { f_.SetStatusText(text); });
    // Left, the hint goes: the status bar says again what it said.
    Guard::On(box, &TextBox::LostFocus, box, [this, text] {
      // The hint is taken down only if it is still the text on show. A message that something else
      // has put there in the meantime stays.
      if (f_.stbMain->PanelText(1) == text) f_.SetStatusText(f_.RefusalShown());
    });
  }
}

namespace {

// A row of factor boxes in the column order 終局常時, 終局地震時, 使用限界,
// 疲労限界; boxes lists the box indices of the row, in tab order, and
// firstColumn says where box 0 stands (column 1 for the dynamic water
// pressure, whose box 0 is the ultimate seismic value).
void FactorRow(QWidget* fr, const char* label, std::array<TextBox*, 4>& row, const char* name, int y,
               int boxes, int labelWidth, int column0, int columnStep, int boxWidth, bool ds = false) {
  // The structure factor row passes no label, as its frame's caption already says what it holds.
  if (label) Label(fr, label, 120, y + 20, labelWidth);
  static const int order4[4] = {0, 3, 1, 2};
  static const int order3[3] = {0, 1, 2};
  // The boxes are made in the order they stand from left to right: 0, 3, 1, 2 fall in columns 0,
  // 1, 2, 3.
  const int* order = boxes == 4 ? order4 : order3;
  for (int k = 0; k < boxes; ++k) {
    const int i = order[k];
    // For the dynamic water pressure, boxes 0, 1 and 2 fall in columns 1, 2 and 3, leaving the
    // normal ultimate column empty.
    const int column = ds ? i + 1 : FactorColumn(i);
    TextBox* box = Field(fr, column0 + columnStep * column, y, boxWidth, Indexed(name, i));
    PatternOnLeave(box, kFactorMask);
    // Box 2 is the fatigue state in rows of three as well as of four. It is hidden but still made,
    // because the transfers fill and read it: the case's fatigue factor passes through unseen
    // instead of being lost.
    if (i == 2) box->hide();
    row[i] = box;
  }
}

// The columns of the factor boxes of the material, load and structure
// factors.
constexpr int kFactorLeft = 1700, kFactorStep = 1100, kFactorWidth = 1000;

void FactorHeadings(QWidget* fr, int y, int column0, int columnStep, int width) {
  static const char* const headings[4] = {"終局常時", "終局地震時", "使用限界", "疲労限界"};
  for (int c = 0; c < 4; ++c) {
    QLabel* l = Label(fr, headings[c], column0 + columnStep * c, y, width);
    l->setAlignment(Qt::AlignCenter);
    // Goes with the hidden fatigue boxes beneath it; to show that column, both have to be changed.
    if (c == 3) l->hide();
  }
}

}  // namespace

void PageConditions::BuildTab3(QWidget* tab) {
  BuildMaterialFactorBox(tab);
  BuildLoadFactorBox(tab);
  BuildStructureFactorBox(tab);
  BuildMemberFactorBox(tab);
  BuildBaseSlabLoadBox(tab);
  BuildChlorideBox(tab);
}

void PageConditions::BuildMaterialFactorBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "材料係数 γm", 120, 60, 6000, 1150, "fra13(0)");
  FactorHeadings(fr, 230, kFactorLeft, kFactorStep, kFactorWidth);
  FactorRow(fr, "γc ｺﾝｸﾘｰﾄ", tab3_.concreteFactorBoxes, "txtGmC", 480, 4, 1500, kFactorLeft, kFactorStep, kFactorWidth);
  FactorRow(fr, "γs 鉄筋", tab3_.steelFactorBoxes, "txtGmS", 790, 4, 1500, kFactorLeft, kFactorStep, kFactorWidth);
}

void PageConditions::BuildLoadFactorBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "荷重係数 γf", 120, 1280, 6000, 3650, "fra13(1)");
  FactorHeadings(fr, 230, kFactorLeft, kFactorStep, kFactorWidth);
  struct Row {
    const char* label;
    std::array<TextBox*, 4>* row;
    const char* name;
    int boxes;
    bool ds;
  };
  // The row's place gives its height in the frame: the last, r = 9, stands at 480 + 310 * 9 =
  // 3270. The box count must agree with kFactorRows, or with the loop of three for the dynamic
  // water pressure.
  const Row rows[10] = {
      {"土  圧", &tab3_.earthPressureFactorBoxes, "txtGfD", 4, false},
      {"残留水圧", &tab3_.residualWaterFactorBoxes, "txtGfS", 4, false},
      {"自  重", &tab3_.selfWeightFactorBoxes, "txtGfJ", 4, false},
      {"底版反力", &tab3_.slabReactionFactorBoxes, "txtGfH", 4, false},
      {"上載荷重", &tab3_.surchargeFactorBoxes, "txtGfW", 4, false},
      {"けん引力", &tab3_.tractionFactorBoxes, "txtGfK", 3, false},
      {"動水圧", &tab3_.dynamicWaterFactorBoxes, "txtGfDs", 3, true},
      {"静水圧", &tab3_.hydrostaticFactorBoxes, "txtGfF", 4, false},
      {"背面土圧", &tab3_.backEarthPressureFactorBoxes, "txtGfDv", 4, false},
      {"前壁摩擦力", &tab3_.wallFrictionFactorBoxes, "txtGfDf", 4, false},
  };
  for (int r = 0; r < 10; ++r) {
    const Row& row = rows[r];
    if (row.boxes == 3 && !row.ds) {
      // No seismic box: boxes 0, 1, 2 under 終局常時, 使用限界, 疲労限界.
      Label(fr, row.label, 120, 500 + 310 * r, 1500);
      static const int order[3] = {0, 1, 2};
      for (int i : order) {
        // Box 1 goes to column 2, that is 1700 + 1100 * 2 = 3900, so the seismic column stays
        // empty in this row.
        TextBox* box = Field(fr, kFactorLeft + kFactorStep * FactorColumn(i), 480 + 310 * r, kFactorWidth, Indexed(row.name, i));
        PatternOnLeave(box, kFactorMask);
        if (i == 2) box->hide();
        (*row.row)[i] = box;
      }
    } else {
      FactorRow(fr, row.label, *row.row, row.name, 480 + 310 * r, row.boxes, 1500, kFactorLeft, kFactorStep, kFactorWidth, row.ds);
    }
  }
}

void PageConditions::BuildStructureFactorBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "構造物係数 γi", 120, 5000, 6000, 880, "fra13(3)");
  FactorHeadings(fr, 230, kFactorLeft, kFactorStep, kFactorWidth);
  FactorRow(fr, nullptr, tab3_.structureFactorBoxes, "txtGiA", 480, 4, 1500, kFactorLeft, kFactorStep, kFactorWidth);
}

void PageConditions::BuildMemberFactorBox(QWidget* tab) {
  // Member factors: 終局限界 over 常  時 and 地震時, then 使用限界.
  const int b0 = 1700, bstep = 900, bw = 820;
  QGroupBox* fr = Frame(tab, "部材係数 γb", 6250, 60, 5600, 3000, "fra13(2)");
  QLabel* l = Label(fr, "終局限界", b0, 200, bstep + bw);
  l->setAlignment(Qt::AlignCenter);
  static const char* const heads[4] = {"常  時", "地震時", "使用限界", "疲労限界"};
  for (int c = 0; c < 4; ++c) {
    // The first two headings stand lower, at 430, because they share the heading of the ultimate
    // state at 200. The other two have no heading above them.
    l = Label(fr, heads[c], b0 + bstep * c, c < 2 ? 430 : 310, bw);
    l->setAlignment(Qt::AlignCenter);
    if (c == 3) l->hide();
  }
  FactorRow(fr, "曲げ･軸方向耐力", tab3_.bendingCapacityFactorBoxes, "txtGbA", 700, 4, 1550, b0, bstep, bw);
  Label(fr, "軸方向圧縮力", 120, 1030, 1550);
  // No seismic box here: the three boxes are the limit states in the order of k限界状態, by which the
  // transfers store them. Box 2 is hidden but still carries its value.
  for (int i = 0; i < 3; ++i) {
    TextBox* box = Field(fr, b0 + bstep * FactorColumn(i), 1010, bw, Indexed("txtGbB", i));
    PatternOnLeave(box, kFactorMask);
    if (i == 2) box->hide();
    tab3_.axialCompressionFactorBoxes[i] = box;
  }
  FactorRow(fr, "せん断耐力", tab3_.shearCapacityFactorBoxes, "txtGbC", 1320, 4, 1550, b0, bstep, bw);
  QGroupBox* sub = Frame(fr, "終局限界/地震時のγb", 120, 1700, 2500, 950, "fra13(4)");
  tab3_.seismicMemberFactorOptions = Group(tab, "opt_Gb");
  Option(tab3_.seismicMemberFactorOptions, sub, "底版/フーチングで有効", 120, 260, 2300);
  Option(tab3_.seismicMemberFactorOptions, sub, "全部材で有効", 120, 580, 2300);
  // The note on what the 2007 rules changed stands beside them. Its
  // columns are laid out with spaces, counted in characters: it takes the
  // fixed-pitch face of the result grids, where a full-width character is
  // exactly two half-width columns, so that its numbers stand in line.
  tab3_.memberFactorNote = new QLabel(
      "※H11基準とH19基準との変更点\n"
      "部材係数(γb)\n"
      "\u3000常時曲げ        \u30001.15→1.10\n"
      "\u3000地震時曲げ      \u30001.00→1.10\n"
      "\u3000地震時せん断耐力\u30001.15→1.30\n",
      fr);
  tab3_.memberFactorNote->setObjectName("LblGb");
  Twips::Move(tab3_.memberFactorNote, 2700, 1650, 2850, 1320);
  tab3_.memberFactorNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  tab3_.memberFactorNote->setFont(AllowableGrids::ResultGridFont());
}

void PageConditions::BuildBaseSlabLoadBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "底版設計荷重", 6250, 3100, 5600, 950, "fra13(5)");
  tab3_.baseSlabLoadOptions = Group(tab, "opt_GnTei");
  Option(tab3_.baseSlabLoadOptions, fr, "浮力を考慮した自重を用いて計算", 120, 260, 5300);
  Option(tab3_.baseSlabLoadOptions, fr, "自重、静水圧に分けて計算", 120, 580, 5300);
}

void PageConditions::BuildChlorideBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "塩化物イオンの検討", 6250, 4150, 5600, 1250, "fra13(6)");
  tab3_.chlorideCheckOptions = Group(tab, "O2002");
  Option(tab3_.chlorideCheckOptions, fr, "しない", 120, 300, 1000);
  Option(tab3_.chlorideCheckOptions, fr, "する", 1200, 300, 1000);
  tab3_.chlorideDetailButton = new QPushButton("2002年制定詳細設定", fr);
  tab3_.chlorideDetailButton->setObjectName("cmd2002");
  Twips::Move(tab3_.chlorideDetailButton, 2400, 240, 2900, 400);
  Label(fr, "※基準ではL型での検討の記述はありません", 120, 760, 5300, 240, "LblChu");

  Guard::On(tab3_.chlorideCheckOptions, &OptionGroup::Click, tab, [this](int i) {
    // The tab taking the case's choice changes no grid: the grids read
    // the choice through the tab, which is built before they are laid out.
    if (!fillingTab_) f_.layOutResultGrids();
    // The details can be opened only while the check is chosen; option 0 is the one that leaves it
    // out.
    tab3_.chlorideDetailButton->setEnabled(i != 0);
  });
  Guard::On(tab3_.chlorideDetailButton, &QPushButton::clicked, tab, [this] {
    // The dialog is given the case itself, not a copy or the page's boxes. The change is reported
    // after Show returns, whatever was done in the dialog.
    ChlorideDialog::Show(f_.dialogParent, case_);
    f_.valueChanged();
  });
}

void PageConditions::BuildOutside(QWidget* client) {
  frmWakugai = Frame(client, "負の揚圧力(限界)", 210, 9150, 9735, 1455, "frmWakugai");
  // Tab walks the check box and the boxes under it, then the factors.
  FocusOrder::ColumnsFirst(frmWakugai);
  QGroupBox* fr = frmWakugai;
  Label(fr, "荷重係数", 4300, 620, 1000);
  static const char* const heads[2] = {"終局常時", "使用限界"};
  for (int c = 0; c < 2; ++c) {
    QLabel* l = Label(fr, heads[c], 5400 + 1100 * c, 320, 1000);
    l->setAlignment(Qt::AlignCenter);
  }
  // Boxes 0 and 1 in view; 3 and 2 hidden, without headings.
  static const int order[4] = {0, 1, 3, 2};
  // Boxes 0 and 1 stand at 5400 and 6500 under their headings. Box 3 goes to 7600 and box 2 to
  // 6500, the place of box 1, so box 2 must stay hidden. Both hidden boxes are still filled and
  // read with the others.
  for (int i : order) {
    TextBox* box = Field(fr, 5400 + 1100 * (i < 2 ? i : i - 1), 600, 1000, Indexed("txtGfPu", i));
    PatternOnLeave(box, kFactorMask);
    if (i >= 2) box->hide();
    upliftFactorBoxes[i] = box;
  }
  chk限界状態負の揚圧考慮 = Check(fr, "負の揚圧力考慮", 120, 260, 2500, "chk限界状態負の揚圧考慮");
  Label(fr, "揚圧力強度(kN/m2)", 120, 640, 2000);
  txt限界状態荷重揚圧力強度 = FixedField(case_, fr, 2150, 620, 1200, "txt限界状態荷重揚圧力強度", Mask荷重);
  Label(fr, "ﾌｰﾁﾝｸﾞからの距離(m)", 120, 980, 2000);
  txt限界状態荷重揚圧力距離 = FixedField(case_, fr, 2150, 960, 1200, "txt限界状態荷重揚圧力距離", Mask寸法);

  // Stands directly on the client area, outside the uplift frame.
  chk扶壁二枚単純ばりSw = Check(client, "扶壁二枚時、前壁／底版のモーメント計算に固定ばりを使用", 210,
                               10700, 7500, "chk扶壁二枚単純ばりSw");
}

// Carries the chosen method through the page: first the frames of tab 2 and the opening of tab 3,
// then the pattern, and last the fields that depend on both. The frames' state is kept in members
// because tab 2 may not exist yet; ShowMethodFrames applies it now or when the tab is built.
void PageConditions::DesignMethodClick() {
  const bool ls = opt設計手法->Value(1);
  const bool as = opt設計手法->Value(0);
  allowableFrame_ = as;
  limitStateFrames_ = ls;
  yieldFrame_ = ChkK2007->Value() == 1;
  ShowMethodFrames();
  // Index 2 is the third tab, with the partial factors. It can be opened only under the
  // limit-state method.
  f_.sstRoot[0]->SetTabEnabled(2, ls);
  ChkK2007->setEnabled(ls);
  // The limit-state method checks the normal and the seismic case; the
  // allowable stress method takes back the pattern chosen for it.
  if (ls)
    SetOptIndex(opt検討パターン, 1);
  else
    RestoreOptIndex(opt検討パターン, chosenPattern_);
  // Under the limit-state method the pattern is fixed, so the frame and its three buttons are
  // closed; the allowable stress method opens them again.
  patternFrame->setEnabled(as);
  for (int i = 0; i < 3; ++i) opt検討パターン->Button(i)->setEnabled(as);
  f_.hanging.WithoutBuilding().EnableLimitStateInputs(ls);
  // The method decides with the pattern which second-case loads are read
  // (the limit-state method reads the seismic ones under 常時のみ too).
  EnablePatternControls(f_);
  EnableSurchargeFields(f_);
}

// Takes the pointer by reference because the address of the member itself is the key under which
// the text waits. A call with a local copy of the pointer would store the text under an address
// BuildTabOnFirstUse could not follow to the box. A later text for the same box replaces the one
// waiting.
void PageConditions::Show(TextBox* const& box, const QString& text) {
  if (box)
    box->setText(text);
  else
    unbuiltTexts_[&box] = text;
}

QString PageConditions::TextIn(TextBox* const& box) const {
  // Once the box exists it is the only source; before that the held text stands in for it, and a
  // box never given a text reads as empty.
  if (box) return box->text();
  const auto it = unbuiltTexts_.find(&box);
  return it == unbuiltTexts_.end() ? QString() : it->second;
}

// Gives the text the form FixedOnLeave gives it, so a box looks the same filled from the case and
// after being left. With "#0.0000", 0.0035 is padded on the left to seven characters.
void PageConditions::ShowFixed(TextBox* const& box, double v, const std::string& mask) {
  Show(box, Q(FormatFixed(NumberOrText(v), mask)));
}

void PageConditions::ShowPattern(TextBox* const& box, double v, const char* mask) {
  Show(box, Q(FormatNumber(v, mask)));
}

// Reads through TextIn, so it also works for a box that is not made yet, from the text held for
// it. The number is the displayed one, with no more decimals than its text has.
double PageConditions::NumberIn(TextBox* const& box) const { return PageValues::ValueIn(Str(TextIn(box))); }

void PageConditions::ShowMethodFrames() {
  if (!tab2.Built()) return;  // the tab takes them when it is built
  // An empty optional means no click has settled the frame yet, and its visibility is then left as
  // it was built.
  if (allowableFrame_) tab2_.fra1201_0->setVisible(*allowableFrame_);
  if (limitStateFrames_) {
    tab2_.fra1201_1->setVisible(*limitStateFrames_);
    tab2_.fra1202_5->setVisible(*limitStateFrames_);
  }
  if (yieldFrame_) tab2_.FFF->setVisible(*yieldFrame_);
}

// ---------------------------------------------------------------- transfer

void PageConditions::SwitchesToData() {
  DesignCase& b = case_;
  b.Set業務名称(Str(txt業務名称->text()));
  b.Set設計基準仕様(GetOptIndex(opt設計基準, b.設計基準仕様()));
  b.Set検討パターン(GetOptIndex(opt検討パターン, b.検討パターン()));
  b.Set残留水圧考慮(chk残留水圧考慮->Value() == 1);
  b.Set揚圧力考慮(chk負の揚圧考慮->Value() == 1);
  b.Set設計手法(GetOptIndex(opt設計手法, b.設計手法()));
  // May be called with tab 2 unbuilt; its texts then come from those held for it.
  Tab2SwitchesToData();
  b.Set扶壁二枚単純ばりSw(chk扶壁二枚単純ばりSw->Value() == 1 ? 1 : 0);
  b.SetK2007Sw(ChkK2007->Value() == 1 ? 1 : 0);
  b.Set土圧B層(ChkDB->Value() == 1);
  b.Set土圧C層(ChkDC->Value() == 1);
  Tab3SwitchesToData();
  // Takes the two hidden boxes too, which hand back the values SwitchesToForm put in them.
  for (int i = 0; i < 4; ++i) {
    const FactorBox& box = kFactorBoxes[i];
    b.SetGfPu(box.state, box.kase, NumberIn(upliftFactorBoxes[i]));
  }
  // This switch is shown on the positions page, though it is copied here with the others;
  // SwitchesToForm hands it back the same way.
  b.SetFGaiSw(f_.positions.WithoutBuilding().FGaiSwIn(b.FGaiSw()));
  b.SetDsSw(GetOptIndex(opt_dsu, b.DsSw()));
  b.Set丸めSw(GetOptIndex(Opt丸め, b.丸めSw()));
}

void PageConditions::Tab2SwitchesToData() {
  DesignCase& b = case_;
  const Tab2& t = tab2_;
  b.SetFck(NumberIn(t.txtTokusei[0]));
  b.SetEc(NumberIn(t.txtTokusei[1]));
  // The bar names of the limit-state method. Those of the allowable stress method are separate
  // boxes and go to 鉄筋Type in Tab2LevelsToData.
  b.SetSTnm(鉄筋種類項目::主鉄筋, Str(TextIn(t.txtTokusei[2])));
  b.SetFyk1(NumberIn(t.txtTokusei[3]));
  b.SetEs(NumberIn(t.txtTokusei[4]));
  b.SetSTnm(鉄筋種類項目::吊鉄筋, Str(TextIn(t.txtTokusei[5])));
  b.SetFyk2(NumberIn(t.txtTokusei[6]));
  b.SetWlim(Wlim項目::下外筋, NumberIn(t.txtWlim[0]));
  b.SetWlim(Wlim項目::上内筋, NumberIn(t.txtWlim[1]));
  // The group exists only once the tab is built. Until then the case keeps its own value, from
  // which BuildTabOnFirstUse sets the group.
  if (tab2.Built()) b.Set吊筋降伏強度Sw(GetOptIndex(t.Opt_吊筋降伏強度, b.吊筋降伏強度Sw()));
}

void PageConditions::Tab3SwitchesToData() {
  DesignCase& b = case_;
  const Tab3& t = tab3_;
  if (tab3.Built()) b.Set示方Sw(GetOptIndex(t.chlorideCheckOptions, b.示方Sw()));
  // The row's box count bounds the inner loop, so the traction factor, with three boxes, never
  // reaches for a fourth, seismic one.
  for (const FactorRowCells& row : kFactorRows)
    for (int i = 0; i < row.boxes; ++i)
      (b.*row.write)(kFactorBoxes[i].state, kFactorBoxes[i].kase, NumberIn((t.*row.row)[i]));
  for (int i = 0; i < 3; ++i) b.SetGbB(k限界状態[i], NumberIn(t.axialCompressionFactorBoxes[i]));
  for (int i = 0; i < 3; ++i)
    b.SetGfDs(kDynamicWaterBoxes[i].state, kDynamicWaterBoxes[i].kase, NumberIn(t.dynamicWaterFactorBoxes[i]));
  // The factors above can be copied from held texts, but the groups below do not exist before the
  // tab is built, and their values in the case must stay untouched.
  if (!tab3.Built()) return;
  b.SetGnBaseSlab(GetOptIndex(t.baseSlabLoadOptions, b.GnBaseSlab()));
  b.SetSwGb(GetOptIndex(t.seismicMemberFactorOptions, b.SwGb()));
}

void PageConditions::SwitchesToForm() {
  DesignCase& b = case_;
  // A pattern chosen for the case shown before must not be brought back in the new one.
  if (f_.showingNewCase) chosenPattern_ = -1;
  txt業務名称->setText(Q(b.業務名称()));
  SetOptIndex(opt設計基準, b.設計基準仕様());
  // Set before the method, whose click may then change it; the pattern is settled after that,
  // below.
  SetOptIndex(opt検討パターン, b.検討パターン());
  chk残留水圧考慮->SetValue(b.残留水圧考慮() ? 1 : 0);
  chk負の揚圧考慮->SetValue(b.揚圧力考慮() ? 1 : 0);
  SetOptIndex(opt設計手法, b.設計手法());
  // Where the method leaves the pattern to choose, the case's is the one
  // chosen (the method's click may have taken back an earlier choice);
  // under the limit-state method a case's pattern other than the one the
  // method holds (a data file's) is that case's choice too.
  if (!opt設計手法->Value(1)) {
    // For a case with the allowable stress method and pattern 2, the method's click may have put
    // back an earlier choice such as 0. This sets 2 again and remembers it.
    SetOptIndex(opt検討パターン, b.検討パターン());
    chosenPattern_ = b.検討パターン();
  } else if (b.検討パターン() != 1) {
    // A limit-state case read with pattern 0 goes on showing the held pattern 1, but 0 is
    // remembered and is what DesignMethodClick goes back to on a change to the allowable stress
    // method.
    chosenPattern_ = b.検討パターン();
  }
  Tab2SwitchesToForm();
  chk扶壁二枚単純ばりSw->SetValue(b.扶壁二枚単純ばりSw() != 0 ? 1 : 0);
  ChkK2007->SetValue(b.K2007Sw() != 0 ? 1 : 0);
  ChkDB->SetValue(b.土圧B層() ? 1 : 0);
  ChkDC->SetValue(b.土圧C層() ? 1 : 0);
  Tab3SwitchesToForm();
  for (int i = 0; i < 4; ++i) {
    const FactorBox& box = kFactorBoxes[i];
    ShowPattern(upliftFactorBoxes[i], b.GfPu(box.state, box.kase), kFactorMask);
  }
  f_.positions.WithoutBuilding().ShowFGaiSw(b.FGaiSw());
  SetOptIndex(opt_dsu, b.DsSw());
  SetOptIndex(Opt丸め, b.丸めSw());
}

void PageConditions::Tab2SwitchesToForm() {
  const DesignCase& b = case_;
  const Tab2& t = tab2_;
  // The boxes go by their number in the table of BuildMaterialValueBox. For an unbuilt tab the
  // texts are only held, and a repeated call replaces them.
  ShowPattern(t.txtTokusei[0], b.Fck(), kMaterialMask);
  ShowPattern(t.txtTokusei[1], b.Ec(), kMaterialMask);
  Show(t.txtTokusei[2], Q(b.STnm(鉄筋種類項目::主鉄筋)));
  ShowPattern(t.txtTokusei[3], b.Fyk1(), kMaterialMask);
  ShowPattern(t.txtTokusei[4], b.Es(), kMaterialMask);
  Show(t.txtTokusei[5], Q(b.STnm(鉄筋種類項目::吊鉄筋)));
  ShowPattern(t.txtTokusei[6], b.Fyk2(), kMaterialMask);
  // Seven characters, as the box shows them once left.
  ShowFixed(t.txtWlim[0], b.Wlim(Wlim項目::下外筋), "#0.0000");
  ShowFixed(t.txtWlim[1], b.Wlim(Wlim項目::上内筋), "#0.0000");
  if (tab2.Built()) SetOptIndex(t.Opt_吊筋降伏強度, b.吊筋降伏強度Sw());
}

void PageConditions::Tab3SwitchesToForm() {
  const DesignCase& b = case_;
  const Tab3& t = tab3_;
  if (tab3.Built()) SetOptIndex(t.chlorideCheckOptions, b.示方Sw());
  for (const FactorRowCells& row : kFactorRows)
    for (int i = 0; i < row.boxes; ++i)
      ShowPattern((t.*row.row)[i], (b.*row.read)(kFactorBoxes[i].state, kFactorBoxes[i].kase), kFactorMask);
  for (int i = 0; i < 3; ++i) ShowPattern(t.axialCompressionFactorBoxes[i], b.GbB(k限界状態[i]), kFactorMask);
  for (int i = 0; i < 3; ++i)
    ShowPattern(t.dynamicWaterFactorBoxes[i], b.GfDs(kDynamicWaterBoxes[i].state, kDynamicWaterBoxes[i].kase),
                kFactorMask);
  // Without the tab there are no groups to set; BuildTabOnFirstUse sets them from the case when it
  // makes them.
  if (!tab3.Built()) return;
  SetOptIndex(t.baseSlabLoadOptions, b.GnBaseSlab());
  SetOptIndex(t.seismicMemberFactorOptions, b.SwGb());
}

void PageConditions::LevelsToData() {
  DesignCase& b = case_;
  // Levels 3 and 4 are copied even while their fields are closed. Whether the layers are in use
  // goes to the case separately, as 土圧B層 and 土圧C層 in SwitchesToData.
  for (int i = 0; i < 5; ++i) b.Set形状標高(kLevelBoxes[i], NumberIn(txt形状標高[i]));
  b.Set潮位(潮位項目::HWL, NumberIn(txt潮位HWL));
  b.Set潮位(潮位項目::LWL, NumberIn(txt潮位LWL));
  b.Set潮位(潮位項目::RWL, NumberIn(txt潮位RWL));
  Tab2LevelsToData();
}

void PageConditions::Tab2LevelsToData() {
  DesignCase& b = case_;
  const Tab2& t = tab2_;
  b.Set単重(単重項目::無筋コンクリート, NumberIn(t.txt単重無筋コンクリ));
  b.Set単重(単重項目::鉄筋コンクリート, NumberIn(t.txt単重鉄筋コンクリ));
  b.Set単重(単重項目::海水, NumberIn(t.txt単重海水));
  // The box index is turned into layer and state by the same function in both directions, so a
  // value returns to the box it came from.
  for (int i = 0; i < 9; ++i) b.Set単重(BackfillWeightBox(i), NumberIn(t.txt単重土砂[i]));
  b.Set許容応力度(許容応力度項目::設計基準強度, NumberIn(t.txt許容コンクリ設計強度));
  b.Set許容応力度(許容応力度項目::許容圧縮応力度, NumberIn(t.txt許容コンクリ曲げ));
  b.Set許容応力度(許容応力度項目::許容せん断応力度, NumberIn(t.txt許容コンクリせん断));
  b.Set許容応力度(許容応力度項目::許容付着応力度, NumberIn(t.txt許容コンクリ付着));
  b.Set許容応力度(許容応力度項目::鉄筋許容引張応力度, NumberIn(t.txt許容鉄筋1引張));
  b.Set許容応力度(許容応力度項目::吊筋許容引張応力度, NumberIn(t.txt許容鉄筋2引張));
  b.Set許容応力度(許容応力度項目::吊筋許容せん断応力度, NumberIn(t.txt許容鉄筋2せん断));
  b.Set鉄筋Type(鉄筋種類項目::主鉄筋, Str(TextIn(t.txt鉄筋[0])));
  b.Set鉄筋Type(鉄筋種類項目::吊鉄筋, Str(TextIn(t.txt鉄筋[1])));
  b.Setかぶり(かぶり項目::前壁外, NumberIn(t.txtかぶり前壁外));
  b.Setかぶり(かぶり項目::前壁内, NumberIn(t.txtかぶり前壁内));
  b.Setかぶり(かぶり項目::底版上, NumberIn(t.txtかぶり底盤上));
  b.Setかぶり(かぶり項目::底版下, NumberIn(t.txtかぶり底盤下));
  b.Setかぶり(かぶり項目::フーチング上, NumberIn(t.txtかぶりフーチング上));
  b.Setかぶり(かぶり項目::フーチング下, NumberIn(t.txtかぶりフーチング下));
  for (int i = 0; i < 4; ++i) b.Setかぶり(kCounterfortCoverBoxes[i], NumberIn(t.txtかぶり扶壁[i]));
  // The counterfort's bar spacing and effective width are kept among the covers. A zero is passed
  // on as typed; by the boxes' hints it asks for automatic calculation.
  b.Setかぶり(かぶり項目::扶壁中心間隔, NumberIn(t.Txt扶壁[0]));
  b.Setかぶり(かぶり項目::扶壁有効幅, NumberIn(t.Txt扶壁[1]));
}

void PageConditions::LevelsToForm() {
  DesignCase& b = case_;
  for (int i = 0; i < 5; ++i) ShowFixed(txt形状標高[i], b.形状標高(kLevelBoxes[i]), b.fmt標高());
  ShowFixed(txt潮位HWL, b.潮位(潮位項目::HWL), b.fmt潮位());
  ShowFixed(txt潮位LWL, b.潮位(潮位項目::LWL), b.fmt潮位());
  ShowFixed(txt潮位RWL, b.潮位(潮位項目::RWL), b.fmt潮位());
  Tab2LevelsToForm();
}

void PageConditions::Tab2LevelsToForm() {
  const DesignCase& b = case_;
  const Tab2& t = tab2_;
  // Each box must get the mask it was given when it was built. With another one, its text would
  // change when the user merely passes through it.
  ShowFixed(t.txt単重無筋コンクリ, b.単重(単重項目::無筋コンクリート), b.fmt単重());
  ShowFixed(t.txt単重鉄筋コンクリ, b.単重(単重項目::鉄筋コンクリート), b.fmt単重());
  ShowFixed(t.txt単重海水, b.単重(単重項目::海水), b.fmt単重());
  for (int i = 0; i < 9; ++i) ShowFixed(t.txt単重土砂[i], b.単重(BackfillWeightBox(i)), b.fmt単重());
  ShowFixed(t.txt許容コンクリ設計強度, b.許容応力度(許容応力度項目::設計基準強度), b.fmt許容());
  ShowFixed(t.txt許容コンクリ曲げ, b.許容応力度(許容応力度項目::許容圧縮応力度), b.fmt許容());
  ShowFixed(t.txt許容コンクリせん断, b.許容応力度(許容応力度項目::許容せん断応力度), b.fmt許容2());
  ShowFixed(t.txt許容コンクリ付着, b.許容応力度(許容応力度項目::許容付着応力度), b.fmt許容2());
  ShowFixed(t.txt許容鉄筋1引張, b.許容応力度(許容応力度項目::鉄筋許容引張応力度), b.fmt許容());
  ShowFixed(t.txt許容鉄筋2引張, b.許容応力度(許容応力度項目::吊筋許容引張応力度), b.fmt許容());
  ShowFixed(t.txt許容鉄筋2せん断, b.許容応力度(許容応力度項目::吊筋許容せん断応力度), b.fmt許容());
  Show(t.txt鉄筋[0], Q(b.鉄筋Type(鉄筋種類項目::主鉄筋)));
  Show(t.txt鉄筋[1], Q(b.鉄筋Type(鉄筋種類項目::吊鉄筋)));
  ShowFixed(t.txtかぶり前壁外, b.かぶり(かぶり項目::前壁外), b.fmtかぶり());
  ShowFixed(t.txtかぶり前壁内, b.かぶり(かぶり項目::前壁内), b.fmtかぶり());
  ShowFixed(t.txtかぶり底盤上, b.かぶり(かぶり項目::底版上), b.fmtかぶり());
  ShowFixed(t.txtかぶり底盤下, b.かぶり(かぶり項目::底版下), b.fmtかぶり());
  ShowFixed(t.txtかぶりフーチング上, b.かぶり(かぶり項目::フーチング上), b.fmtかぶり());
  ShowFixed(t.txtかぶりフーチング下, b.かぶり(かぶり項目::フーチング下), b.fmtかぶり());
  for (int i = 0; i < 4; ++i) ShowFixed(t.txtかぶり扶壁[i], b.かぶり(kCounterfortCoverBoxes[i]), b.fmtかぶり());
  ShowFixed(t.Txt扶壁[0], b.かぶり(かぶり項目::扶壁中心間隔), b.fmt単重());
  // Uses the one-decimal mask of the box itself, not one of the case's formats.
  ShowFixed(t.Txt扶壁[1], b.かぶり(かぶり項目::扶壁有効幅), Mask有効幅(b));
}

void PageConditions::SurchargeToData() {
  DesignCase& b = case_;
  // The surcharges and the traction are on tab 2 and may come from held texts; the uplift boxes
  // below the pages are made in Build and are read directly.
  Tab2SurchargeToData();
  // The limit-state negative uplift below the pages.
  b.Set限界状態揚圧力考慮(chk限界状態負の揚圧考慮->Value() == 1);
  b.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, NumberIn(txt限界状態荷重揚圧力強度));
  b.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, NumberIn(txt限界状態荷重揚圧力距離));
}

void PageConditions::Tab2SurchargeToData() {
  DesignCase& b = case_;
  const Tab2& t = tab2_;
  // Indexed by the box number, in the order of the labels in BuildSurchargeBox. All three are
  // copied, whichever pattern is chosen.
  static const int key[3] = {LoadCase::kNormal, LoadCase::kSeismic, LoadCase::kPullBack};
  for (int i = 0; i < 3; ++i) b.Set上載荷重(key[i], NumberIn(t.txt上載荷重[i]));
  b.Setけん引力(NumberIn(t.txtけん引力));
  b.Setけん引位置(NumberIn(t.txtけん引位置));
}

void PageConditions::SurchargeToForm() {
  DesignCase& b = case_;
  Tab2SurchargeToForm();
  chk限界状態負の揚圧考慮->SetValue(b.限界状態揚圧力考慮() ? 1 : 0);
  ShowFixed(txt限界状態荷重揚圧力強度, b.限界状態荷重揚圧力(揚圧力項目::揚圧力強度), b.fmt荷重());
  ShowFixed(txt限界状態荷重揚圧力距離, b.限界状態荷重揚圧力(揚圧力項目::フーチングからの距離), b.fmt寸法());
}

void PageConditions::Tab2SurchargeToForm() {
  const DesignCase& b = case_;
  const Tab2& t = tab2_;
  // The same order as in Tab2SurchargeToData; were they to differ, a load would come back under
  // another case.
  static const int key[3] = {LoadCase::kNormal, LoadCase::kSeismic, LoadCase::kPullBack};
  for (int i = 0; i < 3; ++i) ShowFixed(t.txt上載荷重[i], b.上載荷重(key[i]), b.fmt荷重());
  ShowFixed(t.txtけん引力, b.けん引力(), b.fmt荷重());
  ShowFixed(t.txtけん引位置, b.けん引位置(), b.fmt標高());
}

// ---------------------------------------------------------------- refresh

void PageConditions::Refresh() {
  // The first two panels are enabled only while their tab is in front, so the controls of the one
  // behind cannot take input.
  const int tab = f_.sstRoot[0]->Tab();
  fra1000[0]->setEnabled(tab == 0);
  fra1000[1]->setEnabled(tab == 1);
  // Worked out again from the controls as they stand now, since the pattern and the method decide
  // which fields are open.
  EnablePatternControls(f_);
  EnableSurchargeFields(f_);
  // The sketch follows the shape now shown on the shape page, so it is redrawn on each refresh.
  PageBitmaps::Show形状寸法Picture(pic形状寸法, f_.shape.WithoutBuilding().ShapeShown());
}
