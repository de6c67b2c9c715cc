/*
 * Turns the result of InputCheck::Check into texts, a code and a refusal, and raises short
 * counterfort lengths to the haunch. Each entry point that takes a case runs the input check
 * afresh, so a verdict does not cover lengths adjusted after it.
 */
#include "design/InputFindings.h"

#include <utility>

namespace InputFindings {

CheckVerdict Check(DesignCase& bi, const PlaceName& place, const InputCheck::CheckOptions& options) {
  CheckFindings findings = InputCheck::Check(bi, options);
  CheckVerdict verdict;
  verdict.messages = std::move(findings.remarks);
  verdict.refusal = std::move(findings.refusal);
  // Tests the verdict's copy, because findings.refusal has been moved from by now.
  if (!verdict.Passed()) {
    verdict.messages.push_back(RefusalText(verdict.refusal, place));
    if (findings.hard) verdict.code = -1;
  }
  return verdict;
}

bool Passes(const DesignCase& bi) { return InputCheck::Check(bi).refusal.message.empty(); }

std::string RefusalText(const CheckRefusal& refusal, const PlaceName& place) {
  if (refusal.message.empty()) return {};
  // Calling an empty std::function would throw, so a missing place gives an empty string.
  const std::string where = place ? place(refusal.input) : std::string();
  return where.empty() ? refusal.message : refusal.message + "\n「" + where + "」";
}

std::vector<std::string> LengthenCounterfortToHaunch(DesignCase& bi) {
  // Only a case that passes the check: the haunch has then passed every
  // check, and so has each length. The shapes with a footing only.
  const bool footing = bi.形状種類() == 0 || bi.形状種類() == 1;
  if (!footing) return {};
  if (!InputCheck::Check(bi).refusal.message.empty()) return {};
  std::vector<std::string> told;
  if (bi.寸法(寸法項目::扶壁頂長さ) < bi.寸法(寸法項目::ハンチ厚)) {
    told.emplace_back("扶壁頂長さがハンチ厚より短い！\n長さをハンチ厚に調整します");
    bi.Set寸法(寸法項目::扶壁頂長さ, bi.寸法(寸法項目::ハンチ厚));
  }
  // The small threshold keeps a height of 0 as it is: with a haunch of 0.5, 0.2 becomes 0.5 but 0
  // stays 0.
  if (bi.寸法(寸法項目::扶壁背面高さ) > 0.00001 && bi.寸法(寸法項目::扶壁背面高さ) < bi.寸法(寸法項目::ハンチ厚)) {
    told.emplace_back("扶壁背面高さは0.0またはハンチ厚より高くなければなりません\n高さをハンチ厚に調整します");
    bi.Set寸法(寸法項目::扶壁背面高さ, bi.寸法(寸法項目::ハンチ厚));
  }
  return told;
}

}  // namespace InputFindings
