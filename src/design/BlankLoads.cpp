// The loads the case reads that are left blank. A blank cell or box holds
// the no-value marker, which a calculation takes as no load: a toe
// reaction left blank turns the base slab's net load from a few kN/m2 to
// the whole weight above it. Each is asked for by name, as its page labels
// it, with the cursor in it; 0 is typed for no load.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "design/InputCheckRules.h"
#include "base/Numerics.h"

namespace {

bool Blank(double v) { return v == Numerics::NoValue; }

}  // namespace

namespace InputCheck {

CheckRefusal BlankLoadFault(const DesignCase& bi, const CaseReads& reads) {
  auto blank = [](const std::string& name, CheckInput input) -> CheckRefusal {
    return {name + "が未入力です！", std::move(input)};
  };
  // The surcharge of each case read, as the conditions page labels its
  // boxes (the base slab's chapter writes it into its formula, also in the
  // seismic column the limit-state method prints with the normal case
  // alone).
  static const char* const surcharges[3] = {"常時", "地震時", "引き波時"};
  std::vector<CaseRead> cases = CasesRead(reads);
  for (const CaseRead& c : cases)
    if (Blank(bi.StoredFields().上載荷重[c.column]))
      return blank(std::string("上載荷重（") + surcharges[c.column] + "）", {"上載荷重", c.key});
  // Under the limit-state method with the normal case alone that seismic
  // column takes the second case's other blanks as no load, as it takes
  // its blank profiles.
  if (reads.normalOnlyLimitState)
    cases.erase(std::remove_if(cases.begin(), cases.end(), [](const CaseRead& c) { return c.column != 0; }), cases.end());
  // The residual water and the pull-back pressure, every point of each
  // profile read (the earth pressure's intensities are asked for first of
  // all: see Check).
  for (const ProfileRead& p : ProfilesRead(bi, reads)) {
    if (p.earth) continue;
    for (int i = 0; i < p.points; ++i)
      if (Blank(p.Intensity(i)))
        return blank(p.name + "の強度（" + p.Label(i) + "）", {p.member, i, p.intensityKey});
  }
  // The ground reaction at the toe of each case read. Its ② left blank
  // makes it a triangle that runs out over ③ (asked for where it is read:
  // see EntryFault).
  for (const CaseRead& c : cases)
    if (Blank(bi.StoredFields().荷重地盤反力[0][2 + c.column]))
      return blank(std::string("地盤反力（") + c.name + "）の反力（" + bi.PointLabel(0) + "）", {"荷重地盤反力", 0, c.key});
  if (reads.allowable && reads.pullBack && bi.揚圧力考慮() && Blank(At(bi.StoredFields().荷重揚圧力, 揚圧力項目::揚圧力強度)))
    return blank("負の揚圧力強度", {"荷重揚圧力", ItemIndex(揚圧力項目::揚圧力強度)});
  if (!reads.allowable && bi.限界状態揚圧力考慮() && Blank(At(bi.StoredFields().限界状態荷重揚圧力, 揚圧力項目::揚圧力強度))) return blank("負の揚圧力(限界)強度", {"限界状態荷重揚圧力", ItemIndex(揚圧力項目::揚圧力強度)});
  // The loads on the base slab of the limit-state method.
  if (!reads.allowable) {
    struct Box {
      const char* name;
      double value;
      const char* member;
    };
    const Box boxes[] = {
        {"底版前壁摩擦力（常時）", bi.底版前壁摩擦力常時(), "底版前壁摩擦力常時"},
        {"底版背面土圧（常時）", bi.底版背面土圧常時(), "底版背面土圧常時"},
        {"底版前壁摩擦力（地震時）", bi.底版前壁摩擦力地震(), "底版前壁摩擦力地震"},
        {"底版背面土圧（地震時）", bi.底版背面土圧地震(), "底版背面土圧地震"},
    };
    const int read = reads.normalOnlyLimitState ? 2 : 4;
    for (int i = 0; i < read; ++i)
      if (Blank(boxes[i].value)) return blank(boxes[i].name, {boxes[i].member});
  }
  // The chloride check: the concentration at each face read (0 leaves the
  // face out) and the crack term of the diffusion coefficient.
  if (reads.chloride) {
    static const char* const faces[6] = {"前壁内", "前壁外", "底版上", "底版下", "フーチング", "扶壁"};
    for (int i = 0; i <= 5; ++i)
      if ((i != ItemIndex(C0項目::フーチング) || reads.footing) && Blank(bi.StoredFields().C0[i]))
        return blank(std::string("塩化物イオン濃度C0（") + faces[i] + "）", {"C0", i});
    if (Blank(bi.D0())) return blank("ひび割れの影響を表す定数D0", {"D0"});
  }
  return {};
}

}  // namespace InputCheck
