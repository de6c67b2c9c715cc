// Every entry of the engine's first half that the present data select
// (entered positions, faces, cases and switches), as exact texts keyed by
// array and indices.
#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/SlabSoilLayers.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "support/TestLastRun.h"
#include "base/GccFalseWarnings.h"
#include "limitstate/FrontWallTables.h"

namespace EngineEntries {

using Entries = std::map<std::string, std::string>;

// Joins the name and the indices with commas, in the order the caller lists them: Key("MaeLoad",
// {2, 1, 0}) gives "MaeLoad,2,1,0". An empty list leaves the bare name, the same form as the plain
// keys such as "ModRatio". The index order is chosen per entry and need not match the subscript
// order of the array read, so changing it renames the entry.
inline std::string Key(const char* name, std::initializer_list<int> idx) {
  std::string k = name;
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  for (int i : idx) k += "," + std::to_string(i);
  GCC_STRING_COPY_FALSE_WARNING_END
  return k;
}
// Seventeen significant digits are enough to tell any two different finite doubles apart, so equal
// texts mean equal values with no tolerance; 0.1 becomes "0.10000000000000001". Integer and bool
// arguments convert to double and come here too. Writing a key twice keeps the later text, so keys
// have to be unique.
inline void Put(Entries& e, std::string key, double v) {
  // The longest finite result has 24 characters (sign, 17 digits, point and a five-character
  // exponent such as e-308), so 40 leaves room for the terminator.
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  e[std::move(key)] = text;
}
// The quotes keep a text apart from a number: the string 1 is stored as '1', the double as 1.
// Quotes inside the text are not escaped.
inline void Put(Entries& e, std::string key, const std::string& v) { e[std::move(key)] = "'" + v + "'"; }

// Every entry the present data select, as exact texts.
inline Entries Selected() {
  // The switches come from the current case and the values from LastResults(), so both must belong
  // to the same run. Changing a switch after the calculation would select entries that the stored
  // results were not computed for.
  DesignCase& bi = Session::CurrentCase();
  Entries e;
  // Index c is the ultimate load case; the material values after this loop have no case index.
  for (int c = 0; c <= 1; ++c) {
    Put(e, Key("Fcd", {c}), LastResults().materials.Fcd[c]);
    Put(e, Key("Fyd", {c}), LastResults().materials.Fyd[c]);
  }
  Put(e, "ModRatio", LastResults().materials.ModRatio);
  Put(e, "FcdShear", LastResults().materials.FcdShear);
  Put(e, "FydShear", LastResults().materials.FydShear);
  Put(e, "FykHang", LastResults().materials.FykHang);
  Put(e, "FykHangShear", LastResults().materials.FykHangShear);

  // Without counterforts only face 0 is entered, and keys for face 1 are absent rather than zero.
  const int faces = bi.NCounterfort() != 0 ? 2 : 1;
  // Either switch being nonzero selects the shared k2, layers and k3 entries, while the chloride
  // and concrete groups need the value 1 exactly. With 示方Sw at 2 and K2007Sw at 0, for example,
  // form2007 is true and both groups are left out.
  const bool form2007 = bi.示方Sw() != 0 || bi.K2007Sw() != 0;
  const bool chloride = bi.示方Sw() == 1, concrete = bi.K2007Sw() == 1;
  // Pairs are {t, c}: t 0 has both cases, t 1 only case 0. The shear arrays are subscripted the
  // other way round, [c][t], so the element shear[1][1] is not read.
  const int tc[3][2] = {{0, 0}, {0, 1}, {1, 0}};

  for (int i = 0; i <= 3; ++i) {
    // An unentered position is skipped but the others keep their own index: with position 1
    // missing, the keys run 0, 2, 3.
    if (bi.検討前壁(static_cast<std::int16_t>(i)) == Numerics::NoValue) continue;
    namespace A = LimitStateFrontWall;
    // Flattens the position's level loads into seven columns. Their keys put the column before the
    // position, {k, i}, unlike the section keys, which start with the position.
    const std::array<double, 7> level = FrontWallTables::LevelColumns(LastResults().frontWall.levelLoads[i]);
    for (int k = 0; k <= 6; ++k) Put(e, Key("MaeLevelLoads", {k, i}), level[k]);
    // Even t has cases 0 and 1, odd t only case 0, which makes 2 + 1 + 2 + 1 = 6 entries per
    // position.
    for (int t = 0; t <= 3; ++t)
      for (int c = 0; c <= (t % 2 == 0 ? 1 : 0); ++c) Put(e, Key("MaeLoad", {t, i, c}), FrontWallTables::Load(LastResults().frontWall, t, i, c));
    for (int s = 0; s < faces; ++s) {
      for (int c = 0; c <= 1; ++c) {
        // The named list keeps its backing array alive to the end of this block, so one list can
        // serve all the calls below. The key order is position, case, face, whereas sections are
        // subscripted by face before bending case.
        const std::initializer_list<int> at = {i, c, s};
        Put(e, Key("A.MdUlt", at), LastResults().frontWall.forces[i].ultimate[c][s].Md);
        Put(e, Key("A.VdUlt", at), LastResults().frontWall.forces[i].ultimate[c][s].Vd);
        Put(e, Key("A.SecB", at), LastResults().frontWall.sections[i][s].bending[c].b);
        Put(e, Key("A.SecH", at), LastResults().frontWall.sections[i][s].bending[c].h);
        Put(e, Key("A.SecDc", at), LastResults().frontWall.sections[i][s].bending[c].dc);
        Put(e, Key("A.SecD", at), LastResults().frontWall.sections[i][s].bending[c].d);
        Put(e, Key("A.As", at), LastResults().frontWall.sections[i][s].bending[c].As);
        Put(e, Key("A.PRatio", at), LastResults().frontWall.sections[i][s].bending[c].p);
        Put(e, Key("A.Mud", at), LastResults().frontWall.sections[i][s].bending[c].Mud);
        Put(e, Key("A.BendAux", at), LastResults().frontWall.sections[i][s].bending[c].aux);
        Put(e, Key("A.BendRatio", at), LastResults().frontWall.sections[i][s].bending[c].ratio);
        Put(e, Key("A.BendJudge", at), LastResults().frontWall.sections[i][s].bending[c].judge);
      }
      // Serviceability has a single set of forces per face, so these stay outside the case loop
      // and their keys carry no case index.
      Put(e, Key("A.MdSrv", {i, s}), LastResults().frontWall.forces[i].service[s].Md);
      Put(e, Key("A.VdSrv", {i, s}), LastResults().frontWall.forces[i].service[s].Vd);
      for (const auto& k : tc) {
        const int t = k[0], c = k[1];
        // The key ends with t, after the face, although the array is read as shear[c][t]. Leaving
        // t out would make the pairs {0, 0} and {1, 0} write the same key, and the later one would
        // replace the earlier.
        const std::initializer_list<int> at = {i, c, s, t};
        Put(e, Key("A.BetaD", at), LastResults().frontWall.sections[i][s].shear[c][t].betaD);
        Put(e, Key("A.BetaP", at), LastResults().frontWall.sections[i][s].shear[c][t].betaP);
        Put(e, Key("A.BetaN", at), LastResults().frontWall.sections[i][s].shear[c][t].betaN);
        Put(e, Key("A.Fvcd", at), LastResults().frontWall.sections[i][s].shear[c][t].fvcd);
        Put(e, Key("A.Vcd", at), LastResults().frontWall.sections[i][s].shear[c][t].Vcd);
        Put(e, Key("A.ShearAux", at), LastResults().frontWall.sections[i][s].shear[c][t].aux);
        Put(e, Key("A.ShearRatio", at), LastResults().frontWall.sections[i][s].shear[c][t].ratio);
        Put(e, Key("A.ShearJudge", at), LastResults().frontWall.sections[i][s].shear[c][t].judge);
      }
      const std::initializer_list<int> at = {i, s};
      // Key names and field names differ in places: SrvAux1 holds k1 here, and SrvFlag below holds
      // layers. Match entries by the field that is read, not by the name.
      Put(e, Key("A.SrvAux1", at), LastResults().frontWall.sections[i][s].service.k1);
      Put(e, Key("A.CrackCover", at), LastResults().frontWall.sections[i][s].service.cover);
      Put(e, Key("A.CrackPitch", at), LastResults().frontWall.sections[i][s].service.pitch);
      Put(e, Key("A.SrvBarDia", at), LastResults().frontWall.sections[i][s].service.phi);
      Put(e, Key("A.K", at), LastResults().frontWall.sections[i][s].service.k);
      Put(e, Key("A.J", at), LastResults().frontWall.sections[i][s].service.j);
      Put(e, Key("A.SigmaSe", at), LastResults().frontWall.sections[i][s].service.sse);
      Put(e, Key("A.CrackEcsd", at), LastResults().frontWall.sections[i][s].service.ecsd);
      Put(e, Key("A.CrackW", at), LastResults().frontWall.sections[i][s].service.w);
      Put(e, Key("A.CrackCoef", at), LastResults().frontWall.sections[i][s].service.coef);
      Put(e, Key("A.CrackWlim", at), LastResults().frontWall.sections[i][s].service.wlim);
      Put(e, Key("A.CrackJudge", at), LastResults().frontWall.sections[i][s].service.crackJudge);
      // These three entries exist only under the 2007 switches, so turning both off changes the
      // set of keys and not just the values.
      if (form2007) {
        Put(e, Key("A.CrackK2", at), LastResults().frontWall.sections[i][s].service.k2);
        Put(e, Key("A.SrvFlag", at), LastResults().frontWall.sections[i][s].service.layers);
        Put(e, Key("A.CrackK3", at), LastResults().frontWall.sections[i][s].service.k3);
      }
      if (chloride) {
        Put(e, Key("A.WL", at), LastResults().frontWall.sections[i][s].service.wl);
        Put(e, Key("A.Dd", at), LastResults().frontWall.sections[i][s].service.Dd);
        // Cd2 carries the field Cd, while the key Cd on the next line carries the ratio. The slab
        // section uses ChlorideCd and ChlorideRatio for the same two fields.
        Put(e, Key("A.Cd2", at), LastResults().frontWall.sections[i][s].service.Cd);
        Put(e, Key("A.Cd", at), LastResults().frontWall.sections[i][s].service.ratio);
        Put(e, Key("A.ChlorideJudge", at), LastResults().frontWall.sections[i][s].service.chlorideJudge);
      }
      if (concrete) {
        Put(e, Key("A.SigmaC", at), LastResults().frontWall.sections[i][s].service.sc);
        Put(e, Key("A.SigmaCRatio", at), LastResults().frontWall.sections[i][s].service.gsc);
        Put(e, Key("A.SigmaCLimit", at), LastResults().frontWall.sections[i][s].service.limit);
        // The numeric flag and the judgement are separate fields, and both are entered so that a
        // change in either one shows.
        Put(e, Key("A.SigmaCJudgeVal", at), LastResults().frontWall.sections[i][s].service.flag);
        Put(e, Key("A.ConcreteStressJudge", at), LastResults().frontWall.sections[i][s].service.concreteJudge);
      }
    }
  }

  namespace B = LimitStateBaseSlab;
  // This one switch governs both index 2 of the load positions and index 2 of the sections further
  // down, so the two loops have to test it alike.
  const bool three = bi.検討底盤() != 0;
  // The number of layers comes from the input data, so the count of layer keys varies with the
  // case; zero layers simply adds none.
  const int layers = SlabSoilLayers::EarthLayerCount(bi);
  for (int s : {0, 1, 2, 3}) {
    // Index 3 is still entered when 2 is skipped, leaving keys 0, 1 and 3.
    if (s == 2 && !three) continue;
    Put(e, Key("PosX", {s}), LastResults().baseSlab.loadsAt[s].x);
    Put(e, Key("SlabWeight", {s}), LastResults().baseSlab.loadsAt[s].slabWeight);
    Put(e, Key("SoilLoad", {s}), LastResults().baseSlab.SlabLayers.SoilLoad[s]);
    // Each layer has one load but two heights and two unit weights, one per part. Two layers
    // therefore give 2 + 4 + 4 = 10 entries at a position.
    for (int l = 0; l < layers; ++l) {
      Put(e, Key("LayerLoad", {s, l}), LastResults().baseSlab.SlabLayers.LayerLoad[s][l]);
      for (int part = 0; part <= 1; ++part) {
        Put(e, Key("LayerHeight", {s, l, part}), LastResults().baseSlab.SlabLayers.LayerHeight[s][l][part]);
        Put(e, Key("LayerGamma", {s, l, part}), LastResults().baseSlab.SlabLayers.LayerGamma[s][l][part]);
      }
    }
    Put(e, Key("WaterPressure", {s}), LastResults().baseSlab.loadsAt[s].waterPressure);
    Put(e, Key("WaterHead", {s}), LastResults().baseSlab.loadsAt[s].waterHead);
    Put(e, Key("Uplift", {s}), LastResults().baseSlab.loadsAt[s].uplift);
    // The loads from here on differ between the two ultimate cases; the water and uplift values
    // above are stored once per position. DeadLoad is read from SlabLayers and the rest from
    // loadsAt.
    for (int c = 0; c <= 1; ++c) {
      Put(e, Key("DeadLoad", {s, c}), LastResults().baseSlab.SlabLayers.DeadLoad[s][c]);
      Put(e, Key("Surcharge", {s, c}), LastResults().baseSlab.loadsAt[s].surcharge[c]);
      Put(e, Key("BackPres", {s, c}), LastResults().baseSlab.loadsAt[s].backPressure[c]);
      Put(e, Key("Friction", {s, c}), LastResults().baseSlab.loadsAt[s].friction[c]);
      Put(e, Key("GroundReact", {s, c}), LastResults().baseSlab.loadsAt[s].groundReaction[c]);
      Put(e, Key("PdUlt", {s, c}), LastResults().baseSlab.load[s].ultimate[c]);
    }
    // One service load per position, matching the service forces below, which have a face index
    // but no case.
    Put(e, Key("PdSrv", {s}), LastResults().baseSlab.load[s].service);
    for (int f = 0; f < faces; ++f) {
      for (int c = 0; c <= 1; ++c) {
        Put(e, Key("B.MdUlt", {s, c, f}), LastResults().baseSlab.forces[s].ultimate[c][f].Md);
        Put(e, Key("B.VdUlt", {s, c, f}), LastResults().baseSlab.forces[s].ultimate[c][f].Vd);
      }
      Put(e, Key("B.MdSrv", {s, f}), LastResults().baseSlab.forces[s].service[f].Md);
      Put(e, Key("B.VdSrv", {s, f}), LastResults().baseSlab.forces[s].service[f].Vd);
    }
  }
  // Sections stop at index 2, so load position 3 has loads and forces above but no section entries
  // here.
  for (int p = 0; p <= (three ? 2 : 1); ++p) {
    for (int f = 0; f < faces; ++f) {
      for (int c = 0; c <= 1; ++c) {
        // Same order as for the front wall: position, case, face. The "B." prefix keeps
        // "B.Mud,0,0,0" from overwriting "A.Mud,0,0,0" in the shared map.
        const std::initializer_list<int> at = {p, c, f};
        Put(e, Key("B.SecB", at), LastResults().baseSlab.sections[p][f].bending[c].b);
        Put(e, Key("B.SecH", at), LastResults().baseSlab.sections[p][f].bending[c].h);
        Put(e, Key("B.SecDc", at), LastResults().baseSlab.sections[p][f].bending[c].dc);
        Put(e, Key("B.SecD", at), LastResults().baseSlab.sections[p][f].bending[c].d);
        Put(e, Key("B.As", at), LastResults().baseSlab.sections[p][f].bending[c].As);
        Put(e, Key("B.PRatio", at), LastResults().baseSlab.sections[p][f].bending[c].p);
        Put(e, Key("B.Mud", at), LastResults().baseSlab.sections[p][f].bending[c].Mud);
        Put(e, Key("B.BendAux", at), LastResults().baseSlab.sections[p][f].bending[c].aux);
        Put(e, Key("B.BendRatio", at), LastResults().baseSlab.sections[p][f].bending[c].ratio);
        Put(e, Key("B.BendJudge", at), LastResults().baseSlab.sections[p][f].bending[c].judge);
      }
      // The slab's shear results use the same {t, c} pairs as the front wall, so a change to tc
      // affects both members.
      for (const auto& k : tc) {
        const int t = k[0], c = k[1];
        const std::initializer_list<int> at = {p, c, f, t};
        Put(e, Key("B.BetaD", at), LastResults().baseSlab.sections[p][f].shear[c][t].betaD);
        Put(e, Key("B.BetaP", at), LastResults().baseSlab.sections[p][f].shear[c][t].betaP);
        Put(e, Key("B.BetaN", at), LastResults().baseSlab.sections[p][f].shear[c][t].betaN);
        Put(e, Key("B.Fvcd", at), LastResults().baseSlab.sections[p][f].shear[c][t].fvcd);
        Put(e, Key("B.Vcd", at), LastResults().baseSlab.sections[p][f].shear[c][t].Vcd);
        Put(e, Key("B.ShearAux", at), LastResults().baseSlab.sections[p][f].shear[c][t].aux);
        Put(e, Key("B.ShearRatio", at), LastResults().baseSlab.sections[p][f].shear[c][t].ratio);
        Put(e, Key("B.ShearJudge", at), LastResults().baseSlab.sections[p][f].shear[c][t].judge);
      }
      const std::initializer_list<int> at = {p, f};
      Put(e, Key("B.CrackK1", at), LastResults().baseSlab.sections[p][f].service.k1);
      Put(e, Key("B.Cover", at), LastResults().baseSlab.sections[p][f].service.cover);
      Put(e, Key("B.CrackPitch", at), LastResults().baseSlab.sections[p][f].service.pitch);
      Put(e, Key("B.SrvBarDia", at), LastResults().baseSlab.sections[p][f].service.phi);
      Put(e, Key("B.K", at), LastResults().baseSlab.sections[p][f].service.k);
      Put(e, Key("B.J", at), LastResults().baseSlab.sections[p][f].service.j);
      Put(e, Key("B.SigmaSe", at), LastResults().baseSlab.sections[p][f].service.sse);
      Put(e, Key("B.EpsCsd", at), LastResults().baseSlab.sections[p][f].service.ecsd);
      Put(e, Key("B.CrackW", at), LastResults().baseSlab.sections[p][f].service.w);
      Put(e, Key("B.CrackCoef", at), LastResults().baseSlab.sections[p][f].service.coef);
      Put(e, Key("B.CrackWlim", at), LastResults().baseSlab.sections[p][f].service.wlim);
      Put(e, Key("B.CrackJudge", at), LastResults().baseSlab.sections[p][f].service.crackJudge);
      if (form2007) {
        Put(e, Key("B.CrackK2", at), LastResults().baseSlab.sections[p][f].service.k2);
        // This is the same field that the front wall enters as SrvFlag.
        Put(e, Key("B.BarLayers", at), LastResults().baseSlab.sections[p][f].service.layers);
        Put(e, Key("B.CrackK3", at), LastResults().baseSlab.sections[p][f].service.k3);
      }
      if (chloride) {
        Put(e, Key("B.WL", at), LastResults().baseSlab.sections[p][f].service.wl);
        Put(e, Key("B.Dd", at), LastResults().baseSlab.sections[p][f].service.Dd);
        // chlorideC0 is read from the section itself, not from its service part like the
        // neighbouring values, and the front wall group enters no such value.
        Put(e, Key("B.ChlorideC0", at), LastResults().baseSlab.sections[p][f].chlorideC0);
        Put(e, Key("B.ChlorideCd", at), LastResults().baseSlab.sections[p][f].service.Cd);
        Put(e, Key("B.ChlorideRatio", at), LastResults().baseSlab.sections[p][f].service.ratio);
        Put(e, Key("B.ChlorideJudge", at), LastResults().baseSlab.sections[p][f].service.chlorideJudge);
      }
      if (concrete) {
        Put(e, Key("B.SigmaC", at), LastResults().baseSlab.sections[p][f].service.sc);
        Put(e, Key("B.SigmaCFactored", at), LastResults().baseSlab.sections[p][f].service.gsc);
        Put(e, Key("B.SigmaCLimit", at), LastResults().baseSlab.sections[p][f].service.limit);
        Put(e, Key("B.SigmaCFlag", at), LastResults().baseSlab.sections[p][f].service.flag);
        Put(e, Key("B.SigmaCJudge", at), LastResults().baseSlab.sections[p][f].service.concreteJudge);
      }
    }
  }
  // The map is ordered by key text, not by the order of insertion, so "A." entries come before
  // "B." ones and the unprefixed names fall between or after them alphabetically.
  return e;
}

}  // namespace EngineEntries
