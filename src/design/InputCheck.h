// The input check: what a case as it stands is refused for, as free
// functions of the case that change nothing and hand back their findings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "design/DesignCase.h"

// The input a refusal of the input check names: the case member the pages
// transfer it to, by its declared name ("単位重量", "検討前壁", "寸法", …),
// and up to two indices as its accessor takes them (-1 where unused).
// An empty member: the refusal names no single input.
//
// The members named (indices as their accessors take them):
//   寸法 (item), 吊筋 (item 0-3), かぶり (item), 単重 (item), 潮位 (item),
//   許容応力度 (item), 形状標高 (item), 上載荷重 (key 16/32/64),
//   荷重土圧 / 荷重残留水圧 / 荷重引波圧 / 荷重地盤反力 (point, key),
//   荷重土圧数 (profile), 荷重揚圧力 / 限界状態荷重揚圧力 (item),
//   けん引力, けん引位置, Fck, Ec, Fyk1, Es, Fyk2, Wlim (Sw), Clim, Gcl,
//   T_, Dk, D0, C0 (item), DsLv, DsHH, DsKh, 吊筋k, 吊筋t, 吊筋Gb, 吊筋Alf,
//   吊筋γi, 吊筋γf, the factor tables GmC … GiA (state, case) and GbB
//   (state), 検討前壁 (no), 検討扶壁 (no), 検討底盤, the codes by their
//   accessors (設計基準仕様, 検討パターン, DsSw, …), the bars of the
//   allowable stress method by their accessors (前壁鉄筋種別 (no1, no2),
//   前壁鉄筋ピッチ (no), 扶壁鉄筋本数 (no, no2), …) and those of the
//   limit-state method by their tables (FrontWallBarKind1 (section,
//   side), FrontWallBarPitch (section, side), CounterfortBarCount
//   (layer, section), JointBarPitch (joint), …).
struct CheckInput {
  std::string member;
  int index1 = -1;
  int index2 = -1;
};
struct CheckRefusal {
  std::string message;
  CheckInput input;
};
// What the input check finds (InputCheck::Check): the remarks it makes on
// its way, which refuse nothing, and its first refusal (an empty message:
// the case passes). hard: a refusal the case cannot be calculated past (a
// code, value, dimension or bar outside its bounds); otherwise the earth
// pressure is incomplete.
struct CheckFindings {
  std::vector<std::string> remarks;
  CheckRefusal refusal;
  bool hard = false;
};

namespace InputCheck {

// What the window knows of the engineer's typing that the case does not
// hold, handed to the check: of the width's inputs (寸法 全幅B, 扶壁厚Tf,
// 扶壁間長Bb, 張出長Ba), the one typed into last is the one a width of two
// counterforts that does not add up names (CounterfortWidthFault). A new
// or opened case knows none.
struct CheckOptions {
  // The item of 寸法 typed into last among the four; -1 for none.
  std::int32_t widthInputTyped = -1;
  // The engineer typed into the box of 寸法 item: kept where it is one of
  // the four.
  void NoteDimensionTyped(std::int32_t item);
};

// (InputCheck.cpp) The input check, a question: what the case bi as it
// stands is refused for, changing nothing.
// Refused: a switch, code or bar kind outside its table, a value the
// case reads left blank, a value without physical sense or outside its
// physical range (RangedInputs), a dimension that does not fit the
// block, a limit-state factor not usable, a broken order of the inputs,
// a check position outside its member: see CodeFault, EntryFault,
// MagnitudeFault, RangeFault, DimensionFault, LimitStateInputFault,
// OrderFault, CheckPositionFault and, last of all, BarFault. Only values
// the case reads are looked at. Each refusal names the input as its page
// labels it, with the value and the limit it breaks, and its input is
// the one most likely typed wrongly.
CheckFindings Check(const DesignCase& bi, const CheckOptions& options = {});
// The first order or relation among inputs that the check refuses
// (OrderFault: the levels against the block, the tides, the traction's
// level between the block's base and 2 m above its crown...), as Check
// words it; none where they hold. For a case read from a file, to name
// at once what the check would refuse: a relation one of whose values
// is not entered is left to the check, which names the blank value.
CheckRefusal RelationRefusal(const DesignCase& bi);
// Whether the input is a bar choice of the reinforcement page (a kind,
// pitch or count of either method). The check refuses the bars last, so
// a case whose first refusal names one is sound in every other input and
// the page where the bars are chosen may show it.
bool OnReinforcementPage(const CheckInput& input);
// The places of bars of the method in use, named as the reinforcement
// page of that method shows them (its tab, the face where the tab shows
// two, the section's column and the layer: "前壁の設計 陸側 断面①",
// "扶壁 断面Ａ １段目"),
// with their kinds (each with its input) and their pitch (mm) or, for a
// counterfort layer, their number of bars; the footing's with a footing
// only.
// checked: a chapter of the report checks the place, so it needs its
// bars (see SectionBarsFault); kindNeeded false: a counterfort layer that
// takes the bar of the first layer without a kind of its own (the
// allowable stress method's second and third layers); firstKindOnly: only
// the first kind of the pair enters the check (the allowable stress
// method's joint bars).
struct BarPlace {
  std::string name;
  std::vector<std::pair<std::int16_t, CheckInput>> kinds;
  double amount = 0;
  CheckInput amountInput;
  bool count = false;
  bool checked = false;
  bool kindNeeded = true;
  bool firstKindOnly = false;
};
std::vector<BarPlace> BarPlaces(const DesignCase& bi);
// An input the check holds within bounds: named as its page names it,
// with its unit, its bounds low to high, the mask its value is shown in,
// its value and the input. lowText, highText: the bounds as a load's
// refusal words them (what the case works them out from; empty for a
// range of its own); bar: a pitch or count of the reinforcement page;
// mirror: the other side of a relation (R.W.L against the residual
// water's top), refused with the input it follows.
struct BoundedInput {
  std::string name;
  const char* unit;
  double low, high;
  std::string mask;
  double value;
  CheckInput input;
  std::string lowText = {}, highText = {};
  bool bar = false;
  bool mirror = false;
  // What the refusal adds after the limit (a ground reaction's resultant).
  std::string note = {};
};
// The range table (InputRanges.cpp): every input with a physical
// range that the case reads (by its method, pattern, shape, switches and
// options); the check refuses a value outside it.
std::vector<BoundedInput> InputRanges(const DesignCase& bi);
// What the check says of the input r against its range, as RangeFault
// says it: an empty message when it is within it.
CheckRefusal RangeRefusal(const BoundedInput& r);
// The loads against the block's own physics (LoadBounds.cpp):
// each load intensity the case reads with the bounds the case itself
// gives it (an earth pressure against the vertical stress at its point,
// the residual water against the head below R.W.L, the pull-back and
// uplift against the water, the ground reaction against the weight, the
// dynamic water's level against the crown), and R.W.L against the
// residual water's top; the check refuses a value outside them.
std::vector<BoundedInput> LoadRanges(const DesignCase& bi);
// The switches and codes the case reads, each with the values its table
// defines: what CodeFault holds them to.
std::vector<BoundedInput> CodeRanges(const DesignCase& bi);
// A shape with a number of counterforts the shape page cannot show (the
// inclined front wall with two), as Check words it, naming the count and
// why; none otherwise. Only a data file or a program calling the core
// brings one; a file holding one is refused when it is read.
CheckRefusal ShapeCounterfortFault(const DesignCase& bi);
// A cell of a factor table the page shows and the checks read: the
// table as the page names it, its member, the value, and the limit state
// and load case (-1 for GbB, which has no load case).
struct FactorCellRef {
  const char* table;
  const char* member;
  double value;
  int state;
  int loadCase;
};
std::vector<FactorCellRef> FactorCells(const DesignCase& bi);
// The name of stored length item as the shape page and the messages
// name it ("全幅B", "ハンチ厚Sh", …); empty for an item without one.
const char* DimensionName(std::int32_t item);

}  // namespace InputCheck
