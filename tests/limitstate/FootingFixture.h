// A fresh program under the limit-state method with a block that has a
// footing: shape type 0, footing 1.0 m long, 0.5 m thick at the tip with a
// haunch of 0.2 m, block 4.0 m deep with the footing, reinforced concrete of
// 24.0 and sea water of 10.0 kN/m3 (submerged 14.0). Ground reaction 100 ->
// 60 kN/m2 over the 4.0 m in the normal case, 80 -> 40 under key 32 and
// 50 -> 30 under key 64; limit-state uplift 20 kN/m2 at the toe, 0 at the
// heel. The load factors are those of a new case.
#pragma once

#include "allowable/AllowableFixture.h"

class FootingFixture : public AllowableFixture {
 protected:
  void SetUp() override {
    AllowableFixture::SetUp();
    DesignCase& bi = Block();
    bi.Set設計手法(1);
    bi.Set形状種類(0);
    bi.Set寸法(寸法項目::奥行長, 3.0);
    bi.Set寸法(寸法項目::フーチング長, 1.0);
    bi.Set寸法(寸法項目::フーチング厚, 0.5);
    bi.Set寸法(寸法項目::フーチングハンチ, 0.2);
    bi.Set単重(単重項目::鉄筋コンクリート, 24.0);
    bi.Set単重(単重項目::海水, 10.0);
    // R.W.L above the base: the footing stands in the water, weighed buoyant.
    bi.Set潮位(潮位項目::RWL, bi.据付高() + 1.0);
    Reaction(16, 100.0, 60.0);
    Reaction(32, 80.0, 40.0);
    Reaction(64, 50.0, 30.0);
    bi.Set限界状態揚圧力考慮(true);
    bi.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 20.0);
    bi.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 0.0);
    bi.Set検討パターン(1);
    bi.SetFcgSsw(0);
  }
};
