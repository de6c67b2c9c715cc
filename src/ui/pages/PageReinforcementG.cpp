/*
 * Handles bar choices and check results under the limit-state method on a page of seven tabs.
 * Build makes the frames, the boxes and the view, then ties each box to a value in
 * Typedef::BlockInfo() through the editors_ table; the grids wait for BuildGrids. Leaving a
 * changed box runs BoxLeft, which stores the value, mirrors it in a twin box and has GenRun check
 * that member again. Refresh deals with the whole page: it settles which tabs can be used, runs
 * the force stage when the results are not valid, then checks the members. GenGrid reaches the
 * boxes and grids through the View installed by Build.
 */
#include "ui/pages/PageReinforcementG.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <exception>
#include <functional>
#include <span>

#include "base/CalcError.h"
#include "base/Format.h"
#include "base/Math01.h"
#include "design/BarAmounts.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenRun.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalB.h"
#include "limitstate/Gen_CalC.h"
#include "limitstate/Gen_CalD.h"
#include "platform/Platform.h"
#include "reports/CounterfortTrace.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/pages/AmountInput.h"
#include "ui/pages/ControlHelpers.h"
#include "ui/pages/MainForm.h"
#include "ui/pages/PageBuild.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageReinforcement.h"
#include "ui/pages/PageShape.h"
#include "ui/pages/FormValues.h"
#include "ui/pages/TypedInput.h"
#include "ui/results/ColumnText.h"
#include "ui/results/GridLayoutG.h"

using namespace PageBuild;
using GenRun::Member;

namespace {

CBlockInfo& B() { return Typedef::BlockInfo(); }

// Indexed by the number of a Member: Recheck looks up the name with the same integer it casts to
// Member, so the order here has to follow that enum.
const char* const kMemberNames[5] = {"前壁", "底版", "フーチング", "扶壁", "抜け出し"};

// The member whose step threw, by the step's name (GenMaeForces ...).
const char* MemberOfStep(const std::string& step) {
  // Same order as kMemberNames, since one index serves both. A step counts as a member's when its
  // name starts with the prefix: "GenTeiForces" matches entry 1 and gives 底版.
  const char* const prefixes[5] = {"GenMae", "GenTei", "GenFuc", "GenFhk", "GenNuk"};
  for (int m = 0; m < 5; ++m)
    if (step.rfind(prefixes[m], 0) == 0) return kMemberNames[m];
  // No prefix matched, so the failure is put down to the design material values, not to a member.
  return "設計材料値";
}

// A calculation the engine cannot finish: the engineer learns which member,
// and the program goes on.
void ShowFailure(const std::string& member, const std::exception& e) {
  Platform::MsgBox(member + "の計算ができません。\n" + e.what(), Platform::Buttons::OK, Platform::Icon::Critical,
                   Typedef::AppTitle);
}

}  // namespace

// ---------------------------------------------------------------- the grid steps' view

class PageReinforcementG::View : public GenGrid::View {
 public:
  // The spans look into the page's own arrays and copy no pointers, so the page must stay at its
  // address while the view lives. Their order is the numbering of GenGrid::Boxes, which Box uses
  // as an index: a new array needs its place in both.
  explicit View(PageReinforcementG& p)
      : page_(p),
        boxes_{Span(p.txtFlexG_MaeS), Span(p.txtFlexG_Mae),  Span(p.txtFlexG_MaeS2), Span(p.txtFlexG_Mae2),
               Span(p.txtFlexG_TeiS), Span(p.txtFlexG_Tei),  Span(p.txtFlexG_TeiS2), Span(p.txtFlexG_Tei2),
               Span(p.txtFlexG_FucS), Span(p.txtFlexG_Fuc),  Span(p.txtFlexG_FhkS),  Span(p.txtFlexG_Fhk),
               Span(p.txtFlexG_NukS), Span(p.txtFlexG_Nuk)} {}

  int Rows(GenGrid::Grid g) const override { return G(g).Rows(); }
  void SetRedraw(GenGrid::Grid g, bool on) override { G(g).SetRedraw(on); }
  void SetTextMatrix(GenGrid::Grid g, int row, int col, const std::string& text) override {
    G(g).SetTextMatrix(row, col, Q(text));
  }
  // Selects the cell that SetCellForeColor and CenterCell then work on. Those two take no row or
  // column, so this call has to come before them.
  void SetCurrentCell(GenGrid::Grid g, int row, int col) override {
    G(g).SetRow(row);
    G(g).SetCol(col);
  }
  void SetCellForeColor(GenGrid::Grid g, GenGrid::Colour c) override {
    G(g).SetCellForeColor(QColor(c.red, c.green, c.blue));
  }
  void CenterCell(GenGrid::Grid g) override { G(g).SetCellAlignment(FlexGrid::CenterCenter); }
  void SetBoxText(GenGrid::Boxes b, int index, const std::string& text) override {
    Box(b, index).setText(Q(text));
  }
  void SetBoxVisible(GenGrid::Boxes b, int index, bool visible) override { Box(b, index).setVisible(visible); }

 private:
  template <std::size_t N>
  static std::span<TextBox* const> Span(const std::array<TextBox*, N>& a) {
    return {a.data(), N};
  }
  // The grids are built on their first use.
  FlexGrid& G(GenGrid::Grid g) const {
    page_.BuildGrids();
    // Listed in the order of GenGrid::Grid, which is the index. The list is made anew on each call
    // because the page's pointers are null until BuildGrids has run. A number past the end makes
    // at() throw instead of yielding a stray pointer.
    const std::array<FlexGrid*, GenGrid::kGridCount> grids{
        page_.GAM_mae, page_.GAM_mae2, page_.GBM_mae, page_.GBM_mae2, page_.GAM_tei,
        page_.GAM_tei2, page_.GBM_tei, page_.GBM_tei2, page_.GAM_fuc, page_.GBM_fuc,
        page_.GAS_fuc, page_.GBS_fuc,  page_.GAM_fhk, page_.GBM_fhk,  page_.GAM_nuk};
    return *grids.at(static_cast<std::size_t>(g));
  }
  TextBox& Box(GenGrid::Boxes b, int index) const {
    return *boxes_.at(static_cast<std::size_t>(b)).subspan(static_cast<std::size_t>(index), 1)[0];
  }

  PageReinforcementG& page_;
  std::array<std::span<TextBox* const>, GenGrid::kBoxesCount> boxes_;
};

// ---------------------------------------------------------------- the bar editors

namespace {
// Pitch and Count share the same accessor in Editor, but stay apart because their allowed ranges
// and their display text differ.
enum class BoxField { Kind, Pitch, Count };
}  // namespace

// One array of bar boxes: what its boxes hold, which stored choice box i
// edits and which box is its twin.
struct PageReinforcementG::Editor {
  BoxField field;
  // The member BoxLeft has checked again after a change in one of these boxes.
  Member member;
  std::span<TextBox* const> boxes;
  // Has to be its own inverse, and both indices must lead to the same stored value; otherwise the
  // two boxes would show one choice while editing two.
  std::function<int(int)> twin;
  // Returns a reference into the block info, so assigning to it stores the choice. An editor fills
  // either this or pitch, according to its field; calling the one left empty would throw
  // std::bad_function_call.
  std::function<std::int16_t&(int)> whole;  // kinds
  std::function<double&(int)> pitch;        // pitches and counts
};

PageReinforcementG::PageReinforcementG(MainForm& form) : f_(form) {}

PageReinforcementG::~PageReinforcementG() {
  // GenGrid holds a plain pointer to the view, which dies with this page, so it is cleared here.
  // The comparison leaves alone a view that some other page has installed since.
  if (view_ && GenGrid::Current() == view_.get()) GenGrid::Install(nullptr);
}

namespace {

FlexGrid* NewGrid(QWidget* frame, const char* name, int left, int top) {
  auto* g = new FlexGrid(frame);
  g->setObjectName(name);
  GridAllow::UseResultGridText(*g);
  g->SetLeft(left);
  g->SetTop(top);
  // Qt does not show a child added to a parent that is already visible, and the grids may be built
  // that late.
  g->show();
  return g;
}

}  // namespace

void PageReinforcementG::Build() {
  TabSet* tabs = f_.sstRoot[7];
  for (int t = 0; t < 7; ++t) fra_tab7[t] = ScrolledPanel(tabs->Page(t), Indexed("fra_tab7", t));
  const char* notes[] = {"・断面Ａは１～３段に対応", "・断面Ｂは１～２段に対応", "・断面Ｃは１段のみに対応",
                         "※入力時の注意事項"};
  // Matched to notes by index, not in reading order: the heading is entry 3 and sits at 4260,
  // above the three lines at 4560, 4860 and 5160.
  const int noteTop[] = {4560, 4860, 5160, 4260};
  for (int i = 0; i < 4; ++i) LblFFF[i] = Label(fra_tab7[5], notes[i], 9000, noteTop[i], 2800, 240, Indexed("LblFFF", i));
  // The frames must exist by now as parents of the boxes, and the boxes must exist before
  // WireEditors, which dereferences every one of them.
  BuildBoxes();
  view_ = std::make_unique<View>(*this);
  GenGrid::Install(view_.get());
  WireEditors();
}

void PageReinforcementG::BuildGrids() {
  // This one pointer stands for all fifteen grids, which are made together. The test lets View::G
  // and LayOutGrids call here freely without building a second set.
  if (GAM_mae) return;
  GAM_mae = NewGrid(fra_tab7[0], "GAM_mae", 240, 300);
  GBM_mae = NewGrid(fra_tab7[0], "GBM_mae", 240, 3620);
  GAM_mae2 = NewGrid(fra_tab7[1], "GAM_mae2", 240, 300);
  GBM_mae2 = NewGrid(fra_tab7[1], "GBM_mae2", 240, 3620);
  GAM_tei = NewGrid(fra_tab7[2], "GAM_tei", 240, 300);
  GBM_tei = NewGrid(fra_tab7[2], "GBM_tei", 240, 3620);
  GAM_tei2 = NewGrid(fra_tab7[3], "GAM_tei2", 240, 300);
  GBM_tei2 = NewGrid(fra_tab7[3], "GBM_tei2", 240, 3620);
  GAM_fuc = NewGrid(fra_tab7[4], "GAM_fuc", 240, 300);
  GBM_fuc = NewGrid(fra_tab7[4], "GBM_fuc", 240, 3620);
  GAS_fuc = NewGrid(fra_tab7[4], "GAS_fuc", 6000, 300);
  GBS_fuc = NewGrid(fra_tab7[4], "GBS_fuc", 6000, 3520);
  GAM_fhk = NewGrid(fra_tab7[5], "GAM_fhk", 240, 300);
  GBM_fhk = NewGrid(fra_tab7[5], "GBM_fhk", 240, 4280);
  GAM_nuk = NewGrid(fra_tab7[6], "GAM_nuk", 240, 300);
  // Under the notes and boxes the frames hold already, in the order they
  // were built.
  for (FlexGrid* g : {GAM_nuk, GBM_fhk, GAM_fhk, GBS_fuc, GAS_fuc, GBM_fuc, GAM_fuc, GBM_tei2, GAM_tei2, GBM_tei,
                      GAM_tei, GBM_mae2, GAM_mae2, GBM_mae, GAM_mae})
    g->lower();
}

// The boxes in the order Tab and Enter walk them: column by column, and in
// a column from the top down.
void PageReinforcementG::BuildBoxes() {
  // The position is only a start at 0, 0; LayOutGrids hands the boxes to the grid layout.
  auto box = [](QWidget* frame, const char* name, int i) {
    return Field(frame, 0, 0, 800, Indexed(name, i), 270);
  };
  auto slab = [&](QWidget* frame, auto& kinds, auto& pitches, const char* kindName, const char* pitchName) {
    // Each column has two kinds and one pitch, so kinds must be twice as long as pitches. Column 3
    // creates kinds 6 and 7, then pitch 3.
    for (int c = 0; c < static_cast<int>(pitches.size()); ++c) {
      kinds[2 * c] = box(frame, kindName, 2 * c);
      kinds[2 * c + 1] = box(frame, kindName, 2 * c + 1);
      pitches[c] = box(frame, pitchName, c);
    }
  };
  slab(fra_tab7[0], txtFlexG_MaeS, txtFlexG_Mae, "txtFlexG_MaeS", "txtFlexG_Mae");
  slab(fra_tab7[1], txtFlexG_MaeS2, txtFlexG_Mae2, "txtFlexG_MaeS2", "txtFlexG_Mae2");
  slab(fra_tab7[2], txtFlexG_TeiS, txtFlexG_Tei, "txtFlexG_TeiS", "txtFlexG_Tei");
  slab(fra_tab7[3], txtFlexG_TeiS2, txtFlexG_Tei2, "txtFlexG_TeiS2", "txtFlexG_Tei2");
  slab(fra_tab7[4], txtFlexG_FucS, txtFlexG_Fuc, "txtFlexG_FucS", "txtFlexG_Fuc");
  // On the counterfort tab each kind is followed at once by its own count, so the walk goes kind
  // 0, count 0, kind 1, count 1.
  for (int i = 0; i < 18; ++i) {
    txtFlexG_FhkS[i] = box(fra_tab7[5], "txtFlexG_FhkS", i);
    txtFlexG_Fhk[i] = box(fra_tab7[5], "txtFlexG_Fhk", i);
  }
  for (int i = 0; i < 4; ++i) {
    txtFlexG_NukS[i] = box(fra_tab7[6], "txtFlexG_NukS", i);
    txtFlexG_Nuk[i] = box(fra_tab7[6], "txtFlexG_Nuk", i);
  }
}

void PageReinforcementG::WireEditors() {
  namespace A = Gen_CalA;
  namespace Bs = Gen_CalB;
  namespace C = Gen_CalC;
  namespace D = Gen_CalD;
  auto span = [](auto& a) { return std::span<TextBox* const>(a.data(), a.size()); };
  // The second half of an array repeats the first, n boxes further on. With n = 8, box 3 pairs
  // with box 11 and box 11 with box 3.
  auto halves = [](int n) { return [n](int i) { return i < n ? i + n : i - n; }; };
  for (int side = 0; side <= 1; ++side) {
    const Member wall = Member::FrontWall, slab = Member::BaseSlab;
    editors_.push_back({BoxField::Kind, wall, span(side == 0 ? txtFlexG_MaeS : txtFlexG_MaeS2), halves(8),
                        [side](int i) -> std::int16_t& {
                          // The remainder by 8 brings both halves to the same value; even boxes
                          // are the first kind of a column and odd ones the second. Box 11 becomes
                          // 3, so it edits FrontWallBarKind2[1][side], just as its twin 3 does.
                          return (i % 2 == 0 ? Typedef::BlockInfo().FrontWallBarKind1 : Typedef::BlockInfo().FrontWallBarKind2)[(i % 8) / 2][side];
                        },
                        {}});
    editors_.push_back({BoxField::Pitch, wall, span(side == 0 ? txtFlexG_Mae : txtFlexG_Mae2), halves(4), {},
                        [side](int i) -> double& { return Typedef::BlockInfo().FrontWallBarPitch[i % 4][side]; }});
    editors_.push_back({BoxField::Kind, slab, span(side == 0 ? txtFlexG_TeiS : txtFlexG_TeiS2), halves(6),
                        [side](int i) -> std::int16_t& {
                          // Three columns of two kinds here, hence 6: box 10 becomes 4, which is
                          // BaseSlabBarKind1[2][side].
                          return (i % 2 == 0 ? Typedef::BlockInfo().BaseSlabBarKind1 : Typedef::BlockInfo().BaseSlabBarKind2)[(i % 6) / 2][side];
                        },
                        {}});
    editors_.push_back({BoxField::Pitch, slab, span(side == 0 ? txtFlexG_Tei : txtFlexG_Tei2), halves(3), {},
                        [side](int i) -> double& { return Typedef::BlockInfo().BaseSlabBarPitch[i % 3][side]; }});
  }
  editors_.push_back({BoxField::Kind, Member::Footing, span(txtFlexG_FucS), halves(2),
                      [](int i) -> std::int16_t& { return i % 2 == 0 ? Typedef::BlockInfo().FootingBarKind1 : Typedef::BlockInfo().FootingBarKind2; }, {}});
  // Both boxes edit the single footing pitch, so the index is not used.
  editors_.push_back({BoxField::Pitch, Member::Footing, span(txtFlexG_Fuc), halves(1), {},
                      [](int) -> double& { return Typedef::BlockInfo().FootingBarPitch; }});
  // The first subscript is the remainder by 3 and the second the group of three within the half.
  // Box 14 gives i % 3 = 2 and (14 % 9) / 3 = 1, so it edits [2][1], as does its twin 5. The
  // counts below use the same subscripts.
  editors_.push_back({BoxField::Kind, Member::Counterfort, span(txtFlexG_FhkS), halves(9),
                      [](int i) -> std::int16_t& { return Typedef::BlockInfo().CounterfortBarKind[i % 3][(i % 9) / 3]; }, {}});
  editors_.push_back({BoxField::Count, Member::Counterfort, span(txtFlexG_Fhk), halves(9), {},
                      [](int i) -> double& { return Typedef::BlockInfo().CounterfortBarCount[i % 3][(i % 9) / 3]; }});
  // The pull-out boxes of a joint are neighbours: 0 and 1, 2 and 3.
  auto pair = [](int i) { return i ^ 1; };
  editors_.push_back({BoxField::Kind, Member::PullOut, span(txtFlexG_NukS), pair,
                      [](int i) -> std::int16_t& { return Typedef::BlockInfo().JointBarKind[i / 2]; }, {}});
  editors_.push_back({BoxField::Pitch, Member::PullOut, span(txtFlexG_Nuk), pair, {},
                      [](int i) -> double& { return Typedef::BlockInfo().JointBarPitch[i / 2]; }});
  // Runs after the last push_back. The leave handler keeps the index e and not a reference,
  // because growth of the vector would move the editors.
  for (std::size_t e = 0; e < editors_.size(); ++e) {
    for (int i = 0; i < static_cast<int>(editors_[e].boxes.size()); ++i) {
      TextBox* box = editors_[e].boxes[static_cast<std::size_t>(i)];
      // Pitches and counts: whole numbers within the ranges the input
      // check holds them to, or nothing.
      switch (editors_[e].field) {
        case BoxField::Kind:
          TypedInput::BarKindRule(box);
          box->setToolTip(PageReinforcement::BarHint());
          break;
        case BoxField::Pitch: AmountInput::Rule(box, BarAmounts::kPitch); break;
        case BoxField::Count: AmountInput::Rule(box, BarAmounts::kCount); break;
      }
      box->onLeave = [this, e, i] {
        BoxLeft(editors_[e], i);
        return true;
      };
    }
  }
}

void PageReinforcementG::BoxLeft(const Editor& e, int index) {
  TextBox* box = e.boxes[static_cast<std::size_t>(index)];
  // Nothing typed: the box shows what code set, the stored choice, even
  // one it shows rounded, which stays for the input check to judge.
  if (!box->isModified()) return;
  // Looked up only after the early return, so a box left untouched never rewrites its twin.
  TextBox* twin = e.boxes[static_cast<std::size_t>(e.twin(index))];
  const std::string typed = Str(box->text());
  switch (e.field) {
    case BoxField::Kind: {
      std::int16_t& stored = e.whole(index);
      // The stored kind is passed along as well, and the kind that comes back is what both boxes
      // show and what is compared with the case.
      const std::int16_t kind = KindInBox(box, stored);
      // Both boxes show the kind the case holds, whatever was typed.
      box->setText(Q(GenGrid::KindText(kind)));
      twin->setText(box->text());
      if (kind == stored) return;
      stored = kind;
      break;
    }
    case BoxField::Pitch: {
      // A whole number (AmountInput) or nothing, shown as stored in both
      // boxes.
      const double value = FormValues::ValueIn(typed);
      // An emptied box has no value and is stored as 0, which stands for no pitch.
      const double pitch = value == Math01::NoValue ? 0 : value;
      const QString text = Q(GenGrid::PitchText(pitch));
      box->setText(text);
      twin->setText(text);
      double& stored = e.pitch(index);
      // The texts are already rewritten at this point, but an unchanged value sets no modify flag
      // and starts no check. Typing 250 over a stored 250 ends here.
      if (pitch == stored) return;
      stored = pitch;
      break;
    }
    case BoxField::Count: {
      // A whole number of bars (AmountInput), shown as stored in both boxes.
      const std::string text = FormatText(Var(typed), "##");
      box->setText(Q(text));
      twin->setText(Q(text));
      // Read from the formatted text and not from the typed one, so that the stored count agrees
      // with what both boxes show. Text without a value is stored as 0.
      const double count = FormValues::ValueIn(text) == Math01::NoValue ? 0 : FormValues::ValueIn(text);
      double& stored = e.pitch(index);
      if (count == stored) return;
      stored = count;
      break;
    }
  }
  // The results stay valid: the member is checked again at once.
  B().SetModifyFlag(true);
  B().SetPrintFileFlag(false);
  Recheck(static_cast<int>(e.member));
}

// Checks one member and turns an exception into a message naming it. Nothing derived from
// std::exception gets out, so the loop in Refresh goes on to the next member. The result is false
// when the message was shown.
bool PageReinforcementG::Recheck(int member) {
  try {
    GenRun::RecheckMember(static_cast<Member>(member));
    return true;
  } catch (const std::exception& e) {
    ShowFailure(kMemberNames[member], e);
    return false;
  }
}

// ---------------------------------------------------------------- layout, refresh, transfer

void PageReinforcementG::LayOutGrids() {
  BuildGrids();
  // The options are read at the moment of layout. Refresh calls this only while the grids do not
  // exist, so a later change of these options does not reach the grids through Refresh.
  const GridLayoutG::Options o{f_.conditions->O2002->Value(1), f_.conditions->ChkK2007->Value() == 1};
  using GridLayoutG::SetGridGenSlab;
  SetGridGenSlab(*GAM_mae, txtFlexG_MaeS, txtFlexG_Mae, *GBM_mae, 4, true, o);
  SetGridGenSlab(*GAM_mae2, txtFlexG_MaeS2, txtFlexG_Mae2, *GBM_mae2, 4, true, o);
  SetGridGenSlab(*GAM_tei, txtFlexG_TeiS, txtFlexG_Tei, *GBM_tei, 3, true, o);
  SetGridGenSlab(*GAM_tei2, txtFlexG_TeiS2, txtFlexG_Tei2, *GBM_tei2, 3, true, o);
  SetGridGenSlab(*GAM_fuc, txtFlexG_FucS, txtFlexG_Fuc, *GBM_fuc, 1, false, o);
  GridLayoutG::SetGridGenShear(*GAS_fuc, *GBS_fuc, 1);
  // The counterfort has two layouts for the same pair of grids and the same boxes; a nonzero SdGsw
  // picks the one with shear.
  if (B().SdGsw() != 0)
    GridLayoutG::SetGridGenFhkShear(*GAM_fhk, txtFlexG_FhkS, txtFlexG_Fhk, *GBM_fhk, 3, o);
  else
    GridLayoutG::SetGridGenFhk(*GAM_fhk, txtFlexG_FhkS, txtFlexG_Fhk, *GBM_fhk, 3, o);
  GridLayoutG::SetGridGenNuk(*GAM_nuk, txtFlexG_NukS, txtFlexG_Nuk);
}

void PageReinforcementG::Refresh() {
  // Hiding or disabling the selected tab selects another one, whose Click
  // would refresh the page within this refresh.
  if (refreshing_) return;
  refreshing_ = true;
  // Clears the flag on every way out, an exception included. Left set, it would turn each later
  // Refresh into a no-op.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{refreshing_};

  TabSet* tabs = f_.sstRoot[7];
  const OptionGroup* shape = f_.shape->opt形状種類;
  const bool one = f_.shape->opt扶壁数->Value(0);
  // Read before tabs are disabled or hidden, since that can move the selection by itself. The
  // choice below then starts from the tab the user was on.
  const int selected = tabs->Tab();
  tabs->SetTabEnabled(4, shape->Value(0) || shape->Value(1));
  tabs->SetTabVisible(1, !one);
  tabs->SetTabVisible(3, !one);
  tabs->SetTabCaption(0, one ? "前  壁" : "前 壁(陸側)");
  tabs->SetTabCaption(2, one ? "底  版" : "底 版(上側)");
  // A tab the options took away gives way to the first one left.
  int tab = selected;
  // With tab 3 selected and a single counterfort, tab 3 is now hidden, so the search starts at 0
  // and stops at the first tab that is both visible and enabled.
  if (!tabs->TabVisible(tab) || !tabs->TabEnabled(tab)) {
    for (tab = 0; tab < tabs->Tabs(); ++tab)
      if (tabs->TabVisible(tab) && tabs->TabEnabled(tab)) break;
  }
  if (tabs->Tab() != tab) tabs->SetTab(tab);
  // Called before the page was first shown, the grids are laid out here.
  if (GAM_mae == nullptr) LayOutGrids();

  bool forces = true;
  if (Typedef::BlockInfo().ResultsValid == 0) {
    // The counterfort trace goes out as soon as the stage is done, before
    // the failure of a step after its own is shown.
    bool ran = false;
    // CalcError is caught ahead of std::exception because only it carries the step name from which
    // the member is found; the general handler has to blame the material values.
    try {
      GenRun::RunForceStage();
      ran = true;
      CounterfortTrace::Write(LastResults().counterforts.FhkTrace);
    } catch (const CalcError& e) {
      // The stage itself failed, so the trace is still to be written. When ran is true the
      // exception came from the writing, which is not tried a second time.
      if (!ran) CounterfortTrace::Write(LastResults().counterforts.FhkTrace);
      ShowFailure(MemberOfStep(e.Procedure()), e);
      // The member checks below build on the force stage, so they are skipped after a failure, and
      // the engineer gets one message instead of one per member.
      forces = false;
    } catch (const std::exception& e) {
      if (!ran) CounterfortTrace::Write(LastResults().counterforts.FhkTrace);
      ShowFailure("設計材料値", e);
      forces = false;
    }
  }
  if (forces) {
    for (int m = 0; m < 5; ++m) {
      // Shape kinds from 2 up skip the footing check, in line with the footing tab, which is
      // enabled for shape options 0 and 1 alone.
      if (static_cast<Member>(m) == Member::Footing && B().形状種類() >= 2) continue;
      Recheck(m);
    }
  }
  // Asks for the tab again, as SetTab may have changed it above. Disabled frames keep the focus
  // out of the boxes on the other tabs.
  for (int k = 0; k < 7; ++k) fra_tab7[k]->setEnabled(k == tabs->Tab());
}

void PageReinforcementG::TypedChoicesToData() {
  // Only the box with the focus can hold a typed text: every other was
  // left, which stored it. A command reads the pages without leaving it.
  for (const Editor& e : editors_)
    for (int i = 0; i < static_cast<int>(e.boxes.size()); ++i) BoxLeft(e, i);
}

void PageReinforcementG::ChoicesToForm() { GenGrid::ShowBarChoices(); }
