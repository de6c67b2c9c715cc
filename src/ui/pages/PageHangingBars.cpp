/*
 * Builds the hanging-bar page, decides which of its inputs are open, shown or preselected, and
 * copies its values to and from the DesignCase. Until Build has finished the state lives in kept_;
 * afterwards it is read from the controls, and small accessors choose between the two by built_. A
 * changed count or arrangement goes through Clicked and UpdateControls to RestoreChosen and
 * SetControls, which may select again and so re-enter the same path. HangingBarsToForm can start
 * that path while copying a case in, and HangingBarsToData writes the outcome back. Build has to
 * run before ShowKept, which needs the controls.
 */
#include "ui/pages/PageHangingBars.h"

#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <initializer_list>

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

// The boxes in the order of PageHangingBars::Shown::texts.
enum Box { kH1, kH2, kB, kL, kK, kT, kGb, kAlf, kGammaI, kGammaF, kBoxes };
// Lets Text, SetText, ShownNow and ShowKept reach a box by its number. The order must match Box,
// since the same index also addresses Shown::texts; a swapped pair would move one input's text
// into another once the page is built.
TextBox* PageHangingBars::* const kBoxMembers[kBoxes] = {
    &PageHangingBars::txt吊筋h1, &PageHangingBars::txt吊筋h2,  &PageHangingBars::txt吊筋b,   &PageHangingBars::txt吊筋l,
    &PageHangingBars::txt吊筋k,  &PageHangingBars::txt吊筋t,   &PageHangingBars::txt吊筋Gb,  &PageHangingBars::txt吊筋Alf,
    &PageHangingBars::txt吊筋γi, &PageHangingBars::txt吊筋γf};
// The members of each choice's group.
constexpr int kMembers[PageHangingBars::kChoices] = {3, 2, 2, 3};

QString Fixed(double v, const std::string& mask) { return Q(FormatFixed(NumberOrText(v), mask)); }

// Qt sets this attribute on a widget that was itself disabled, not on one greyed out by its
// parent. isEnabled() would report the options inside a shut frame as shut too, and the frame's
// state could no longer be told from its members'.
bool ExplicitlyEnabled(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

// The mask is fetched through the case when it is needed, not copied here. The lambda holds a
// reference, so the case must outlive the box.
TextBox* DimensionField(const DesignCase& c, QWidget* parent, int left, int top, const QString& name) {
  TextBox* box = Field(parent, left, top, 1100, name);
  FixedOnLeave(box, [&c] { return c.fmt寸法(); });
  return box;
}

}  // namespace

PageHangingBars::PageHangingBars(PageHost& form, DesignCase& designCase) : f_(form), case_(designCase) {}

// The choices are wired after their groups exist, and built_ turns true last, because from then on
// the setters dereference the controls, the picture included. Nothing kept is shown yet; that is
// left to ShowKept.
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
  built_ = true;
}

void PageHangingBars::BuildCountBox(QWidget* tab) {
  fra吊筋数 = Frame(tab, "吊鉄筋数", 120, 120, 3400, 650, "fra吊筋数");
  opt吊筋数 = Group(tab, "opt吊筋数");
  static const char* const counts[3] = {"３本", "４本", "６本"};
  // The loop index is also the group's index and the value stored as the bar count: 0 is ３本, 1 is
  // ４本, 2 is ６本. The lefts come out at 120, 1200 and 2280.
  for (int i = 0; i < 3; ++i) Option(opt吊筋数, fra吊筋数, counts[i], 120 + 1080 * i, 280, 1000);
  EnterMovesOn(opt吊筋数);
}

void PageHangingBars::BuildStateBox(QWidget* tab) {
  fra吊筋状態0 = Frame(tab, "吊鉄筋の状態", 120, 850, 3400, 900, "fra吊筋状態(0)");
  // The order of the two options fixes the stored value: 0 for bars in the counterfort, 1 for
  // holes. SetControls tests for 1 to show the length box.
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
  // h2 has a panel of its own so that ShowH2 hides box and label together; the panel for l below
  // serves ShowLength the same way. The panel tops carry on the row step of 320: boxes at 260,
  // 580, 900 and 1220.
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
  // The label numbers are indexes into lbl_tk and skip 2 and 5. Number 5 is made further down, and
  // lbl_tk[2] stays null, so a loop over the whole array has to allow for that.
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
  // The capture binds the case itself instead of this, so the callback depends on the case's
  // lifetime and not on the page object's.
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
  // Hidden but still a member of the group, so index 2 stays selectable for a case that stores it.
  // This is why kMembers counts three for this choice.
  Option(OTuri, fr, "終局地震時", 2900, 2440, 1250)->hide();
}

// OTuri gets no handler because no rule of this page depends on it; its selection is simply read
// when the page is copied to the case.
void PageHangingBars::WireChoices(QWidget* tab) {
  Guard::On(opt吊筋数, &OptionGroup::Click, tab, [this](int i) { Clicked(kCount, i); });
  Guard::On(Opt吊筋状態, &OptionGroup::Click, tab, [this](int i) { Clicked(kState, i); });
  Guard::On(opt吊筋Dptn, &OptionGroup::Click, tab, [this](int i) { Clicked(kSide, i); });
}

// The index is recorded before UpdateControls runs, otherwise RestoreChosen would put the previous
// choice back. Recording only while the choice is free keeps selections forced by SetControls from
// replacing the engineer's own. The sides need no refresh, as neither the rules nor the picture
// read them.
void PageHangingBars::Clicked(Choice choice, int index) {
  switch (choice) {
    case kCount:
      if (CountFree()) chosenCount_ = index;
      UpdateControls();
      break;
    case kState:
      if (StateFree()) chosenState_ = index;
      UpdateControls();
      break;
    case kSide:
      if (SideFree()) chosenSide_ = index;
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- the controls, built or kept

OptionGroup* PageHangingBars::GroupOf(Choice choice) const {
  switch (choice) {
    case kCount: return opt吊筋数;
    case kState: return Opt吊筋状態;
    case kSide: return opt吊筋Dptn;
    default: return OTuri;
  }
}

int PageHangingBars::Selected(Choice choice) const {
  return built_ ? GroupOf(choice)->Selection() : kept_.selection[choice];
}

void PageHangingBars::Select(Choice choice, int index) {
  if (built_) {
    SetOptIndex(GroupOf(choice), index);
    return;
  }
  // Without controls there is no Click, so the handler is run here when the kept selection
  // changed. The value is read back from kept_, because an index outside the group is stored as
  // none.
  if (OptionGroup::SelectInto(kept_.selection[choice], index, kMembers[choice])) {
    const int target = kept_.selection[choice];
    Guard::Run([&] { Clicked(choice, target); });
  }
}

// A choice of -1 was never made and leaves the selection alone. Skipping a member already selected
// also ends the recursion through Clicked and UpdateControls.
void PageHangingBars::Restore(Choice choice, int chosen) {
  if (chosen >= 0 && !Is(choice, chosen)) Select(choice, chosen);
}

// Button 2, the six-bar count, is left out because EnableSixBars governs it separately; opening
// the count must not reopen it.
void PageHangingBars::OpenCount(bool on) {
  kept_.countOpen = on;
  if (!built_) return;
  fra吊筋数->setEnabled(on);
  opt吊筋数->Button(0)->setEnabled(on);
  opt吊筋数->Button(1)->setEnabled(on);
}

void PageHangingBars::OpenState(bool on) {
  OpenStateFrame(on);
  OpenStateMembers(on);
}

// Kept apart from the members' flag because SetControls shuts the frame first and the members only
// after a selection.
void PageHangingBars::OpenStateFrame(bool on) {
  kept_.stateFrameOpen = on;
  if (built_) fra吊筋状態0->setEnabled(on);
}

void PageHangingBars::OpenStateMembers(bool on) {
  kept_.stateOpen = on;
  if (!built_) return;
  Opt吊筋状態->Button(0)->setEnabled(on);
  Opt吊筋状態->Button(1)->setEnabled(on);
}

void PageHangingBars::OpenSide(bool on) {
  kept_.sideOpen = on;
  if (!built_) return;
  fra5101_2->setEnabled(on);
  opt吊筋Dptn->Button(0)->setEnabled(on);
  opt吊筋Dptn->Button(1)->setEnabled(on);
}

void PageHangingBars::EnableSixBars(bool on) {
  kept_.sixBarsOpen = on;
  if (built_) opt吊筋数->Button(2)->setEnabled(on);
}

void PageHangingBars::EnableLimitStateInputs(bool on) {
  kept_.limitStateOpen = on;
  if (!built_) return;
  // ShownNow lists the same controls for limitStateOpen. One added here but not there would go
  // unnoticed when the page's state is read back.
  QWidget* const controls[] = {lbl_tk[3], lbl_tk[4], txt吊筋Gb,  txt吊筋Alf, lbl_tk[5], OTuri->Button(0),
                               OTuri->Button(1), lbl_tk[6], txt吊筋γi, lbl_tk[7], txt吊筋γf};
  for (QWidget* w : controls) w->setEnabled(on);
}

void PageHangingBars::ShowLength(bool on) {
  kept_.lengthShown = on;
  if (built_) fra吊筋状態1->setVisible(on);
}

void PageHangingBars::ShowH2(bool on) {
  kept_.h2Shown = on;
  if (built_) fra吊筋状態2->setVisible(on);
}

QString PageHangingBars::LengthName() const { return built_ ? lbl6101_3->text() : kept_.lengthName; }

void PageHangingBars::SetLengthName(const QString& name) {
  if (built_)
    lbl6101_3->setText(name);
  else
    kept_.lengthName = name;
}

QString PageHangingBars::Text(int box) const { return built_ ? (this->*kBoxMembers[box])->text() : kept_.texts[box]; }

void PageHangingBars::SetText(int box, const QString& text) {
  if (built_)
    (this->*kBoxMembers[box])->setText(text);
  else
    kept_.texts[box] = text;
}

void PageHangingBars::ShowPicture(const DesignCase& bi) {
  const std::int16_t counterforts = bi.NCounterfort(), shape = bi.形状種類();
  const int count = Selected(kCount), state = Selected(kState);
  // The file name is kept even on a built page, since ShownNow takes it from kept_ and not from
  // the picture control.
  kept_.picture = PageBitmaps::吊筋FileName(counterforts, count, state, shape);
  if (built_) PageBitmaps::ShowFile(pic吊筋, kept_.picture);
}

PageHangingBars::Shown PageHangingBars::ShownNow() const {
  if (!built_) return kept_;
  Shown s;
  for (int c = 0; c < kChoices; ++c) s.selection[c] = GroupOf(static_cast<Choice>(c))->Selection();
  // A set of controls reads open when each of them is.
  auto open = [](std::initializer_list<const QWidget*> ws) { return std::all_of(ws.begin(), ws.end(), ExplicitlyEnabled); };
  s.countOpen = open({fra吊筋数, opt吊筋数->Button(0), opt吊筋数->Button(1)});
  s.sixBarsOpen = open({opt吊筋数->Button(2)});
  s.stateFrameOpen = open({fra吊筋状態0});
  s.stateOpen = open({Opt吊筋状態->Button(0), Opt吊筋状態->Button(1)});
  s.sideOpen = open({fra5101_2, opt吊筋Dptn->Button(0), opt吊筋Dptn->Button(1)});
  s.limitStateOpen = open({lbl_tk[3], lbl_tk[4], txt吊筋Gb, txt吊筋Alf, lbl_tk[5], OTuri->Button(0), OTuri->Button(1),
                           lbl_tk[6], txt吊筋γi, lbl_tk[7], txt吊筋γf});
  // isHidden() tells whether the panel itself was hidden. isVisible() would also be false while
  // the page around it is not on screen.
  s.lengthShown = !fra吊筋状態1->isHidden();
  s.h2Shown = !fra吊筋状態2->isHidden();
  s.lengthName = lbl6101_3->text();
  for (int k = 0; k < kBoxes; ++k) s.texts[k] = (this->*kBoxMembers[k])->text();
  s.picture = kept_.picture;
  return s;
}

void PageHangingBars::ShowKept() {
  // Selected without their handlers: what was kept is already the rules'
  // outcome.
  for (int c = 0; c < kChoices; ++c) {
    OptionGroup* g = GroupOf(static_cast<Choice>(c));
    // A Click let through here would run UpdateControls, whose setters overwrite the open and
    // shown flags in kept_ before the lines below have applied them.
    const QSignalBlocker quiet(g);
    g->SetIndex(kept_.selection[c]);
  }
  OpenCount(kept_.countOpen);
  OpenStateFrame(kept_.stateFrameOpen);
  OpenStateMembers(kept_.stateOpen);
  OpenSide(kept_.sideOpen);
  EnableSixBars(kept_.sixBarsOpen);
  EnableLimitStateInputs(kept_.limitStateOpen);
  ShowLength(kept_.lengthShown);
  ShowH2(kept_.h2Shown);
  lbl6101_3->setText(kept_.lengthName);
  for (int k = 0; k < kBoxes; ++k) (this->*kBoxMembers[k])->setText(kept_.texts[k]);
  // The name is empty until ShowPicture has first run; there is then nothing to load.
  if (!kept_.picture.empty()) PageBitmaps::ShowFile(pic吊筋, kept_.picture);
}

// ---------------------------------------------------------------- the rules

bool PageHangingBars::CountFree() const { return f_.shape.WithoutBuilding().ShapeShown() != 2; }

// Must agree with the branch of SetControls that opens the arrangement. A stored counterfort count
// of 0 pairs with ３本 (index 0), any other with ４本 (index 1).
bool PageHangingBars::StateFree() const {
  const bool two = case_.NCounterfort() != 0;
  return CountFree() && ((!two && Is(kCount, 0)) || (two && Is(kCount, 1)));
}

bool PageHangingBars::SideFree() const {
  const bool two = case_.NCounterfort() != 0;
  return CountFree() && !(two && Is(kCount, 2));
}

void PageHangingBars::SetControls(const DesignCase& bi) {
  const bool two = bi.NCounterfort() != 0;
  // Selecting ３本 may re-enter SetControls through Clicked. The inner run finds the count already
  // at 0 and finishes, and the outer one then sets the same state again. CountFree is false for
  // this shape, so chosenCount_ keeps the earlier choice.
  if (f_.shape.WithoutBuilding().ShapeShown() == 2) {
    // Inclined front wall: three bars, front-wall side only.
    Select(kCount, 0);
    OpenCount(false);
    OpenState(false);
    OpenSide(false);
    Select(kSide, 0);
    ShowLength(true);
    ShowH2(true);
    NameLengthBox("l");
  } else {
    OpenCount(true);
    OpenSide(true);
    // The sides are forced to 0 here without touching chosenSide_. Choose index 1 under ４本, switch
    // to ６本 and the page shows 0; back at ４本, RestoreChosen selects 1 again.
    if (two && Is(kCount, 2)) {
      OpenState(false);
      Select(kState, 0);
      OpenSide(false);
      Select(kSide, 0);
      ShowLength(true);
      ShowH2(true);
      NameLengthBox("b1");
    } else if ((!two && Is(kCount, 0)) || (two && Is(kCount, 1))) {
      OpenState(true);
      ShowLength(Is(kState, 1));
      ShowH2(true);
      NameLengthBox("l");
    } else {
      // The frame shut first, then the arrangement selected (its handler
      // may set the page again), then its members shut.
      OpenStateFrame(false);
      // Reached, for example, by one counterfort with ４本 or two with ３本, and also when no count is
      // selected.
      ShowLength(true);
      ShowH2(false);
      Select(kState, 0);
      OpenStateMembers(false);
      NameLengthBox("l");
    }
  }
  // Drawn last, so that the file name follows from the selections the rules have settled on.
  ShowPicture(bi);
}

void SetHangingBarControls(PageHost& f, const DesignCase& bi) { f.hanging->SetControls(bi); }

void PageHangingBars::UpdateControls() {
  RestoreChosen();
  SetControls(case_);
}

void PageHangingBars::RestoreChosen() {
  if (!CountFree()) return;
  // The count first: its choice decides whether the others are free.
  Restore(kCount, chosenCount_);
  // Restoring the count may already have run UpdateControls, so these tests see the page as it
  // stands for that count.
  if (StateFree()) Restore(kState, chosenState_);
  if (SideFree()) Restore(kSide, chosenSide_);
}

void PageHangingBars::NameLengthBox(const char* name) {
  const QString shown = LengthName(), next = QString::fromUtf8(name);
  if (shown == next) return;
  // From l to b1, from is 0 and to is 1: a typed 0.5 goes to keptLength_[0] and the box takes
  // keptLength_[1], empty if b1 was never filled in.
  const int from = shown == QStringLiteral("b1") ? 1 : 0, to = next == QStringLiteral("b1") ? 1 : 0;
  keptLength_[from] = Text(kL);
  SetLengthName(next);
  SetText(kL, keptLength_[to]);
}

// ---------------------------------------------------------------- the transfers

void PageHangingBars::HangingBarsToData() {
  DesignCase& b = case_;
  auto in = [this](int box) { return PageValues::ValueIn(Str(Text(box))); };
  // A group with nothing selected leaves the stored value as it was.
  auto chosen = [this](Choice c, std::int16_t stored) { return SelectionOr(Selected(c), stored); };
  // The inclined front wall has no choice of count or arrangement.
  const bool inclined = b.形状種類() == 2;
  b.Set吊筋数(inclined ? 0 : chosen(kCount, b.吊筋数()));
  b.Set吊筋状態(inclined ? 0 : chosen(kState, b.吊筋状態()));
  b.Set吊筋(吊筋項目::吊点立上り高, in(kH1));
  b.Set吊筋(吊筋項目::扶壁側設置高, in(kH2));
  b.Set吊筋(吊筋項目::吊筋間隔大, in(kB));
  b.Set吊筋(吊筋項目::扶壁側設置幅, in(kL));
  b.Set吊筋Dptn(chosen(kSide, b.吊筋Dptn()));
  b.Set吊筋k(in(kK));
  // Text that yields no whole number leaves the stored age unchanged.
  if (const auto t = PageValues::WholeNumberIn(Str(Text(kT)))) b.Set吊筋t(*t);
  b.Set吊筋Gb(in(kGb));
  b.Set吊筋Alf(in(kAlf));
  b.Set吊筋Gc(chosen(kGc, b.吊筋Gc()));
  b.Set吊筋γi(in(kGammaI));
  b.Set吊筋γf(in(kGammaF));
}

void PageHangingBars::HangingBarsToForm() {
  DesignCase& b = case_;
  // Choices and lengths remembered from the previous case must not reappear in a new one.
  if (f_.showingNewCase) {
    chosenCount_ = chosenState_ = chosenSide_ = -1;
    keptLength_[0].clear();
    keptLength_[1].clear();
  }
  // The length box holds the case's item under the name the case's
  // options read it by.
  const bool six = b.形状種類() != 2 && b.NCounterfort() != 0 && b.吊筋数() == 2;
  SetLengthName(six ? QStringLiteral("b1") : QStringLiteral("l"));
  // Count and arrangement come before the length text, because their handlers may rename the
  // length box and swap its text; the later SetText(kL) then has the last word.
  Select(kCount, b.吊筋数());
  Select(kState, b.吊筋状態());
  SetText(kH1, Fixed(b.吊筋入力(吊筋項目::吊点立上り高), b.fmt寸法()));
  SetText(kH2, Fixed(b.吊筋入力(吊筋項目::扶壁側設置高), b.fmt寸法()));
  SetText(kB, Fixed(b.吊筋入力(吊筋項目::吊筋間隔大), b.fmt寸法()));
  SetText(kL, Fixed(b.吊筋入力(吊筋項目::扶壁側設置幅), b.fmt寸法()));
  Select(kSide, b.吊筋Dptn());
  SetText(kK, Fixed(b.吊筋k(), b.fmt吊筋k()));
  SetText(kT, Fixed(b.吊筋t(), b.fmt吊筋t()));
  SetText(kGb, Fixed(b.吊筋Gb(), b.fmt吊筋k()));
  SetText(kAlf, Fixed(b.吊筋Alf(), b.fmt吊筋k()));
  Select(kGc, b.吊筋Gc());
  SetText(kGammaI, Fixed(b.吊筋γi(), b.fmt吊筋k()));
  SetText(kGammaF, Fixed(b.吊筋γf(), b.fmt吊筋k()));
  // What a case stores where the choice is free is the choice made.
  if (CountFree()) chosenCount_ = b.吊筋数();
  // Recorded here as well as in Clicked, since selecting a member that is already selected runs no
  // handler. A case storing 0 on a page already showing 0 would otherwise leave the choice at -1.
  if (StateFree()) chosenState_ = b.吊筋状態();
  if (SideFree()) chosenSide_ = b.吊筋Dptn();
}
