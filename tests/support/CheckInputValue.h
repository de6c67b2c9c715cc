// The inputs of a case as the input check names them (CheckInput: the
// member's name and its accessor indices): every name with the indices its
// accessor takes, and the value of one, read through the member's own
// accessor, or the engine's bar tables for the limit-state bars. A name or
// an index the case has no input for reads empty (never an accessor's
// guard).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "design/CBlockInfo.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalB.h"
#include "limitstate/Gen_CalC.h"
#include "limitstate/Gen_CalD.h"

namespace check_input_value {

using Get = std::function<double(CBlockInfo&, int, int)>;

// A member: the indices its accessor takes (first and second; {-1} where
// it takes none) and its reading.
struct Member {
  std::vector<int> first, second;
  Get get;
};

inline std::vector<int> Span(int low, int high) {
  std::vector<int> v;
  for (int k = low; k <= high; ++k) v.push_back(k);
  return v;
}

inline const std::map<std::string, Member>& Members() {
  static const std::map<std::string, Member> members = [] {
    std::map<std::string, Member> m;
    const std::vector<int> none{-1};
    auto scalar = [&](const char* name, std::function<double(CBlockInfo&)> f) {
      m[name] = {none, none, [f](CBlockInfo& c, int, int) { return f(c); }};
    };
    auto single = [&](const char* name, std::vector<int> first, std::function<double(CBlockInfo&, int)> f) {
      m[name] = {std::move(first), none, [f](CBlockInfo& c, int i, int) { return f(c, i); }};
    };
    auto twice = [&](const char* name, std::vector<int> first, std::vector<int> second, Get f) {
      m[name] = {std::move(first), std::move(second), std::move(f)};
    };
    single("形状標高", {0, 1, 3, 4, 5}, [](CBlockInfo& c, int i) { return c.形状標高(i); });
    single("潮位", Span(0, 3), [](CBlockInfo& c, int i) { return c.潮位(i); });
    single("単重", Span(0, 11), [](CBlockInfo& c, int i) { return c.単重(i); });
    single("許容応力度", Span(0, 6), [](CBlockInfo& c, int i) { return c.許容応力度(i); });
    single("かぶり", Span(0, 11), [](CBlockInfo& c, int i) { return c.かぶり(i); });
    single("上載荷重", {16, 32, 64}, [](CBlockInfo& c, int k) { return c.上載荷重(k); });
    scalar("けん引力", [](CBlockInfo& c) { return c.けん引力(); });
    scalar("けん引位置", [](CBlockInfo& c) { return c.けん引位置(); });
    scalar("Fck", [](CBlockInfo& c) { return c.Fck(); });
    scalar("Ec", [](CBlockInfo& c) { return c.Ec(); });
    scalar("Fyk1", [](CBlockInfo& c) { return c.Fyk1(); });
    scalar("Es", [](CBlockInfo& c) { return c.Es(); });
    scalar("Fyk2", [](CBlockInfo& c) { return c.Fyk2(); });
    scalar("Clim", [](CBlockInfo& c) { return c.Clim(); });
    scalar("Gcl", [](CBlockInfo& c) { return c.Gcl(); });
    scalar("T_", [](CBlockInfo& c) { return c.T_(); });
    scalar("Dk", [](CBlockInfo& c) { return c.Dk(); });
    scalar("D0", [](CBlockInfo& c) { return c.D0(); });
    scalar("DsLv", [](CBlockInfo& c) { return c.DsLv(); });
    scalar("DsHH", [](CBlockInfo& c) { return c.DsHH(); });
    scalar("DsKh", [](CBlockInfo& c) { return c.DsKh(); });
    single("Wlim", {0, 1}, [](CBlockInfo& c, int i) { return c.Wlim(static_cast<std::int16_t>(i)); });
    single("C0", Span(0, 5), [](CBlockInfo& c, int i) { return c.C0(i); });
    // The factor tables: limit state 0 to 2, load case 0 or 1.
    const std::pair<const char*, double (CBlockInfo::*)(std::int32_t, std::int32_t) const> factors[] = {
        {"GmC", &CBlockInfo::GmC},   {"GmS", &CBlockInfo::GmS},   {"GfD", &CBlockInfo::GfD},
        {"GfS", &CBlockInfo::GfS},   {"GfJ", &CBlockInfo::GfJ},   {"GfH", &CBlockInfo::GfH},
        {"GfW", &CBlockInfo::GfW},   {"GfK", &CBlockInfo::GfK},   {"GfDs", &CBlockInfo::GfDs},
        {"GfF", &CBlockInfo::GfF},   {"GfDv", &CBlockInfo::GfDv}, {"GfDf", &CBlockInfo::GfDf},
        {"GfPu", &CBlockInfo::GfPu}, {"GbA", &CBlockInfo::GbA},   {"GbC", &CBlockInfo::GbC},
        {"GiA", &CBlockInfo::GiA},
    };
    for (const auto& [name, get] : factors) {
      const auto g = get;
      twice(name, Span(0, 2), {0, 1}, [g](CBlockInfo& c, int i, int j) { return (c.*g)(i, j); });
    }
    single("GbB", Span(0, 2), [](CBlockInfo& c, int i) { return c.GbB(i); });
    single("寸法", {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
           [](CBlockInfo& c, int i) { return c.寸法(i); });
    // A load point by its key; the accessors take one point past a profile's
    // count (ValueOf leaves out the points beyond).
    twice("荷重土圧", Span(0, 8), {1, 2, 16, 32, 64},
          [](CBlockInfo& c, int i, int k) { return c.荷重土圧(static_cast<std::int16_t>(i), k); });
    single("荷重土圧数", {0, 1}, [](CBlockInfo& c, int i) { return c.荷重土圧数(static_cast<std::int16_t>(i)); });
    twice("荷重残留水圧", {0, 1}, {1, 2, 128, 256},
          [](CBlockInfo& c, int i, int k) { return c.荷重残留水圧(static_cast<std::int16_t>(i), k); });
    twice("荷重引波圧", Span(0, 2), {1, 128},
          [](CBlockInfo& c, int i, int k) { return c.荷重引波圧(static_cast<std::int16_t>(i), k); });
    twice("荷重地盤反力", Span(0, 2), {16, 32, 64},
          [](CBlockInfo& c, int i, int k) { return c.荷重地盤反力(static_cast<std::int16_t>(i), k); });
    single("荷重揚圧力", {0, 1}, [](CBlockInfo& c, int i) { return c.荷重揚圧力(i); });
    single("荷重揚圧力G", {0, 1}, [](CBlockInfo& c, int i) { return c.荷重揚圧力G(i); });
    scalar("底版前壁摩擦力常時", [](CBlockInfo& c) { return c.底版前壁摩擦力常時(); });
    scalar("底版前壁摩擦力地震", [](CBlockInfo& c) { return c.底版前壁摩擦力地震(); });
    scalar("底版背面土圧常時", [](CBlockInfo& c) { return c.底版背面土圧常時(); });
    scalar("底版背面土圧地震", [](CBlockInfo& c) { return c.底版背面土圧地震(); });
    single("検討前壁", Span(0, 3), [](CBlockInfo& c, int i) { return c.検討前壁(static_cast<std::int16_t>(i)); });
    single("検討扶壁", {0, 1}, [](CBlockInfo& c, int i) { return c.検討扶壁(static_cast<std::int16_t>(i)); });
    single("吊筋", Span(0, 3), [](CBlockInfo& c, int i) { return c.吊筋入力(i); });
    scalar("吊筋k", [](CBlockInfo& c) { return c.吊筋k(); });
    scalar("吊筋t", [](CBlockInfo& c) { return c.吊筋t(); });
    scalar("吊筋Gb", [](CBlockInfo& c) { return c.吊筋Gb(); });
    scalar("吊筋Alf", [](CBlockInfo& c) { return c.吊筋Alf(); });
    scalar("吊筋γi", [](CBlockInfo& c) { return c.吊筋γi(); });
    scalar("吊筋γf", [](CBlockInfo& c) { return c.吊筋γf(); });
    // The switches and codes.
    const std::pair<const char*, std::int16_t (CBlockInfo::*)() const> codes[] = {
        {"吊筋数", &CBlockInfo::吊筋数},
        {"吊筋状態", &CBlockInfo::吊筋状態},
        {"吊筋Dptn", &CBlockInfo::吊筋Dptn},
        {"吊筋Gc", &CBlockInfo::吊筋Gc},
        {"吊筋降伏強度Sw", &CBlockInfo::吊筋降伏強度Sw},
        {"検討底盤", &CBlockInfo::検討底盤},
        {"設計基準仕様", &CBlockInfo::設計基準仕様},
        {"検討パターン", &CBlockInfo::検討パターン},
        {"DsSw", &CBlockInfo::DsSw},
        {"設計手法", &CBlockInfo::設計手法},
        {"K2007Sw", &CBlockInfo::K2007Sw},
        {"丸めSw", &CBlockInfo::丸めSw},
        {"扶壁二枚単純ばりSw", &CBlockInfo::扶壁二枚単純ばりSw},
        {"SwGb", &CBlockInfo::SwGb},
        {"GnTei", &CBlockInfo::GnTei},
        {"示方Sw", &CBlockInfo::示方Sw},
        {"形状種類", &CBlockInfo::形状種類},
        {"NFhk", &CBlockInfo::NFhk},
        {"TeiSt", &CBlockInfo::TeiSt},
        {"FcgSsw", &CBlockInfo::FcgSsw},
        {"FhkDsw", &CBlockInfo::FhkDsw},
        {"FGaiSw", &CBlockInfo::FGaiSw},
        {"FhkBe", &CBlockInfo::FhkBe},
    };
    for (const auto& [name, get] : codes) {
      const auto g = get;
      scalar(name, [g](CBlockInfo& c) { return double((c.*g)()); });
    }
    // The bars of the allowable stress method: kinds by place and ①/②,
    // pitches by place, the counterfort's by section and layer.
    twice("前壁鉄筋種別", Span(0, 3), {0, 1}, [](CBlockInfo& c, int p, int k) { return double(c.前壁鉄筋種別(p, k)); });
    twice("前壁鉄筋種別海側", Span(0, 3), {0, 1},
          [](CBlockInfo& c, int p, int k) { return double(c.前壁鉄筋種別海側(p, k)); });
    single("前壁鉄筋ピッチ", Span(0, 3), [](CBlockInfo& c, int p) { return double(c.前壁鉄筋ピッチ(p)); });
    single("前壁鉄筋ピッチ海側", Span(0, 3), [](CBlockInfo& c, int p) { return double(c.前壁鉄筋ピッチ海側(p)); });
    twice("底盤鉄筋種別", Span(0, 2), {0, 1}, [](CBlockInfo& c, int p, int k) { return double(c.底盤鉄筋種別(p, k)); });
    twice("底盤鉄筋種別下側", Span(0, 2), {0, 1},
          [](CBlockInfo& c, int p, int k) { return double(c.底盤鉄筋種別下側(p, k)); });
    single("底盤鉄筋ピッチ", Span(0, 2), [](CBlockInfo& c, int p) { return double(c.底盤鉄筋ピッチ(p)); });
    single("底盤鉄筋ピッチ下側", Span(0, 2), [](CBlockInfo& c, int p) { return double(c.底盤鉄筋ピッチ下側(p)); });
    single("フーチング鉄筋種別", {0, 1}, [](CBlockInfo& c, int k) { return double(c.フーチング鉄筋種別(k)); });
    scalar("フーチング鉄筋ピッチ", [](CBlockInfo& c) { return double(c.フーチング鉄筋ピッチ()); });
    twice("扶壁鉄筋種別", Span(0, 2), Span(0, 2), [](CBlockInfo& c, int s, int l) { return double(c.扶壁鉄筋種別(s, l)); });
    twice("扶壁鉄筋本数", Span(0, 2), Span(0, 2), [](CBlockInfo& c, int s, int l) { return double(c.扶壁鉄筋本数(s, l)); });
    twice("抜出鉄筋種別", {0, 1}, {0, 1}, [](CBlockInfo& c, int p, int k) { return double(c.抜出鉄筋種別(p, k)); });
    single("抜出鉄筋ピッチ", {0, 1}, [](CBlockInfo& c, int p) { return double(c.抜出鉄筋ピッチ(p)); });
    // The limit-state method's bar tables: [place][side], the
    // counterfort's [layer][section], the joints' [joint].
    twice("FrontWallBarKind1", Span(0, 3), {0, 1}, [](CBlockInfo&, int p, int s) { return double(Typedef::BlockInfo().FrontWallBarKind1[p][s]); });
    twice("FrontWallBarKind2", Span(0, 3), {0, 1}, [](CBlockInfo&, int p, int s) { return double(Typedef::BlockInfo().FrontWallBarKind2[p][s]); });
    twice("FrontWallBarPitch", Span(0, 3), {0, 1}, [](CBlockInfo&, int p, int s) { return Typedef::BlockInfo().FrontWallBarPitch[p][s]; });
    twice("BaseSlabBarKind1", Span(0, 2), {0, 1}, [](CBlockInfo&, int p, int s) { return double(Typedef::BlockInfo().BaseSlabBarKind1[p][s]); });
    twice("BaseSlabBarKind2", Span(0, 2), {0, 1}, [](CBlockInfo&, int p, int s) { return double(Typedef::BlockInfo().BaseSlabBarKind2[p][s]); });
    twice("BaseSlabBarPitch", Span(0, 2), {0, 1}, [](CBlockInfo&, int p, int s) { return Typedef::BlockInfo().BaseSlabBarPitch[p][s]; });
    scalar("FootingBarKind1", [](CBlockInfo&) { return double(Typedef::BlockInfo().FootingBarKind1); });
    scalar("FootingBarKind2", [](CBlockInfo&) { return double(Typedef::BlockInfo().FootingBarKind2); });
    scalar("FootingBarPitch", [](CBlockInfo&) { return Typedef::BlockInfo().FootingBarPitch; });
    twice("CounterfortBarKind", Span(0, 2), Span(0, 2),
          [](CBlockInfo&, int l, int s) { return double(Typedef::BlockInfo().CounterfortBarKind[l][s]); });
    twice("CounterfortBarCount", Span(0, 2), Span(0, 2),
          [](CBlockInfo&, int l, int s) { return double(Typedef::BlockInfo().CounterfortBarCount[l][s]); });
    single("JointBarKind", {0, 1}, [](CBlockInfo&, int p) { return double(Typedef::BlockInfo().JointBarKind[p]); });
    single("JointBarPitch", {0, 1}, [](CBlockInfo&, int p) { return Typedef::BlockInfo().JointBarPitch[p]; });
    return m;
  }();
  return members;
}

// The value of the input, or empty for one the case has none of: a name
// or index the member does not take, an earth-pressure point beyond its
// profile's count.
inline std::optional<double> ValueOf(CBlockInfo& c, const CheckInput& in) {
  const auto it = Members().find(in.member);
  if (it == Members().end()) return std::nullopt;
  const Member& m = it->second;
  auto takes = [](const std::vector<int>& d, int v) {
    for (int x : d)
      if (x == v) return true;
    return false;
  };
  if (!takes(m.first, in.index1) || !takes(m.second, in.index2)) return std::nullopt;
  if (in.member == "荷重土圧") {
    const int profile = in.index2 == 2 || in.index2 == 32 || in.index2 == 64 ? 1 : 0;
    if (in.index1 > c.荷重土圧数(static_cast<std::int16_t>(profile))) return std::nullopt;
  }
  return m.get(c, in.index1, in.index2);
}

// Every input of the case by the names and indices the members take.
inline std::vector<CheckInput> AllInputs() {
  std::vector<CheckInput> all;
  for (const auto& [name, m] : Members())
    for (int i : m.first)
      for (int j : m.second) all.push_back({name, i, j});
  return all;
}

}  // namespace check_input_value
