// The limit-state checks of the base slab: ultimate bending, the
// serviceability checks of the normal case and shear, at every check
// section and face. The second case always takes the seismic member
// factors here.
#include "design/DesignCase.h"
#include "limitstate/SlabSectionChecks.h"
#include "limitstate/EngineStore.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/FrontWall.h"

namespace LimitStateBaseSlab {

namespace {

int LastFace(const DesignCase& designCase) { return designCase.NCounterfort() != 0 ? 1 : 0; }

// The positions of the check sections: 0 and 1 with two (the front section
// and the heel), 0 to 2 with three; any section code but 0 counts as three.
int LastPosition(const DesignCase& designCase) { return designCase.検討底盤() != 0 ? 2 : 1; }

// The section mark ①, ② or ③ of position p.
const char* Mark(const DesignCase& designCase, int p) {
  static const char* const marks[3] = {"①", "②", "③"};
  return marks[p == 1 && designCase.検討底盤() == 0 ? 2 : p];
}

}  // namespace

void GenBaseSlabBending(const DesignCase& designCase, LimitStateResults& results) {
  constexpr EngineSteps::Step kStep = EngineSteps::Step::BaseSlabBending;
  const MaterialValues& m = results.materials;
  BaseSlabResults& sb = results.baseSlab;
  const bool two = designCase.NCounterfort() != 0;
  for (int f = 0; f <= LastFace(designCase); ++f) {
    for (int i = 0; i <= LastPosition(designCase); ++i) {
      for (int c = 0; c <= 1; ++c) {
        // Two counterforts: 底版上 for the upper face, 底版下 for the lower.
        // One: the tension face of the cantilever moment.
        const bool lower = two ? f == 1 : sb.forces[i].ultimate[c][f].Md > 0;
        SlabSectionChecks::BendingInput in;
        in.h = designCase.寸法(寸法項目::底版厚) * 100;
        in.cover = designCase.かぶり(lower ? かぶり項目::底版下 : かぶり項目::底版上);
        in.kind1 = designCase.BaseSlabBarKind1[i][f];
        in.kind2 = designCase.BaseSlabBarKind2[i][f];
        in.pitch = designCase.BaseSlabBarPitch[i][f];
        in.fyd = m.Fyd[c];
        in.fcd = m.Fcd[c];
        in.gb = designCase.GbA(限界状態項目::終局, k荷重ケース[c]);
        in.gi = designCase.GiA(限界状態項目::終局, k荷重ケース[c]);
        in.Md = sb.forces[i].ultimate[c][f].Md;
        const std::string section = std::string("底版 断面") + Mark(designCase, i) + (lower ? " 下側" : " 上側");
        SlabSectionChecks::StoreBending(designCase, sb.sections[i][f].bending[c], kStep, {i, c, f},
                                        SlabSectionChecks::CheckBending(designCase, in, kStep, section));
      }
    }
  }
}

void GenBaseSlabShear(const DesignCase& designCase, LimitStateResults& results) {
  constexpr EngineSteps::Step kStep = EngineSteps::Step::BaseSlabShear;
  const MaterialValues& m = results.materials;
  BaseSlabResults& sb = results.baseSlab;
  // [state][case]; the serviceability state has the normal case only.
  const double gb[2][2] = {{designCase.GbC(限界状態項目::終局, 荷重ケース項目::常時), designCase.GbC(限界状態項目::終局, 荷重ケース項目::地震時引き波時)},
                           {designCase.GbC(限界状態項目::使用, 荷重ケース項目::常時), 0}};
  for (int f = 0; f <= LastFace(designCase); ++f) {
    for (int i = 0; i <= LastPosition(designCase); ++i) {
      for (int t = 0; t <= 1; ++t) {
        for (int c = 0; c <= 1 - t; ++c) {
          const SlabSectionChecks::Bending& section = sb.sections[i][f].bending[c];
          SlabSectionChecks::ShearInput in;
          in.b = section.b;
          in.d = section.d;
          in.p = section.p;
          in.fcd = t == 0 ? m.Fcd[c] : m.FcdShear;
          in.gb = gb[t][c];
          in.gi = designCase.GiA(k限界状態[t], k荷重ケース[c]);
          in.Vd = t == 0 ? sb.forces[i].ultimate[c][f].Vd : sb.forces[i].service[f].Vd;
          in.serviceability = t == 1;
          SlabSectionChecks::StoreShear(designCase, sb.sections[i][f].shear[c][t], kStep, {i, c, f, t},
                                        SlabSectionChecks::CheckShear(in, designCase.丸めSw()));
        }
      }
    }
  }
}

void GenBaseSlabService(const DesignCase& designCase, LimitStateResults& results) {
  constexpr EngineSteps::Step kStep = EngineSteps::Step::BaseSlabService;
  const MaterialValues& m = results.materials;
  BaseSlabResults& sb = results.baseSlab;
  const bool two = designCase.NCounterfort() != 0;
  constexpr int c = 0;
  for (int f = 0; f <= LastFace(designCase); ++f) {
    for (int p = 0; p <= LastPosition(designCase); ++p) {
      const double Md = sb.forces[p].service[f].Md;
      bool upper = false;
      if (!two) upper = !(Md > 0);
      else if (f == 0) upper = Md >= 0;
      else upper = Md > 0;
      const SlabSectionChecks::Bending& section = sb.sections[p][f].bending[c];
      SlabSectionChecks::ServiceInput in;
      in.b = section.b;
      in.d = section.d;
      in.As = section.As;
      in.p = section.p;
      in.n = m.ModRatio;
      in.Md = Md;
      // 底版上 with 上(内)筋 and 底版上側, or 底版下 with 下(外)筋 and 底版下側.
      in.cover = designCase.かぶり(upper ? かぶり項目::底版上 : かぶり項目::底版下);
      in.coef = designCase.Wlim(upper ? Wlim項目::上内筋 : Wlim項目::下外筋);
      in.C0 = designCase.C0(upper ? C0項目::底版上側 : C0項目::底版下側);
      in.kind1 = designCase.BaseSlabBarKind1[p][f];
      in.kind2 = designCase.BaseSlabBarKind2[p][f];
      in.pitch = designCase.BaseSlabBarPitch[p][f];
      const SlabSectionChecks::Service r = SlabSectionChecks::CheckService(designCase, in);
      if (r.chloride) sb.sections[p][f].chlorideC0 = EngineStore::Finite(designCase, in.C0, kStep, {p, c, f});
      SlabSectionChecks::StoreService(designCase, sb.sections[p][f].service, kStep, {p, c, f}, r);
    }
  }
}

}  // namespace LimitStateBaseSlab
