// Conversion of a case read from a file in gravitational units (tf, tf/m2,
// tf/m3, kgf/cm2) to SI (kN, kN/m2, kN/m3, N/mm2).
#include <cmath>

#include "datafile/DataFile.h"
#include "datafile/DataFileLayout.h"
#include "base/Rounding.h"

namespace {

constexpr double kG = 9.80665;  // standard gravity, kN per tf

// value := converted rounded to unit by the case's rule. A value so large
// that the conversion gives no number keeps what it held.
void Store(double& value, double converted, double unit) {
  const double x = RoundToUnit(converted, unit, 0);
  if (std::isfinite(x)) value = x;
}

void Convert(double& value, double factor, double unit) { Store(value, value * factor, unit); }

// kgf/cm2 to N/mm2: ÷ 100, then × 9.8.
void ConvertStress(double& value, double unit) { Store(value, value / 100 * 9.8, unit); }

// The same for an intensity that was entered (above the no-value marker).
void ConvertEntered(double& value, double factor, double unit) {
  if (value > Numerics::NoValue) Convert(value, factor, unit);
}

}  // namespace

void DataFileLayout::ConvertToSI(DesignCase& c) {
  const bool port = c.設計基準仕様_ == 0;

  // Unit weights: concrete, sea water, soil A (moist and submerged). The
  // files in these units are older than the layers B and C: the reader
  // gives soils B and C the weights of soil A, in the file's units, and
  // they are converted as soil A's. The saturated weights, with the
  // limit-state inputs after the traction, stay as they are: the old
  // versions' conversion never took them as gravitational, and a file that
  // ends before them leaves the SI values of a new case there.
  for (int k : {0, 1}) Convert(c.単重_[k], port ? 9.81 : kG, port ? 0.1 : 0.001);
  Convert(c.単重_[2], 9.81, 0.1);
  for (int k : {3, 4, 6, 7, 9, 10}) Convert(c.単重_[k], port ? 9.8 : kG, port ? 1.0 : 0.001);

  Convert(c.けん引力_, kG, 0.001);

  // Allowable stresses.
  for (int k : {0, 1}) ConvertStress(c.許容応力度_[k], port ? 1.0 : 0.1);
  for (int k : {2, 3}) ConvertStress(c.許容応力度_[k], port ? 0.1 : 0.01);
  for (int k : {4, 5, 6}) ConvertStress(c.許容応力度_[k], 1.0);

  // Surcharge of the normal, the seismic and the pull-back case (the last
  // on the same line from version 201 on; 0 in a new case before).
  for (double& q : c.上載荷重_) Convert(q, kG, 0.001);

  // Load intensities (the levels and the contact length of the last
  // ground-reaction point stay as they are).
  for (auto& p : c.荷重土圧_)
    for (int col : {2, 3, 4}) ConvertEntered(p[col], kG, 0.001);
  for (auto& p : c.荷重残留水圧_)
    for (int col : {5, 6}) ConvertEntered(p[col], kG, 0.001);
  for (int i = 0; i <= 1; ++i)
    for (int col : {2, 3, 4}) ConvertEntered(c.荷重地盤反力_[i][col], kG, 0.001);
  Convert(c.荷重揚圧力_[0], kG, 0.001);
  for (auto& p : c.荷重引波圧_) Convert(p[5], kG, 0.001);
}

void ConvertGravitationalUnitsToSI(DesignCase& c) { DataFileLayout::ConvertToSI(c); }
