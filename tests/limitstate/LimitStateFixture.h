// A fresh program for the limit-state engine: the start-up values and load
// builders of the allowable-stress tests, under the limit-state method.
#pragma once

#include <cstdint>

#include "allowable/AllowableFixture.h"

class LimitStateFixture : public AllowableFixture {
 protected:
  void SetUp() override {
    AllowableFixture::SetUp();
    Block().Set設計手法(1);
  }

  // Every cell of the load-factor tables set to 1, so that design loads
  // equal the loads.
  static void UnitLoadFactors() {
    DesignCase& bi = Block();
    for (限界状態項目 t : k限界状態) {
      for (荷重ケース項目 c : k荷重ケース) {
        bi.SetGfD(t, c, 1.0);
        bi.SetGfS(t, c, 1.0);
        bi.SetGfDs(t, c, 1.0);
        bi.SetGfJ(t, c, 1.0);
        bi.SetGfW(t, c, 1.0);
        bi.SetGfH(t, c, 1.0);
        bi.SetGfF(t, c, 1.0);
        bi.SetGfDf(t, c, 1.0);
        bi.SetGfDv(t, c, 1.0);
        bi.SetGfPu(t, c, 1.0);
      }
    }
  }

  // Front-wall check heights above the base slab; NoValue leaves a
  // section blank.
  static void FrontSections(double h0, double h1, double h2, double h3) {
    const double h[4] = {h0, h1, h2, h3};
    for (std::int16_t i = 0; i < 4; ++i) Block().Set検討前壁(i, h[i]);
  }
};
