// Conversion of a case read from a file in gravitational units (tf, tf/m2,
// tf/m3, kgf/cm2) to SI (kN, kN/m2, kN/m3, N/mm2).
#include <cmath>

#include "datafile/DataFile.h"
#include "datafile/DataFileLayout.h"
#include "base/Rounding.h"

namespace {

constexpr double kG = 9.80665;  // standard gravity, kN per tf

// value := converted rounded to unit by the case's rule (its 丸めSw). A
// value so large that the conversion gives no number keeps what it held.
void Store(std::int16_t rule, double& value, double converted, double unit) {
  const double x = RoundResult(converted, unit, rule);
  if (std::isfinite(x)) value = x;
}

void Convert(std::int16_t rule, double& value, double factor, double unit) { Store(rule, value, value * factor, unit); }

// kgf/cm2 to N/mm2: ÷ 100, then × 9.8.
void ConvertStress(std::int16_t rule, double& value, double unit) { Store(rule, value, value / 100 * 9.8, unit); }

// The same for an intensity that was entered (above the no-value marker).
void ConvertEntered(std::int16_t rule, double& value, double factor, double unit) {
  if (value > Numerics::NoValue) Convert(rule, value, factor, unit);
}

}  // namespace

void DataFileLayout::ConvertToSI(DesignCase& c) {
  const DesignCase::FileFields f = c.StoredFields();
  const bool port = f.設計基準仕様 == 0;
  // Every value rounds by this case's own rule.
  const std::int16_t rule = f.丸めSw;

  // Unit weights: concrete, sea water, soil A (moist and submerged). The
  // files in these units are older than the layers B and C: the reader
  // gives soils B and C the weights of soil A, in the file's units, and
  // they are converted as soil A's. The saturated weights, with the
  // limit-state inputs after the traction, stay as they are: the old
  // versions' conversion never took them as gravitational, and a file that
  // ends before them leaves the SI values of a new case there.
  for (int k : {0, 1}) Convert(rule, f.単重[k], port ? 9.81 : kG, port ? 0.1 : 0.001);
  Convert(rule, f.単重[2], 9.81, 0.1);
  for (int k : {3, 4, 6, 7, 9, 10}) Convert(rule, f.単重[k], port ? 9.8 : kG, port ? 1.0 : 0.001);

  // A traction not entered stays blank: a file that ends before it (line
  // 57) leaves the blank of a new case there, and a blank is no force.
  if (f.けん引力 != Numerics::NoValue) Convert(rule, f.けん引力, kG, 0.001);

  // Allowable stresses.
  for (int k : {0, 1}) ConvertStress(rule, f.許容応力度[k], port ? 1.0 : 0.1);
  for (int k : {2, 3}) ConvertStress(rule, f.許容応力度[k], port ? 0.1 : 0.01);
  for (int k : {4, 5, 6}) ConvertStress(rule, f.許容応力度[k], 1.0);

  // Surcharge of the normal, the seismic and the pull-back case (the last
  // on the same line from version 201 on; 0 in a new case before).
  for (double& q : f.上載荷重) Convert(rule, q, kG, 0.001);

  // Load intensities (the levels and the contact length of the last
  // ground-reaction point stay as they are).
  for (auto& p : f.荷重土圧)
    for (int col : {2, 3, 4}) ConvertEntered(rule, p[col], kG, 0.001);
  for (auto& p : f.荷重残留水圧)
    for (int col : {5, 6}) ConvertEntered(rule, p[col], kG, 0.001);
  for (int i = 0; i <= 1; ++i)
    for (int col : {2, 3, 4}) ConvertEntered(rule, f.荷重地盤反力[i][col], kG, 0.001);
  Convert(rule, f.荷重揚圧力[0], kG, 0.001);
  for (auto& p : f.荷重引波圧) Convert(rule, p[5], kG, 0.001);
}

void ConvertGravitationalUnitsToSI(DesignCase& c) { DataFileLayout::ConvertToSI(c); }
