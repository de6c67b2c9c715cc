// Every entry of the engine's second half (footing, counterforts, pull-out)
// that the present data select, as exact texts keyed by array and indices,
// in the form of EngineEntries.
#pragma once

#include "limitstate/EngineEntries.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "support/TestLastRun.h"
#include "support/FootingPoints.h"

namespace EngineEntries {

// Flattens the results of the last run into one set of entries, so that two runs can be compared
// with a single equality. The current case's switches and shape type decide which results are
// read, while the values come from LastResults(), so the current case must still be the one that
// run used. The footing comes first, then the counterforts' forces, their sections and the
// pull-out. A result held back by a condition is left out instead of being entered as zero, so it
// takes no part in a comparison. EngineRunTest merges these entries with those of the first half.
inline Entries SecondHalf() {
  DesignCase& bi = Session::CurrentCase();
  Entries e;
  // Any non-zero value of either switch counts here, whereas the two flags below ask for exactly
  // 1. With 示方Sw 0 and K2007Sw 1, form2007 and concrete hold and chloride does not; with both at 1
  // all three hold.
  const bool form2007 = bi.示方Sw() != 0 || bi.K2007Sw() != 0;
  const bool chloride = bi.示方Sw() == 1, concrete = bi.K2007Sw() == 1;

  // For other shape types no key starting with "C." is entered, so whatever the footing results
  // hold then goes uncompared.
  if (bi.形状種類() == 0 || bi.形状種類() == 1) {
    namespace C = LimitStateFooting;
    // Three points with a position, one service load and two ultimate loads each: 3 + 3 + 6 = 12
    // entries.
    for (int p = 0; p <= 2; ++p) {
      Put(e, Key("C.PosX", {p}), FootingPointAt(LastResults().footing, p).x);
      Put(e, Key("C.LoadSrv", {p}), FootingPointAt(LastResults().footing, p).load.service);
      for (int k = 0; k <= 1; ++k) Put(e, Key("C.LoadUlt", {p, k}), FootingPointAt(LastResults().footing, p).load.ultimate[k]);
    }
    // These loads belong to the footing's two ends, not to the three points above, so p here
    // indexes a different array and stops at 1.
    for (int p = 0; p <= 1; ++p) {
      Put(e, Key("C.LoadSelf", {p}), FootingEndAt(LastResults().footing, p).selfWeight);
      Put(e, Key("C.LoadUplift", {p}), FootingEndAt(LastResults().footing, p).uplift);
      for (int k = 0; k <= 1; ++k) {
        Put(e, Key("C.LoadReaction", {p, k}), FootingEndAt(LastResults().footing, p).groundReaction[k]);
      }
    }
    Put(e, "C.ShearSecDist", LastResults().footing.ShearSecDist);
    Put(e, "C.FootLen", LastResults().footing.FootLen);
    Put(e, "C.ShearSpan", LastResults().footing.ShearSpan);
    Put(e, "C.MdSrv", LastResults().footing.forces.service.Md);
    Put(e, "C.VdSrv", LastResults().footing.forces.service.Vd);
    // The same k indexes the ultimate forces and the bending check of the root, so a difference in
    // C.MdUlt {1} can be followed down to C.BendRatio {1}. Each k gives 12 entries.
    for (int k = 0; k <= 1; ++k) {
      Put(e, Key("C.MdUlt", {k}), LastResults().footing.forces.ultimate[k].Md);
      Put(e, Key("C.VdUlt", {k}), LastResults().footing.forces.ultimate[k].Vd);
      Put(e, Key("C.SecB", {k}), LastResults().footing.rootBending[k].b);
      Put(e, Key("C.SecH", {k}), LastResults().footing.rootBending[k].h);
      Put(e, Key("C.SecDc", {k}), LastResults().footing.rootBending[k].dc);
      Put(e, Key("C.SecD", {k}), LastResults().footing.rootBending[k].d);
      Put(e, Key("C.As", {k}), LastResults().footing.rootBending[k].As);
      Put(e, Key("C.PRatio", {k}), LastResults().footing.rootBending[k].p);
      Put(e, Key("C.Mud", {k}), LastResults().footing.rootBending[k].Mud);
      Put(e, Key("C.BendAux", {k}), LastResults().footing.rootBending[k].aux);
      Put(e, Key("C.BendRatio", {k}), LastResults().footing.rootBending[k].ratio);
      Put(e, Key("C.BendJudge", {k}), LastResults().footing.rootBending[k].judge);
    }
    // The root has a single service check, so these keys are bare names without indices. The
    // entries down to C.CrackJudge are made whatever the switches say.
    Put(e, "C.SrvAux1", LastResults().footing.rootService.k1);
    Put(e, "C.CrackCover", LastResults().footing.rootService.cover);
    Put(e, "C.CrackPitch", LastResults().footing.rootService.pitch);
    Put(e, "C.SrvBarDia", LastResults().footing.rootService.phi);
    Put(e, "C.K", LastResults().footing.rootService.k);
    Put(e, "C.J", LastResults().footing.rootService.j);
    Put(e, "C.SigmaSe", LastResults().footing.rootService.sse);
    Put(e, "C.CrackEcsd", LastResults().footing.rootService.ecsd);
    Put(e, "C.CrackW", LastResults().footing.rootService.w);
    Put(e, "C.CrackCoef", LastResults().footing.rootService.coef);
    Put(e, "C.CrackWlim", LastResults().footing.rootService.wlim);
    Put(e, "C.CrackJudge", LastResults().footing.rootService.crackJudge);
    // Under the older form these three are not entered at all, so two cases that differ in form
    // also differ in their set of keys.
    if (form2007) {
      Put(e, "C.CrackK2", LastResults().footing.rootService.k2);
      Put(e, "C.SrvFlag", LastResults().footing.rootService.layers);
      Put(e, "C.CrackK3", LastResults().footing.rootService.k3);
    }
    if (chloride) {
      Put(e, "C.WL", LastResults().footing.rootService.wl);
      Put(e, "C.Dd", LastResults().footing.rootService.Dd);
      // Key and field names part here: C.Cd2 carries the field Cd, and C.Cd on the next line
      // carries ratio. Trace a differing key back through this list, not by its name.
      Put(e, "C.Cd2", LastResults().footing.rootService.Cd);
      Put(e, "C.Cd", LastResults().footing.rootService.ratio);
      Put(e, "C.ChlorideJudge", LastResults().footing.rootService.chlorideJudge);
    }
    // Independent of the chloride block above: a case with both switches at 1 enters both groups.
    if (concrete) {
      Put(e, "C.SigmaC", LastResults().footing.rootService.sc);
      Put(e, "C.SigmaCRatio", LastResults().footing.rootService.gsc);
      Put(e, "C.SigmaCLimit", LastResults().footing.rootService.limit);
      Put(e, "C.SigmaCJudgeVal", LastResults().footing.rootService.flag);
      Put(e, "C.ConcreteStressJudge", LastResults().footing.rootService.concreteJudge);
    }
    // The pairs are (k, t), and (1, 1) is left out on purpose of the list: k = 0 is read with t =
    // 0 and 1, k = 1 with t = 0 only. That makes 3 pairs of 11 entries.
    for (const auto& kt : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}}) {
      const int k = kt.first, t = kt.second;
      Put(e, Key("C.ShearH", {k, t}), LastResults().footing.shear[k][t].h);
      Put(e, Key("C.ShearD", {k, t}), LastResults().footing.shear[k][t].d);
      Put(e, Key("C.ShearP", {k, t}), LastResults().footing.shear[k][t].p);
      Put(e, Key("C.BetaD", {k, t}), LastResults().footing.shear[k][t].betaD);
      Put(e, Key("C.BetaP", {k, t}), LastResults().footing.shear[k][t].betaP);
      Put(e, Key("C.BetaN", {k, t}), LastResults().footing.shear[k][t].betaN);
      Put(e, Key("C.Fvcd", {k, t}), LastResults().footing.shear[k][t].fvcd);
      Put(e, Key("C.Vcd", {k, t}), LastResults().footing.shear[k][t].Vcd);
      Put(e, Key("C.ShearAux", {k, t}), LastResults().footing.shear[k][t].aux);
      Put(e, Key("C.ShearRatio", {k, t}), LastResults().footing.shear[k][t].ratio);
      Put(e, Key("C.ShearJudge", {k, t}), LastResults().footing.shear[k][t].judge);
    }
  }

  namespace D = LimitStateCounterfort;
  // A section counts as given only when its value lies above NoValue; a value equal to NoValue
  // means it is absent, which is how the tests switch a section off.
  const bool hasB = bi.検討扶壁(0) > Numerics::NoValue, hasC = bi.検討扶壁(1) > Numerics::NoValue;
  const bool dynamicWater = bi.DsSw() == 1 && bi.検討パターン() == 1;
  // The pairs are (s, c), again without (1, 1). A result stored for that fourth combination would
  // not be noticed by any comparison made from these entries.
  for (const auto& sc : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}}) {
    const int s = sc.first, c = sc.second;
    // The count is an entry of its own and also bounds the row loop. If two runs differ in rows,
    // the count shows it directly, besides the keys present in one run only.
    Put(e, Key("D.FhkRowCount", {s, c}), LastResults().counterforts.CounterfortRowCount[s][c]);
    for (int r = 0; r < LastResults().counterforts.CounterfortRowCount[s][c]; ++r) {
      // The column is the first index of both the array and the key, ahead of s and c, while the
      // row comes last: column 6 of row 2 for s = 0, c = 1 has the indices {6, 0, 1, 2}.
      for (int col = 0; col < 7; ++col)
        Put(e, Key("D.FhkCoef", {col, s, c, r}), LastResults().counterforts.CounterfortCoef[col][s][c][static_cast<std::size_t>(r)]);
      Put(e, Key("D.FhkTp", {s, c, r}), LastResults().counterforts.CounterfortTp[s][c][static_cast<std::size_t>(r)]);
    }
    for (int k = 0; k <= 2; ++k) {
      // Index 0 is read in every case, and 1 and 2 stand for 検討扶壁(0) and 検討扶壁(1), one lower. With
      // only the first section given, k takes the values 0 and 1.
      if ((k == 1 && !hasB) || (k == 2 && !hasC)) continue;
      Put(e, Key("D.FhkS", {s, c, k}), LastResults().counterforts.forces[s][c][k].S);
      Put(e, Key("D.FhkM", {s, c, k}), LastResults().counterforts.forces[s][c][k].M);
      // For index 0 only S and M are entered; the parts below are read for the given sections
      // alone.
      if (k == 0) continue;
      Put(e, Key("D.FhkS0", {s, c, k}), LastResults().counterforts.forces[s][c][k].S0);
      Put(e, Key("D.FhkM0", {s, c, k}), LastResults().counterforts.forces[s][c][k].M0);
      Put(e, Key("D.FhkArm", {s, c, k}), LastResults().counterforts.forces[s][c][k].arm);
      Put(e, Key("D.FhkArmDown", {s, c, k}), LastResults().counterforts.forces[s][c][k].armDown);
      Put(e, Key("D.FhkSDown", {s, c, k}), LastResults().counterforts.forces[s][c][k].SDown);
      Put(e, Key("D.FhkMDown", {s, c, k}), LastResults().counterforts.forces[s][c][k].MDown);
    }
    // Unlike the forces above, the row is entered for both sections even when one is absent, so a
    // run must leave the same afterRow there as a fresh program does.
    for (int k = 1; k <= 2; ++k) Put(e, Key("D.FhkSecRow", {s, c, k}), LastResults().counterforts.forces[s][c][k].afterRow);
  }
  // Needs DsSw 1 together with pattern 1. The index k follows the same rule as in the forces, but
  // there is no s or c, so each k gives one set of six entries.
  if (dynamicWater) {
    for (int k = 0; k <= 2; ++k) {
      if ((k == 1 && !hasB) || (k == 2 && !hasC)) continue;
      Put(e, Key("D.FhkPdw", {k}), LastResults().counterforts.dynamicWater[k].Pdw);
      Put(e, Key("D.FhkDwBb", {k}), LastResults().counterforts.dynamicWater[k].width);
      Put(e, Key("D.FhkDwGf", {k}), LastResults().counterforts.dynamicWater[k].factor);
      Put(e, Key("D.FhkHdw", {k}), LastResults().counterforts.dynamicWater[k].Hdw);
      Put(e, Key("D.FhkDwGy", {k}), LastResults().counterforts.dynamicWater[k].height);
      Put(e, Key("D.FhkMdw", {k}), LastResults().counterforts.dynamicWater[k].Mdw);
    }
  }

  // Shape type 2 makes both flags false; for every other shape type exactly one of them holds,
  // chosen by whether 設計基準仕様 is 0.
  const bool portSection = bi.形状種類() != 2 && bi.設計基準仕様() == 0;
  const bool fishingPort = bi.形状種類() != 2 && bi.設計基準仕様() != 0;
  // An effective width below 0.0001 is taken as not entered, which avoids an exact comparison of a
  // double with zero. The width terms also need a non-zero NCounterfort.
  const bool widthRule = bi.かぶり(かぶり項目::扶壁有効幅) < 0.0001 && bi.NCounterfort() != 0;
  // Here k runs from 0 over the number of sections to check, without the extra index 0 that the
  // force arrays have. With no section, none of the entries in this loop exist.
  for (int k = 0; k < bi.検討扶壁数(); ++k) {
    for (int c = 0; c <= 1; ++c) {
      // The list's backing array lives as long as this named variable, so passing it to Key
      // repeatedly within the loop body is valid.
      const std::initializer_list<int> at = {k, c};
      Put(e, Key("D.FhkT", at), LastResults().counterforts.sections[k].bending[c].t);
      Put(e, Key("D.FhkBw", at), LastResults().counterforts.sections[k].bending[c].bw);
      Put(e, Key("D.b", at), LastResults().counterforts.sections[k].bending[c].b);
      const CounterfortFlange::Terms& terms = LastResults().counterforts.sections[k].bending[c].flangeTerms;
      if (widthRule) {
        Put(e, Key("D.FhkWidthStart", at), terms.start);
        Put(e, Key("D.FhkWidthHaunch", at), terms.haunch);
        Put(e, Key("D.FhkWidthSpan", at), terms.span);
        Put(e, Key("D.FhkWidthSum", at), terms.sum);
        Put(e, Key("D.FhkWidthSpacing", at), terms.spacing);
        // With CounterfortBe 0 the width rule gives six terms, otherwise five, as the limit is
        // then left out.
        if (bi.CounterfortBe() == 0) Put(e, Key("D.FhkWidthLimit", at), terms.limit);
      }
      Put(e, Key("D.FhkH", at), LastResults().counterforts.sections[k].bending[c].h);
      Put(e, Key("D.FhkDc", at), LastResults().counterforts.sections[k].bending[c].dc);
      Put(e, Key("D.FhkD", at), LastResults().counterforts.sections[k].bending[c].d);
      if (portSection && bi.CounterfortDsw() == 1) Put(e, Key("D.FhkDc0", at), LastResults().counterforts.sections[k].bending[c].dc0);
      const CounterfortFlange::SquareSection& square = LastResults().counterforts.sections[k].bending[c].squareSection;
      if (fishingPort) {
        Put(e, Key("D.FhkSquareLength", at), square.length);
        Put(e, Key("D.FhkSquareTAlong", at), square.tAlong);
        // This choice comes from the installation settings, not from a field of the case's own
        // input. Option 1 gives three square-section entries, any other value four.
        if (Session::CurrentCase().Installation().counterfortOption == 1) {
          Put(e, Key("D.FhkSquareAlpha", at), square.alpha);
        } else {
          Put(e, Key("D.FhkSquareLengthCos", at), square.lengthCos);
          Put(e, Key("D.FhkSquareDepth", at), square.depth);
        }
      }
      Put(e, Key("D.FhkAsBar", at), LastResults().counterforts.sections[k].bending[c].AsBar);
      Put(e, Key("D.FhkAs", at), LastResults().counterforts.sections[k].bending[c].As);
      Put(e, Key("D.FhkPRatio", at), LastResults().counterforts.sections[k].bending[c].p);
      Put(e, Key("D.FhkX", at), LastResults().counterforts.sections[k].bending[c].x);
      // The only entry selected by a computed result: y is entered when x exceeds t, and not when
      // they are equal. Two runs that fall on different sides therefore differ in their keys as
      // well as in x.
      if (LastResults().counterforts.sections[k].bending[c].x > LastResults().counterforts.sections[k].bending[c].t) Put(e, Key("D.FhkY", at), LastResults().counterforts.sections[k].bending[c].y);
      Put(e, Key("D.FhkMud", at), LastResults().counterforts.sections[k].bending[c].Mud);
      Put(e, Key("D.FhkGiMd", at), LastResults().counterforts.sections[k].bending[c].giMd);
      Put(e, Key("D.FhkBendRatio", at), LastResults().counterforts.sections[k].bending[c].ratio);
      Put(e, Key("D.FhkBendJudge", at), LastResults().counterforts.sections[k].bending[c].judge);
    }
    // The two-index list of the inner loop has gone out of scope; the service check has one result
    // per section, so its keys carry k alone.
    const std::initializer_list<int> at = {k};
    Put(e, Key("D.FhkCrackK1", at), LastResults().counterforts.sections[k].service.k1);
    Put(e, Key("D.FhkCrackCover", at), LastResults().counterforts.sections[k].service.cover);
    Put(e, Key("D.FhkCrackSpacing", at), LastResults().counterforts.sections[k].service.spacing);
    Put(e, Key("D.FhkSrvBarDia", at), LastResults().counterforts.sections[k].service.phi);
    Put(e, Key("D.FhkK", at), LastResults().counterforts.sections[k].service.k);
    Put(e, Key("D.FhkKT", at), LastResults().counterforts.sections[k].service.kT);
    Put(e, Key("D.FhkNeutralX", at), LastResults().counterforts.sections[k].service.x);
    Put(e, Key("D.FhkNeutralXT", at), LastResults().counterforts.sections[k].service.xT);
    Put(e, Key("D.FhkJ", at), LastResults().counterforts.sections[k].service.j);
    Put(e, Key("D.FhkLayerSpan", at), LastResults().counterforts.sections[k].service.layerSpan);
    Put(e, Key("D.FhkSigmaS", at), LastResults().counterforts.sections[k].service.sigmaS);
    Put(e, Key("D.FhkSigmaSe", at), LastResults().counterforts.sections[k].service.sse);
    Put(e, Key("D.FhkShrinkStrain", at), LastResults().counterforts.sections[k].service.ecsd);
    if (form2007) {
      Put(e, Key("D.FhkCrackK2", at), LastResults().counterforts.sections[k].service.k2);
      Put(e, Key("D.FhkLayerCount", at), LastResults().counterforts.sections[k].service.layers);
      Put(e, Key("D.FhkCrackK3", at), LastResults().counterforts.sections[k].service.k3);
    }
    Put(e, Key("D.FhkCrackW", at), LastResults().counterforts.sections[k].service.w);
    Put(e, Key("D.FhkCrackCoef", at), LastResults().counterforts.sections[k].service.coef);
    Put(e, Key("D.FhkCrackWlim", at), LastResults().counterforts.sections[k].service.wlim);
    Put(e, Key("D.FhkCrackJudge", at), LastResults().counterforts.sections[k].service.crackJudge);
    if (chloride) {
      Put(e, Key("D.FhkWL", at), LastResults().counterforts.sections[k].service.wl);
      Put(e, Key("D.FhkDd", at), LastResults().counterforts.sections[k].service.Dd);
      Put(e, Key("D.FhkCd", at), LastResults().counterforts.sections[k].service.Cd);
      Put(e, Key("D.FhkIonRatio", at), LastResults().counterforts.sections[k].service.ratio);
      Put(e, Key("D.FhkIonJudge", at), LastResults().counterforts.sections[k].service.chlorideJudge);
    }
    if (concrete) {
      Put(e, Key("D.FhkSigmaC", at), LastResults().counterforts.sections[k].service.sc);
      Put(e, Key("D.FhkGiSigmaC", at), LastResults().counterforts.sections[k].service.gsc);
      Put(e, Key("D.FhkSigmaCLimit", at), LastResults().counterforts.sections[k].service.limit);
      Put(e, Key("D.FhkSigmaCJudgeVal", at), LastResults().counterforts.sections[k].service.flag);
      Put(e, Key("D.FhkSigmaCJudge", at), LastResults().counterforts.sections[k].service.concreteJudge);
    }
    // The order is (c, s) here, the reverse of the force loops: the pair {0, 1} reads shear[0][1]
    // with c = 0 and s = 1, while there it meant s = 0 and c = 1. The combination left out is
    // still (1, 1).
    for (const auto& cs : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}}) {
      const std::initializer_list<int> a = {k, cs.first, cs.second};
      const int c = cs.first, s = cs.second;
      Put(e, Key("D.FhkShearP", a), LastResults().counterforts.sections[k].shear[c][s].p);
      Put(e, Key("D.FhkBetaD", a), LastResults().counterforts.sections[k].shear[c][s].betaD);
      Put(e, Key("D.FhkBetaP", a), LastResults().counterforts.sections[k].shear[c][s].betaP);
      Put(e, Key("D.FhkBetaN", a), LastResults().counterforts.sections[k].shear[c][s].betaN);
      Put(e, Key("D.FhkFvcd", a), LastResults().counterforts.sections[k].shear[c][s].fvcd);
      Put(e, Key("D.FhkVcd", a), LastResults().counterforts.sections[k].shear[c][s].Vcd);
      Put(e, Key("D.FhkGiVd", a), LastResults().counterforts.sections[k].shear[c][s].aux);
      Put(e, Key("D.FhkShearRatio", a), LastResults().counterforts.sections[k].shear[c][s].ratio);
      Put(e, Key("D.FhkShearJudge", a), LastResults().counterforts.sections[k].shear[c][s].judge);
    }
  }

  // The pull-out lies outside the section loop, so its entries are made even when no counterfort
  // section is given. The bar count belongs to i alone and is entered once for its two cases.
  for (int i = 0; i <= 1; ++i) {
    Put(e, Key("D.NukBarCount", {i}), LastResults().counterforts.pullOut[i].barCount);
    for (int c = 0; c <= 1; ++c) {
      const std::initializer_list<int> at = {i, c};
      Put(e, Key("D.NukP", at), LastResults().counterforts.pullOut[i].cases[c].p);
      Put(e, Key("D.NukB", at), LastResults().counterforts.pullOut[i].cases[c].B);
      Put(e, Key("D.NukTd", at), LastResults().counterforts.pullOut[i].cases[c].Td);
      Put(e, Key("D.NukAs", at), LastResults().counterforts.pullOut[i].cases[c].As);
      // D.NukGb carries Nud, and D.NukNud two lines below carries ratio, so the key does not tell
      // which field it holds.
      Put(e, Key("D.NukGb", at), LastResults().counterforts.pullOut[i].cases[c].Nud);
      Put(e, Key("D.NukGiTd", at), LastResults().counterforts.pullOut[i].cases[c].giTd);
      Put(e, Key("D.NukNud", at), LastResults().counterforts.pullOut[i].cases[c].ratio);
      Put(e, Key("D.NukJudge", at), LastResults().counterforts.pullOut[i].cases[c].judge);
    }
  }
  // The caller joins these with the first half's entries, so a new key must not repeat a name used
  // there; the prefixes "C." and "D." and the indices keep the keys here apart.
  return e;
}

}  // namespace EngineEntries
