// The design case: every input of the engineer, a few stored results, the
// flag that says whether the case was edited,
// and its revision. Whether a report is the case's is the report runs'
// state (ReportRun::State), kept beside the case. The program's case is the one of the
// session, Session::CurrentCase().
//
// Stored inputs are read by a member with the system's name and written by
// Set plus that name; every such setter goes through AssignIfChanged, which
// marks the case edited. Members that take an item key stop the program
// with the family's message for a key outside their table. Items are
// named in InputItems.h and read by those names; the overloads that take
// the key's number serve the data file's layout and the page tables.
//
// The members are grouped by family; each family's bodies live in a file of
// their own (named beside the group).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/NumberOrText.h"
#include "base/Numerics.h"
#include "design/InputItems.h"
#include "design/InstallationOptions.h"
#include "design/LoadCases.h"
#include "design/SlabSoilLayers.h"

class DesignCase {
 public:
  // The earth-pressure table. The load page takes 2 to
  // kMostEarthPressureChangePoints change points per profile; n change
  // points make 2n - 2 points (the top and the bottom of each layer), so a
  // profile uses at most kMostEarthPressurePoints. The table holds one
  // point more: a point count may name one past the last filled point.
  static constexpr std::int16_t kMostEarthPressureChangePoints = 5;
  static constexpr std::int16_t kMostEarthPressurePoints = 2 * kMostEarthPressureChangePoints - 2;
  static constexpr std::int16_t kEarthPressurePoints = kMostEarthPressurePoints + 1;
  // The change points a count of the whole table's points reads as (9
  // points: 5.5, rounded half to even, 6): the most the load page's grids
  // are laid out for.
  static constexpr std::int16_t kEarthPressureGridChangePoints = kMostEarthPressureChangePoints + 1;

  DesignCase();

  // ---------------------------------------------------------------- lifecycle
  // (DesignCase.cpp)
  void FileNew();
  // Whether a setter stored another value since SetEdited(false), or
  // SetEdited(true) said the case may have changed where no setter sees it
  // (the limit-state bar choices, changed by their boxes). Whether the case
  // differs from the data file it was opened from, saved as or made as is
  // the data file's question (datafile/ChangeTracking.h), asked only of an
  // edited case.
  bool Edited() const { return edited_; }
  void SetEdited(bool v) { edited_ = v; }
  // The case as it stands, as a number no other state of any case in the
  // program has had: every change of a setter, a new case, a data file
  // opened, imported or saved and the check positions moved up give the
  // case a new one (NewRevision); the limit-state bar choices, changed by
  // their boxes, do not. Results computed from the case count as its
  // (LastRun) while they carry its revision, and so does a report
  // (ReportRun::State).
  std::uint64_t Revision() const { return revision_; }
  void NewRevision();

  // ---------------------------------------------------------------- limit-state parameters
  // Rounding rule of the case's results (RoundResult): 1 half to even, otherwise half up.
  // Survives a new case.
  std::int16_t 丸めSw() const { return 丸めSw_; }
  void Set丸めSw(std::int16_t v) { AssignIfChanged(丸めSw_, v); }

  // ---------------------------------------------------------------- limit-state parameters
  // (LimitStateParameters.cpp) Switches hold 0 or 1. K2007Sw,
  // 扶壁二枚単純ばりSw and 丸めSw survive a new case.
  std::int16_t 設計手法() const { return 設計手法_; }
  void Set設計手法(std::int16_t v) { AssignIfChanged(設計手法_, v); }
  std::int16_t K2007Sw() const { return K2007Sw_; }
  void SetK2007Sw(std::int16_t v) { AssignIfChanged(K2007Sw_, v); }
  std::int16_t 扶壁二枚単純ばりSw() const { return 扶壁二枚単純ばりSw_; }
  void Set扶壁二枚単純ばりSw(std::int16_t v) { AssignIfChanged(扶壁二枚単純ばりSw_, v); }
  std::int16_t 吊筋降伏強度Sw() const { return 吊筋降伏強度Sw_; }
  void Set吊筋降伏強度Sw(std::int16_t v) { AssignIfChanged(吊筋降伏強度Sw_, v); }
  std::int16_t 示方Sw() const { return 示方Sw_; }
  void Set示方Sw(std::int16_t v) { AssignIfChanged(示方Sw_, v); }
  std::int16_t SwGb() const { return SwGb_; }
  void SetSwGb(std::int16_t v) { AssignIfChanged(SwGb_, v); }
  std::int16_t FGaiSw() const { return FGaiSw_; }
  void SetFGaiSw(std::int16_t v) { AssignIfChanged(FGaiSw_, v); }
  std::int16_t DsSw() const { return DsSw_; }
  void SetDsSw(std::int16_t v) { AssignIfChanged(DsSw_, v); }
  // Materials: N/mm2, moduli kN/mm2.
  double Fck() const { return Fck_; }
  void SetFck(double v) { AssignIfChanged(Fck_, v); }
  double Ec() const { return Ec_; }
  void SetEc(double v) { AssignIfChanged(Ec_, v); }
  double Fyk1() const { return Fyk1_; }
  void SetFyk1(double v) { AssignIfChanged(Fyk1_, v); }
  double Es() const { return Es_; }
  void SetEs(double v) { AssignIfChanged(Es_, v); }
  double Fyk2() const { return Fyk2_; }
  void SetFyk2(double v) { AssignIfChanged(Fyk2_, v); }
  // Chloride-ion concentration check.
  double Gcl() const { return Gcl_; }
  void SetGcl(double v) { AssignIfChanged(Gcl_, v); }
  double Clim() const { return Clim_; }
  void SetClim(double v) { AssignIfChanged(Clim_, v); }
  double T_() const { return T__; }
  void SetT_(double v) { AssignIfChanged(T__, v); }
  double Dk() const { return Dk_; }
  void SetDk(double v) { AssignIfChanged(Dk_, v); }
  double D0() const { return D0_; }
  void SetD0(double v) { AssignIfChanged(D0_, v); }
  // Seismic dynamic water pressure.
  double DsLv() const { return DsLv_; }
  void SetDsLv(double v) { AssignIfChanged(DsLv_, v); }
  double DsHH() const { return DsHH_; }
  void SetDsHH(double v) { AssignIfChanged(DsHH_, v); }
  double DsKh() const { return DsKh_; }
  void SetDsKh(double v) { AssignIfChanged(DsKh_, v); }
  // C0 by face (C0項目); STnm by the bars (鉄筋種類項目); Wlim by the face
  // of the bars (Wlim項目). Other keys: "項目が異常です".
  double C0(C0項目 item) const { return C0(ItemIndex(item)); }
  void SetC0(C0項目 item, double vData) { SetC0(ItemIndex(item), vData); }
  std::string STnm(鉄筋種類項目 item) const { return STnm(ItemIndex(item)); }
  void SetSTnm(鉄筋種類項目 item, const std::string& vData) { SetSTnm(ItemIndex(item), vData); }
  double Wlim(Wlim項目 item) const { return Wlim(ItemIndex(item)); }
  void SetWlim(Wlim項目 item, double vData) { SetWlim(ItemIndex(item), vData); }
 private:
  // By the item's key: the case's own bodies only (the data file keeps the
  // stored arrays through StoredFields(); everything else names the item).
  double C0(std::int32_t item) const;
  void SetC0(std::int32_t item, double vData);
  std::string STnm(std::int32_t item) const;
  void SetSTnm(std::int32_t item, const std::string& vData);
  double Wlim(std::int16_t Sw) const;
  void SetWlim(std::int16_t Sw, double vData);
 public:

  // ---------------------------------------------------------------- partial safety factors
  // (SafetyFactors.cpp) Read and written by limit state and load case
  // (限界状態項目, 荷重ケース項目): the material factors γc (GmC) and γs
  // (GmS), the load factors γf (Gf…), the member factors γb of bending and
  // axial capacity (GbA) and of shear capacity (GbC), the structure factor
  // γi (GiA); the member factor γb of axial compression (GbB) by limit
  // state alone, as it has no column for the second case. Other keys:
  // "項目が異常です".
  double GmC(限界状態項目 state, 荷重ケース項目 kase) const { return GmC(ItemIndex(state), ItemIndex(kase)); }
  void SetGmC(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGmC(ItemIndex(state), ItemIndex(kase), vData); }
  double GmS(限界状態項目 state, 荷重ケース項目 kase) const { return GmS(ItemIndex(state), ItemIndex(kase)); }
  void SetGmS(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGmS(ItemIndex(state), ItemIndex(kase), vData); }
  double GfD(限界状態項目 state, 荷重ケース項目 kase) const { return GfD(ItemIndex(state), ItemIndex(kase)); }
  void SetGfD(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGfD(ItemIndex(state), ItemIndex(kase), vData); }
  double GfS(限界状態項目 state, 荷重ケース項目 kase) const { return GfS(ItemIndex(state), ItemIndex(kase)); }
  void SetGfS(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGfS(ItemIndex(state), ItemIndex(kase), vData); }
  double GfJ(限界状態項目 state, 荷重ケース項目 kase) const { return GfJ(ItemIndex(state), ItemIndex(kase)); }
  void SetGfJ(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGfJ(ItemIndex(state), ItemIndex(kase), vData); }
  double GfH(限界状態項目 state, 荷重ケース項目 kase) const { return GfH(ItemIndex(state), ItemIndex(kase)); }
  void SetGfH(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGfH(ItemIndex(state), ItemIndex(kase), vData); }
  double GfW(限界状態項目 state, 荷重ケース項目 kase) const { return GfW(ItemIndex(state), ItemIndex(kase)); }
  void SetGfW(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGfW(ItemIndex(state), ItemIndex(kase), vData); }
  double GfK(限界状態項目 state, 荷重ケース項目 kase) const { return GfK(ItemIndex(state), ItemIndex(kase)); }
  void SetGfK(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGfK(ItemIndex(state), ItemIndex(kase), vData); }
  double GfDs(限界状態項目 state, 荷重ケース項目 kase) const { return GfDs(ItemIndex(state), ItemIndex(kase)); }
  void SetGfDs(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGfDs(ItemIndex(state), ItemIndex(kase), vData); }
  double GfF(限界状態項目 state, 荷重ケース項目 kase) const { return GfF(ItemIndex(state), ItemIndex(kase)); }
  void SetGfF(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGfF(ItemIndex(state), ItemIndex(kase), vData); }
  double GfDv(限界状態項目 state, 荷重ケース項目 kase) const { return GfDv(ItemIndex(state), ItemIndex(kase)); }
  void SetGfDv(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGfDv(ItemIndex(state), ItemIndex(kase), vData); }
  double GfDf(限界状態項目 state, 荷重ケース項目 kase) const { return GfDf(ItemIndex(state), ItemIndex(kase)); }
  void SetGfDf(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGfDf(ItemIndex(state), ItemIndex(kase), vData); }
  double GfPu(限界状態項目 state, 荷重ケース項目 kase) const { return GfPu(ItemIndex(state), ItemIndex(kase)); }
  void SetGfPu(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGfPu(ItemIndex(state), ItemIndex(kase), vData); }
  double GbA(限界状態項目 state, 荷重ケース項目 kase) const { return GbA(ItemIndex(state), ItemIndex(kase)); }
  void SetGbA(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGbA(ItemIndex(state), ItemIndex(kase), vData); }
  double GbC(限界状態項目 state, 荷重ケース項目 kase) const { return GbC(ItemIndex(state), ItemIndex(kase)); }
  void SetGbC(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGbC(ItemIndex(state), ItemIndex(kase), vData); }
  double GiA(限界状態項目 state, 荷重ケース項目 kase) const { return GiA(ItemIndex(state), ItemIndex(kase)); }
  void SetGiA(限界状態項目 state, 荷重ケース項目 kase, double vData) { SetGiA(ItemIndex(state), ItemIndex(kase), vData); }
  double GbB(限界状態項目 state) const { return GbB(ItemIndex(state)); }
  void SetGbB(限界状態項目 state, double vData) { SetGbB(ItemIndex(state), vData); }

  // ---------------------------------------------------------------- dimensions and shape type
  // (Dimensions.cpp) 形状種類: 0 vertical front wall with a sloped
  // footing, 1 with a level footing, 2 inclined front wall, 3 no footing.
  std::int16_t 形状種類() const { return 形状種類_; }
  void Set形状種類(std::int16_t v) { AssignIfChanged(形状種類_, v); }
  // Lengths in m by 寸法項目 (InputItems.h); 全奥行, 扶壁直角前壁厚 and
  // 前壁中心 to 扶壁背面傾斜 are computed (扶壁背面傾斜 in radians). Under
  // shape types 2 and 3 the three footing lengths (フーチング長, フーチング厚,
  // フーチングハンチ) read as 0, whatever is stored; no read writes (the
  // non-const overloads read as the const ones). What a file keeps of them
  // is dropped where it is read and saved (DropFootingLengthsOfShapeWithout),
  // and the input page stores none for such a shape.
  // Setting: the stored lengths only. Other keys: "項目が異常です".
  double 寸法(寸法項目 item);
  double 寸法(寸法項目 item) const;
  void Set寸法(寸法項目 item, double vData);
 private:
  // By the item's key: the case's own bodies only.
  double 寸法(std::int32_t item) { return 寸法(static_cast<寸法項目>(item)); }
  double 寸法(std::int32_t item) const { return 寸法(static_cast<寸法項目>(item)); }
  void Set寸法(std::int32_t item, double vData) { Set寸法(static_cast<寸法項目>(item), vData); }
 public:
  // Outline of the inclined front wall (傾斜前壁外形項目: points of the
  // section, lengths and the face's two angles in radians), computed from
  // 寸法 on every read; all 0 for a face that does not rise, whatever the
  // key. Otherwise a key outside 傾斜前壁外形項目: "項目が異常です".
  double 傾斜前壁外形(傾斜前壁外形項目 item);
  double 傾斜前壁外形(傾斜前壁外形項目 item) const;
  // Under shape types 2 and 3 (no footing) the stored footing lengths become
  // 0, unmarked: the data file's reader and save, and the sibling import.
  void DropFootingLengthsOfShapeWithout();

  // ---------------------------------------------------------------- general design conditions
  // (Conditions.cpp) Keyed tables; other keys: "項目が異常です".
  // 潮位 (m), 単重 (kN/m3), 許容応力度 (N/mm2) and かぶり (cm) by their
  // items (InputItems.h); 鉄筋Type by the bars (鉄筋種類項目).
  double 潮位(潮位項目 item) const { return 潮位(ItemIndex(item)); }
  void Set潮位(潮位項目 item, double vData) { Set潮位(ItemIndex(item), vData); }
  double 単重(単重項目 item) const { return 単重(ItemIndex(item)); }
  void Set単重(単重項目 item, double vData) { Set単重(ItemIndex(item), vData); }
  double 許容応力度(許容応力度項目 item) const { return 許容応力度(ItemIndex(item)); }
  void Set許容応力度(許容応力度項目 item, double vData) { Set許容応力度(ItemIndex(item), vData); }
  double かぶり(かぶり項目 item) const { return かぶり(ItemIndex(item)); }
  void Setかぶり(かぶり項目 item, double vData) { Setかぶり(ItemIndex(item), vData); }
  std::string 鉄筋Type(鉄筋種類項目 item) const { return 鉄筋Type(ItemIndex(item)); }
  void Set鉄筋Type(鉄筋種類項目 item, const std::string& vData) { Set鉄筋Type(ItemIndex(item), vData); }
 private:
  // By the item's key: the case's own bodies only.
  double 潮位(std::int32_t item) const;
  void Set潮位(std::int32_t item, double vData);
  double 単重(std::int32_t item) const;
  void Set単重(std::int32_t item, double vData);
  double 許容応力度(std::int32_t item) const;
  void Set許容応力度(std::int32_t item, double vData);
  double かぶり(std::int32_t item) const;
  void Setかぶり(std::int32_t item, double vData);
  std::string 鉄筋Type(std::int32_t item) const;
  void Set鉄筋Type(std::int32_t item, const std::string& vData);
 public:
  // Switches.
  std::int16_t 設計基準仕様() const { return 設計基準仕様_; }
  void Set設計基準仕様(std::int16_t v) { AssignIfChanged(設計基準仕様_, v); }
  std::int16_t 検討パターン() const { return 検討パターン_; }
  void Set検討パターン(std::int16_t v) { AssignIfChanged(検討パターン_, v); }
  std::int16_t NCounterfort() const { return NCounterfort_; }
  void SetNCounterfort(std::int16_t v) { AssignIfChanged(NCounterfort_, v); }
  std::int16_t CounterfortBe() const { return CounterfortBe_; }
  void SetCounterfortBe(std::int16_t v) { AssignIfChanged(CounterfortBe_, v); }
  std::int16_t FcgSsw() const { return FcgSsw_; }
  void SetFcgSsw(std::int16_t v) { AssignIfChanged(FcgSsw_, v); }
  std::int16_t CounterfortDsw() const { return CounterfortDsw_; }
  void SetCounterfortDsw(std::int16_t v) { AssignIfChanged(CounterfortDsw_, v); }
  std::int16_t GnBaseSlab() const { return GnBaseSlab_; }
  void SetGnBaseSlab(std::int16_t v) { AssignIfChanged(GnBaseSlab_, v); }
  std::int16_t BaseSlabSt() const { return BaseSlabSt_; }
  void SetBaseSlabSt(std::int16_t v) { AssignIfChanged(BaseSlabSt_, v); }
  // Set from the option file at start-up; not a change of the case, and a
  // new case keeps it.
  std::int16_t SdGsw() const { return SdGsw_; }
  void SetSdGsw(std::int16_t v) { SdGsw_ = v; }
  // The installation's other options, set from the option file at start-up
  // as SdGsw is (those of an installation without one before).
  const InstallationOptions& Installation() const { return installation_; }
  InstallationOptions& Installation() { return installation_; }
  // Check boxes.
  bool 残留水圧考慮() const { return 残留水圧考慮_; }
  void Set残留水圧考慮(bool v) { AssignIfChanged(残留水圧考慮_, v); }
  bool 揚圧力考慮() const { return 揚圧力考慮_; }
  void Set揚圧力考慮(bool v) { AssignIfChanged(揚圧力考慮_, v); }
  bool 限界状態揚圧力考慮() const { return 限界状態揚圧力考慮_; }
  void Set限界状態揚圧力考慮(bool v) { AssignIfChanged(限界状態揚圧力考慮_, v); }
  bool 土圧B層() const { return 土圧B層_; }
  void Set土圧B層(bool v) { AssignIfChanged(土圧B層_, v); }
  bool 土圧C層() const { return 土圧C層_; }
  void Set土圧C層(bool v) { AssignIfChanged(土圧C層_, v); }
  // Texts. PathName ("無題" while the case has no file) is not a change of
  // the case.
  const std::string& 業務名称() const { return 業務名称_; }
  void Set業務名称(const std::string& v) { AssignIfChanged(業務名称_, v); }
  const std::string& PathName() const { return PathName_; }
  void SetPathName(const std::string& v) { PathName_ = v; }

  // ---------------------------------------------------------------- display masks, slab weight
  // (Conditions.cpp) Constant masks of each kind of quantity.
  std::string fmt標高() const { return fmt標高_; }
  std::string fmt荷重() const { return fmt荷重_; }
  std::string fmt寸法() const { return fmt寸法_; }
  std::string fmt傾斜前壁外形() const { return fmt傾斜前壁外形_; }
  std::string fmtかぶり() const { return fmtかぶり_; }
  std::string fmt許容() const { return fmt許容_; }
  std::string fmt許容2() const { return fmt許容2_; }
  std::string fmt単重() const { return fmt単重_; }
  std::string fmt潮位() const { return fmt潮位_; }
  std::string fmt吊筋k() const { return fmt吊筋k_; }
  std::string fmt吊筋t() const { return fmt吊筋t_; }
  // 単重(鉄筋コンクリート) - 単重(海水), reinforced concrete under water, as a number text.
  std::string 盤重() const;

  // ---------------------------------------------------------------- load tables
  // (LoadTables.cpp) A load point is a record of eight numbers:
  // columns 0-7 hold the keys 1, 2 (levels of profiles 1 and 2, m), 16, 32,
  // 64 (normal, seismic, pull-back intensity), 128, 256 (intensities of
  // profiles 1 and 2) and 272, kN/m2. Each table maps its keys to columns:
  //   荷重土圧      points 0-8: 1→0, 2→1, 16→2, 32→4 (!), 64→4, 272→7
  //   荷重残留水圧  points 0-1: 1→0, 2→1, 128→5, 256→6
  //   荷重引波圧    points 0-2: 1→0, 128→5
  //   荷重地盤反力  points 0-2: 16→2, 32→3, 64→4, 272→7 (point 0 p1, 1 p2,
  //                 2 the contact length b: 地盤反力項目)
  // The earth-pressure point number may also equal the point count of the
  // key's profile (荷重土圧数(1) for keys 2, 32, 64, else 荷重土圧数(0)).
  // A bad point number: "荷重番号が異常です"; a bad key: "項目名が異常".
  std::int16_t 荷重土圧数(std::int16_t no) const;
  void Set荷重土圧数(std::int16_t no, std::int16_t vData);
  double 荷重土圧(std::int16_t no, std::int32_t Index) const;
  void Set荷重土圧(std::int16_t no, std::int32_t Index, double vData);
  double 荷重残留水圧(std::int16_t no, std::int32_t Index) const;
  void Set荷重残留水圧(std::int16_t no, std::int32_t Index, double vData);
  double 荷重引波圧(std::int16_t no, std::int32_t Index) const;
  void Set荷重引波圧(std::int16_t no, std::int32_t Index, double vData);
  double 荷重地盤反力(地盤反力項目 item, std::int32_t key) const { return 荷重地盤反力(ItemIndex(item), key); }
  void Set荷重地盤反力(地盤反力項目 item, std::int32_t key, double vData) { Set荷重地盤反力(ItemIndex(item), key, vData); }
 private:
  // By the item's key: the case's own bodies only.
  double 荷重地盤反力(std::int16_t no, std::int32_t Index) const;
  void Set荷重地盤反力(std::int16_t no, std::int32_t Index, double vData);
 public:
  // Negative uplift: item 0 intensity (kN/m2), 1 distance from the toe (m);
  // 荷重揚圧力 for the allowable stress method, 限界状態荷重揚圧力 for the limit state.
  double 荷重揚圧力(揚圧力項目 item) const { return 荷重揚圧力(ItemIndex(item)); }
  void Set荷重揚圧力(揚圧力項目 item, double vData) { Set荷重揚圧力(ItemIndex(item), vData); }
  double 限界状態荷重揚圧力(揚圧力項目 item) const { return 限界状態荷重揚圧力(ItemIndex(item)); }
  void Set限界状態荷重揚圧力(揚圧力項目 item, double vData) { Set限界状態荷重揚圧力(ItemIndex(item), vData); }
 private:
  // By the item's key: the case's own bodies only.
  double 荷重揚圧力(std::int32_t item) const;
  void Set荷重揚圧力(std::int32_t item, double vData);
  double 限界状態荷重揚圧力(std::int32_t item) const;
  void Set限界状態荷重揚圧力(std::int32_t item, double vData);
 public:
  double 底版前壁摩擦力常時() const { return 底版前壁摩擦力常時_; }
  void Set底版前壁摩擦力常時(double v) { AssignIfChanged(底版前壁摩擦力常時_, v); }
  double 底版前壁摩擦力地震() const { return 底版前壁摩擦力地震_; }
  void Set底版前壁摩擦力地震(double v) { AssignIfChanged(底版前壁摩擦力地震_, v); }
  double 底版背面土圧常時() const { return 底版背面土圧常時_; }
  void Set底版背面土圧常時(double v) { AssignIfChanged(底版背面土圧常時_, v); }
  double 底版背面土圧地震() const { return 底版背面土圧地震_; }
  void Set底版背面土圧地震(double v) { AssignIfChanged(底版背面土圧地震_, v); }

  // ---------------------------------------------------------------- levels, surcharge, check positions
  // (CheckPositions.cpp)
  // Levels, m, by 形状標高項目: 天端高, 盛土高, ブロック天端高 (computed,
  // 寸法(全高さ) + ブロック据付高), ブロック据付高, 裏込土境界線1 and 2 (the
  // backfill layer boundaries). ブロック天端高 cannot be set. Other keys:
  // "項目名が異常".
  double 形状標高(形状標高項目 item) { return 形状標高(ItemIndex(item)); }
  double 形状標高(形状標高項目 item) const { return 形状標高(ItemIndex(item)); }
  void Set形状標高(形状標高項目 item, double vData) { Set形状標高(ItemIndex(item), vData); }
 private:
  // By the item's key: the case's own bodies only.
  double 形状標高(std::int32_t item);
  double 形状標高(std::int32_t item) const;
  void Set形状標高(std::int32_t item, double vData);
 public:
  // Surcharge by load key 16, 32, 64 (kN/m2); other keys: "項目名が異常".
  double 上載荷重(std::int32_t item) const;
  void Set上載荷重(std::int32_t item, double vData);
  // Front-wall check heights above the base slab, no 0-3
  // ("検討前壁番号が異常です"); the count of those not blank.
  double 検討前壁(std::int16_t no) const;
  void Set検討前壁(std::int16_t no, double vData);
  std::int16_t 検討前壁数() const;
  // Counterfort check heights, no 0-1 ("検討扶壁番号が異常です"); the number
  // of counterfort sections as stored, 1 to 3: the last section entered
  // (⑥ counts where it was typed, ⑤ blank or not), so that the stored
  // sections 0 to 検討扶壁数() - 1 hold every checked one. Once the
  // positions moved up it is PositionsAsCalculated().counterfortCount.
  double 検討扶壁(std::int16_t no) const;
  void Set検討扶壁(std::int16_t no, double vData);
  std::int16_t 検討扶壁数() const;
  // Moves the entered front-wall check positions up over the blank ones,
  // in their order (blank, 1.5, blank, 3.0 becomes 1.5, 3.0, blank, blank),
  // and counterfort section ⑥ up to ⑤ where ⑥ is entered and ⑤ is not.
  // Each section takes its bars along, of both methods: the kinds and
  // pitches of both faces of a front-wall position, the kinds and counts of
  // every layer of a counterfort section; the blank positions take theirs
  // to the end. The design stays the same, so the case does not count as
  // changed; the limit-state results, computed for the sections where they
  // stood, are no longer valid when anything moved. The calculate command
  // calls it once the input check has passed; until then the positions
  // stay where they were typed, in the pages and in the saved file.
  // Returns whether anything moved.
  bool MoveUpFrontWallPositions();
  // The check positions as the calculation takes them (PositionsAsCalculated):
  // the entered front-wall positions in their order, then the blank ones;
  // counterfort section Ａ at the foot (ｈｆ 0), then the sections whose
  // height is entered (above 0; a height of 0 is the foot, section Ａ,
  // checked in any case), in their order. The moving up, the text export
  // and the pages take the positions from here.
  struct CalculatedPositions {
    // Front-wall position i is stored item front[i], with its height
    // frontHeight[i] (above the base slab) and its bars; the first
    // frontCount are entered, the others blank.
    std::array<int, 4> front{0, 1, 2, 3};
    std::array<double, 4> frontHeight{};
    int frontCount = 0;
    // Counterfort section k (0 Ａ, 1 and 2 above it) is stored section
    // counterfort[k] (0 Ａ, 1 ⑤, 2 ⑥), with its bars and its height
    // counterfortHeight[k] (0 for Ａ); the first counterfortCount (1 to 3)
    // are checked.
    std::array<int, 3> counterfort{0, 1, 2};
    std::array<double, 3> counterfortHeight{};
    int counterfortCount = 1;
    // Whether a position takes another's place.
    bool Moves() const;
    // Whether stored counterfort section no (0 Ａ, 1 ⑤, 2 ⑥) is checked.
    bool CounterfortChecked(int no) const;
  };
  // From heights as typed: front-wall items 0 to 3 and counterfort ⑤ and ⑥.
  static CalculatedPositions PositionsAsCalculated(const std::array<double, 4>& front,
                                                   const std::array<double, 2>& counterfort);
  CalculatedPositions PositionsAsCalculated() const;
  // Whether counterfort section no (0 Ａ at the foot, always; 1 ⑤, 2 ⑥) is
  // checked as the heights stand: where its height is entered (above 0).
  // A section not entered has no bars to check and no result to show.
  bool CounterfortSectionChecked(std::int16_t no) const;
  // 0 two base-slab sections, 1 three.
  std::int16_t 検討底盤() const { return 検討底盤_; }
  void Set検討底盤(std::int16_t v) { AssignIfChanged(検討底盤_, v); }

  // ---------------------------------------------------------------- reinforcement (allowable stress)
  // (AllowableBars.cpp) Kinds index the deformed-bar table (0 no bar),
  // pitches in mm. Front wall: position 0-3, bar 0-1; base slab: position
  // 0-2, bar 0-1; footing: bar 0-1; counterfort: section 0-2, layer 0-2;
  // pull-out: joint 0-1, bar 0-1. Other indices: "番号が異常です".
  // A pitch or count is stored as the data file held it, a fraction too:
  // the input check refuses a fraction (RangeFault), never the reader. The
  // members read it as a whole number (RoundHalfEven), as the calculation
  // takes it; a case that passed the check holds whole numbers only.
  std::int16_t 前壁鉄筋種別(std::int16_t no1, std::int16_t no2) const;
  void Set前壁鉄筋種別(std::int16_t no1, std::int16_t no2, std::int16_t vData);
  std::int16_t 前壁鉄筋ピッチ(std::int16_t no) const;
  void Set前壁鉄筋ピッチ(std::int16_t no, std::int16_t vData);
  std::int16_t 前壁鉄筋種別海側(std::int16_t no1, std::int16_t no2) const;
  void Set前壁鉄筋種別海側(std::int16_t no1, std::int16_t no2, std::int16_t vData);
  std::int16_t 前壁鉄筋ピッチ海側(std::int16_t no) const;
  void Set前壁鉄筋ピッチ海側(std::int16_t no, std::int16_t vData);
  std::int16_t 底盤鉄筋種別(std::int16_t no1, std::int16_t no2) const;
  void Set底盤鉄筋種別(std::int16_t no1, std::int16_t no2, std::int16_t vData);
  std::int16_t 底盤鉄筋ピッチ(std::int16_t no) const;
  void Set底盤鉄筋ピッチ(std::int16_t no, std::int16_t vData);
  std::int16_t 底盤鉄筋種別下側(std::int16_t no1, std::int16_t no2) const;
  void Set底盤鉄筋種別下側(std::int16_t no1, std::int16_t no2, std::int16_t vData);
  std::int16_t 底盤鉄筋ピッチ下側(std::int16_t no) const;
  void Set底盤鉄筋ピッチ下側(std::int16_t no, std::int16_t vData);
  std::int16_t フーチング鉄筋種別(std::int16_t no) const;
  void Setフーチング鉄筋種別(std::int16_t no, std::int16_t vData);
  std::int16_t フーチング鉄筋ピッチ() const;
  void Setフーチング鉄筋ピッチ(std::int16_t v);
  std::int16_t 扶壁鉄筋種別(std::int16_t no1, std::int16_t no2) const;
  void Set扶壁鉄筋種別(std::int16_t no1, std::int16_t no2, std::int16_t vData);
  std::int16_t 扶壁鉄筋本数(std::int16_t no, std::int16_t no2) const;
  void Set扶壁鉄筋本数(std::int16_t no, std::int16_t no2, std::int16_t vData);
  std::int16_t 抜出鉄筋種別(std::int16_t no1, std::int16_t no2) const;
  void Set抜出鉄筋種別(std::int16_t no1, std::int16_t no2, std::int16_t vData);
  std::int16_t 抜出鉄筋ピッチ(std::int16_t no) const;
  void Set抜出鉄筋ピッチ(std::int16_t no, std::int16_t vData);
  // The pitches and counts as stored, a fraction a data file held
  // included: what the page shows, and what the input check names.
  double 前壁鉄筋ピッチAsStored(std::int16_t no) const;
  double 前壁鉄筋ピッチ海側AsStored(std::int16_t no) const;
  double 底盤鉄筋ピッチAsStored(std::int16_t no) const;
  double 底盤鉄筋ピッチ下側AsStored(std::int16_t no) const;
  double フーチング鉄筋ピッチAsStored() const { return フーチング鉄筋ピッチ_; }
  double 扶壁鉄筋本数AsStored(std::int16_t no, std::int16_t no2) const;
  double 抜出鉄筋ピッチAsStored(std::int16_t no) const;

  // ---------------------------------------------------------------- hanging bars and traction
  // (HangingBars.cpp)
  // By 吊筋項目: stored 扶壁側設置幅 l, 吊筋間隔大 b, 吊点立上り高 h1,
  // 扶壁側設置高 h2 and 重心位置 (a slot of the data file, kept as read: the
  // lifting figures take the centre of gravity the hanging-bar design
  // finds as an argument); computed the bar positions 前壁側位置 to 扶壁側吊筋高 (x from
  // the toe, heights from the underside); every item reads rounded to 0.001
  // by the case's rule. Only the stored items can be set; other items:
  // "項目名が異常".
  double 吊筋(吊筋項目 item) { return 吊筋(ItemIndex(item)); }
  double 吊筋(吊筋項目 item) const { return 吊筋(ItemIndex(item)); }
  void Set吊筋(吊筋項目 item, double vData) { Set吊筋(ItemIndex(item), vData); }
 private:
  // By the item's key: the case's own bodies only.
  double 吊筋(std::int32_t item);
  double 吊筋(std::int32_t item) const;
  void Set吊筋(std::int32_t item, double vData);
 public:
  // The four placement lengths as the engineer entered them, unrounded (the no-value marker
  // of a blank one included), for showing them on the input page; other
  // items: "項目名が異常".
  double 吊筋入力(吊筋項目 item) const { return 吊筋入力(ItemIndex(item)); }
 private:
  // By the item's key: the case's own bodies only.
  double 吊筋入力(std::int32_t item) const;
 public:
  // With three bars, the height the slings to the two front-wall bars fall
  // from the hook (θ3's, to 0.001 as 吊筋 gives it): h1 above an upright
  // front wall's top, where the bars sit; on the inclined wall down to the
  // bars at h2, below the counterfort's top the hook rises h1 above (θ1's
  // height). The hanging-bar chapter and the input check both take it.
  double FrontBarsSlingHeight() const;
  // Whether the layout of a vertical wall places the counterfort-side
  // hanging bar at the height h2 (rather than l from the back end).
  bool HangingBarsByHeight() const;
  // 0 three bars, 1 four, 2 six.
  std::int16_t 吊筋数() const { return 吊筋数_; }
  void Set吊筋数(std::int16_t v) { AssignIfChanged(吊筋数_, v); }
  // 0 bars in the counterfort, 1 holes in the counterfort.
  std::int16_t 吊筋状態() const { return 吊筋状態_; }
  void Set吊筋状態(std::int16_t v) { AssignIfChanged(吊筋状態_, v); }
  // 0 front-wall side only, 1 front wall and counterfort.
  std::int16_t 吊筋Dptn() const { return 吊筋Dptn_; }
  void Set吊筋Dptn(std::int16_t v) { AssignIfChanged(吊筋Dptn_, v); }
  // γc of the bond strength: 0 終局常時, 1 使用時, 2 終局地震時.
  std::int16_t 吊筋Gc() const { return 吊筋Gc_; }
  void Set吊筋Gc(std::int16_t v) { AssignIfChanged(吊筋Gc_, v); }
  double 吊筋k() const { return 吊筋k_; }
  void Set吊筋k(double v) { AssignIfChanged(吊筋k_, v); }
  // Age of the concrete strength, weeks.
  std::int16_t 吊筋t() const { return 吊筋t_; }
  void Set吊筋t(std::int16_t v) { AssignIfChanged(吊筋t_, v); }
  double 吊筋Gb() const { return 吊筋Gb_; }
  void Set吊筋Gb(double v) { AssignIfChanged(吊筋Gb_, v); }
  double 吊筋Alf() const { return 吊筋Alf_; }
  void Set吊筋Alf(double v) { AssignIfChanged(吊筋Alf_, v); }
  double 吊筋γi() const { return 吊筋γi_; }
  void Set吊筋γi(double v) { AssignIfChanged(吊筋γi_, v); }
  double 吊筋γf() const { return 吊筋γf_; }
  void Set吊筋γf(double v) { AssignIfChanged(吊筋γf_, v); }
  // Traction force, kN/m, and the level at which it acts, m.
  double けん引力() const { return けん引力_; }
  void Setけん引力(double v) { AssignIfChanged(けん引力_, v); }
  double けん引位置() const { return けん引位置_; }
  void Setけん引位置(double v) { AssignIfChanged(けん引位置_, v); }

  // ---------------------------------------------------------------- limit-state bar choices
  // The engineer's bars of the limit-state method, written by the boxes of
  // its reinforcement page (which then say the case may have changed,
  // SetEdited(true)) and by the data file, read by the engine, the
  // input check and the report. Kinds index the deformed-bar table (0 no
  // bar); pitches in mm. A new case clears the cells the data file holds
  // (check positions 0-3 of the front wall, 0-2 of the base slab, faces 0
  // and 1, the footing, counterfort layers 1 and 2 of sections 0-2, joints
  // 0 and 1); the other cells keep their values.
  // Front wall: [check position 0-8][face 0 land side, 1 sea side], two
  // kinds (the second laid beside the first) at one pitch.
  std::int16_t FrontWallBarKind1[9][3] = {};
  std::int16_t FrontWallBarKind2[9][3] = {};
  double FrontWallBarPitch[9][3] = {};
  // Base slab: [check position 0-8][face 0 upper face, 1 lower face].
  std::int16_t BaseSlabBarKind1[9][3] = {};
  std::int16_t BaseSlabBarKind2[9][3] = {};
  double BaseSlabBarPitch[9][3] = {};
  // Footing: one choice.
  std::int16_t FootingBarKind1 = 0;
  std::int16_t FootingBarKind2 = 0;
  double FootingBarPitch = 0;
  // Counterforts: [bar layer 0-2 for layers 1-3][counterfort section 0-8],
  // a kind and a number of bars per layer. A count is kept as the data
  // file held it, a fraction too, for the input check to refuse (as a
  // pitch is).
  std::int16_t CounterfortBarKind[3][9] = {};
  double CounterfortBarCount[3][9] = {};
  // The joint bars pulled out of a counterfort: [joint 0-2] (0 front
  // wall/counterfort, 1 base slab/counterfort).
  std::int16_t JointBarKind[3] = {};
  double JointBarPitch[3] = {};

  // The steepest of the slings the hanging-bar chapter draws from the hook
  // to the bars (degrees from the vertical, as the chapter works them out
  // about the block's centre of gravity) and the least ｈ１ that keeps them
  // all within maxAngle of the vertical.
  struct SlingReach {
    double angle = 0;
    double leastH1 = 0;
  };
  SlingReach SlingAngles(double maxAngle = 60.0) const;
  // The second load case whose loads the pages show and the calculation
  // reads, by the check pattern (0 常時のみ, 1 常時＋地震時, 2 常時＋引き波時)
  // and the method: 2 the pull-back case; 1 the seismic case, also under
  // the limit-state method with the normal case alone (its report prints
  // an ultimate seismic column); 0 none.
  static int SecondLoadCase(int pattern, bool limitState);
  // A point of a load profile as the load page labels its row: the points
  // of an earth-pressure profile ①, ②, ②’, ③, ③’, … (a change point
  // has a point above and below it), those of the residual water and the
  // pull-back pressure ①, ②, ③. point counts from 0.
  static std::string EarthPointLabel(int point);
  static std::string PointLabel(int point);
  // A primed point of an earth-pressure profile (②’, ③’, …: points 2, 4,
  // …): the top of a lower layer, whose level is the point's above. Its
  // stored level is read by nothing.
  static bool PrimedEarthPoint(int point) { return point >= 2 && point % 2 == 0; }
  // A level of the case (tide, fill, earth-pressure point, dynamic-water
  // level ...) lies at most this far (m) above or below the installation
  // level of the block: the deepest quay walls stand in some 20 m of water
  // and a block is a few metres high, so no real case comes near it. The
  // check refuses a level beyond it, and the drawings that step through a
  // water depth stop there instead of drawing on without end.
  static constexpr double kMaxLevelSpan = 100.0;
  // The cause a drawing of the dynamic water pressure names when the
  // dynamic-water level lies more than kMaxLevelSpan above the level it
  // steps down to (its curve has a line per 0.01 m of depth).
  static inline const std::string kDynamicWaterTooHigh =
      "動水圧の潮位DsLvがブロック据付高より" + std::to_string(static_cast<long long>(kMaxLevelSpan)) +
      "mを超えて高いため、動水圧の分布を作図できません。";

  // ================================================================ computed on read
  // Nothing here is cached: every read works on the stored inputs as they
  // are at that moment. Levels and heights are in m, horizontal positions
  // (PosX) in m from the toe of the footing, pressures in kN/m2. Load-case
  // keys: 16 normal, 32 seismic, 64 wave pull-back, 272 the fourth column.
  // ---------------------------------------------------------------- the haunch offset
  // (WeightsAndCentroids.cpp)
  // The horizontal distance (m) by which the sloping back of the
  // counterfort shortens the upper edge of the haunches along the base
  // slab, from the dimensions as they stand: with
  //   a = 全奥行 - フーチング長 - 前壁厚 - 扶壁頂長さ,
  //   b = 全高さ - 底版厚 - 扶壁背面高さ,
  //   c = ハンチ厚 - 扶壁背面高さ,
  // (a / b) * c while c > 0.00001 and b is not 0 (OffsetXOn); 0 otherwise.
  // Not rounded.
  double OffsetX() const;
  bool OffsetXOn() const;
  // ---------------------------------------------------------------- levels and heights
  // (Levels.cpp)
  // Load-case key of case vLoadNo: 16 for 0, else 32 under the seismic
  // pattern (検討パターン 1) and 64 otherwise.
  std::int32_t Target荷重(std::int32_t vLoadNo) const;
  // The name the report gives the second load case: "引き波時" under the
  // wave pull-back pattern (検討パターン 2), "地震時" otherwise.
  const char* 第二ケース名() const;
  // Block installation level, 形状標高(ブロック据付高).
  double 据付高() const;
  // Highest and lowest level a load diagram of the case key has to show.
  double 標高Max(std::int32_t item = LoadCase::kNormal) const;
  double 標高Min(std::int32_t item = LoadCase::kNormal) const;
  // Level differences against the residual water level (水位差項目): the
  // crown, the fill, the water above the top of the base slab.
  double 高さ(水位差項目 item) const;
  // Level of the ground surface over the base slab at PosX; 0 outside the
  // base slab. The 0 is no level: whether PosX has ground over the slab is
  // 地表面上(PosX).
  double 地表面高さ(double PosX) const;
  // Whether PosX lies under the ground surface over the base slab (from the
  // front face of the front wall to the heel), at any level.
  bool 地表面上(double PosX) const;
  // Number of layer boundaries of earth-pressure profile no (0 or 1); the
  // setter stores the matching point count (two points per layer).
  std::int16_t 土圧荷重変化点数(std::int16_t no) const;
  void Set土圧荷重変化点数(std::int16_t no, std::int16_t value);
  // Number of layers of earth-pressure profile no.
  double 土圧荷重層数(std::int16_t no) const;
  // Level of layer boundary v標高番号 (0 the top) of the profile of the key.
  double 土圧標高(double v標高番号, std::int32_t item = LoadCase::kNormal) const;

  // ---------------------------------------------------------------- load profiles
  // (PressureProfiles.cpp)
  // Earth pressure at a level; keys 16, 32, 64 and 272.
  double 標高での荷重土圧(double v標高, std::int32_t item) const;
  // Earth pressure at the bottom of layer (0 the top) of the key's profile,
  // as entered: the value the interpolation inside the layer runs to (at
  // the layer's bottom level itself a profile that steps there gives the
  // next layer's top).
  double 荷重土圧層下端(std::int16_t layer, std::int32_t item) const;
  // Residual water pressure at a level: profile 1 for key 16, else profile 2.
  double 標高での荷重残留水圧(double v標高, std::int32_t item = LoadCase::kNormal) const;
  // Wave pull-back pressure at a level.
  double 標高での荷重引波圧(double v標高) const;
  // Largest earth-pressure intensity of the key's profile, at least 0.
  double 荷重土圧Max(std::int32_t item) const;
  double 荷重残留水圧Max() const;
  // The largest residual water pressure on the block of the profile of
  // the key (16 profile 1, else profile 2): that of its last point, which
  // the profile keeps below it, or where that point lies below the block's
  // base (the tide below a block that stands above it), the pressure at
  // the base.
  double 荷重残留水圧MaxOnBlock(std::int32_t item) const;
  double 荷重引波圧Max() const;
  // Scale value of the screen load sketch.
  double 荷重土圧Max模式図(std::int32_t item) const;
  // Largest toe value of the ground reaction among the normal case and the
  // chosen second case.
  double 荷重地盤max() const;

  // ---------------------------------------------------------------- base-slab and footing loads
  // (SlabLoads.cpp)
  double フーチング自重(double PosX) const;
  // Uplift from 荷重揚圧力 (allowable stress) and 限界状態荷重揚圧力 (limit state).
  double 揚圧力(double PosX) const;
  double 限界状態揚圧力(double PosX) const;
  // Ground reaction of the key's column; 0 for any other key.
  double 地盤反力(double PosX, std::int32_t item) const;
  // Net upward load on the footing.
  double フーチング合成荷重(double PosX, std::int32_t item) const;
  // Load from above on the base slab at check position NP (0-8), negative
  // downward. The first form records its layer-by-layer breakdown in
  // layers at NP (position 3 also at the first section and the heel,
  // through which it is drawn), for the caller that prints or draws it.
  double 底盤上載荷重(std::int16_t NP, double PosX, std::int32_t item, SlabLayerLoads& layers) const;
  double 底盤上載荷重(std::int16_t NP, double PosX, std::int32_t item) const;
  // Net upward load on the base slab; layers as for 底盤上載荷重.
  double 底盤合成荷重(std::int16_t NP, double PosX, std::int32_t item, SlabLayerLoads& layers) const;
  double 底盤合成荷重(std::int16_t NP, double PosX, std::int32_t item) const;

  // ---------------------------------------------------------------- dynamic water pressure
  // (DynamicWaterPressure.cpp)
  // Depth yy of Level below DsLv and the pressure intensity Pdw there.
  void 動水圧強度(double Level, double& yy, double& Pdw) const;
  // Resultant Pdw (kN/m) from DsLv down to Level, the width bb that one
  // counterfort carries, the factored force Hdw on it, the height Gy of the
  // resultant above Level and the moment Mdw about Level.
  void 動水圧合力(double Level, double& Pdw, double& Hdw, double& bb, double& Gy, double& Mdw,
              double Gf = 1.0) const;

  // ================================================================ block geometry of the checks
  // (src/allowable/) Computed on every call; nothing is stored. The
  // allowable-stress checks themselves are free functions of src/allowable/.
  // ---- footing positions (SlabPositions.cpp)
  // Position no (0 toe, 1 root, 2 heel) along the base, m from the toe.
  double compフーチング位置(std::int16_t no) const;

  // ---- weights (WeightsAndCentroids.cpp)
  // Block part no: 0 volume formula text, 1 volume (m3), 2 position formula
  // text, 3 centroid distance from the toe (m), 4 their product (m4).
  NumberOrText comp重心(std::int16_t no, std::int32_t item) const;
  // Every item of part no at once (the same values and texts as items 0 to
  // 4 above), for the page that prints them all.
  struct 重心部材 {
    std::string 体積式;
    double 体積 = 0;
    std::string 位置式;
    double 位置 = 0;
    double モーメント = 0;
  };
  重心部材 comp重心値(std::int16_t no) const;
  // The block's volume (m3) and its parts' moments about the toe (m4):
  // the sums of comp重心値 part by part in the order of their numbers,
  // parts without volume left out. The centre of gravity is their ratio.
  struct WeightSums {
    double volume = 0;
    double moment = 0;
  };
  WeightSums SumOfParts() const;
  // Two counterforts flush with the block's sides (張出長Ba = Tf / 2, so
  // B − Bb − Tf = 0): each has haunches and corner pieces on its inner side
  // only, and the longitudinal haunch runs between them. The weights and
  // the quantities both take the block so.
  bool CounterfortsFlushWithSides() const;

  // ---- base-slab check positions (SlabPositions.cpp)
  // Horizontal position in m from the toe of base-slab check section no:
  // 0 the toe, 1 the start of the checks (front face or centre line of the
  // front wall, by BaseSlabSt), 2 midway to the heel, 3 the heel.
  double comp底盤位置(std::int16_t no) const;

  // ---------------------------------------------------------------- the data file's fields
  // (FileFields.cpp) Every field the data file holds, by reference to the
  // case's own storage, for the data file's reading and writing, its
  // conversion of gravitational units, the sibling program's import and
  // the text export: each is read and written as stored, never rounded,
  // clamped, computed or counted as an edit, so that a file reads back
  // exactly as it was written (the reader fills a staging case and takes
  // it whole). Named as the fields without their trailing underscore (T_
  // for T__); arrays whole, with their spare cells. The pages, the check
  // and the engines go through the members above.
  template <bool ReadOnly>
  struct FileFieldsOf {
    // Whether the fields may be written (false for the writer's view).
    static constexpr bool kWritable = !ReadOnly;
    template <class T>
    using Ref = std::conditional_t<ReadOnly, const T, T>&;
    Ref<std::int16_t[9][3]> FrontWallBarKind1;
    Ref<std::int16_t[9][3]> FrontWallBarKind2;
    Ref<double[9][3]> FrontWallBarPitch;
    Ref<std::int16_t[9][3]> BaseSlabBarKind1;
    Ref<std::int16_t[9][3]> BaseSlabBarKind2;
    Ref<double[9][3]> BaseSlabBarPitch;
    Ref<std::int16_t> FootingBarKind1;
    Ref<std::int16_t> FootingBarKind2;
    Ref<double> FootingBarPitch;
    Ref<std::int16_t[3][9]> CounterfortBarKind;
    Ref<double[3][9]> CounterfortBarCount;
    Ref<std::int16_t[3]> JointBarKind;
    Ref<double[3]> JointBarPitch;
    Ref<std::int16_t> 丸めSw;
    Ref<std::int16_t> 設計手法;
    Ref<std::int16_t> K2007Sw;
    Ref<std::int16_t> 扶壁二枚単純ばりSw;
    Ref<std::int16_t> 吊筋降伏強度Sw;
    Ref<std::int16_t> 示方Sw;
    Ref<std::int16_t> SwGb;
    Ref<std::int16_t> FGaiSw;
    Ref<std::int16_t> DsSw;
    Ref<double> Fck;
    Ref<double> Ec;
    Ref<double> Fyk1;
    Ref<double> Es;
    Ref<double> Fyk2;
    Ref<double> Gcl;
    Ref<double> Clim;
    Ref<double> T_;
    Ref<double> Dk;
    Ref<double> D0;
    Ref<double> DsLv;
    Ref<double> DsHH;
    Ref<double> DsKh;
    Ref<double[6]> C0;
    Ref<std::string[2]> STnm;
    Ref<double[2]> Wlim;
    Ref<double[3][2]> GmC;
    Ref<double[3][2]> GmS;
    Ref<double[3][2]> GfD;
    Ref<double[3][2]> GfS;
    Ref<double[3][2]> GfJ;
    Ref<double[3][2]> GfH;
    Ref<double[3][2]> GfW;
    Ref<double[3][2]> GfK;
    Ref<double[3][2]> GfDs;
    Ref<double[3][2]> GfF;
    Ref<double[3][2]> GfDv;
    Ref<double[3][2]> GfDf;
    Ref<double[3][2]> GfPu;
    Ref<double[3][2]> GbA;
    Ref<double[3][2]> GbC;
    Ref<double[3][2]> GiA;
    Ref<double[3]> GbB;
    Ref<std::int16_t> 形状種類;
    Ref<double[18]> 寸法;
    Ref<double[4]> 潮位;
    Ref<double[12]> 単重;
    Ref<double[7]> 許容応力度;
    Ref<double[12]> かぶり;
    Ref<std::string[2]> 鉄筋Type;
    Ref<std::int16_t> 設計基準仕様;
    Ref<std::int16_t> 検討パターン;
    Ref<std::int16_t> NCounterfort;
    Ref<std::int16_t> CounterfortBe;
    Ref<std::int16_t> FcgSsw;
    Ref<std::int16_t> CounterfortDsw;
    Ref<std::int16_t> GnBaseSlab;
    Ref<std::int16_t> BaseSlabSt;
    Ref<bool> 残留水圧考慮;
    Ref<bool> 揚圧力考慮;
    Ref<bool> 限界状態揚圧力考慮;
    Ref<bool> 土圧B層;
    Ref<bool> 土圧C層;
    Ref<std::string> 業務名称;
    Ref<double[kEarthPressurePoints][8]> 荷重土圧;
    Ref<std::int16_t[3]> 荷重土圧数;
    Ref<double[2][8]> 荷重残留水圧;
    Ref<double[3][8]> 荷重引波圧;
    Ref<double[3][8]> 荷重地盤反力;
    Ref<double[2]> 荷重揚圧力;
    Ref<double[2]> 限界状態荷重揚圧力;
    Ref<double> 底版前壁摩擦力常時;
    Ref<double> 底版前壁摩擦力地震;
    Ref<double> 底版背面土圧常時;
    Ref<double> 底版背面土圧地震;
    Ref<double[6]> 形状標高;
    Ref<double[3]> 上載荷重;
    Ref<double[5]> 検討前壁;
    Ref<double[3]> 検討扶壁;
    Ref<std::int16_t> 検討底盤;
    Ref<std::int16_t[5][3]> 前壁鉄筋種別;
    Ref<double[5]> 前壁鉄筋ピッチ;
    Ref<std::int16_t[5][3]> 前壁鉄筋種別海側;
    Ref<double[5]> 前壁鉄筋ピッチ海側;
    Ref<std::int16_t[4][3]> 底盤鉄筋種別;
    Ref<double[4]> 底盤鉄筋ピッチ;
    Ref<std::int16_t[4][3]> 底盤鉄筋種別下側;
    Ref<double[4]> 底盤鉄筋ピッチ下側;
    Ref<std::int16_t[3]> フーチング鉄筋種別;
    Ref<double> フーチング鉄筋ピッチ;
    Ref<std::int16_t[3][3]> 扶壁鉄筋種別;
    Ref<double[3][3]> 扶壁鉄筋本数;
    Ref<std::int16_t[3][3]> 抜出鉄筋種別;
    Ref<double[3]> 抜出鉄筋ピッチ;
    Ref<std::int16_t> 吊筋数;
    Ref<std::int16_t> 吊筋状態;
    Ref<std::int16_t> 吊筋Dptn;
    Ref<std::int16_t> 吊筋Gc;
    Ref<double> 吊筋k;
    Ref<std::int16_t> 吊筋t;
    Ref<double> 吊筋Gb;
    Ref<double> 吊筋Alf;
    Ref<double> 吊筋γi;
    Ref<double> 吊筋γf;
    Ref<double> けん引力;
    Ref<double> けん引位置;
    Ref<double[5]> 吊筋;
    Ref<std::string> 引波予備文字;
    Ref<double> 引波予備数値;
  };
  using FileFields = FileFieldsOf<false>;
  using ConstFileFields = FileFieldsOf<true>;
  FileFields StoredFields();
  ConstFileFields StoredFields() const;

 private:
  // The partial safety factors by the numbers of their limit state and load
  // case, behind their names (the data file reaches the tables themselves).
  double GmC(std::int32_t item, std::int32_t item2) const;
  void SetGmC(std::int32_t item, std::int32_t item2, double vData);
  double GmS(std::int32_t item, std::int32_t item2) const;
  void SetGmS(std::int32_t item, std::int32_t item2, double vData);
  double GfD(std::int32_t item, std::int32_t item2) const;
  void SetGfD(std::int32_t item, std::int32_t item2, double vData);
  double GfS(std::int32_t item, std::int32_t item2) const;
  void SetGfS(std::int32_t item, std::int32_t item2, double vData);
  double GfJ(std::int32_t item, std::int32_t item2) const;
  void SetGfJ(std::int32_t item, std::int32_t item2, double vData);
  double GfH(std::int32_t item, std::int32_t item2) const;
  void SetGfH(std::int32_t item, std::int32_t item2, double vData);
  double GfW(std::int32_t item, std::int32_t item2) const;
  void SetGfW(std::int32_t item, std::int32_t item2, double vData);
  double GfK(std::int32_t item, std::int32_t item2) const;
  void SetGfK(std::int32_t item, std::int32_t item2, double vData);
  double GfDs(std::int32_t item, std::int32_t item2) const;
  void SetGfDs(std::int32_t item, std::int32_t item2, double vData);
  double GfF(std::int32_t item, std::int32_t item2) const;
  void SetGfF(std::int32_t item, std::int32_t item2, double vData);
  double GfDv(std::int32_t item, std::int32_t item2) const;
  void SetGfDv(std::int32_t item, std::int32_t item2, double vData);
  double GfDf(std::int32_t item, std::int32_t item2) const;
  void SetGfDf(std::int32_t item, std::int32_t item2, double vData);
  double GfPu(std::int32_t item, std::int32_t item2) const;
  void SetGfPu(std::int32_t item, std::int32_t item2, double vData);
  double GbA(std::int32_t item, std::int32_t item2) const;
  void SetGbA(std::int32_t item, std::int32_t item2, double vData);
  double GbC(std::int32_t item, std::int32_t item2) const;
  void SetGbC(std::int32_t item, std::int32_t item2, double vData);
  double GiA(std::int32_t item, std::int32_t item2) const;
  void SetGiA(std::int32_t item, std::int32_t item2, double vData);
  double GbB(std::int32_t item) const;
  void SetGbB(std::int32_t item, double vData);

  // Either view of the fields of c.
  template <class View, class Case>
  static View FileFieldsView(Case& c);
  // The one write path of the stored-input setters: stores the value and,
  // when it differs from the stored one, marks the case changed.
  void AssignIfChanged(std::int16_t& field, std::int16_t value);
  void AssignIfChanged(double& field, double value);
  void AssignIfChanged(bool& field, bool value);
  void AssignIfChanged(std::string& field, const std::string& value);
  void MarkChanged();

  // The reset of a fresh case, family by family in the order below.
  void ResetCase();
  // Its steps, one input group each; the members a step does not name keep
  // their values.
  void ResetTitleAndFormats();
  void ResetDesignConditions();
  void ResetLevelsAndTides();
  void ResetUnitWeights();
  void ResetAllowableStresses();
  void ResetCovers();
  void ResetShapeAndDimensions();
  void ResetLoads();
  void ResetCheckPositions();
  void ResetHangingBars();
  void ResetAllowableStressBars();
  void ResetLimitStateParameters();
  void ResetSafetyFactors();
  void ResetLimitStateBars();
  void ResetDynamicWaterAndSectionSwitches();

  // A setter stored another value (Edited).
  bool edited_ = false;
  std::uint64_t revision_ = 0;

  std::int16_t 丸めSw_ = 0;

  // Shows message and ends the program unless ok (keyed access guard).
  static void Guard(bool ok, const char* message);
  // The cell of a factor table after the key check.
  static double& FactorCell(double (&table)[3][2], std::int32_t item, std::int32_t item2);
  static double FactorCell(const double (&table)[3][2], std::int32_t item, std::int32_t item2);

  // Limit-state parameters (丸めSw_ above).
  std::int16_t 設計手法_ = 0;
  std::int16_t K2007Sw_ = 0;
  std::int16_t 扶壁二枚単純ばりSw_ = 0;
  std::int16_t 吊筋降伏強度Sw_ = 0;
  std::int16_t 示方Sw_ = 0;
  std::int16_t SwGb_ = 0;
  std::int16_t FGaiSw_ = 0;
  std::int16_t DsSw_ = 0;
  double Fck_ = 0;
  double Ec_ = 0;
  double Fyk1_ = 0;
  double Es_ = 0;
  double Fyk2_ = 0;
  double Gcl_ = 0;
  double Clim_ = 0;
  double T__ = 0;
  double Dk_ = 0;
  double D0_ = 0;
  double DsLv_ = 0;
  double DsHH_ = 0;
  double DsKh_ = 0;
  double C0_[6] = {};
  std::string STnm_[2];
  double Wlim_[2] = {};

  // Partial safety factors, [limit state 0-2][case 0-1].
  double GmC_[3][2] = {};
  double GmS_[3][2] = {};
  double GfD_[3][2] = {};
  double GfS_[3][2] = {};
  double GfJ_[3][2] = {};
  double GfH_[3][2] = {};
  double GfW_[3][2] = {};
  double GfK_[3][2] = {};
  double GfDs_[3][2] = {};
  double GfF_[3][2] = {};
  double GfDv_[3][2] = {};
  double GfDf_[3][2] = {};
  double GfPu_[3][2] = {};
  double GbA_[3][2] = {};
  double GbC_[3][2] = {};
  double GiA_[3][2] = {};
  double GbB_[3] = {};

  // Shape type and the stored lengths, indexed by the item key of 寸法
  // (items 3 and 6 are computed and have no storage in use).
  std::int16_t 形状種類_ = 0;
  double 寸法_[18] = {};

  // General design conditions.
  double 潮位_[4] = {};
  double 単重_[12] = {};
  double 許容応力度_[7] = {};
  double かぶり_[12] = {};
  std::string 鉄筋Type_[2];
  std::int16_t 設計基準仕様_ = 0;
  std::int16_t 検討パターン_ = 0;
  std::int16_t NCounterfort_ = 0;
  std::int16_t CounterfortBe_ = 0;
  std::int16_t FcgSsw_ = 0;
  std::int16_t CounterfortDsw_ = 0;
  std::int16_t GnBaseSlab_ = 0;
  std::int16_t BaseSlabSt_ = 0;
  std::int16_t SdGsw_ = 0;
  InstallationOptions installation_;
  bool 残留水圧考慮_ = false;
  bool 揚圧力考慮_ = false;
  bool 限界状態揚圧力考慮_ = false;
  bool 土圧B層_ = false;
  bool 土圧C層_ = false;
  std::string 業務名称_;
  std::string PathName_;

  // Display masks.
  std::string fmt標高_;
  std::string fmt荷重_;
  std::string fmt寸法_;
  std::string fmt傾斜前壁外形_;
  std::string fmtかぶり_;
  std::string fmt許容_;
  std::string fmt許容2_;
  std::string fmt単重_;
  std::string fmt潮位_;
  std::string fmt吊筋k_;
  std::string fmt吊筋t_;

  // Load tables: [point][column 0-7] (columns: see the load tables above).
  double 荷重土圧_[kEarthPressurePoints][8] = {};
  std::int16_t 荷重土圧数_[3] = {};
  double 荷重残留水圧_[2][8] = {};
  double 荷重引波圧_[3][8] = {};
  double 荷重地盤反力_[3][8] = {};
  double 荷重揚圧力_[2] = {};
  double 限界状態荷重揚圧力_[2] = {};
  double 底版前壁摩擦力常時_ = 0;
  double 底版前壁摩擦力地震_ = 0;
  double 底版背面土圧常時_ = 0;
  double 底版背面土圧地震_ = 0;
  // The column of an earth-pressure key after the point check; stops on a
  // bad point number or key.
  int 荷重土圧列(std::int16_t no, std::int32_t Index) const;

  // Levels ([2] is spare: item 2 is computed), surcharge [16, 32, 64],
  // check positions (items 0-3 and 0-1 in use).
  double 形状標高_[6] = {};
  double 上載荷重_[3] = {};
  double 検討前壁_[5] = {};
  double 検討扶壁_[3] = {};
  std::int16_t 検討底盤_ = 0;

  // Allowable-stress reinforcement, [first index][second index] with one
  // spare row and column beyond the accessors' ranges (counterfort 3 x 3).
  // Pitches and counts as read or set (a fraction of a file kept for the
  // input check), each within the range of a 16-bit integer.
  std::int16_t 前壁鉄筋種別_[5][3] = {};
  double 前壁鉄筋ピッチ_[5] = {};
  std::int16_t 前壁鉄筋種別海側_[5][3] = {};
  double 前壁鉄筋ピッチ海側_[5] = {};
  std::int16_t 底盤鉄筋種別_[4][3] = {};
  double 底盤鉄筋ピッチ_[4] = {};
  std::int16_t 底盤鉄筋種別下側_[4][3] = {};
  double 底盤鉄筋ピッチ下側_[4] = {};
  std::int16_t フーチング鉄筋種別_[3] = {};
  double フーチング鉄筋ピッチ_ = 0;
  std::int16_t 扶壁鉄筋種別_[3][3] = {};
  double 扶壁鉄筋本数_[3][3] = {};
  std::int16_t 抜出鉄筋種別_[3][3] = {};
  double 抜出鉄筋ピッチ_[3] = {};

  // Hanging bars and traction; 吊筋_ holds the stored items (扶壁側設置幅 to 重心位置).
  std::int16_t 吊筋数_ = 0;
  std::int16_t 吊筋状態_ = 0;
  std::int16_t 吊筋Dptn_ = 0;
  std::int16_t 吊筋Gc_ = 0;
  double 吊筋k_ = 0;
  std::int16_t 吊筋t_ = 0;
  double 吊筋Gb_ = 0;
  double 吊筋Alf_ = 0;
  double 吊筋γi_ = 0;
  double 吊筋γf_ = 0;
  double けん引力_ = 0;
  double けん引位置_ = 0;
  double 吊筋_[5] = {};
  // 吊筋's computed items (前壁側位置 to 扶壁側吊筋高) before rounding.
  double 吊筋位置(std::int32_t item);
  double 吊筋位置(吊筋項目 item) { return 吊筋位置(ItemIndex(item)); }
  double 吊筋位置(std::int32_t item) const;
  double 吊筋位置(吊筋項目 item) const { return 吊筋位置(ItemIndex(item)); }



  // Carried by the data file under the pull-back pattern only.
  std::string 引波予備文字_;
  double 引波予備数値_ = 0;
};
