// The limit-state checks of the base slab: ultimate bending, the
// serviceability checks of the normal case and shear, at every check
// section and face. The second case always takes the seismic member
// factors here.
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenSlab.h"
#include "limitstate/GenStore.h"
#include "limitstate/Gen_CalB.h"
#include "limitstate/Gen_CalA.h"

namespace Gen_CalB {

namespace {

const GenSlab::BendingArrays kBending{"Gen_CalB", SecB, SecH, SecDc, SecD, As, PRatio, Mud, BendAux, BendRatio,
                                      BendJudge};
const GenSlab::ShearArrays kShear{"Gen_CalB", BetaD, BetaP, BetaN, Fvcd, Vcd, ShearAux, ShearRatio, ShearJudge};

const GenSlab::ServiceArrays kService{
    {CrackK1, "Gen_CalB.CrackK1"},     {Cover, "Gen_CalB.Cover"},         {CrackPitch, "Gen_CalB.CrackPitch"},
    {SrvBarDia, "Gen_CalB.SrvBarDia"}, {K, "Gen_CalB.K"},                 {J, "Gen_CalB.J"},
    {SigmaSe, "Gen_CalB.SigmaSe"},     {EpsCsd, "Gen_CalB.EpsCsd"},       {CrackK2, "Gen_CalB.CrackK2"},
    BarLayers,                         {CrackK3, "Gen_CalB.CrackK3"},     {CrackW, "Gen_CalB.CrackW"},
    {CrackCoef, "Gen_CalB.CrackCoef"}, {CrackWlim, "Gen_CalB.CrackWlim"}, CrackJudge,
    {WL, "Gen_CalB.WL"},               {Dd, "Gen_CalB.Dd"},               {ChlorideCd, "Gen_CalB.ChlorideCd"},
    {ChlorideRatio, "Gen_CalB.ChlorideRatio"}, ChlorideJudge,             {SigmaC, "Gen_CalB.SigmaC"},
    {SigmaCFactored, "Gen_CalB.SigmaCFactored"}, {SigmaCLimit, "Gen_CalB.SigmaCLimit"},
    {SigmaCFlag, "Gen_CalB.SigmaCFlag"}, SigmaCJudge};

int LastFace(CBlockInfo& bi) { return bi.NFhk() != 0 ? 1 : 0; }

// The positions of the check sections: 0 and 1 with two (the front section
// and the heel), 0 to 2 with three; any section code but 0 counts as three.
int LastPosition(CBlockInfo& bi) { return bi.検討底盤() != 0 ? 2 : 1; }

// The section mark ①, ② or ③ of position p.
const char* Mark(CBlockInfo& bi, int p) {
  static const char* const marks[3] = {"①", "②", "③"};
  return marks[p == 1 && bi.検討底盤() == 0 ? 2 : p];
}

}  // namespace

void GenTeiBending() {
  constexpr const char* kStep = "GenTeiBending";
  CBlockInfo& bi = Typedef::BlockInfo();
  const bool two = bi.NFhk() != 0;
  for (int f = 0; f <= LastFace(bi); ++f) {
    for (int i = 0; i <= LastPosition(bi); ++i) {
      for (int c = 0; c <= 1; ++c) {
        // Two counterforts: 底版上 for the upper face, 底版下 for the lower.
        // One: the tension face of the cantilever moment.
        const bool lower = two ? f == 1 : MdUlt[i][c][f] > 0;
        GenSlab::BendingInput in;
        in.h = bi.寸法(2) * 100;
        in.cover = bi.かぶり(lower ? 3 : 2);
        in.kind1 = Typedef::BlockInfo().BaseSlabBarKind1[i][f];
        in.kind2 = Typedef::BlockInfo().BaseSlabBarKind2[i][f];
        in.pitch = Typedef::BlockInfo().BaseSlabBarPitch[i][f];
        in.fyd = Gen_CalA::Fyd[c];
        in.fcd = Gen_CalA::Fcd[c];
        in.gb = bi.GbA(0, c);
        in.gi = bi.GiA(0, c);
        in.Md = MdUlt[i][c][f];
        const std::string section = std::string("底版 断面") + Mark(bi, i) + (lower ? " 下側" : " 上側");
        GenSlab::StoreBending(kBending, kStep, i, c, f, GenSlab::CheckBending(in, kStep, section));
      }
    }
  }
}

void GenTeiShear() {
  constexpr const char* kStep = "GenTeiShear";
  CBlockInfo& bi = Typedef::BlockInfo();
  // [state][case]; the serviceability state has the normal case only.
  const double gb[2][2] = {{bi.GbC(0, 0), bi.GbC(0, 1)}, {bi.GbC(1, 0), 0}};
  for (int f = 0; f <= LastFace(bi); ++f) {
    for (int i = 0; i <= LastPosition(bi); ++i) {
      for (int t = 0; t <= 1; ++t) {
        for (int c = 0; c <= 1 - t; ++c) {
          GenSlab::ShearInput in;
          in.b = SecB[i][c][f];
          in.d = SecD[i][c][f];
          in.p = PRatio[i][c][f];
          in.fcd = t == 0 ? Gen_CalA::Fcd[c] : Gen_CalA::FcdShear;
          in.gb = gb[t][c];
          in.gi = bi.GiA(t, c);
          in.Vd = t == 0 ? VdUlt[i][c][f] : VdSrv[i][c][f];
          in.serviceability = t == 1;
          GenSlab::StoreShear(kShear, kStep, i, c, f, t, GenSlab::CheckShear(in));
        }
      }
    }
  }
}

void GenTeiService() {
  constexpr const char* kStep = "GenTeiService";
  CBlockInfo& bi = Typedef::BlockInfo();
  const bool two = bi.NFhk() != 0;
  constexpr int c = 0;
  for (int f = 0; f <= LastFace(bi); ++f) {
    for (int p = 0; p <= LastPosition(bi); ++p) {
      const double Md = MdSrv[p][c][f];
      bool upper = false;
      if (!two) upper = !(Md > 0);
      else if (f == 0) upper = Md >= 0;
      else upper = Md > 0;
      GenSlab::ServiceInput in;
      in.b = SecB[p][c][f];
      in.d = SecD[p][c][f];
      in.As = As[p][c][f];
      in.p = PRatio[p][c][f];
      in.n = Gen_CalA::ModRatio;
      in.Md = Md;
      // 底版上 with 上(内)筋 and 底版上側, or 底版下 with 下(外)筋 and 底版下側.
      in.cover = bi.かぶり(upper ? 2 : 3);
      in.coef = bi.Wlim(upper ? 1 : 0);
      in.C0 = bi.C0(upper ? 2 : 3);
      in.kind1 = Typedef::BlockInfo().BaseSlabBarKind1[p][f];
      in.kind2 = Typedef::BlockInfo().BaseSlabBarKind2[p][f];
      in.pitch = Typedef::BlockInfo().BaseSlabBarPitch[p][f];
      const GenSlab::Service r = GenSlab::CheckService(in);
      if (r.chloride) ChlorideC0[p][c][f] = GenStore::Finite(in.C0, kStep, "Gen_CalB.ChlorideC0", {p, c, f});
      GenSlab::StoreService(kService, kStep, p, f, r);
    }
  }
}

}  // namespace Gen_CalB
