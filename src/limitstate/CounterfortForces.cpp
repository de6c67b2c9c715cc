// Counterfort section forces under the limit-state method: the load faces
// of the counterfort, each with the load factor of its load type for the
// limit state and case, summed from the top down to the check sections Ｃ,
// Ｂ and Ａ, and the lines of the coefficient trace of the sums.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Rounding.h"
#include "base/QuotedRecords.h"
#include "design/DesignCase.h"
#include "limitstate/EngineStore.h"
#include "limitstate/Counterfort.h"
#include "loads/LoadFaces.h"
#include "loads/CounterfortLoads.h"

namespace LimitStateCounterfort {

namespace {

constexpr EngineSteps::Step kStep = EngineSteps::Step::CounterfortForces;

double Checked(const DesignCase& designCase, double v, std::initializer_list<int> indices) {
  return EngineStore::Finite(designCase, v, kStep, indices);
}

// The combinations (limit state, case) that the checks use.
struct Combination {
  std::int16_t s, c;
};
constexpr Combination kCombinations[] = {{0, 0}, {0, 1}, {1, 0}};

// The lines of the coefficient trace, from the load table and the section
// forces the step has just stored.
std::vector<std::string> TraceLines(const CounterfortResults& cf, const std::string& secondCase) {
  using QuotedRecords::Record;
  std::vector<std::string> lines;
  auto Line = [&](const Record& r) { lines.push_back(r.Str()); };
  // One record serves every line: emptied for the next, it keeps its room.
  Record record;
  auto Fresh = [&record]() -> Record& {
    record.Clear();
    return record;
  };
  auto SectionLines = [&](std::int16_t s, std::int16_t c, std::int16_t k, const char* label) {
    Line(Fresh().Text(label).Float(cf.forces[s][c][k].S).Float(cf.forces[s][c][k].arm).Float(cf.forces[s][c][k].M));
    Line(Fresh().Float(cf.forces[s][c][k].SDown).Float(cf.forces[s][c][k].armDown).Float(cf.forces[s][c][k].MDown));
  };
  // Section lines follow the last row summed into the section.
  auto SectionsAfter = [&](std::int16_t s, std::int16_t c, std::int16_t row) {
    if (cf.forces[s][c][2].afterRow == row) SectionLines(s, c, 2, "C断面");
    if (cf.forces[s][c][1].afterRow == row) SectionLines(s, c, 1, "B断面");
  };
  // The second block is titled by the second case of the pattern.
  const std::string titles[] = {"終局限界状態／常  時", "終局限界状態／" + secondCase, "使用限界状態／常  時"};
  for (int i = 0; i < 3; ++i) {
    const std::int16_t s = kCombinations[i].s;
    const std::int16_t c = kCombinations[i].c;
    Line(Fresh().Text(titles[i]));
    Line(Fresh().Text("係数").Text("P").Text("γf").Text("H").Text("S").Text("Y").Text("M"));
    SectionsAfter(s, c, -1);
    for (std::int16_t r = 0; r < cf.CounterfortRowCount[s][c]; ++r) {
      const auto Col = [&](int column) { return cf.CounterfortCoef[column][s][c][static_cast<std::size_t>(r)]; };
      Line(Fresh()
               .Float(Col(kCoefKei))
               .Float(Col(kCoefP))
               .Float(Col(kCoefGf))
               .Float(Col(kCoefH))
               .Float(Col(kCoefS))
               .Float(Col(kCoefY))
               .Float(Col(kCoefM)));
      SectionsAfter(s, c, r);
    }
    Line(Fresh().Text("A断面").Float(cf.forces[s][c][0].S).Float(cf.forces[s][c][0].M));
    Line(Fresh());
  }
  return lines;
}

}  // namespace

void GenCounterfortForces(const DesignCase& designCase, LimitStateResults& results) {
  CounterfortResults& cf = results.counterforts;
  const bool dynamicWater = designCase.DsSw() == 1 && designCase.検討パターン() == 1;

  LoadFaceList list;
  for (const Combination& comb : kCombinations) {
    const std::int16_t s = comb.s;
    const std::int16_t c = comb.c;
    const double dwFactor = s == 0 ? designCase.GfDs(限界状態項目::終局, 荷重ケース項目::地震時引き波時) : 1.0;
    const LoadFaceList::LoadFactors factors = CounterfortLoads::FaceLoadFactors(designCase, k限界状態[s], k荷重ケース[c]);
    const CounterfortLoads::SectionLevels sections = CounterfortLoads::BuildFaces(designCase, list, c).sections;
    const auto n = static_cast<std::int16_t>(list.Count());
    cf.CounterfortRowCount[s][c] = n;
    for (auto& column : cf.CounterfortCoef) column[s][c].assign(static_cast<std::size_t>(n), 0.0);
    cf.CounterfortTp[s][c].assign(static_cast<std::size_t>(n), 0);
    cf.forces[s][c][1].afterRow = kSecNotReached;
    cf.forces[s][c][2].afterRow = kSecNotReached;

    // A section gets the dynamic water pressure above its own level; the
    // running sums never carry it. The ultimate state (s 0) takes it with
    // its load factor GfDs of the ultimate second case, the others
    // unfactored as the allowable-stress walks do.
    auto StoreSection = [&](std::int16_t k, double S, double M) {
      CounterfortSectionForces& at = cf.forces[s][c][k];
      auto Put = [&](double& field, double v) { field = Checked(designCase, v, {s, c, k}); };
      Put(at.S, S);
      Put(at.M, M);
      if (!(dynamicWater && c == 1)) return;
      double Pdw = 0, Hdw = 0, bb = 0, Gy = 0, Mdw = 0;
      designCase.動水圧合力(sections.level[k], Pdw, Hdw, bb, Gy, Mdw, dwFactor);
      CounterfortDynamicWater& water = cf.dynamicWater[k];
      water.Pdw = Checked(designCase, Pdw, {k});
      water.width = Checked(designCase, bb, {k});
      water.factor = Checked(designCase, dwFactor, {k});
      water.Hdw = Checked(designCase, Hdw, {k});
      water.height = Checked(designCase, Gy, {k});
      water.Mdw = Checked(designCase, Mdw, {k});
      if (Pdw > 0.001) {
        Put(at.S, S + Hdw);
        Put(at.M, M + Mdw);
      }
    };

    double S = 0;
    double M = 0;
    CounterfortLoads::WalkFaces(
        list, sections,
        [&](std::int16_t r) {
          const auto row = static_cast<std::size_t>(r);
          const double values[7] = {list.Width(r), list.Height(r),       list.Kei(r),
                                    list.Gbf(r, factors), list.G_Sendan(r, factors), list.y(r),
                                    list.G_Moment(r, factors)};
          for (int column = 0; column < 7; ++column)
            cf.CounterfortCoef[column][s][c][row] = Checked(designCase, values[column], {column, s, c, r});
          cf.CounterfortTp[s][c][row] = static_cast<std::int16_t>(list.Tp(r));
          S += cf.CounterfortCoef[kCoefS][s][c][row];
          M += cf.CounterfortCoef[kCoefM][s][c][row];
        },
        [&](CounterfortLoads::Section k, std::int16_t r) {
          StoreSection(k, S, M);
          if (k == CounterfortLoads::kSectionA) return;
          CounterfortSectionForces& at = cf.forces[s][c][k];
          at.afterRow = r;
          auto Put = [&](double& field, double v) { field = Checked(designCase, v, {s, c, k}); };
          Put(at.S0, S);
          Put(at.M0, M);
          // The arm and the carried moment are rounded to 0.001 as the
          // trace and the report print them, and the walk goes on with the
          // printed moment, as the allowable-stress chapter's walk does
          // (reports/CounterfortChapter.cpp; the allowable result grid's,
          // allowable/CounterfortGridForces.cpp, rounds neither). Unlike
          // both, a shear of 0.0001 or less (or a negative one) gives no
          // arm: the walk sums factored faces, and a shear that small is
          // taken as none rather than dividing the moment by it.
          Put(at.arm, RoundResult(S > 0.0001 ? M / S : 0.0, 0.001, designCase.丸めSw()));
          // The resultant's height above the next lower section (Ａ below
          // Ｃ where Ｂ is not entered).
          Put(at.armDown, sections.CarriedArm(k, at.arm));
          Put(at.SDown, S);
          Put(at.MDown, RoundResult(at.armDown * S, 0.001, designCase.丸めSw()));
          // From here the running moment is taken about the next lower
          // section, from which the arms of the faces below are measured.
          M = at.MDown;
        });
  }

  cf.CounterfortTrace = TraceLines(cf, designCase.第二ケース名());
}

}  // namespace LimitStateCounterfort
