// Limit-state parameters: the keyed members (chloride concentration at the
// surface, steel names, crack-width coefficients).
#include "design/DesignCase.h"
#include "design/GradeNames.h"

namespace {
// Shared by the index checks of the getters and setters below.
constexpr const char* kBadItem = "項目が異常です";
}  // namespace

// Valid items are 0 to 5; the check must precede the array access, which has no bounds check of
// its own.
double DesignCase::C0(std::int32_t item) const {
  Guard(item >= 0 && item <= 5, kBadItem);
  return C0_[item];
}

void DesignCase::SetC0(std::int32_t item, double vData) {
  Guard(item >= 0 && item <= 5, kBadItem);
  AssignIfChanged(C0_[item], vData);
}

// Returns a copy, so a stored name changes only through a setter.
std::string DesignCase::STnm(std::int32_t item) const {
  Guard(item == 0 || item == 1, kBadItem);
  return STnm_[item];
}

// Compared and stored in trimmed form, so a name differing only in its padding is no change.
void DesignCase::SetSTnm(std::int32_t item, const std::string& vData) {
  Guard(item == 0 || item == 1, kBadItem);
  AssignIfChanged(STnm_[item], GradeNames::Trimmed(vData));
}

// Sw picks one of two limits, 0 or 1.
double DesignCase::Wlim(std::int16_t Sw) const {
  Guard(Sw == 0 || Sw == 1, kBadItem);
  return Wlim_[Sw];
}

void DesignCase::SetWlim(std::int16_t Sw, double vData) {
  Guard(Sw == 0 || Sw == 1, kBadItem);
  AssignIfChanged(Wlim_[Sw], vData);
}
