// A fresh design case holds the defaults of every stored input; a new case
// resets them and keeps the members that outlive a case.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "base/NumberOrText.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "support/ProgramFixture.h"
#include "support/TestLastRun.h"

namespace {

// What many inputs read while nothing has been entered. It is distinct from 0, which other inputs
// have as their real default.
constexpr double NV = 1E-10;

// One row of the table: a reader that fetches a value from a case, and the default it must give.
// NumberOrText lets numbers, flags and names share one list.
struct Expect {
  // Printed on failure and also used to pick out the values that a new case keeps. It need not be
  // unique: the rows for the counterfort bars have no indices in it, so "扶壁鉄筋種別" stands for nine
  // rows.
  std::string name;
  std::function<NumberOrText(DesignCase&)> read;
  NumberOrText value;
};

// Turns a flag into 1 or 0, so that it goes through the same comparison as the numbers.
NumberOrText B(bool v) { return NumberOrText(v ? 1.0 : 0.0); }

// The defaults, written out from the tables of each family.
std::vector<Expect> Defaults() {
  // The rows hold readers and not values read in advance, so the same table serves a fresh case
  // and one that has been changed and reset.
  std::vector<Expect> e;
  auto add = [&](std::string name, std::function<NumberOrText(DesignCase&)> read, NumberOrText v) {
    e.push_back({std::move(name), std::move(read), std::move(v)});
  };
// The text of the expression becomes the row's name, so ROW(K2007Sw(), 0) adds a row named
// "K2007Sw()" that reads b.K2007Sw(). The list of survivors further down matches these names,
// brackets included, so a renamed getter has to be renamed there too. The reader captures nothing,
// which is why rows that depend on a loop variable call add directly.
#define ROW(expr, v) add(#expr, [](DesignCase& b) -> NumberOrText { return b.expr; }, v)

  // Flags.
  add("Edited", [](DesignCase& b) { return B(b.Edited()); }, 0.0);
  // Asked of the report state and not of the case: it tells whether a report has been written for
  // this one.
  add("report written for it", [](DesignCase& b) { return B(TestReportState().IsWrittenFor(b)); }, 0.0);

  // Limit-state parameters.
  ROW(設計手法(), 0);
  ROW(K2007Sw(), 0);
  ROW(扶壁二枚単純ばりSw(), 0);
  ROW(吊筋降伏強度Sw(), 0);
  ROW(示方Sw(), 0);
  ROW(SwGb(), 0);
  ROW(FGaiSw(), 0);
  ROW(DsSw(), 0);
  ROW(丸めSw(), 0);
  ROW(Fck(), 24.0);
  ROW(Ec(), 25.0);
  ROW(Fyk1(), 345.0);
  ROW(Es(), 200.0);
  ROW(Fyk2(), 235.0);
  ROW(Gcl(), 1.3);
  ROW(Clim(), 1.2);
  ROW(T_(), 30.0);
  ROW(Dk(), 0.1);
  ROW(D0(), 200.0);
  ROW(DsLv(), 0.0);
  ROW(DsHH(), 0.0);
  ROW(DsKh(), 0.1);
  // The position is the numeric value of the C0項目, so this array has to follow the order of that
  // enumeration. The arrays of unit weights, allowable stresses and covers below work the same
  // way.
  const double c0[6] = {0.0, 9.0, 0.0, 9.0, 9.0, 0.0};
  for (int i = 0; i < 6; ++i)
    add("C0(" + std::to_string(i) + ")", [i](DesignCase& b) -> NumberOrText { return b.C0(static_cast<C0項目>(i)); }, c0[i]);
  ROW(STnm(鉄筋種類項目::主鉄筋), "SD345");
  ROW(STnm(鉄筋種類項目::吊鉄筋), "SS400");
  ROW(Wlim(Wlim項目::下外筋), 0.0035);
  ROW(Wlim(Wlim項目::上内筋), 0.004);

  // Partial safety factors: 終局常時, 使用限界, 疲労限界, 終局地震時; the two
  // seismic cells of serviceability and fatigue are 1.0.
  using FactorGetter = double (DesignCase::*)(限界状態項目, 荷重ケース項目) const;
  using Getter = std::function<double(const DesignCase&, int, int)>;
  // Wraps a member pointer in a getter with plain indices: (1, 0) calls it with k限界状態[1] and
  // k荷重ケース[0]. The cells below are therefore right only while those two arrays keep their order.
  auto byNames = [](FactorGetter g) -> Getter {
    return [g](const DesignCase& b, int i, int j) { return (b.*g)(k限界状態[i], k荷重ケース[j]); };
  };
  struct Table {
    const char* name;
    Getter get;
    // In terms of the indices, u is cell (0,0), s is (1,0), f is (2,0) and us is (0,1).
    double u, s, f, us;
  };
  const Table tables[] = {
      {"GmC", byNames(&DesignCase::GmC), 1.3, 1.0, 1.3, 1.0},  {"GmS", byNames(&DesignCase::GmS), 1.0, 1.0, 1.05, 1.0},
      {"GfD", byNames(&DesignCase::GfD), 1.1, 1.0, 1.0, 1.0},    {"GfS", byNames(&DesignCase::GfS), 1.1, 1.0, 1.0, 1.0},
      {"GfJ", byNames(&DesignCase::GfJ), 0.9, 1.0, 1.0, 1.0},    {"GfH", byNames(&DesignCase::GfH), 1.1, 1.0, 1.0, 1.0},
      {"GfW", byNames(&DesignCase::GfW), 0.8, 0.5, 1.0, 1.0},    {"GfK", byNames(&DesignCase::GfK), 1.2, 1.0, 1.0, 1.0},
      {"GfDs", byNames(&DesignCase::GfDs), 1.0, 1.0, 1.0, 1.0},  {"GfF", byNames(&DesignCase::GfF), 1.1, 1.0, 1.0, 1.0},
      {"GfDv", byNames(&DesignCase::GfDv), 0.9, 1.0, 1.0, 1.0},  {"GfDf", byNames(&DesignCase::GfDf), 1.1, 1.0, 1.0, 1.0},
      {"GfPu", byNames(&DesignCase::GfPu), 1.0, 1.0, 1.0, 1.0},  {"GbA", byNames(&DesignCase::GbA), 1.1, 1.0, 1.0, 1.1},
      {"GbC", byNames(&DesignCase::GbC), 1.3, 1.0, 1.0, 1.3},  {"GiA", byNames(&DesignCase::GiA), 1.1, 1.0, 1.0, 1.0},
  };
  for (const Table& t : tables) {
    // Rows are limit states and columns are load cases. GbC with 1.3, 1.0, 1.0 and 1.3 becomes
    // {1.3, 1.3}, {1.0, 1.0}, {1.0, 1.0}, so each table adds six rows.
    const double cells[3][2] = {{t.u, t.us}, {t.s, 1.0}, {t.f, 1.0}};
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 1; ++j) {
        // The getter is copied into the reader, because the tables are gone by the time Defaults
        // has returned and the rows are run.
        Getter g = t.get;
        add(std::string(t.name) + "(" + std::to_string(i) + "," + std::to_string(j) + ")",
            [g, i, j](DesignCase& b) -> NumberOrText { return g(b, i, j); }, cells[i][j]);
      }
  }
  // GbB depends on the limit state alone, so it does not fit the table of two indices.
  ROW(GbB(限界状態項目::終局), 1.3);
  ROW(GbB(限界状態項目::使用), 1.0);
  ROW(GbB(限界状態項目::疲労), 1.0);

  // Shape.
  ROW(形状種類(), 3);
  // Items 3 and 7 to 9 are left out, as not all items read NV: the footing's lengths below are 0.0
  // under the default shape type 3, while the overall depth is NV.
  for (int item : {0, 1, 2, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17})
    add("寸法(" + std::to_string(item) + ")", [item](DesignCase& b) -> NumberOrText { return b.寸法(static_cast<寸法項目>(item)); }, NV);
  ROW(寸法(寸法項目::フーチング長), 0.0);
  ROW(寸法(寸法項目::フーチング厚), 0.0);
  ROW(寸法(寸法項目::フーチングハンチ), 0.0);
  ROW(寸法(寸法項目::全奥行), NV);

  // General design conditions.
  for (int i = 0; i <= 3; ++i)
    add("潮位(" + std::to_string(i) + ")", [i](DesignCase& b) -> NumberOrText { return b.潮位(static_cast<潮位項目>(i)); }, NV);
  const double w[12] = {22.6, 24.0, 10.1, 18.0, 10.0, 20.0, 18.0, 10.0, 20.0, 18.0, 10.0, 20.0};
  for (int i = 0; i < 12; ++i)
    add("単重(" + std::to_string(i) + ")", [i](DesignCase& b) -> NumberOrText { return b.単重(static_cast<単重項目>(i)); }, w[i]);
  const double a[7] = {24.0, 9.0, 0.9, 1.6, 196.0, 140.0, 80.0};
  for (int i = 0; i < 7; ++i)
    add("許容応力度(" + std::to_string(i) + ")", [i](DesignCase& b) -> NumberOrText { return b.許容応力度(static_cast<許容応力度項目>(i)); }, a[i]);
  const double c[12] = {7, 5, 5, 7, 8, 8, 8, 12, 7, 16, 0, 0};
  for (int i = 0; i < 12; ++i)
    add("かぶり(" + std::to_string(i) + ")", [i](DesignCase& b) -> NumberOrText { return b.かぶり(static_cast<かぶり項目>(i)); }, c[i]);
  ROW(鉄筋Type(鉄筋種類項目::主鉄筋), "SD345");
  ROW(鉄筋Type(鉄筋種類項目::吊鉄筋), "SS400");
  ROW(設計基準仕様(), 0);
  ROW(検討パターン(), 1);
  ROW(NCounterfort(), 0);
  ROW(CounterfortBe(), 1);
  ROW(FcgSsw(), 0);
  ROW(CounterfortDsw(), 0);
  ROW(GnBaseSlab(), 1);
  ROW(BaseSlabSt(), 0);
  ROW(SdGsw(), 0);
  add("残留水圧考慮", [](DesignCase& b) { return B(b.残留水圧考慮()); }, 0.0);
  add("揚圧力考慮", [](DesignCase& b) { return B(b.揚圧力考慮()); }, 0.0);
  add("限界状態揚圧力考慮", [](DesignCase& b) { return B(b.限界状態揚圧力考慮()); }, 0.0);
  add("土圧B層", [](DesignCase& b) { return B(b.土圧B層()); }, 0.0);
  add("土圧C層", [](DesignCase& b) { return B(b.土圧C層()); }, 0.0);
  ROW(業務名称(), "無題業務名称");
  ROW(PathName(), "無題");

  // Display masks and the slab weight.
  ROW(fmt標高(), "+##0.000");
  ROW(fmt荷重(), "###0.000");
  ROW(fmt寸法(), "###0.000");
  ROW(fmt傾斜前壁外形(), "###0.000");
  ROW(fmtかぶり(), "###0");
  ROW(fmt許容(), "#####0.0");
  ROW(fmt許容2(), "####0.00");
  ROW(fmt単重(), "####0.00");
  ROW(fmt潮位(), "+##0.000");
  ROW(fmt吊筋k(), "#0.00");
  ROW(fmt吊筋t(), "#0");
  // The text of 24.0 less 10.1, the second and third of the unit weights above.
  ROW(盤重(), "13.9");

  // Load tables (the earth-pressure points up to the count of four): the
  // second case's intensities of the points counted are not entered.
  ROW(荷重土圧数(0), 4);
  ROW(荷重土圧数(1), 4);
  ROW(荷重土圧数(2), 0);
  // The points run one past the count of 4. Points 0 to 3 read NV for the keys 32 and 64, while
  // point 4 is not counted and reads 0.0 for all six keys.
  for (int p = 0; p <= 4; ++p)
    for (int key : {1, 2, 16, 32, 64, 272})
      add("荷重土圧(" + std::to_string(p) + "," + std::to_string(key) + ")",
          [p, key](DesignCase& b) -> NumberOrText { return b.荷重土圧(p, key); },
          (key == 32 || key == 64) && p < 4 ? NV : 0.0);
  for (int p = 0; p <= 1; ++p)
    for (int key : {1, 2, 128, 256})
      add("荷重残留水圧(" + std::to_string(p) + "," + std::to_string(key) + ")",
          [p, key](DesignCase& b) -> NumberOrText { return b.荷重残留水圧(p, key); }, NV);
  for (int p = 0; p <= 2; ++p) {
    for (int key : {1, 128})
      add("荷重引波圧(" + std::to_string(p) + "," + std::to_string(key) + ")",
          [p, key](DesignCase& b) -> NumberOrText { return b.荷重引波圧(p, key); }, 0.0);
    for (int key : {16, 32, 64, 272})
      add("荷重地盤反力(" + std::to_string(p) + "," + std::to_string(key) + ")",
          [p, key](DesignCase& b) -> NumberOrText { return b.荷重地盤反力(static_cast<地盤反力項目>(p), key); }, NV);
  }
  ROW(荷重揚圧力(揚圧力項目::揚圧力強度), 0.0);
  ROW(荷重揚圧力(揚圧力項目::フーチングからの距離), 0.0);
  ROW(限界状態荷重揚圧力(揚圧力項目::揚圧力強度), 0.0);
  ROW(限界状態荷重揚圧力(揚圧力項目::フーチングからの距離), 0.0);
  ROW(底版前壁摩擦力常時(), 0.0);
  ROW(底版前壁摩擦力地震(), 0.0);
  ROW(底版背面土圧常時(), 0.0);
  ROW(底版背面土圧地震(), 0.0);

  // Levels, surcharge, check positions.
  for (int item : {0, 1, 3, 4, 5})
    add("形状標高(" + std::to_string(item) + ")", [item](DesignCase& b) -> NumberOrText { return b.形状標高(static_cast<形状標高項目>(item)); }, NV);
  ROW(上載荷重(16), 10.0);
  ROW(上載荷重(32), 5.0);
  ROW(上載荷重(64), 0.0);
  for (int i = 0; i <= 3; ++i)
    add("検討前壁(" + std::to_string(i) + ")", [i](DesignCase& b) -> NumberOrText { return b.検討前壁(i); }, NV);
  ROW(検討前壁数(), 0);
  ROW(検討扶壁(0), NV);
  ROW(検討扶壁(1), NV);
  // One counterfort section is counted even though both heights are blank, whereas the front wall
  // with four blank positions counts none.
  ROW(検討扶壁数(), 1);
  ROW(検討底盤(), 1);

  // Reinforcement: every kind, pitch and count 0.
  for (int i = 0; i <= 3; ++i) {
    for (int j = 0; j <= 1; ++j) {
      // The indices are captured by value, since the readers run long after these loops have
      // ended.
      add("前壁鉄筋種別", [i, j](DesignCase& b) -> NumberOrText { return b.前壁鉄筋種別(i, j); }, 0.0);
      add("前壁鉄筋種別海側", [i, j](DesignCase& b) -> NumberOrText { return b.前壁鉄筋種別海側(i, j); }, 0.0);
    }
    add("前壁鉄筋ピッチ", [i](DesignCase& b) -> NumberOrText { return b.前壁鉄筋ピッチ(i); }, 0.0);
    add("前壁鉄筋ピッチ海側", [i](DesignCase& b) -> NumberOrText { return b.前壁鉄筋ピッチ海側(i); }, 0.0);
  }
  for (int i = 0; i <= 2; ++i) {
    for (int j = 0; j <= 1; ++j) {
      add("底盤鉄筋種別", [i, j](DesignCase& b) -> NumberOrText { return b.底盤鉄筋種別(i, j); }, 0.0);
      add("底盤鉄筋種別下側", [i, j](DesignCase& b) -> NumberOrText { return b.底盤鉄筋種別下側(i, j); }, 0.0);
    }
    for (int j = 0; j <= 2; ++j) {
      add("扶壁鉄筋種別", [i, j](DesignCase& b) -> NumberOrText { return b.扶壁鉄筋種別(i, j); }, 0.0);
      add("扶壁鉄筋本数", [i, j](DesignCase& b) -> NumberOrText { return b.扶壁鉄筋本数(i, j); }, 0.0);
    }
    add("底盤鉄筋ピッチ", [i](DesignCase& b) -> NumberOrText { return b.底盤鉄筋ピッチ(i); }, 0.0);
    add("底盤鉄筋ピッチ下側", [i](DesignCase& b) -> NumberOrText { return b.底盤鉄筋ピッチ下側(i); }, 0.0);
  }
  for (int i = 0; i <= 1; ++i) {
    add("フーチング鉄筋種別", [i](DesignCase& b) -> NumberOrText { return b.フーチング鉄筋種別(i); }, 0.0);
    add("抜出鉄筋種別0", [i](DesignCase& b) -> NumberOrText { return b.抜出鉄筋種別(i, 0); }, 0.0);
    add("抜出鉄筋種別1", [i](DesignCase& b) -> NumberOrText { return b.抜出鉄筋種別(i, 1); }, 0.0);
    add("抜出鉄筋ピッチ", [i](DesignCase& b) -> NumberOrText { return b.抜出鉄筋ピッチ(i); }, 0.0);
  }
  ROW(フーチング鉄筋ピッチ(), 0);

  // Hanging bars and traction; the blank stored items read 0 (rounded).
  ROW(吊筋数(), 0);
  ROW(吊筋状態(), 0);
  ROW(吊筋Dptn(), 0);
  ROW(吊筋Gc(), 1);
  ROW(吊筋k(), 1.2);
  ROW(吊筋t(), 2);
  ROW(吊筋Gb(), 1.1);
  ROW(吊筋Alf(), 1.1);
  ROW(吊筋γi(), 1.0);
  ROW(吊筋γf(), 1.0);
  ROW(けん引力(), NV);
  ROW(けん引位置(), NV);
  // The last of these items, 4, is one that a new case keeps.
  for (int i = 0; i <= 4; ++i)
    add("吊筋(" + std::to_string(i) + ")", [i](DesignCase& b) -> NumberOrText { return b.吊筋(static_cast<吊筋項目>(i)); }, 0.0);
#undef ROW
  return e;
}

// Text is put in quotes, so that the text "0" and the number 0 can be told apart in a failure
// message.
std::string Show(const NumberOrText& v) { return v.IsText() ? "\"" + v.Text() + "\"" : std::to_string(v.Number()); }

class DesignCaseDefaults : public ProgramFixture {
 protected:
  // Holds one case against the whole table. A failed row does not stop the loop, so a single run
  // names every default that is off.
  void ExpectDefaults(DesignCase& b) {
    for (const Expect& row : Defaults()) {
      NumberOrText got = row.read(b);
      EXPECT_TRUE(got == row.value) << row.name << ": got " << Show(got) << ", expected " << Show(row.value);
    }
  }
};

// Nothing is set beforehand, so this needs the fixture to give each test an untouched current
// case.
TEST_F(DesignCaseDefaults, AFreshCaseHoldsEveryDefault) {
  ExpectDefaults(Session::CurrentCase());
  EXPECT_FALSE(ResultsCount());
}

// Sets every stored input that a new case resets to something else.
void ChangeEverything(DesignCase& b) {
  // The values written from here on differ from the defaults, so an input that FileNew leaves
  // alone fails its row. Switches whose default is 0 get 1, other numbers mostly 77.0 or 7, and
  // texts "X" or "Y".
  b.Set設計手法(1);
  b.Set吊筋降伏強度Sw(1);
  b.Set示方Sw(1);
  b.SetSwGb(1);
  b.SetFGaiSw(1);
  b.SetDsSw(1);
  // The compiler has to find one common type for this list, so it can hold only setters of the
  // same signature. Those taking other arguments have loops of their own.
  for (auto set : {&DesignCase::SetFck, &DesignCase::SetEc, &DesignCase::SetFyk1, &DesignCase::SetEs,
                   &DesignCase::SetFyk2, &DesignCase::SetGcl, &DesignCase::SetClim, &DesignCase::SetT_,
                   &DesignCase::SetDk, &DesignCase::SetD0, &DesignCase::SetDsLv, &DesignCase::SetDsHH,
                   &DesignCase::SetDsKh, &DesignCase::Set底版前壁摩擦力常時, &DesignCase::Set底版前壁摩擦力地震,
                   &DesignCase::Set底版背面土圧常時, &DesignCase::Set底版背面土圧地震, &DesignCase::Set吊筋k,
                   &DesignCase::Set吊筋Gb, &DesignCase::Set吊筋Alf, &DesignCase::Set吊筋γi, &DesignCase::Set吊筋γf,
                   &DesignCase::Setけん引力, &DesignCase::Setけん引位置})
    (b.*set)(77.0);
  for (int i = 0; i < 6; ++i) b.SetC0(static_cast<C0項目>(i), 77.0);
  b.SetSTnm(鉄筋種類項目::主鉄筋, "X");
  b.SetSTnm(鉄筋種類項目::吊鉄筋, "Y");
  b.SetWlim(Wlim項目::下外筋, 77.0);
  b.SetWlim(Wlim項目::上内筋, 77.0);
  for (auto set : std::initializer_list<void (DesignCase::*)(限界状態項目, 荷重ケース項目, double)>{
           &DesignCase::SetGmC, &DesignCase::SetGmS, &DesignCase::SetGbA, &DesignCase::SetGbC, &DesignCase::SetGiA,
           &DesignCase::SetGfD, &DesignCase::SetGfS, &DesignCase::SetGfJ, &DesignCase::SetGfH, &DesignCase::SetGfW,
           &DesignCase::SetGfK, &DesignCase::SetGfDs, &DesignCase::SetGfF, &DesignCase::SetGfDv, &DesignCase::SetGfDf,
           &DesignCase::SetGfPu})
    for (限界状態項目 state : k限界状態)
      for (荷重ケース項目 kase : k荷重ケース) (b.*set)(state, kase, 77.0);
  for (限界状態項目 state : k限界状態) b.SetGbB(state, 77.0);
  // Set before the lengths, because under the default shape type 3 the footing's lengths read 0.0;
  // items 7 to 9 below belong to the footing.
  b.Set形状種類(0);
  for (int item : {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) b.Set寸法(static_cast<寸法項目>(item), 77.0);
  for (int i = 0; i <= 3; ++i) b.Set潮位(static_cast<潮位項目>(i), 77.0);
  for (int i = 0; i <= 11; ++i) b.Set単重(static_cast<単重項目>(i), 77.0);
  for (int i = 0; i <= 6; ++i) b.Set許容応力度(static_cast<許容応力度項目>(i), 77.0);
  for (int i = 0; i <= 11; ++i) b.Setかぶり(static_cast<かぶり項目>(i), 77.0);
  b.Set鉄筋Type(鉄筋種類項目::主鉄筋, "X");
  b.Set鉄筋Type(鉄筋種類項目::吊鉄筋, "Y");
  for (auto set : {&DesignCase::Set設計基準仕様, &DesignCase::Set検討パターン, &DesignCase::SetNCounterfort,
                   &DesignCase::SetCounterfortBe, &DesignCase::SetFcgSsw, &DesignCase::SetCounterfortDsw,
                   &DesignCase::SetGnBaseSlab, &DesignCase::SetBaseSlabSt, &DesignCase::Set検討底盤,
                   &DesignCase::Setフーチング鉄筋ピッチ, &DesignCase::Set吊筋数, &DesignCase::Set吊筋状態,
                   &DesignCase::Set吊筋Dptn, &DesignCase::Set吊筋Gc, &DesignCase::Set吊筋t})
    (b.*set)(7);
  for (auto set : {&DesignCase::Set残留水圧考慮, &DesignCase::Set揚圧力考慮, &DesignCase::Set限界状態揚圧力考慮,
                   &DesignCase::Set土圧B層, &DesignCase::Set土圧C層})
    (b.*set)(true);
  b.Set業務名称("X");
  b.SetPathName("C:\\X.VT2");
  // Raising the counts from 4 to 8 brings further points into use. After FileNew the count must be
  // 4 again and point 4 must read 0.0 in spite of the 77.0 written to it.
  b.Set荷重土圧数(0, 8);
  b.Set荷重土圧数(1, 8);
  for (int p = 0; p <= 8; ++p)
    for (int key : {1, 2, 16, 64, 272}) b.Set荷重土圧(p, key, 77.0);
  for (int p = 0; p <= 1; ++p)
    for (int key : {1, 2, 128, 256}) b.Set荷重残留水圧(p, key, 77.0);
  // 荷重引波圧 is not set in this function, because a new case keeps it; the test sets two of its cells
  // itself.
  for (int p = 0; p <= 2; ++p)
    for (int key : {16, 32, 64, 272}) b.Set荷重地盤反力(static_cast<地盤反力項目>(p), key, 77.0);
  for (int i = 0; i <= 1; ++i) {
    b.Set荷重揚圧力(static_cast<揚圧力項目>(i), 77.0);
    b.Set限界状態荷重揚圧力(static_cast<揚圧力項目>(i), 77.0);
    b.Set検討扶壁(i, 77.0);
  }
  for (int item : {0, 1, 3, 4, 5}) b.Set形状標高(static_cast<形状標高項目>(item), 77.0);
  for (int key : {16, 32, 64}) b.Set上載荷重(key, 77.0);
  for (int i = 0; i <= 3; ++i) {
    b.Set検討前壁(i, 77.0);
    for (int j = 0; j <= 1; ++j) {
      b.Set前壁鉄筋種別(i, j, 7);
      b.Set前壁鉄筋種別海側(i, j, 7);
    }
    b.Set前壁鉄筋ピッチ(i, 7);
    b.Set前壁鉄筋ピッチ海側(i, 7);
  }
  for (int i = 0; i <= 2; ++i) {
    for (int j = 0; j <= 1; ++j) {
      b.Set底盤鉄筋種別(i, j, 7);
      b.Set底盤鉄筋種別下側(i, j, 7);
      // This inner loop ends at 1, so the third counterfort layer is not touched. A new case keeps
      // that layer, and the test sets and checks it on its own.
      b.Set扶壁鉄筋種別(i, j, 7);
      b.Set扶壁鉄筋本数(i, j, 7);
    }
    b.Set底盤鉄筋ピッチ(i, 7);
    b.Set底盤鉄筋ピッチ下側(i, 7);
  }
  for (int i = 0; i <= 1; ++i) {
    b.Setフーチング鉄筋種別(i, 7);
    b.Set抜出鉄筋種別(i, 0, 7);
    b.Set抜出鉄筋種別(i, 1, 7);
    b.Set抜出鉄筋ピッチ(i, 7);
  }
  // Stops at 3, since item 4 outlives a case and is set by the test.
  for (int i = 0; i <= 3; ++i) b.Set吊筋(static_cast<吊筋項目>(i), 77.0);
}

TEST_F(DesignCaseDefaults, NewResetsEveryInputAndKeepsWhatOutlivesACase) {
  DesignCase& b = Session::CurrentCase();
  // Comes before the setters below, as it also writes some of the same members: it gives 荷重土圧数 its
  // first two counts, and those below must be the last word on what is kept.
  ChangeEverything(b);
  // What a new case keeps.
  b.SetK2007Sw(1);
  b.Set扶壁二枚単純ばりSw(1);
  b.Set丸めSw(1);
  b.SetSdGsw(1);
  // Count 2 keeps its 5, whereas counts 0 and 1, raised to 8, have to come back to 4.
  b.Set荷重土圧数(2, 5);
  b.Set荷重引波圧(1, 1, 3.25);
  b.Set荷重引波圧(2, 128, 12.5);
  b.Set吊筋(吊筋項目::重心位置, 2.5);
  // The second section's third layer, the one layer that FileNew leaves alone.
  b.Set扶壁鉄筋種別(1, 2, 6);
  b.Set扶壁鉄筋本数(1, 2, 4);
  // The report is marked as written and results are counted, so that FileNew has both to take
  // back. The first is checked by its row in the table, the second by ResultsCount() after the
  // loop.
  TestReportState().WrittenFor(b);
  CountResults();

  b.FileNew();

  // Everything else is back at its default; the members that survive are
  // compared against their own rows further down.
  std::vector<std::string> survivors = {"K2007Sw()", "扶壁二枚単純ばりSw()", "丸めSw()", "SdGsw()",
                                        "荷重土圧数(2)", "吊筋(4)", "荷重引波圧(1,1)", "荷重引波圧(2,128)",
                                        "扶壁鉄筋種別", "扶壁鉄筋本数"};
  for (const Expect& row : Defaults()) {
    bool survivor = false;
    // The whole name has to match, so "荷重引波圧(1,1)" excuses that one cell and the other cells must
    // still be 0.0. The two counterfort names carry no indices and excuse all nine rows each,
    // including those of the layers that are reset.
    for (const auto& s : survivors) survivor |= row.name == s;
    if (survivor) continue;
    NumberOrText got = row.read(b);
    EXPECT_TRUE(got == row.value) << row.name << ": got " << Show(got) << ", expected " << Show(row.value);
  }
  EXPECT_FALSE(ResultsCount());

  EXPECT_EQ(b.K2007Sw(), 1);
  EXPECT_EQ(b.扶壁二枚単純ばりSw(), 1);
  EXPECT_EQ(b.丸めSw(), 1);
  EXPECT_EQ(b.SdGsw(), 1);  // the installation option is not part of a case
  EXPECT_EQ(b.荷重土圧数(2), 5);
  EXPECT_EQ(b.荷重引波圧(1, 1), 3.25);
  EXPECT_EQ(b.荷重引波圧(2, 128), 12.5);
  EXPECT_EQ(b.吊筋(吊筋項目::重心位置), 2.5);
  // The first two layers were skipped above along with the third because they share its name, so
  // their return to 0 is checked here.
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 1; ++j) {
      EXPECT_EQ(b.扶壁鉄筋種別(i, j), 0);
      EXPECT_EQ(b.扶壁鉄筋本数(i, j), 0);
    }
  EXPECT_EQ(b.扶壁鉄筋種別(1, 2), 6);
  EXPECT_EQ(b.扶壁鉄筋本数(1, 2), 4);
}

// Fills the arrays well past the range a case uses and then looks for the edge of the reset: cells
// inside must be 0, cells outside must still hold what was written.
TEST_F(DesignCaseDefaults, NewResetsOnlyTheSavedLimitStateBarChoices) {
  DesignCase& b = Session::CurrentCase();
  for (int i = 0; i < 9; ++i)
    for (int f = 0; f < 3; ++f) {
      // Kinds and counts get 5 and pitches 150, so a cell that was reset cannot be mistaken for
      // one that was left.
      Session::CurrentCase().FrontWallBarKind1[i][f] = Session::CurrentCase().FrontWallBarKind2[i][f] = 5;
      Session::CurrentCase().FrontWallBarPitch[i][f] = 150;
      Session::CurrentCase().BaseSlabBarKind1[i][f] = Session::CurrentCase().BaseSlabBarKind2[i][f] = 5;
      Session::CurrentCase().BaseSlabBarPitch[i][f] = 150;
    }
  Session::CurrentCase().FootingBarKind1 = Session::CurrentCase().FootingBarKind2 = 5;
  Session::CurrentCase().FootingBarPitch = 150;
  // Here the first index is the layer and the second the section, the reverse of the setters for
  // the allowable-stress bars.
  for (int l = 0; l < 3; ++l)
    for (int s = 0; s < 9; ++s) Session::CurrentCase().CounterfortBarKind[l][s] = Session::CurrentCase().CounterfortBarCount[l][s] = 5;
  for (int j = 0; j < 3; ++j) {
    Session::CurrentCase().JointBarKind[j] = 5;
    Session::CurrentCase().JointBarPitch[j] = 150;
  }

  b.FileNew();

  for (int i = 0; i < 9; ++i)
    for (int f = 0; f < 3; ++f) {
      // So [3][1] must be 0, while [4][0] and [0][2] keep their values.
      const bool a = i <= 3 && f <= 1;  // front wall: positions 0-3, faces 0 and 1
      EXPECT_EQ(Session::CurrentCase().FrontWallBarKind1[i][f], a ? 0 : 5) << i << "," << f;
      EXPECT_EQ(Session::CurrentCase().FrontWallBarKind2[i][f], a ? 0 : 5) << i << "," << f;
      EXPECT_EQ(Session::CurrentCase().FrontWallBarPitch[i][f], a ? 0 : 150) << i << "," << f;
      // One position fewer than the wall: at [3][0] the wall's kind is reset and the slab's is
      // kept.
      const bool s = i <= 2 && f <= 1;  // base slab: positions 0-2
      EXPECT_EQ(Session::CurrentCase().BaseSlabBarKind1[i][f], s ? 0 : 5) << i << "," << f;
      EXPECT_EQ(Session::CurrentCase().BaseSlabBarKind2[i][f], s ? 0 : 5) << i << "," << f;
      EXPECT_EQ(Session::CurrentCase().BaseSlabBarPitch[i][f], s ? 0 : 150) << i << "," << f;
    }
  EXPECT_EQ(Session::CurrentCase().FootingBarKind1, 0);
  EXPECT_EQ(Session::CurrentCase().FootingBarKind2, 0);
  EXPECT_EQ(Session::CurrentCase().FootingBarPitch, 0);
  for (int l = 0; l < 3; ++l)
    for (int s = 0; s < 9; ++s) {
      // So [1][2] goes to 0 and [2][0] keeps 5: the third layer outlives a new case here, as it
      // does for the allowable-stress bars.
      const bool r = l <= 1 && s <= 2;  // layers 1 and 2, sections 0-2
      EXPECT_EQ(Session::CurrentCase().CounterfortBarKind[l][s], r ? 0 : 5) << l << "," << s;
      EXPECT_EQ(Session::CurrentCase().CounterfortBarCount[l][s], r ? 0 : 5) << l << "," << s;
    }
  for (int j = 0; j < 3; ++j) {
    // There are two joints to reset; the third place keeps its 5 and, below, its 150.
    EXPECT_EQ(Session::CurrentCase().JointBarKind[j], j <= 1 ? 0 : 5);
    EXPECT_EQ(Session::CurrentCase().JointBarPitch[j], j <= 1 ? 0 : 150);
  }
}

TEST_F(DesignCaseDefaults, TheSlabWeightIsTheDifferenceOfTwoUnitWeightsAsText) {
  struct Case {
    double rc, sea;
    // The text has no needless zeros, so 25.0 less 10.0 is "15" and not "15.0". Two blank weights
    // cancel to "0", and a sea weight above that of the concrete gives a minus sign.
    const char* text;
  } cases[] = {
      {24.0, 10.1, "13.9"}, {24.5, 10.0, "14.5"}, {25.0, 10.0, "15"}, {NV, NV, "0"}, {10.0, 11.5, "-1.5"},
  };
  DesignCase& b = Session::CurrentCase();
  for (const Case& c : cases) {
    // Only the two weights are set before the text is read, so it has to follow them without any
    // further call.
    b.Set単重(単重項目::鉄筋コンクリート, c.rc);
    b.Set単重(単重項目::海水, c.sea);
    EXPECT_EQ(b.盤重(), c.text) << c.rc << " - " << c.sea;
  }
}

}  // namespace
