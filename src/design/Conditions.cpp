// General design conditions: tide levels, unit weights, allowable stresses,
// covers and steel grades; the slab weight under water.
#include "design/DesignCase.h"
#include "base/QuotedRecords.h"
#include "design/GradeNames.h"

namespace {
constexpr const char* kBadItem = "項目が異常です";
}  // namespace

double DesignCase::潮位(std::int32_t item) const {
  // The key is checked before it indexes, as the table has four cells and any other key would
  // reach outside it.
  Guard(item >= 0 && item <= 3, kBadItem);
  return 潮位_[item];
}

void DesignCase::Set潮位(std::int32_t item, double vData) {
  Guard(item >= 0 && item <= 3, kBadItem);
  // Storing the value already held keeps the revision, so results computed from the case still
  // count as its own.
  AssignIfChanged(潮位_[item], vData);
}

double DesignCase::単重(std::int32_t item) const {
  Guard(item >= 0 && item <= 11, kBadItem);
  return 単重_[item];
}

void DesignCase::Set単重(std::int32_t item, double vData) {
  Guard(item >= 0 && item <= 11, kBadItem);
  AssignIfChanged(単重_[item], vData);
}

double DesignCase::許容応力度(std::int32_t item) const {
  Guard(item >= 0 && item <= 6, kBadItem);
  return 許容応力度_[item];
}

void DesignCase::Set許容応力度(std::int32_t item, double vData) {
  Guard(item >= 0 && item <= 6, kBadItem);
  AssignIfChanged(許容応力度_[item], vData);
}

double DesignCase::かぶり(std::int32_t item) const {
  Guard(item >= 0 && item <= 11, kBadItem);
  return かぶり_[item];
}

void DesignCase::Setかぶり(std::int32_t item, double vData) {
  Guard(item >= 0 && item <= 11, kBadItem);
  AssignIfChanged(かぶり_[item], vData);
}

std::string DesignCase::鉄筋Type(std::int32_t item) const {
  // Two grades are held; a new case starts with SD345 under 0 and SS400 under 1.
  Guard(item == 0 || item == 1, kBadItem);
  return 鉄筋Type_[item];
}

void DesignCase::Set鉄筋Type(std::int32_t item, const std::string& vData) {
  Guard(item == 0 || item == 1, kBadItem);
  // Trimming comes before the comparison, so blanks typed around the stored grade name do not
  // count as an edit.
  AssignIfChanged(鉄筋Type_[item], GradeNames::Trimmed(vData));
}

// Worked out from the stored weights at each call, so a new unit weight shows at once; a new case
// gives 24.0 - 10.1 = 13.9 kN/m3.
std::string DesignCase::盤重() const { return QuotedRecords::NumberText(At(単重_, 単重項目::鉄筋コンクリート) - At(単重_, 単重項目::海水)); }
