#include "design/DesignCase.h"

#include <cmath>

#include "base/Rounding.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "platform/Platform.h"

DesignCase::DesignCase() { ResetCase(); }

void DesignCase::FileNew() { ResetCase(); }

void DesignCase::MarkChanged() {
  edited_ = true;
  NewRevision();
}

void DesignCase::NewRevision() {
  // One count for every case of the program: a discarded case's results
  // never match the case that follows it.
  static std::uint64_t last = 0;
  revision_ = ++last;
}

void DesignCase::AssignIfChanged(std::int16_t& field, std::int16_t value) {
  if (field != value) MarkChanged();
  field = value;
}

void DesignCase::AssignIfChanged(double& field, double value) {
  // Exact comparison; a NaN never equals the stored value, so it counts as
  // a change (and is refused later by the input check).
  if (!(field == value)) MarkChanged();
  field = value;
}

void DesignCase::AssignIfChanged(bool& field, bool value) {
  if (field != value) MarkChanged();
  field = value;
}

void DesignCase::AssignIfChanged(std::string& field, const std::string& value) {
  if (field != value) MarkChanged();
  field = value;
}

void DesignCase::Guard(bool ok, const char* message) {
  if (!ok) Platform::Stop(message);
}

void DesignCase::ResetCase() {
  edited_ = false;
  NewRevision();
  ResetTitleAndFormats();
  ResetDesignConditions();
  ResetLevelsAndTides();
  ResetUnitWeights();
  ResetAllowableStresses();
  ResetCovers();
  ResetShapeAndDimensions();
  ResetLoads();
  ResetCheckPositions();
  ResetHangingBars();
  ResetAllowableStressBars();
  ResetLimitStateParameters();
  ResetSafetyFactors();
  ResetLimitStateBars();
  ResetDynamicWaterAndSectionSwitches();
}

void DesignCase::ResetTitleAndFormats() {
  PathName_ = "無題";
  fmt標高_ = "+##0.000";
  fmt荷重_ = "###0.000";
  fmt寸法_ = "###0.000";
  fmt傾斜前壁外形_ = "###0.000";
  fmtかぶり_ = "###0";
  fmt許容_ = "#####0.0";
  fmt許容2_ = "####0.00";
  fmt単重_ = "####0.00";
  fmt潮位_ = "+##0.000";
  fmt吊筋k_ = "#0.00";
  fmt吊筋t_ = "#0";
  業務名称_ = "無題業務名称";
}

void DesignCase::ResetDesignConditions() {
  設計基準仕様_ = 0;
  検討パターン_ = 1;
  残留水圧考慮_ = false;
  土圧B層_ = false;
  土圧C層_ = false;
}

void DesignCase::ResetLevelsAndTides() {
  const double nv = Numerics::NoValue;
  for (double& v : 潮位_) v = nv;
  for (double& v : 形状標高_) v = nv;
}

void DesignCase::ResetUnitWeights() {
  using enum 単重項目;
  At(単重_, 無筋コンクリート) = 22.6;
  At(単重_, 鉄筋コンクリート) = 24.0;
  At(単重_, 海水) = 10.1;
  for (単重項目 wet : {A層湿潤, B層湿潤, C層湿潤}) At(単重_, wet) = 18.0;
  for (単重項目 submerged : {A層水中, B層水中, C層水中}) At(単重_, submerged) = 10.0;
  for (単重項目 saturated : {A層飽和, B層飽和, C層飽和}) At(単重_, saturated) = 20.0;
}

void DesignCase::ResetAllowableStresses() {
  {
    using enum 許容応力度項目;
    At(許容応力度_, 設計基準強度) = 24.0;
    At(許容応力度_, 許容圧縮応力度) = 9.0;
    At(許容応力度_, 許容せん断応力度) = 0.9;
    At(許容応力度_, 許容付着応力度) = 1.6;
    At(許容応力度_, 鉄筋許容引張応力度) = 196.0;
    At(許容応力度_, 吊筋許容引張応力度) = 140.0;
    At(許容応力度_, 吊筋許容せん断応力度) = 80.0;
  }
  鉄筋Type_[0] = "SD345";
  鉄筋Type_[1] = "SS400";
}

void DesignCase::ResetCovers() {
  using enum かぶり項目;
  At(かぶり_, 前壁外) = 7.0;
  At(かぶり_, 前壁内) = 5.0;
  At(かぶり_, 底版上) = 5.0;
  At(かぶり_, 底版下) = 7.0;
  At(かぶり_, フーチング上) = 8.0;
  At(かぶり_, フーチング下) = 8.0;
  At(かぶり_, 扶壁有効かぶり1段目) = 8.0;
  At(かぶり_, 扶壁有効かぶり2段目) = 12.0;
  At(かぶり_, 扶壁純かぶり) = 7.0;
  At(かぶり_, 扶壁有効かぶり3段目) = 16.0;
  At(かぶり_, 扶壁中心間隔) = 0.0;
  At(かぶり_, 扶壁有効幅) = 0.0;
}

void DesignCase::ResetShapeAndDimensions() {
  const double nv = Numerics::NoValue;
  CounterfortBe_ = 1;
  // No footing until one is entered.
  形状種類_ = 3;
  {
    using enum 寸法項目;
    for (寸法項目 item : {全幅, 全高さ, 底版厚, 奥行長, 前壁厚}) At(寸法_, item) = nv;
    At(寸法_, フーチング長) = 0;
    At(寸法_, フーチング厚) = 0;
    At(寸法_, フーチングハンチ) = 0;
    for (寸法項目 item : {前壁水平距離, 前壁鉛直部高, 扶壁厚, ハンチ厚, 扶壁頂長さ, 扶壁背面高さ}) At(寸法_, item) = nv;
    NCounterfort_ = 0;
    At(寸法_, 扶壁間長) = nv;
    At(寸法_, 張出長) = nv;
  }
}

void DesignCase::ResetLoads() {
  const double nv = Numerics::NoValue;
  // Load tables; the columns not named here and the pull-back table keep
  // their values.
  荷重土圧数_[0] = 4;
  荷重土圧数_[1] = 4;
  for (auto& point : 荷重土圧_)
    for (int col : {0, 1, 2, 3, 4, 7}) point[col] = 0;
  // The second case's intensities of the new case's points are not
  // entered: the load page shows them empty and the input check asks for
  // them under the seismic and pull-back patterns, where a 0 would pass as
  // no earth pressure. The points beyond the count stay 0.
  for (int i = 0; i < 荷重土圧数_[1]; ++i) 荷重土圧_[i][4] = nv;
  for (auto& point : 荷重残留水圧_)
    for (int col : {0, 1, 5, 6}) point[col] = nv;
  for (auto& point : 荷重地盤反力_)
    for (int col : {2, 3, 4, 7}) point[col] = nv;
  揚圧力考慮_ = false;
  At(荷重揚圧力_, 揚圧力項目::揚圧力強度) = 0;
  At(荷重揚圧力_, 揚圧力項目::フーチングからの距離) = 0;
  限界状態揚圧力考慮_ = false;
  At(限界状態荷重揚圧力_, 揚圧力項目::揚圧力強度) = 0;
  At(限界状態荷重揚圧力_, 揚圧力項目::フーチングからの距離) = 0;
  底版前壁摩擦力常時_ = 0;
  底版前壁摩擦力地震_ = 0;
  底版背面土圧常時_ = 0;
  底版背面土圧地震_ = 0;
  上載荷重_[0] = 10.0;  // key 16
  上載荷重_[1] = 5.0;   // key 32
  上載荷重_[2] = 0.0;   // key 64
}

void DesignCase::ResetCheckPositions() {
  const double nv = Numerics::NoValue;
  for (int i = 0; i <= 3; ++i) 検討前壁_[i] = nv;
  検討底盤_ = 1;
  検討扶壁_[0] = nv;
  検討扶壁_[1] = nv;
  FGaiSw_ = 0;
  FcgSsw_ = 0;
}

void DesignCase::ResetHangingBars() {
  const double nv = Numerics::NoValue;
  けん引力_ = nv;
  けん引位置_ = nv;
  吊筋数_ = 0;
  吊筋状態_ = static_cast<std::int16_t>(RoundHalfEven(nv));  // the blank marker as an integer: 0
  {
    using enum 吊筋項目;
    for (吊筋項目 item : {扶壁側設置幅, 吊筋間隔大, 吊点立上り高, 扶壁側設置高}) At(吊筋_, item) = nv;  // 重心位置 stays
  }
  吊筋k_ = 1.2;
  吊筋t_ = 2;
  吊筋Dptn_ = 0;
  吊筋Gb_ = 1.1;
  吊筋Alf_ = 1.1;
  吊筋Gc_ = 1;
  吊筋γi_ = 1.0;
  吊筋γf_ = 1.0;
}

void DesignCase::ResetAllowableStressBars() {
  // Allowable-stress reinforcement; the third counterfort layer stays.
  for (int i = 0; i <= 3; ++i) {
    for (int j = 0; j <= 1; ++j) {
      前壁鉄筋種別_[i][j] = 0;
      前壁鉄筋種別海側_[i][j] = 0;
    }
    前壁鉄筋ピッチ_[i] = 0;
    前壁鉄筋ピッチ海側_[i] = 0;
  }
  for (int i = 0; i <= 2; ++i) {
    for (int j = 0; j <= 1; ++j) {
      底盤鉄筋種別_[i][j] = 0;
      底盤鉄筋種別下側_[i][j] = 0;
      扶壁鉄筋種別_[i][j] = 0;
      扶壁鉄筋本数_[i][j] = 0;
    }
    底盤鉄筋ピッチ_[i] = 0;
    底盤鉄筋ピッチ下側_[i] = 0;
  }
  フーチング鉄筋種別_[0] = 0;
  フーチング鉄筋種別_[1] = 0;
  フーチング鉄筋ピッチ_ = 0;
  for (int i = 0; i <= 1; ++i) {
    抜出鉄筋種別_[i][0] = 0;
    抜出鉄筋種別_[i][1] = 0;
    抜出鉄筋ピッチ_[i] = 0;
  }
}

void DesignCase::ResetLimitStateParameters() {
  // Limit-state parameters (K2007Sw, 扶壁二枚単純ばりSw and 丸めSw stay).
  示方Sw_ = 0;
  Gcl_ = 1.3;
  Clim_ = 1.2;
  {
    using enum C0項目;
    At(C0_, 前壁内側) = 0.0;
    At(C0_, 前壁外側) = 9.0;
    At(C0_, 底版上側) = 0.0;
    At(C0_, 底版下側) = 9.0;
    At(C0_, フーチング) = 9.0;
    At(C0_, 扶壁) = 0.0;
  }
  T__ = 30.0;
  Dk_ = 0.1;
  D0_ = 200.0;
  設計手法_ = 0;
  Fck_ = 24.0;
  Ec_ = 25.0;
  Fyk1_ = 345.0;
  Es_ = 200.0;
  Fyk2_ = 235.0;
  STnm_[0] = "SD345";
  STnm_[1] = "SS400";
  吊筋降伏強度Sw_ = 0;
}

void DesignCase::ResetSafetyFactors() {
  // Partial safety factors: ultimate, serviceability, fatigue of the normal
  // case, then the ultimate seismic value; the seismic serviceability and
  // fatigue cells are 1.0.
  {
    struct Defaults {
      double (*table)[2];
      double u, s, f, us;
    };
    const Defaults factors[] = {
        {GmC_, 1.3, 1.0, 1.3, 1.0},  {GmS_, 1.0, 1.0, 1.05, 1.0}, {GfD_, 1.1, 1.0, 1.0, 1.0},
        {GfS_, 1.1, 1.0, 1.0, 1.0},  {GfJ_, 0.9, 1.0, 1.0, 1.0},  {GfH_, 1.1, 1.0, 1.0, 1.0},
        {GfW_, 0.8, 0.5, 1.0, 1.0},  {GfK_, 1.2, 1.0, 1.0, 1.0},  {GfDs_, 1.0, 1.0, 1.0, 1.0},
        {GfF_, 1.1, 1.0, 1.0, 1.0},  {GfDv_, 0.9, 1.0, 1.0, 1.0}, {GfDf_, 1.1, 1.0, 1.0, 1.0},
        {GfPu_, 1.0, 1.0, 1.0, 1.0}, {GbA_, 1.1, 1.0, 1.0, 1.1},  {GbC_, 1.3, 1.0, 1.0, 1.3},
        {GiA_, 1.1, 1.0, 1.0, 1.0},
    };
    for (const auto& d : factors) {
      d.table[0][0] = d.u;
      d.table[1][0] = d.s;
      d.table[2][0] = d.f;
      d.table[0][1] = d.us;
      d.table[1][1] = 1.0;
      d.table[2][1] = 1.0;
    }
    At(GbB_, 限界状態項目::終局) = 1.3;
    At(GbB_, 限界状態項目::使用) = 1.0;
    At(GbB_, 限界状態項目::疲労) = 1.0;
  }
  Wlim_[0] = 0.0035;
  Wlim_[1] = 0.004;
  SwGb_ = 0;
}

void DesignCase::ResetLimitStateBars() {
  // The limit-state bar choices of the cells the data file holds; the
  // third counterfort layer and the other cells stay.
  for (int i = 0; i <= 3; ++i)
    for (int side = 0; side <= 1; ++side) {
      FrontWallBarKind1[i][side] = 0;
      FrontWallBarKind2[i][side] = 0;
      FrontWallBarPitch[i][side] = 0.0;
    }
  for (int i = 0; i <= 2; ++i)
    for (int side = 0; side <= 1; ++side) {
      BaseSlabBarKind1[i][side] = 0;
      BaseSlabBarKind2[i][side] = 0;
      BaseSlabBarPitch[i][side] = 0.0;
    }
  FootingBarKind1 = 0;
  FootingBarKind2 = 0;
  FootingBarPitch = 0.0;
  for (int layer = 0; layer <= 1; ++layer)
    for (int section = 0; section <= 2; ++section) {
      CounterfortBarKind[layer][section] = 0;
      CounterfortBarCount[layer][section] = 0;
    }
  for (int joint = 0; joint <= 1; ++joint) {
    JointBarKind[joint] = 0;
    JointBarPitch[joint] = 0.0;
  }
}

void DesignCase::ResetDynamicWaterAndSectionSwitches() {
  DsLv_ = 0.0;
  DsHH_ = 0.0;
  DsKh_ = 0.1;
  DsSw_ = 0;
  CounterfortDsw_ = 0;
  // SdGsw comes from the option file at start-up and is kept for every
  // new case (a fresh object starts at 0).
  GnBaseSlab_ = 1;
  BaseSlabSt_ = 0;
}
