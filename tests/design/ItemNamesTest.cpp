// Outside the case, its keyed inputs are read and written by name only: a
// read by the item's number (bi.寸法(2), bi.荷重地盤反力(2, key), bi.GiA(0, 1))
// does not compile. The data file keeps the stored arrays through StoredFields(),
// the pages through their tables of named items. These checks run when the
// tests compile: a number overload made public again fails the build.
#include <cstdint>
#include <string>

#include "design/DesignCase.h"

namespace item_names {

// Compile-time checks on which calls a case's public interface accepts. Two concepts try reads and
// writes with plain integers and a third tries reads with named items; the assertions at the end
// apply them to DesignCase, so nothing here runs. Access is part of checking a requires expression
// on a template parameter, so a private overload makes its clause false instead of stopping the
// build. Each call has a requires of its own, joined by ||, so one readable number is enough to
// satisfy the concept; a single requires holding them all would be satisfied only if every call
// compiled.
template <class Case>
concept ReadsByNumber = requires(const Case& c, std::int32_t k) { c.寸法(k); } ||
                        requires(const Case& c, std::int32_t k) { c.潮位(k); } ||
                        requires(const Case& c, std::int32_t k) { c.単重(k); } ||
                        requires(const Case& c, std::int32_t k) { c.許容応力度(k); } ||
                        requires(const Case& c, std::int32_t k) { c.かぶり(k); } ||
                        requires(const Case& c, std::int32_t k) { c.鉄筋Type(k); } ||
                        requires(const Case& c, std::int32_t k) { c.STnm(k); } ||
                        requires(const Case& c, std::int32_t k) { c.Wlim(k); } ||
                        requires(const Case& c, std::int32_t k) { c.C0(k); } ||
                        requires(const Case& c, std::int32_t k) { c.形状標高(k); } ||
                        requires(const Case& c, std::int32_t k) { c.荷重揚圧力(k); } ||
                        requires(const Case& c, std::int32_t k) { c.限界状態荷重揚圧力(k); } ||
                        requires(const Case& c, std::int32_t k) { c.吊筋(k); } ||
                        requires(const Case& c, std::int32_t k) { c.吊筋入力(k); } ||
                        requires(const Case& c, std::int32_t k) { c.吊筋位置(k); } ||
                        requires(const Case& c, std::int32_t k) { c.高さ(k); } ||
                        requires(const Case& c, std::int16_t point) { c.荷重地盤反力(point, LoadCase::kNormal); } ||
                        requires(const Case& c, std::int32_t k) { c.GmC(k, k); } ||
                        requires(const Case& c, std::int32_t k) { c.GmS(k, k); } ||
                        requires(const Case& c, std::int32_t k) { c.GfD(k, k); } ||
                        requires(const Case& c, std::int32_t k) { c.GfPu(k, k); } ||
                        requires(const Case& c, std::int32_t k) { c.GbA(k, k); } ||
                        requires(const Case& c, std::int32_t k) { c.GbC(k, k); } ||
                        requires(const Case& c, std::int32_t k) { c.GiA(k, k); } ||
                        requires(const Case& c, std::int32_t k) { c.GbB(k); };

// Takes Case& rather than const Case&: through a const reference a non-const setter would be
// rejected for its constness, and the clause would be false whatever its access. The value passed
// has to suit the setter (1.0, or a string for 鉄筋Type and STnm), otherwise the clause would fail
// on the value and say nothing about the number.
template <class Case>
concept WritesByNumber = requires(Case& c, std::int32_t k) { c.Set寸法(k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.Set潮位(k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.Set単重(k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.Set許容応力度(k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.Setかぶり(k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.Set鉄筋Type(k, std::string()); } ||
                         requires(Case& c, std::int32_t k) { c.SetSTnm(k, std::string()); } ||
                         requires(Case& c, std::int16_t k) { c.SetWlim(k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.SetC0(k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.Set形状標高(k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.Set荷重揚圧力(k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.Set限界状態荷重揚圧力(k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.Set吊筋(k, 1.0); } ||
                         requires(Case& c, std::int16_t point) { c.Set荷重地盤反力(point, LoadCase::kNormal, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.SetGmC(k, k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.SetGmS(k, k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.SetGfD(k, k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.SetGfPu(k, k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.SetGbA(k, k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.SetGbC(k, k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.SetGiA(k, k, 1.0); } ||
                         requires(Case& c, std::int32_t k) { c.SetGbB(k, 1.0); };

// The names do compile (so the checks above fail for the access, not for a
// misspelt member).
template <class Case>
concept ReadsByName = requires(const Case& c) {
  // The reads in this one requires body are joined as "and", so a single call that does not
  // compile makes the whole concept false. They are never evaluated: no case is built and no value
  // is looked at.
  c.寸法(寸法項目::底版厚);
  c.潮位(潮位項目::RWL);
  // The 1 goes to 土砂単重, not to the case. What 単重 receives is the result, which cannot be a plain
  // std::int32_t, or this call would also satisfy ReadsByNumber.
  c.単重(土砂単重(1, 土砂状態::水中));
  c.許容応力度(許容応力度項目::許容付着応力度);
  c.かぶり(かぶり項目::扶壁純かぶり);
  c.鉄筋Type(鉄筋種類項目::吊鉄筋);
  c.STnm(鉄筋種類項目::主鉄筋);
  c.Wlim(Wlim項目::上内筋);
  c.C0(C0項目::扶壁);
  // As with 単重, the number is turned into an item first and only the item reaches the case.
  c.形状標高(裏込土境界線(1));
  c.荷重揚圧力(揚圧力項目::揚圧力強度);
  c.吊筋(吊筋項目::吊点高);
  c.高さ(水位差項目::底版上水深);
  // LoadCase::kNormal is the second argument in the number check too, so the two calls differ only
  // in how the item is given.
  c.荷重地盤反力(地盤反力項目::接地長, LoadCase::kNormal);
  // Both positions take a name here, where the number check passes k twice.
  c.GmC(限界状態項目::使用, 荷重ケース項目::常時);
  c.GmS(限界状態項目::終局, 荷重ケース項目::地震時引き波時);
  c.GfD(限界状態項目::疲労, 荷重ケース項目::常時);
  c.GbA(限界状態項目::終局, 荷重ケース項目::常時);
  c.GbC(限界状態項目::使用, 荷重ケース項目::常時);
  c.GiA(限界状態項目::終局, 荷重ケース項目::地震時引き波時);
  c.GbB(限界状態項目::使用);
};

// Holds only when every clause of the concept is false. The assertion stands at namespace scope,
// outside any member or friend, so it sees just what ordinary callers see.
static_assert(!ReadsByNumber<DesignCase>, "an input of the case is read by its item's number");
static_assert(!WritesByNumber<DesignCase>, "an input of the case is written by its item's number");
// After a member is renamed, the two assertions above would still hold, because a call to a
// missing name is false as well. This one fails instead, a sign that the number checks need the
// new name too.
static_assert(ReadsByName<DesignCase>);

}  // namespace item_names
