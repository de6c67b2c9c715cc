// The shared fill of the limit-state grid steps (ResultGridSteps.h gives their
// rules): one grid at a time, and the column layouts that the slab members
// and the counterfort have in common.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/results/ResultGridSteps.h"
#include "limitstate/LimitStateResults.h"

namespace ResultGridSteps {

// One grid being filled: its redrawing is off from construction to
// destruction. Rows the grid's layout did not make are never written.
class Fill {
 public:
  Fill(View& view, Grid grid);
  ~Fill();
  Fill(const Fill&) = delete;
  Fill& operator=(const Fill&) = delete;

  bool Has(int row) const { return row < rows_; }
  void Text(int row, int col, const std::string& text);
  void Number(int row, int col, double value, const char* mask);
  void Empty(int row, int col) { Text(row, col, std::string()); }
  // Colours the cell: blue for "OK", red for any other judgement.
  void JudgeColour(int row, int col, const std::string& judge);
  // A ratio coloured by its judgement; the empty text where the section
  // is not judged (it has no bars).
  void Ratio(int row, int col, bool judged, double ratio, const std::string& judge);
  // The judgement text, coloured by it.
  void Judgement(int row, int col, const std::string& judge);
  // The chloride row: the judgement, centred and coloured, for a face with
  // a surface concentration above 0.0001; "---" in black otherwise.
  void Chloride(int row, int col, double surface, const std::string& judge);
  // The concrete-stress row: the judgement, centred, red when its code is
  // 1.0 or more and blue otherwise.
  void Concrete(int row, int col, const std::string& judge, double code);

 private:
  View& view_;
  Grid grid_;
  int rows_;
};

// The optional rows of the design case: the shear rows whenever SdGsw is
// not 0, the chloride row with 示方Sw 1, the concrete-stress row with
// K2007Sw 1.
struct Switches {
  bool shear = false;
  bool chloride = false;
  bool concrete = false;
};
Switches CaseSwitches(const DesignCase& designCase);

// One column of an ultimate grid: Md, d, As, Mud and the bending ratio in
// rows 2 to 6, and with the shear rows Vd, Vcd and the shear ratio from
// shearRow on; the ratio cells coloured by their judgements, and empty for
// a section without bars (As 0).
struct UltimateColumn {
  double Md = 0, d = 0, As = 0, Mud = 0, ratio = 0;
  std::string judge;
  double Vd = 0, Vcd = 0, shearRatio = 0;
  std::string shearJudge;
};
void UltimateRows(Fill& f, int col, bool checked, const UltimateColumn& v, bool shear, int shearRow);

// One column of a serviceability grid: Md, σse, w, the crack coefficient,
// wlim and the crack judgement in rows 2 to 7; with the shear rows Vd, Vcd
// and the shear judgement in rows 8 to 10; then the chloride row and the
// concrete-stress row, each only under its switch, following without gaps.
// A section without bars gets no judgement.
struct ServiceColumn {
  double Md = 0, sse = 0, w = 0, coef = 0, wlim = 0;
  std::string crack;
  double Vd = 0, Vcd = 0;
  std::string shear;
  double surface = 0;  // surface chloride concentration of the face
  std::string chloride;
  std::string concrete;
  double concreteCode = 0;
  bool bars = true;  // the section has bars (its ultimate As above 0)
};
void ServiceRows(Fill& f, int col, bool checked, const ServiceColumn& v, const Switches& sw);

// What a slab member's grids show of its results: the section forces of
// each position, and the checks of a position's face, the front wall's or
// the base slab's.
struct SlabResults {
  const SlabSectionForces (&forces)[4];
  std::function<const SlabSectionResults&(int p, int s)> section;
};

// A slab member's bar choices, [position][face].
struct SlabBars {
  const std::int16_t (&kind1)[9][3];
  const std::int16_t (&kind2)[9][3];
  const double (&pitch)[9][3];
};

// One face of a slab member: its two grids and the boxes over the first.
struct SlabFace {
  Grid ultimate, service;
  Boxes kinds, pitches;
};

// The grids of a slab member with n positions: the ultimate grids of both
// faces with the boxes' visibility (showBoxes, per position), then the
// bar boxes' texts, then the serviceability grids. surface gives the
// surface chloride concentration of a position and face.
struct SlabMember {
  int n;
  const SlabResults& results;
  std::function<SlabBars()> bars;  // the case's, read when shown
  SlabFace faces[2];
  std::function<bool(int p)> checked;
  std::function<double(int p, int s)> surface;
  std::function<void(View& view, const SlabFace& face, int p, bool checked)> showBoxes;
};
void ShowSlabGrids(const DesignCase& designCase, View& view, const SlabMember& m);
// The bar boxes of both faces: kinds 2p and 2p + 1 with their twins 2n
// further on, pitch p with its twin n further on.
void SlabBoxTexts(View& view, int n, const SlabBars& bars, const SlabFace (&faces)[2]);

// The bar boxes of one member from its stored choices, the box of the
// normal-case column first, then its twin.
void FrontWallBoxTexts(const DesignCase& designCase, View& view);
void BaseSlabBoxTexts(const DesignCase& designCase, View& view);
void FootingBoxTexts(const DesignCase& designCase, View& view);
void CounterfortBoxTexts(const DesignCase& designCase, View& view);
void PullOutBoxTexts(const DesignCase& designCase, View& view);

}  // namespace ResultGridSteps
