#include "ui/pages/PageHangingBars.h"

#include <QGroupBox>
#include <QLabel>

#include "base/Format.h"
#include "design/DesignCase.h"
#include "ui/controls/Guard.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/PageHelpers.h"
#include "ui/pages/PageValues.h"
#include "ui/pages/PageHost.h"
#include "ui/pages/PageBuild.h"
#include "ui/pages/PageShape.h"
#include "ui/sketch/PageBitmaps.h"

using namespace PageBuild;

namespace {

double In(const TextBox* box) { return PageValues::ValueIn(Str(box->text())); }
void Out(TextBox* box, double v, const std::string& mask) { box->setText(Q(FormatFixed(NumberOrText(v), mask))); }

TextBox* DimensionField(const DesignCase& c, QWidget* parent, int left, int top, const QString& name) {
  TextBox* box = Field(parent, left, top, 1100, name);
  FixedOnLeave(box, [&c] { return c.fmt寸法(); });
  return box;
}

}  // namespace

PageHangingBars::PageHangingBars(PageHost& form, DesignCase& designCase) : f_(form), case_(designCase) {}

void PageHangingBars::Build() {
  QWidget* tab = Panel(f_.sstRoot[4]->Page(0), 0, 0, 12000, 7000, "fra5000");
  // The group boxes in the order of their fields.
  BuildCountBox(tab);
  BuildStateBox(tab);
  BuildSideBox(tab);
  BuildDimensionBox(tab);
  BuildFactorBox(tab);
  pic吊筋 = Picture(tab, 8000, 120, 3800, 5600, "pic吊筋");
  WireChoices(tab);
}

void PageHangingBars::BuildCountBox(QWidget* tab) {
  fra吊筋数 = Frame(tab, "吊鉄筋数", 120, 120, 3400, 650, "fra吊筋数");
  opt吊筋数 = Group(tab, "opt吊筋数");
  static const char* const counts[3] = {"３本", "４本", "６本"};
  for (int i = 0; i < 3; ++i) Option(opt吊筋数, fra吊筋数, counts[i], 120 + 1080 * i, 280, 1000);
  EnterMovesOn(opt吊筋数);
}

void PageHangingBars::BuildStateBox(QWidget* tab) {
  fra吊筋状態0 = Frame(tab, "吊鉄筋の状態", 120, 850, 3400, 900, "fra吊筋状態(0)");
  Opt吊筋状態 = Group(tab, "Opt吊筋状態");
  Option(Opt吊筋状態, fra吊筋状態0, "扶壁に吊筋配置", 120, 260, 3100);
  Option(Opt吊筋状態, fra吊筋状態0, "扶壁に孔を配置", 120, 560, 3100);
  EnterMovesOn(Opt吊筋状態);
}

void PageHangingBars::BuildSideBox(QWidget* tab) {
  fra5101_2 = Frame(tab, "吊鉄筋", 120, 1830, 3400, 900, "fra5101(2)");
  opt吊筋Dptn = Group(tab, "opt吊筋Dptn");
  Option(opt吊筋Dptn, fra5101_2, "前壁側のみ計算", 120, 260, 3100);
  Option(opt吊筋Dptn, fra5101_2, "前壁/扶壁側それぞれ計算", 120, 560, 3100);
  EnterMovesOn(opt吊筋Dptn);
}

void PageHangingBars::BuildDimensionBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "寸法(m)", 120, 2810, 3400, 1950, "fra5101(1)");
  Label(fr, "ｈ１", 120, 280, 500, 240, "lbl6101(0)");
  txt吊筋h1 = DimensionField(case_, fr, 700, 260, "txt吊筋h1");
  fra吊筋状態2 = Panel(fr, 0, 580, 2000, 300, "fra吊筋状態(2)");
  Label(fra吊筋状態2, "ｈ２", 120, 20, 500, 240, "lbl6101(1)");
  txt吊筋h2 = DimensionField(case_, fra吊筋状態2, 700, 0, "txt吊筋h2");
  Label(fr, "ｂ", 120, 920, 500, 240, "lbl6101(2)");
  txt吊筋b = DimensionField(case_, fr, 700, 900, "txt吊筋b");
  fra吊筋状態1 = Panel(fr, 0, 1220, 2000, 300, "fra吊筋状態(1)");
  lbl6101_3 = Label(fra吊筋状態1, "b1", 120, 20, 500, 240, "lbl6101(3)");
  txt吊筋l = DimensionField(case_, fra吊筋状態1, 700, 0, "txt吊筋l");
  QLabel* note = Label(fr, "※ｈ１=0なら吊筋の検討を省略します", 120, 1600, 3200);
  note->setStyleSheet("color: blue");
}

void PageHangingBars::BuildFactorBox(QWidget* tab) {
  QGroupBox* fr = Frame(tab, "", 3650, 120, 4200, 2950, "fra5101(0)");
  struct Row {
    int label;
    const char* caption;
    TextBox** box;
    const char* name;
  };
  const Row rows[6] = {
      {0, "不均等係数   k", &txt吊筋k, "txt吊筋k"},
      {1, "ｺﾝｸﾘｰﾄ強度(週間強度)", &txt吊筋t, "txt吊筋t"},
      {3, "鉄筋径計算   γb", &txt吊筋Gb, "txt吊筋Gb"},
      {4, "埋込長計算   α", &txt吊筋Alf, "txt吊筋Alf"},
      {6, "構造物係数 　γi", &txt吊筋γi, "txt吊筋γi"},
      {7, "Pdに使用する荷重係数", &txt吊筋γf, "txt吊筋γf"},
  };
  for (int r = 0; r < 6; ++r) {
    lbl_tk[rows[r].label] = Label(fr, rows[r].caption, 120, 200 + 320 * r, 2600, 240, Indexed("lbl_tk", rows[r].label));
    *rows[r].box = Field(fr, 2800, 180 + 320 * r, 1000, rows[r].name);
  }
  // The age is counted in whole weeks: the unit beside its box.
  Label(fr, "週", 3850, 200 + 320 * 1, 300, 240, "lbl吊筋t単位");
  FixedOnLeave(txt吊筋k, [&c = case_] { return c.fmt吊筋k(); });
  FixedOnLeave(txt吊筋t, [&c = case_] { return c.fmt吊筋t(); });
  // The factors in the width of their mask, as k and as the copy into the
  // page shows them.
  for (TextBox* box : {txt吊筋Gb, txt吊筋Alf, txt吊筋γi, txt吊筋γf})
    FixedOnLeave(box, [&c = case_] { return c.fmt吊筋k(); });
  lbl_tk[5] = Label(fr, "埋込長計算のfbodのγc", 120, 2140, 3000, 240, "lbl_tk(5)");
  OTuri = Group(tab, "OTuri");
  Option(OTuri, fr, "終局常時", 240, 2440, 1400);
  Option(OTuri, fr, "使用時", 1750, 2440, 1100);
  Option(OTuri, fr, "終局地震時", 2900, 2440, 1250)->hide();
}

void PageHangingBars::WireChoices(QWidget* tab) {
  Guard::On(opt吊筋数, &OptionGroup::Click, tab, [this](int i) {
    if (CountFree()) chosenCount_ = i;
    UpdateControls();
  });
  Guard::On(Opt吊筋状態, &OptionGroup::Click, tab, [this](int i) {
    if (StateFree()) chosenState_ = i;
    UpdateControls();
  });
  Guard::On(opt吊筋Dptn, &OptionGroup::Click, tab, [this](int i) {
    if (SideFree()) chosenSide_ = i;
  });
}

bool PageHangingBars::CountFree() const { return f_.shape.WithoutBuilding().ShapeShown() != 2; }

bool PageHangingBars::StateFree() const {
  const bool two = case_.NCounterfort() != 0;
  return CountFree() && ((!two && opt吊筋数->Value(0)) || (two && opt吊筋数->Value(1)));
}

bool PageHangingBars::SideFree() const {
  const bool two = case_.NCounterfort() != 0;
  return CountFree() && !(two && opt吊筋数->Value(2));
}

void SetHangingBarControls(PageHost& f, const DesignCase& bi) {
  PageHangingBars& h = *f.hanging;
  const bool two = bi.NCounterfort() != 0;
  auto enableCount = [&](bool on) {
    h.fra吊筋数->setEnabled(on);
    h.opt吊筋数->Button(0)->setEnabled(on);
    h.opt吊筋数->Button(1)->setEnabled(on);
  };
  auto enableState = [&](bool on) {
    h.fra吊筋状態0->setEnabled(on);
    h.Opt吊筋状態->Button(0)->setEnabled(on);
    h.Opt吊筋状態->Button(1)->setEnabled(on);
  };
  auto enableSide = [&](bool on) {
    h.fra5101_2->setEnabled(on);
    h.opt吊筋Dptn->Button(0)->setEnabled(on);
    h.opt吊筋Dptn->Button(1)->setEnabled(on);
  };
  if (f.shape.WithoutBuilding().ShapeShown() == 2) {
    // Inclined front wall: three bars, front-wall side only.
    SetOptIndex(h.opt吊筋数, 0);
    enableCount(false);
    enableState(false);
    enableSide(false);
    SetOptIndex(h.opt吊筋Dptn, 0);
    h.fra吊筋状態1->show();
    h.fra吊筋状態2->show();
    h.NameLengthBox("l");
  } else {
    enableCount(true);
    enableSide(true);
    if (two && h.opt吊筋数->Value(2)) {
      enableState(false);
      SetOptIndex(h.Opt吊筋状態, 0);
      enableSide(false);
      SetOptIndex(h.opt吊筋Dptn, 0);
      h.fra吊筋状態1->show();
      h.fra吊筋状態2->show();
      h.NameLengthBox("b1");
    } else if ((!two && h.opt吊筋数->Value(0)) || (two && h.opt吊筋数->Value(1))) {
      enableState(true);
      h.fra吊筋状態1->setVisible(h.Opt吊筋状態->Value(1));
      h.fra吊筋状態2->show();
      h.NameLengthBox("l");
    } else {
      h.fra吊筋状態0->setEnabled(false);
      h.fra吊筋状態1->show();
      h.fra吊筋状態2->hide();
      SetOptIndex(h.Opt吊筋状態, 0);
      h.Opt吊筋状態->Button(0)->setEnabled(false);
      h.Opt吊筋状態->Button(1)->setEnabled(false);
      h.NameLengthBox("l");
    }
  }
  PageBitmaps::Show吊筋Picture(h.pic吊筋, bi.NCounterfort(), h.opt吊筋数, h.Opt吊筋状態, bi.形状種類());
}

void PageHangingBars::UpdateControls() {
  RestoreChosen();
  SetHangingBarControls(f_, case_);
}

void PageHangingBars::RestoreChosen() {
  if (!CountFree()) return;
  // The count first: its choice decides whether the others are free.
  RestoreOptIndex(opt吊筋数, chosenCount_);
  if (StateFree()) RestoreOptIndex(Opt吊筋状態, chosenState_);
  if (SideFree()) RestoreOptIndex(opt吊筋Dptn, chosenSide_);
}

void PageHangingBars::NameLengthBox(const char* name) {
  const QString shown = lbl6101_3->text(), next = QString::fromUtf8(name);
  if (shown == next) return;
  const int from = shown == QStringLiteral("b1") ? 1 : 0, to = next == QStringLiteral("b1") ? 1 : 0;
  keptLength_[from] = txt吊筋l->text();
  lbl6101_3->setText(next);
  txt吊筋l->setText(keptLength_[to]);
}

void PageHangingBars::EnableLimitStateInputs(bool on) {
  QWidget* const controls[] = {lbl_tk[3], lbl_tk[4], txt吊筋Gb,  txt吊筋Alf, lbl_tk[5], OTuri->Button(0),
                               OTuri->Button(1), lbl_tk[6], txt吊筋γi, lbl_tk[7], txt吊筋γf};
  for (QWidget* w : controls) w->setEnabled(on);
}

void PageHangingBars::HangingBarsToData() {
  DesignCase& b = case_;
  // The inclined front wall has no choice of count or arrangement.
  const bool inclined = b.形状種類() == 2;
  b.Set吊筋数(inclined ? 0 : GetOptIndex(opt吊筋数, b.吊筋数()));
  b.Set吊筋状態(inclined ? 0 : GetOptIndex(Opt吊筋状態, b.吊筋状態()));
  b.Set吊筋(吊筋項目::吊点立上り高, In(txt吊筋h1));
  b.Set吊筋(吊筋項目::扶壁側設置高, In(txt吊筋h2));
  b.Set吊筋(吊筋項目::吊筋間隔大, In(txt吊筋b));
  b.Set吊筋(吊筋項目::扶壁側設置幅, In(txt吊筋l));
  b.Set吊筋Dptn(GetOptIndex(opt吊筋Dptn, b.吊筋Dptn()));
  b.Set吊筋k(In(txt吊筋k));
  if (const auto t = PageValues::WholeNumberIn(Str(txt吊筋t->text()))) b.Set吊筋t(*t);
  b.Set吊筋Gb(In(txt吊筋Gb));
  b.Set吊筋Alf(In(txt吊筋Alf));
  b.Set吊筋Gc(GetOptIndex(OTuri, b.吊筋Gc()));
  b.Set吊筋γi(In(txt吊筋γi));
  b.Set吊筋γf(In(txt吊筋γf));
}

void PageHangingBars::HangingBarsToForm() {
  DesignCase& b = case_;
  if (f_.showingNewCase) {
    chosenCount_ = chosenState_ = chosenSide_ = -1;
    keptLength_[0].clear();
    keptLength_[1].clear();
  }
  // The length box holds the case's item under the name the case's
  // options read it by.
  const bool six = b.形状種類() != 2 && b.NCounterfort() != 0 && b.吊筋数() == 2;
  lbl6101_3->setText(six ? QStringLiteral("b1") : QStringLiteral("l"));
  SetOptIndex(opt吊筋数, b.吊筋数());
  SetOptIndex(Opt吊筋状態, b.吊筋状態());
  Out(txt吊筋h1, b.吊筋入力(吊筋項目::吊点立上り高), b.fmt寸法());
  Out(txt吊筋h2, b.吊筋入力(吊筋項目::扶壁側設置高), b.fmt寸法());
  Out(txt吊筋b, b.吊筋入力(吊筋項目::吊筋間隔大), b.fmt寸法());
  Out(txt吊筋l, b.吊筋入力(吊筋項目::扶壁側設置幅), b.fmt寸法());
  SetOptIndex(opt吊筋Dptn, b.吊筋Dptn());
  Out(txt吊筋k, b.吊筋k(), b.fmt吊筋k());
  Out(txt吊筋t, b.吊筋t(), b.fmt吊筋t());
  Out(txt吊筋Gb, b.吊筋Gb(), b.fmt吊筋k());
  Out(txt吊筋Alf, b.吊筋Alf(), b.fmt吊筋k());
  SetOptIndex(OTuri, b.吊筋Gc());
  Out(txt吊筋γi, b.吊筋γi(), b.fmt吊筋k());
  Out(txt吊筋γf, b.吊筋γf(), b.fmt吊筋k());
  // What a case stores where the choice is free is the choice made.
  if (CountFree()) chosenCount_ = b.吊筋数();
  if (StateFree()) chosenState_ = b.吊筋状態();
  if (SideFree()) chosenSide_ = b.吊筋Dptn();
}
