// The partial safety factor tables of the limit-state method.
#include "design/DesignCase.h"

namespace {
constexpr const char* kBadItem = "項目が異常です";
// The row must be 0 to 2 and the column 0 or 1, the bounds of the [3][2] tables.
bool FactorKey(std::int32_t item, std::int32_t item2) {
  return item >= 0 && item <= 2 && item2 >= 0 && item2 <= 1;
}
}  // namespace

// Returns the cell itself, so that a setter can compare and assign through it; the key goes to
// Guard before the table is indexed.
double& DesignCase::FactorCell(double (&table)[3][2], std::int32_t item, std::int32_t item2) {
  Guard(FactorKey(item, item2), kBadItem);
  return table[item][item2];
}

// Chosen inside the const getters, where the table is const: the caller gets a copy of the value.
double DesignCase::FactorCell(const double (&table)[3][2], std::int32_t item, std::int32_t item2) {
  Guard(FactorKey(item, item2), kBadItem);
  return table[item][item2];
}

// One name yields the getter, the setter and the member they use: GmC gives GmC(), SetGmC() and
// GmC_, which must be a double[3][2].
#define FACTOR_TABLE(T)                                                              \
  double DesignCase::T(std::int32_t item, std::int32_t item2) const {               \
    return FactorCell(T##_, item, item2);                                            \
  }                                                                                  \
  void DesignCase::Set##T(std::int32_t item, std::int32_t item2, double vData) {    \
    AssignIfChanged(FactorCell(T##_, item, item2), vData);                           \
  }

FACTOR_TABLE(GmC)
FACTOR_TABLE(GmS)
FACTOR_TABLE(GfD)
FACTOR_TABLE(GfS)
FACTOR_TABLE(GfJ)
FACTOR_TABLE(GfH)
FACTOR_TABLE(GfW)
FACTOR_TABLE(GfK)
FACTOR_TABLE(GfDs)
FACTOR_TABLE(GfF)
FACTOR_TABLE(GfDv)
FACTOR_TABLE(GfDf)
FACTOR_TABLE(GfPu)
FACTOR_TABLE(GbA)
FACTOR_TABLE(GbC)
FACTOR_TABLE(GiA)

#undef FACTOR_TABLE

double DesignCase::GbB(std::int32_t item) const {
  // A single index here, so FactorKey does not apply.
  Guard(item >= 0 && item <= 2, kBadItem);
  return GbB_[item];
}

void DesignCase::SetGbB(std::int32_t item, double vData) {
  Guard(item >= 0 && item <= 2, kBadItem);
  AssignIfChanged(GbB_[item], vData);
}
