// The grid steps of the reinforcement page's limit-state tabs: what each
// member's results and bar choices show in its result grids and the bar
// boxes over them. A step writes through a view of what it needs of the
// grids (cell texts, the current cell with its text colour and centring,
// redraw, box texts and visibility); the reinforcement page implements it
// over its grid and text-box controls. The engine knows none of this: it
// returns its results, and the page shows them.
//
// The rules every grid step follows:
// - a grid's redrawing is off while the step fills it;
// - numbers are written with their row's display mask ("#0.000" ...), no
//   blanks around them;
// - a judgement cell is blue for "OK" and red for any other text, three
//   blanks included; a "---" cell is black; the concrete-stress row is red
//   when its code is 1.0 or more;
// - the chloride and concrete-stress rows are centred;
// - a position or section not checked gets the empty text in its value
//   cells (colours stay) and its boxes are hidden; the box texts are set all
//   the same;
// - a column of a section without bars (鉄筋量 0) shows no verdict: its
//   ratio and judgement cells get the empty text, whatever the checks made
//   of a section with no steel;
// - a step writes only rows its grid has: a row that the current layout
//   did not make is left alone;
// - a step computes, stores and reports nothing.
#pragma once

#include <cstdint>
#include <string>

#include "limitstate/EngineRun.h"

class DesignCase;
struct LimitStateResults;

namespace ResultGridSteps {

// The result grids of the limit-state tabs of the reinforcement page.
enum class Grid {
  GAM_frontWall, GAM_frontWall2, GBM_frontWall, GBM_frontWall2,   // front wall: ultimate and serviceability, land and sea side
  GAM_baseSlab, GAM_baseSlab2, GBM_baseSlab, GBM_baseSlab2,   // base slab: upper and lower face
  GAM_footing, GBM_footing, GAS_footing, GBS_footing,     // footing: bending and shear
  GAM_counterfort, GBM_counterfort,                       // counterfort
  GAM_pullOut,                                // pull-out
};
constexpr int kGridCount = 15;

// The arrays of bar boxes laid over the ultimate grids.
enum class Boxes {
  txtFlexLimitState_FrontWallS, txtFlexLimitState_FrontWall, txtFlexLimitState_FrontWallS2, txtFlexLimitState_FrontWall2,
  txtFlexLimitState_BaseSlabS, txtFlexLimitState_BaseSlab, txtFlexLimitState_BaseSlabS2, txtFlexLimitState_BaseSlab2,
  txtFlexLimitState_FootingS, txtFlexLimitState_Footing,
  txtFlexLimitState_CounterfortS, txtFlexLimitState_Counterfort,
  txtFlexLimitState_PullOutS, txtFlexLimitState_PullOut,
};
constexpr int kBoxesCount = 14;

struct Colour {
  int red = 0, green = 0, blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};
// The verdict colours of every result grid (the allowable-stress grids'
// too, ui/results/ResultFrame): blue a passed check, red a failed one.
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlack{0, 0, 0};

class View {
 public:
  virtual ~View() = default;
  // Rows of the grid as its layout made them, fixed rows included.
  virtual int Rows(Grid g) const = 0;
  virtual void SetRedraw(Grid g, bool on) = 0;
  virtual void SetTextMatrix(Grid g, int row, int col, const std::string& text) = 0;
  // Makes the cell current; the two operations after it act on that cell.
  virtual void SetCurrentCell(Grid g, int row, int col) = 0;
  virtual void SetCellForeColor(Grid g, Colour c) = 0;
  virtual void CenterCell(Grid g) = 0;
  virtual void SetBoxText(Boxes b, int index, const std::string& text) = 0;
  virtual void SetBoxVisible(Boxes b, int index, bool visible) = 0;
};

// The grid steps of the members, in the order of the page's refresh.
// Front wall and base slab: both faces' ultimate grids with their boxes,
// then both serviceability grids; of the base slab only the boxes of
// position 2 are shown or hidden, by the number of check sections. The
// footing's four grids; the counterfort grids, a section not entered
// (DesignCase::CounterfortSectionChecked) with empty columns and hidden
// boxes; the pull-out grid of both joints.
void ShowFrontWall(const DesignCase& designCase, const LimitStateResults& results, View& view);
void ShowBaseSlab(const DesignCase& designCase, const LimitStateResults& results, View& view);
void ShowFooting(const DesignCase& designCase, const LimitStateResults& results, View& view);
void ShowCounterfort(const DesignCase& designCase, const LimitStateResults& results, View& view);
void ShowPullOut(const DesignCase& designCase, const LimitStateResults& results, View& view);
// The grid step of member; nothing without a view (null).
void ShowMember(const DesignCase& designCase, EngineRun::Member member, const LimitStateResults& results,
                View* view);

// Writes every bar box of the five members on view from the stored bar
// choices, as the grid steps write them (the copy of the case into the
// pages ends with it); visibility and grids stay as they are.
void ShowBarChoices(const DesignCase& designCase, View& view);

// Box texts of a bar choice: the bar number ("6" ... "41", empty for no
// bar), a pitch in whole millimetres ("#0", empty for 0: no pitch, as
// BarAmounts::PitchText shows it) and a bar count ("##", empty for 0); a
// pitch or count with a fraction (a data file's, which the input check
// refuses) as stored (BarAmounts::AmountText).
std::string KindText(std::int16_t kind);
std::string PitchText(double pitch);
std::string CountText(double count);

}  // namespace ResultGridSteps
