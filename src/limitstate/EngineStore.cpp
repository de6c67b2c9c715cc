/*
 * Keeps non-finite numbers out of the engine's results and words the error when one turns up.
 * Finite hands a finite value straight back; otherwise WordsOf takes the member and kind from the
 * step's entry, CheckOfStep narrows the kind to a Check, and the step's indices give the section
 * and, for shear, the limit state. Join puts the parts together and Fail throws them with the
 * inputs to look at. The functions share no state, but they depend on each step passing its
 * indices in the order read here.
 */
#include "limitstate/EngineStore.h"

#include <cmath>
#include <vector>

#include "design/DesignCase.h"
#include "limitstate/EngineError.h"
#include "limitstate/EngineSteps.h"
#include "limitstate/FrontWall.h"

namespace EngineStore {

namespace {

// The members of the engine, as the step list (EngineSteps.h) names them.
using Member = EngineSteps::Member;

// The switch has no default, so a compiler can warn when a new Member lacks a name. Material
// leaves the switch and takes the return at the end.
const char* MemberName(Member m) {
  switch (m) {
    case Member::FrontWall: return "前壁";
    case Member::BaseSlab: return "底版";
    case Member::Footing: return "フーチング";
    case Member::Counterfort: return "扶壁";
    case Member::PullOut: return "抜け出しの検討";
    case Member::Material: break;
  }
  return "設計材料値";
}

// What a step computes; the serviceability step's check as the step names it.
enum class Check { Material, Forces, Bending, Shear, Crack, Chloride, ConcreteStress, PullOutLoad, PullOut };

// Only a step of kind Service gets as far as the second switch; for the other kinds the service
// argument has no effect, so callers may pass any value there.
Check CheckOfStep(EngineSteps::Step step, EngineSteps::ServiceCheck service) {
  switch (EngineSteps::Info(step).kind) {
    case EngineSteps::Kind::Material: return Check::Material;
    case EngineSteps::Kind::Forces: return Check::Forces;
    case EngineSteps::Kind::Bending: return Check::Bending;
    case EngineSteps::Kind::Shear: return Check::Shear;
    case EngineSteps::Kind::PullOutLoad: return Check::PullOutLoad;
    case EngineSteps::Kind::PullOutCheck: return Check::PullOut;
    case EngineSteps::Kind::Service: break;
  }
  switch (service) {
    case EngineSteps::ServiceCheck::Chloride: return Check::Chloride;
    case EngineSteps::ServiceCheck::ConcreteStress: return Check::ConcreteStress;
    case EngineSteps::ServiceCheck::Crack: break;
  }
  return Check::Crack;
}

// The limit state of a shear entry: its state index (0 ultimate, 1
// serviceability), or -1 where the entry does not name one.
int ShearState(Member m, const std::vector<int>& ix) {
  // The state is the last index of a shear entry. The front wall stores {p, c, s, t}, so {1, 0, 1,
  // 1} gives ix[3] = 1, serviceability; the footing stores {k, t}, so ix[1] is read. The size
  // tests keep a shorter list from being read past its end.
  switch (m) {
    case Member::FrontWall:
    case Member::BaseSlab: return ix.size() >= 4 ? ix[3] : -1;
    case Member::Footing: return ix.size() >= 2 ? ix[1] : -1;
    case Member::Counterfort: return ix.size() >= 3 ? ix[2] : -1;
    default: return -1;
  }
}

// state matters for shear alone, and -1 gives the plain "せん断". Material and PullOut return no text
// because MemberName already says it all.
std::string CheckName(Check c, int state) {
  switch (c) {
    case Check::Material: return "";
    case Check::Forces: return "断面力";
    case Check::Bending: return "終局限界状態（曲げ）";
    case Check::Shear:
      return state == 0 ? "終局限界状態（せん断）" : state == 1 ? "使用限界状態（せん断）" : "せん断";
    case Check::Crack: return "使用限界状態（ひび割れ幅）";
    case Check::Chloride: return "塩化物イオン濃度";
    case Check::ConcreteStress: return "使用限界状態（コンクリートの圧縮応力度）";
    case Check::PullOutLoad: return "設計荷重";
    case Check::PullOut: return "";
  }
  return "";
}

// The section of a check's entry, as the engine's own messages name it;
// the forces and the materials name none.
std::string SectionName(const DesignCase& designCase, Member m, Check c, const std::vector<int>& ix) {
  // The test for an empty list must come before ix[0] is read below.
  if (c == Check::Material || c == Check::Forces || ix.empty()) return "";
  static const char* const marks[3] = {"①", "②", "③"};
  const int first = ix[0];
  switch (m) {
    case Member::FrontWall: {
      if (ix.size() < 3) return "";
      // Positions count from 0 in the indices and from 1 in the text: {1, 0, 1} becomes "検討位置2
      // 海側". The face is the third index in the bending, service and shear entries alike.
      return "検討位置" + std::to_string(first + 1) + (ix[2] == 0 ? " 陸側" : " 海側");
    }
    case Member::BaseSlab: {
      if (ix.size() < 3 || first < 0 || first > 2) return "";
      // Of two sections the second is the heel, ③.
      std::string name = std::string("断面") + marks[first == 1 && designCase.検討底盤() == 0 ? 2 : first];
      // The face is named only when NCounterfort() is not 0, that is, with two counterforts.
      if (designCase.NCounterfort() != 0) name += ix[2] == 0 ? " 上側" : " 下側";
      return name;
    }
    // The check, not the index, decides the footing's section: shear has its own, the other checks
    // are at the root.
    case Member::Footing: return c == Check::Shear ? "せん断照査断面" : "付け根";
    case Member::Counterfort: {
      static const char* const names[3] = {"A断面", "B断面", "C断面"};
      return first >= 0 && first < 3 ? names[first] : "";
    }
    case Member::PullOut: return first == 0 ? "前壁/扶壁" : first == 1 ? "底版/扶壁" : "";
    case Member::Material: break;
  }
  return "";
}

// The inputs the check reads that can leave it without a finite number,
// as the pages name them.
std::string InputsOf(Member m, Check c) {
  const bool counterfort = m == Member::Counterfort;
  // The counterfort's bars are entered by number and effective width, where the other members have
  // a pitch.
  const std::string bars = counterfort ? "鉄筋、本数、扶壁の有効幅" : "鉄筋、鉄筋ピッチ";
  switch (c) {
    case Check::Material: return "f'ck、fyk、Ec、Es、材料係数";
    case Check::Forces:
    case Check::PullOutLoad: return "寸法、単位体積重量、荷重、荷重係数";
    case Check::Bending: return "部材厚、かぶり、" + bars + "、f'ck、fyk、材料係数、部材係数γb、構造物係数γi";
    case Check::Shear: return "部材厚、かぶり、" + bars + "、f'ck、材料係数、部材係数γb、構造物係数γi";
    case Check::Crack:
      return counterfort ? "扶壁(純かぶり)、" + bars + "、扶壁の中心間隔Cφ、f'ck、Ec、Es、許容ひび割れ幅Wlimの係数"
                         : "かぶり、" + bars + "、f'ck、Ec、Es、許容ひび割れ幅Wlimの係数";
    case Check::Chloride:
      // The std::string is needed: the conditional alone is a const char*, and two of those cannot
      // be added.
      return std::string(counterfort ? "扶壁(純かぶり)" : "かぶり") +
             "、許容ひび割れ幅Wlimの係数、C0、Dk、D0、γcl、Clim、設計耐用年数t";
    case Check::ConcreteStress: return "部材厚、かぶり、" + bars + "、f'ck、Ec、Es";
    case Check::PullOut: return "抜出鉄筋の鉄筋、鉄筋ピッチ、fyk、材料係数、部材係数γb、構造物係数γi";
  }
  return "";
}

std::string Join(std::initializer_list<std::string> parts) {
  std::string s;
  for (const std::string& p : parts) {
    // Skipping empty parts avoids doubled or trailing spaces: "前壁", "" and "断面力" give "前壁 断面力".
    if (p.empty()) continue;
    if (!s.empty()) s += ' ';
    s += p;
  }
  return s;
}

}  // namespace

Words WordsOf(const DesignCase& designCase, EngineSteps::Step step, EngineSteps::ServiceCheck check,
              std::initializer_list<int> indices) {
  const std::vector<int> ix(indices);
  const Member m = EngineSteps::Info(step).member;
  const Check c = CheckOfStep(step, check);
  // The indices are searched for a state only for shear, since in other steps the same places hold
  // other things.
  const std::string name = CheckName(c, c == Check::Shear ? ShearState(m, ix) : -1);
  return {Join({MemberName(m), SectionName(designCase, m, c, ix), name}), InputsOf(m, c)};
}

std::string CheckOf(EngineSteps::Step step) {
  // With Crack passed here, a service step is named by its crack width check; the -1 below leaves
  // a shear step without its limit state.
  const Check c = CheckOfStep(step, EngineSteps::ServiceCheck::Crack);
  return CheckName(c, -1);
}

double Finite(const DesignCase& designCase, double v, EngineSteps::Step step, EngineSteps::ServiceCheck check,
              std::initializer_list<int> indices) {
  if (std::isfinite(v)) return v;
  const Words w = WordsOf(designCase, step, check, indices);
  // Fail never returns, so no return has to follow. Both infinities are reported as "無限大".
  Fail(step, w.subject + "の計算結果が有限の数値になりません（" + (std::isnan(v) ? "非数" : "無限大") + "）。" +
                      w.inputs + "を確認してください。");
}

double Finite(const DesignCase& designCase, double v, EngineSteps::Step step, std::initializer_list<int> indices) {
  // Crack only fills the argument; it shows in the message only if the step is a service step.
  return Finite(designCase, v, step, EngineSteps::ServiceCheck::Crack, indices);
}

void Fail(EngineSteps::Step step, const std::string& detail) { throw EngineError(step, detail); }

}  // namespace EngineStore
