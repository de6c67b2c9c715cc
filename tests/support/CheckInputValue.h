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

#include "design/DesignCase.h"
#include "design/InputCheck.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"

namespace check_input_value {

using Get = std::function<double(DesignCase&, int, int)>;

// A member: the indices its accessor takes (first and second; {-1} where
// it takes none) and its reading.
struct Member {
  // An index is taken only if it stands in these lists, so a list may have gaps. Neither may be
  // empty: ValueOf would then refuse every index, and AllInputs, which pairs the two lists, would
  // leave the member out. Hence the -1 for "takes none".
  std::vector<int> first, second;
  // Called only after both indices were found in the lists; it makes no check of its own.
  Get get;
};

// Both ends are included: Span(0, 3) gives 0, 1, 2, 3. A high below low gives an empty list.
inline std::vector<int> Span(int low, int high) {
  std::vector<int> v;
  for (int k = low; k <= high; ++k) v.push_back(k);
  return v;
}

// Built once, on the first call, and kept until the program ends, so the returned reference stays
// valid. The key must be the name exactly as the check writes it in CheckInput; a name entered
// twice would silently replace its first entry.
inline const std::map<std::string, Member>& Members() {
  static const std::map<std::string, Member> members = [] {
    std::map<std::string, Member> m;
    const std::vector<int> none{-1};
    // The three helpers hold m and none by reference and are used only while the table is built.
    // What they store must hold its own copy of f, because the stored reader is called long after
    // this block has returned.
    auto scalar = [&](const char* name, std::function<double(DesignCase&)> f) {
      m[name] = {none, none, [f](DesignCase& c, int, int) { return f(c); }};
    };
    // The second index must be -1 in a request for such a member, since its second list is none;
    // the reader drops it.
    auto single = [&](const char* name, std::vector<int> first, std::function<double(DesignCase&, int)> f) {
      m[name] = {std::move(first), none, [f](DesignCase& c, int i, int) { return f(c, i); }};
    };
    auto twice = [&](const char* name, std::vector<int> first, std::vector<int> second, Get f) {
      m[name] = {std::move(first), std::move(second), std::move(f)};
    };
    // Index 2 is left out, so a request for it reads empty and never reaches the accessor.
    single("形状標高", {0, 1, 3, 4, 5}, [](DesignCase& c, int i) { return c.形状標高(static_cast<形状標高項目>(i)); });
    single("潮位", Span(0, 3), [](DesignCase& c, int i) { return c.潮位(static_cast<潮位項目>(i)); });
    single("単重", Span(0, 11), [](DesignCase& c, int i) { return c.単重(static_cast<単重項目>(i)); });
    single("許容応力度", Span(0, 6), [](DesignCase& c, int i) { return c.許容応力度(static_cast<許容応力度項目>(i)); });
    single("かぶり", Span(0, 11), [](DesignCase& c, int i) { return c.かぶり(static_cast<かぶり項目>(i)); });
    // The indices here are the accessor's keys 16, 32 and 64, not positions; 0 or 1 reads empty.
    single("上載荷重", {16, 32, 64}, [](DesignCase& c, int k) { return c.上載荷重(k); });
    scalar("けん引力", [](DesignCase& c) { return c.けん引力(); });
    scalar("けん引位置", [](DesignCase& c) { return c.けん引位置(); });
    scalar("Fck", [](DesignCase& c) { return c.Fck(); });
    scalar("Ec", [](DesignCase& c) { return c.Ec(); });
    scalar("Fyk1", [](DesignCase& c) { return c.Fyk1(); });
    scalar("Es", [](DesignCase& c) { return c.Es(); });
    scalar("Fyk2", [](DesignCase& c) { return c.Fyk2(); });
    scalar("Clim", [](DesignCase& c) { return c.Clim(); });
    scalar("Gcl", [](DesignCase& c) { return c.Gcl(); });
    scalar("T_", [](DesignCase& c) { return c.T_(); });
    scalar("Dk", [](DesignCase& c) { return c.Dk(); });
    scalar("D0", [](DesignCase& c) { return c.D0(); });
    scalar("DsLv", [](DesignCase& c) { return c.DsLv(); });
    scalar("DsHH", [](DesignCase& c) { return c.DsHH(); });
    scalar("DsKh", [](DesignCase& c) { return c.DsKh(); });
    single("Wlim", {0, 1}, [](DesignCase& c, int i) { return c.Wlim(static_cast<Wlim項目>(i)); });
    single("C0", Span(0, 5), [](DesignCase& c, int i) { return c.C0(static_cast<C0項目>(i)); });
    // The factor tables, read by limit state and load case in their order.
    const std::pair<const char*, double (DesignCase::*)(限界状態項目, 荷重ケース項目) const> factors[] = {
        {"GmC", &DesignCase::GmC},   {"GmS", &DesignCase::GmS},   {"GbA", &DesignCase::GbA},
        {"GbC", &DesignCase::GbC},   {"GiA", &DesignCase::GiA},   {"GfD", &DesignCase::GfD},
        {"GfS", &DesignCase::GfS},   {"GfJ", &DesignCase::GfJ},   {"GfH", &DesignCase::GfH},
        {"GfW", &DesignCase::GfW},   {"GfK", &DesignCase::GfK},   {"GfDs", &DesignCase::GfDs},
        {"GfF", &DesignCase::GfF},   {"GfDv", &DesignCase::GfDv}, {"GfDf", &DesignCase::GfDf},
        {"GfPu", &DesignCase::GfPu},
    };
    // The member pointer is copied into g and captured by value: the array is gone when the
    // builder returns, while the reader lives on in the table.
    for (const auto& [name, get] : factors) {
      const auto g = get;
      // The indices are positions in k限界状態 and k荷重ケース, not the enums' own values, so the order of
      // those two arrays decides which factor is read. Each table gives 3 x 2 = 6 inputs.
      twice(name, Span(0, 2), {0, 1},
            [g](DesignCase& c, int i, int j) { return (c.*g)(k限界状態[i], k荷重ケース[j]); });
    }
    // This factor depends on the limit state alone, so it can't stand in the list above, whose
    // accessors also take a load case.
    single("GbB", Span(0, 2), [](DesignCase& c, int i) { return c.GbB(k限界状態[i]); });
    // Indices 3 and 6 are missing from the list and read empty.
    single("寸法", {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
           [](DesignCase& c, int i) { return c.寸法(static_cast<寸法項目>(i)); });
    // A load point by its key; the accessors take one point past a profile's
    // count (ValueOf leaves out the points beyond).
    twice("荷重土圧", Span(0, 8), {1, 2, 16, 32, 64},
          [](DesignCase& c, int i, int k) { return c.荷重土圧(static_cast<std::int16_t>(i), k); });
    // The point counts are inputs themselves, and ValueOf reads the same accessor to decide how
    // many points of 荷重土圧 exist.
    single("荷重土圧数", {0, 1}, [](DesignCase& c, int i) { return c.荷重土圧数(static_cast<std::int16_t>(i)); });
    twice("荷重残留水圧", {0, 1}, {1, 2, 128, 256},
          [](DesignCase& c, int i, int k) { return c.荷重残留水圧(static_cast<std::int16_t>(i), k); });
    twice("荷重引波圧", Span(0, 2), {1, 128},
          [](DesignCase& c, int i, int k) { return c.荷重引波圧(static_cast<std::int16_t>(i), k); });
    // The first index is an item of the enum, the second a key passed on as it stands.
    twice("荷重地盤反力", Span(0, 2), {16, 32, 64},
          [](DesignCase& c, int i, int k) { return c.荷重地盤反力(static_cast<地盤反力項目>(i), k); });
    single("荷重揚圧力", {0, 1}, [](DesignCase& c, int i) { return c.荷重揚圧力(static_cast<揚圧力項目>(i)); });
    single("限界状態荷重揚圧力", {0, 1}, [](DesignCase& c, int i) { return c.限界状態荷重揚圧力(static_cast<揚圧力項目>(i)); });
    scalar("底版前壁摩擦力常時", [](DesignCase& c) { return c.底版前壁摩擦力常時(); });
    scalar("底版前壁摩擦力地震", [](DesignCase& c) { return c.底版前壁摩擦力地震(); });
    scalar("底版背面土圧常時", [](DesignCase& c) { return c.底版背面土圧常時(); });
    scalar("底版背面土圧地震", [](DesignCase& c) { return c.底版背面土圧地震(); });
    single("検討前壁", Span(0, 3), [](DesignCase& c, int i) { return c.検討前壁(static_cast<std::int16_t>(i)); });
    single("検討扶壁", {0, 1}, [](DesignCase& c, int i) { return c.検討扶壁(static_cast<std::int16_t>(i)); });
    // Read through 吊筋入力, although the check's name for the input is 吊筋.
    single("吊筋", Span(0, 3), [](DesignCase& c, int i) { return c.吊筋入力(static_cast<吊筋項目>(i)); });
    scalar("吊筋k", [](DesignCase& c) { return c.吊筋k(); });
    scalar("吊筋t", [](DesignCase& c) { return c.吊筋t(); });
    scalar("吊筋Gb", [](DesignCase& c) { return c.吊筋Gb(); });
    scalar("吊筋Alf", [](DesignCase& c) { return c.吊筋Alf(); });
    scalar("吊筋γi", [](DesignCase& c) { return c.吊筋γi(); });
    scalar("吊筋γf", [](DesignCase& c) { return c.吊筋γf(); });
    // The switches and codes.
    const std::pair<const char*, std::int16_t (DesignCase::*)() const> codes[] = {
        {"吊筋数", &DesignCase::吊筋数},
        {"吊筋状態", &DesignCase::吊筋状態},
        {"吊筋Dptn", &DesignCase::吊筋Dptn},
        {"吊筋Gc", &DesignCase::吊筋Gc},
        {"吊筋降伏強度Sw", &DesignCase::吊筋降伏強度Sw},
        {"検討底盤", &DesignCase::検討底盤},
        {"設計基準仕様", &DesignCase::設計基準仕様},
        {"検討パターン", &DesignCase::検討パターン},
        {"DsSw", &DesignCase::DsSw},
        {"設計手法", &DesignCase::設計手法},
        {"K2007Sw", &DesignCase::K2007Sw},
        {"丸めSw", &DesignCase::丸めSw},
        {"扶壁二枚単純ばりSw", &DesignCase::扶壁二枚単純ばりSw},
        {"SwGb", &DesignCase::SwGb},
        {"GnTei", &DesignCase::GnBaseSlab},
        {"示方Sw", &DesignCase::示方Sw},
        {"形状種類", &DesignCase::形状種類},
        {"NFhk", &DesignCase::NCounterfort},
        {"TeiSt", &DesignCase::BaseSlabSt},
        {"FcgSsw", &DesignCase::FcgSsw},
        {"FhkDsw", &DesignCase::CounterfortDsw},
        {"FGaiSw", &DesignCase::FGaiSw},
        {"FhkBe", &DesignCase::CounterfortBe},
    };
    // The text is the check's name and can differ from the accessor's: GnTei reads GnBaseSlab,
    // NFhk reads NCounterfort, TeiSt reads BaseSlabSt. Renaming an accessor must leave the text
    // alone, or ValueOf no longer finds the input.
    for (const auto& [name, get] : codes) {
      const auto g = get;
      scalar(name, [g](DesignCase& c) { return double((c.*g)()); });
    }
    // The bars of the allowable stress method: kinds by place and ①/②,
    // pitches by place, the counterfort's by section and layer.
    twice("前壁鉄筋種別", Span(0, 3), {0, 1}, [](DesignCase& c, int p, int k) { return double(c.前壁鉄筋種別(p, k)); });
    twice("前壁鉄筋種別海側", Span(0, 3), {0, 1},
          [](DesignCase& c, int p, int k) { return double(c.前壁鉄筋種別海側(p, k)); });
    // The pitch is kept by place alone, so ① and ② of a place share it and the second index is -1.
    single("前壁鉄筋ピッチ", Span(0, 3), [](DesignCase& c, int p) { return double(c.前壁鉄筋ピッチ(p)); });
    single("前壁鉄筋ピッチ海側", Span(0, 3), [](DesignCase& c, int p) { return double(c.前壁鉄筋ピッチ海側(p)); });
    twice("底盤鉄筋種別", Span(0, 2), {0, 1}, [](DesignCase& c, int p, int k) { return double(c.底盤鉄筋種別(p, k)); });
    twice("底盤鉄筋種別下側", Span(0, 2), {0, 1},
          [](DesignCase& c, int p, int k) { return double(c.底盤鉄筋種別下側(p, k)); });
    single("底盤鉄筋ピッチ", Span(0, 2), [](DesignCase& c, int p) { return double(c.底盤鉄筋ピッチ(p)); });
    single("底盤鉄筋ピッチ下側", Span(0, 2), [](DesignCase& c, int p) { return double(c.底盤鉄筋ピッチ下側(p)); });
    // The footing has no place index; the one index here chooses ① or ②.
    single("フーチング鉄筋種別", {0, 1}, [](DesignCase& c, int k) { return double(c.フーチング鉄筋種別(k)); });
    scalar("フーチング鉄筋ピッチ", [](DesignCase& c) { return double(c.フーチング鉄筋ピッチ()); });
    // Section comes first and layer second, the reverse of CounterfortBarKind below. Section 2,
    // layer 0 is (2, 0) here and (0, 2) there. Both lists run from 0 to 2, so swapped indices are
    // not refused but read another bar.
    twice("扶壁鉄筋種別", Span(0, 2), Span(0, 2), [](DesignCase& c, int s, int l) { return double(c.扶壁鉄筋種別(s, l)); });
    twice("扶壁鉄筋本数", Span(0, 2), Span(0, 2), [](DesignCase& c, int s, int l) { return double(c.扶壁鉄筋本数(s, l)); });
    twice("抜出鉄筋種別", {0, 1}, {0, 1}, [](DesignCase& c, int p, int k) { return double(c.抜出鉄筋種別(p, k)); });
    single("抜出鉄筋ピッチ", {0, 1}, [](DesignCase& c, int p) { return double(c.抜出鉄筋ピッチ(p)); });
    // The limit-state method's bar tables: [place][side], the
    // counterfort's [layer][section], the joints' [joint].
    twice("FrontWallBarKind1", Span(0, 3), {0, 1}, [](DesignCase&, int p, int s) { return double(Session::CurrentCase().FrontWallBarKind1[p][s]); });
    // These readers leave their case argument unused and read Session::CurrentCase(). The value
    // belongs to the case given to ValueOf only if that is the current one.
    twice("FrontWallBarKind2", Span(0, 3), {0, 1}, [](DesignCase&, int p, int s) { return double(Session::CurrentCase().FrontWallBarKind2[p][s]); });
    // The side is the second index here, where the allowable stress method keeps the other side
    // under a name of its own (海側, 下側).
    twice("FrontWallBarPitch", Span(0, 3), {0, 1}, [](DesignCase&, int p, int s) { return Session::CurrentCase().FrontWallBarPitch[p][s]; });
    twice("BaseSlabBarKind1", Span(0, 2), {0, 1}, [](DesignCase&, int p, int s) { return double(Session::CurrentCase().BaseSlabBarKind1[p][s]); });
    twice("BaseSlabBarKind2", Span(0, 2), {0, 1}, [](DesignCase&, int p, int s) { return double(Session::CurrentCase().BaseSlabBarKind2[p][s]); });
    twice("BaseSlabBarPitch", Span(0, 2), {0, 1}, [](DesignCase&, int p, int s) { return Session::CurrentCase().BaseSlabBarPitch[p][s]; });
    // A single value, not a table: the two kinds are two names, each asked for with -1 and -1.
    scalar("FootingBarKind1", [](DesignCase&) { return double(Session::CurrentCase().FootingBarKind1); });
    scalar("FootingBarKind2", [](DesignCase&) { return double(Session::CurrentCase().FootingBarKind2); });
    scalar("FootingBarPitch", [](DesignCase&) { return Session::CurrentCase().FootingBarPitch; });
    // Layer first, then section, as the table itself is indexed.
    twice("CounterfortBarKind", Span(0, 2), Span(0, 2),
          [](DesignCase&, int l, int s) { return double(Session::CurrentCase().CounterfortBarKind[l][s]); });
    twice("CounterfortBarCount", Span(0, 2), Span(0, 2),
          [](DesignCase&, int l, int s) { return double(Session::CurrentCase().CounterfortBarCount[l][s]); });
    single("JointBarKind", {0, 1}, [](DesignCase&, int p) { return double(Session::CurrentCase().JointBarKind[p]); });
    single("JointBarPitch", {0, 1}, [](DesignCase&, int p) { return Session::CurrentCase().JointBarPitch[p]; });
    return m;
  }();
  return members;
}

// The value of the input, or empty for one the case has none of: a name
// or index the member does not take, an earth-pressure point beyond its
// profile's count.
inline std::optional<double> ValueOf(DesignCase& c, const CheckInput& in) {
  // Looked up with find, so an unknown name ends as empty and adds nothing to the table.
  const auto it = Members().find(in.member);
  if (it == Members().end()) return std::nullopt;
  const Member& m = it->second;
  auto takes = [](const std::vector<int>& d, int v) {
    for (int x : d)
      if (x == v) return true;
    return false;
  };
  // Both indices are tested before the reader runs, which keeps an index outside the lists from
  // reaching an accessor. A member without indices answers only to -1 and -1.
  if (!takes(m.first, in.index1) || !takes(m.second, in.index2)) return std::nullopt;
  if (in.member == "荷重土圧") {
    // The key tells the profile: 2, 32 and 64 belong to profile 1, the remaining keys 1 and 16 to
    // profile 0. A new key of 荷重土圧 has to be sorted in here too.
    const int profile = in.index2 == 2 || in.index2 == 32 || in.index2 == 64 ? 1 : 0;
    // The point whose index equals the count is still read: with a count of 3, points 0 to 3 have
    // a value and 4 to 8 are empty.
    if (in.index1 > c.荷重土圧数(static_cast<std::int16_t>(profile))) return std::nullopt;
  }
  return m.get(c, in.index1, in.index2);
}

// Every input of the case by the names and indices the members take.
inline std::vector<CheckInput> AllInputs() {
  // Built from the table alone, without a case: 荷重土圧 always gives 9 x 5 = 45 entries, including
  // points beyond a profile's count, for which ValueOf then returns empty. A member without
  // indices gives one entry. The names come in the map's sorted order, not in the order they were
  // entered.
  std::vector<CheckInput> all;
  for (const auto& [name, m] : Members())
    for (int i : m.first)
      for (int j : m.second) all.push_back({name, i, j});
  return all;
}

}  // namespace check_input_value
