// The limit-state checks of the front wall: ultimate bending, the
// serviceability checks of the normal case and shear, at every entered
// check position and face. With one counterfort only the land side (face 0)
// carries forces and is checked.
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "limitstate/SlabSectionChecks.h"
#include "limitstate/EngineStore.h"
#include "limitstate/FrontWall.h"

namespace LimitStateFrontWall {

namespace {

// Inclusive bound of the face loops. GenFrontWallForces fills the same faces, so no check reads a
// face without computed forces.
int LastFace(const DesignCase& designCase) { return designCase.NCounterfort() != 0 ? 1 : 0; }

// GenFrontWallForces skips a position by the same comparison; the two must agree, or a check would
// run on forces that step did not fill.
bool Entered(const DesignCase& designCase, int p) { return designCase.検討前壁(static_cast<std::int16_t>(p)) != Numerics::NoValue; }

// Cover of the face: 前壁内 on the land side, 前壁外 on the sea side.
double FaceCover(const DesignCase& designCase, int s) { return designCase.かぶり(s == 0 ? かぶり項目::前壁内 : かぶり項目::前壁外); }

// Counts the position from 1, as the messages of EngineStore do: p = 1, s = 1 gives "前壁 検討位置2 海側".
std::string SectionName(int p, int s) {
  return "前壁 検討位置" + std::to_string(p + 1) + (s == 0 ? " 陸側" : " 海側");
}

}  // namespace

// Needs the material values and the forces already in results. It must run before the service and
// shear checks, which take their section values from the bending entries stored here.
void GenFrontWallBending(const DesignCase& designCase, LimitStateResults& results) {
  constexpr EngineSteps::Step kStep = EngineSteps::Step::FrontWallBending;
  const MaterialValues& m = results.materials;
  FrontWallResults& fw = results.frontWall;
  // The seismic member factor applies to the front wall only with SwGb.
  const double gb[2] = {designCase.GbA(限界状態項目::終局, 荷重ケース項目::常時),
                        designCase.GbA(限界状態項目::終局, designCase.SwGb() != 0 ? 荷重ケース項目::地震時引き波時 : 荷重ケース項目::常時)};
  for (int s = 0; s <= LastFace(designCase); ++s) {
    for (int p = 0; p <= 3; ++p) {
      if (!Entered(designCase, p)) continue;
      for (int c = 0; c <= 1; ++c) {
        SlabSectionChecks::BendingInput in;
        // Metres to centimetres: a wall of 0.5 m goes in as 50.
        in.h = designCase.寸法(寸法項目::前壁厚) * 100;
        // The face alone picks the cover here, whereas the footing picks it by the sign of Md.
        in.cover = FaceCover(designCase, s);
        in.kind1 = designCase.FrontWallBarKind1[p][s];
        in.kind2 = designCase.FrontWallBarKind2[p][s];
        in.pitch = designCase.FrontWallBarPitch[p][s];
        in.fyd = m.Fyd[c];
        in.fcd = m.Fcd[c];
        in.gb = gb[c];
        in.gi = designCase.GiA(限界状態項目::終局, k荷重ケース[c]);
        in.Md = fw.forces[p].ultimate[c][s].Md;
        const SlabSectionChecks::Bending r = SlabSectionChecks::CheckBending(designCase, in, kStep, SectionName(p, s));
        // The face has to stay third in the indices, where EngineStore looks for it when it names
        // the section.
        SlabSectionChecks::StoreBending(designCase, fw.sections[p][s].bending[c], kStep, {p, c, s}, r);
      }
    }
  }
}

// Runs after GenFrontWallBending, whose stored b, d and p it reuses.
void GenFrontWallShear(const DesignCase& designCase, LimitStateResults& results) {
  constexpr EngineSteps::Step kStep = EngineSteps::Step::FrontWallShear;
  const MaterialValues& m = results.materials;
  FrontWallResults& fw = results.frontWall;
  // [state][case]; the serviceability state has the normal case only.
  const double gb[2][2] = {
      {designCase.GbC(限界状態項目::終局, 荷重ケース項目::常時),
       designCase.GbC(限界状態項目::終局, designCase.SwGb() != 0 ? 荷重ケース項目::地震時引き波時 : 荷重ケース項目::常時)},
      {designCase.GbC(限界状態項目::使用, 荷重ケース項目::常時), 0}};
  for (int s = 0; s <= LastFace(designCase); ++s) {
    for (int p = 0; p <= 3; ++p) {
      if (!Entered(designCase, p)) continue;
      for (int t = 0; t <= 1; ++t) {
        // The bound gives cases 0 and 1 for the ultimate state (t = 0) and case 0 alone for
        // serviceability (t = 1), so three checks per position and face.
        for (int c = 0; c <= 1 - t; ++c) {
          // Each case takes the section of its own bending check, while the footing uses the d and
          // p of the normal case for both.
          const SlabSectionChecks::Bending& section = fw.sections[p][s].bending[c];
          SlabSectionChecks::ShearInput in;
          in.b = section.b;
          in.d = section.d;
          in.p = section.p;
          // The ultimate strength depends on the case; serviceability has a single value of its
          // own.
          in.fcd = t == 0 ? m.Fcd[c] : m.FcdShear;
          in.gb = gb[t][c];
          in.gi = designCase.GiA(k限界状態[t], k荷重ケース[c]);
          in.Vd = t == 0 ? fw.forces[p].ultimate[c][s].Vd : fw.forces[p].service[s].Vd;
          in.serviceability = t == 1;
          const SlabSectionChecks::Shear r = SlabSectionChecks::CheckShear(in, designCase.丸めSw());
          // Mind the order: results are held by [case][state], but gb above is [state][case]. The
          // state goes last in the indices because ShearState reads it from the fourth place.
          SlabSectionChecks::StoreShear(designCase, fw.sections[p][s].shear[c][t], kStep, {p, c, s, t}, r);
        }
      }
    }
  }
}

// Also runs after GenFrontWallBending, since b, d, As and p come from its normal case entry.
void GenFrontWallService(const DesignCase& designCase, LimitStateResults& results) {
  constexpr EngineSteps::Step kStep = EngineSteps::Step::FrontWallService;
  const MaterialValues& m = results.materials;
  FrontWallResults& fw = results.frontWall;
  // The normal case, the only one with serviceability forces. It stays in the indices below so
  // that the face keeps its third place.
  constexpr int c = 0;
  for (int s = 0; s <= LastFace(designCase); ++s) {
    for (int p = 0; p <= 3; ++p) {
      if (!Entered(designCase, p)) continue;
      const SlabSectionChecks::Bending& section = fw.sections[p][s].bending[c];
      SlabSectionChecks::ServiceInput in;
      in.b = section.b;
      in.d = section.d;
      in.As = section.As;
      in.p = section.p;
      in.n = m.ModRatio;
      // The moment is the serviceability one, although the section comes from the ultimate bending
      // check.
      in.Md = fw.forces[p].service[s].Md;
      in.cover = FaceCover(designCase, s);
      // 上(内)筋 on the land side, 下(外)筋 on the sea side.
      in.coef = designCase.Wlim(s == 0 ? Wlim項目::上内筋 : Wlim項目::下外筋);
      in.C0 = designCase.C0(s == 0 ? C0項目::前壁内側 : C0項目::前壁外側);
      // The bars must be the ones the bending check used, or they would not match the As and p
      // taken from it.
      in.kind1 = designCase.FrontWallBarKind1[p][s];
      in.kind2 = designCase.FrontWallBarKind2[p][s];
      in.pitch = designCase.FrontWallBarPitch[p][s];
      SlabSectionChecks::StoreService(designCase, fw.sections[p][s].service, kStep, {p, c, s},
                                      SlabSectionChecks::CheckService(designCase, in));
    }
  }
}

}  // namespace LimitStateFrontWall
