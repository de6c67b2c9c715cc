// General design conditions: tide levels, unit weights, allowable stresses,
// covers and steel grades; the slab weight under water.
#include "design/CBlockInfo.h"
#include "base/SeqFile.h"

namespace {
constexpr const char* kBadItem = "項目が異常です";
}  // namespace

double CBlockInfo::潮位(std::int32_t item) const {
  // The test has to come before the array access, as item indexes 潮位_ directly; 0 to 3 are the
  // four entries accepted.
  Guard(item >= 0 && item <= 3, kBadItem);
  return 潮位_[item];
}

void CBlockInfo::Set潮位(std::int32_t item, double vData) {
  Guard(item >= 0 && item <= 3, kBadItem);
  AssignIfChanged(潮位_[item], vData);
}

double CBlockInfo::単重(std::int32_t item) const {
  Guard(item >= 0 && item <= 11, kBadItem);
  return 単重_[item];
}

void CBlockInfo::Set単重(std::int32_t item, double vData) {
  // Entries 1 and 2 also feed 盤重, so a change to either one changes that result too.
  Guard(item >= 0 && item <= 11, kBadItem);
  AssignIfChanged(単重_[item], vData);
}

double CBlockInfo::許容応力度(std::int32_t item) const {
  Guard(item >= 0 && item <= 6, kBadItem);
  return 許容応力度_[item];
}

void CBlockInfo::Set許容応力度(std::int32_t item, double vData) {
  Guard(item >= 0 && item <= 6, kBadItem);
  AssignIfChanged(許容応力度_[item], vData);
}

double CBlockInfo::かぶり(std::int32_t item) const {
  Guard(item >= 0 && item <= 11, kBadItem);
  return かぶり_[item];
}

void CBlockInfo::Setかぶり(std::int32_t item, double vData) {
  Guard(item >= 0 && item <= 11, kBadItem);
  AssignIfChanged(かぶり_[item], vData);
}

// Returned by value, so a caller's copy keeps its text after a later Set鉄筋Type.
std::string CBlockInfo::鉄筋Type(std::int32_t item) const {
  Guard(item == 0 || item == 1, kBadItem);
  return 鉄筋Type_[item];
}

void CBlockInfo::Set鉄筋Type(std::int32_t item, const std::string& vData) {
  Guard(item == 0 || item == 1, kBadItem);
  AssignIfChanged(鉄筋Type_[item], vData);
}

// Worked out from entries 1 and 2 at each call and never stored, so it cannot lag behind Set単重.
// With 24.0 and 10.0 the text stands for 14.0; it turns negative when entry 2 is the larger.
std::string CBlockInfo::盤重() const { return SeqFile::NumberText(単重_[1] - 単重_[2]); }
