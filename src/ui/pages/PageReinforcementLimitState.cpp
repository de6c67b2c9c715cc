#include "ui/pages/PageReinforcementLimitState.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <exception>
#include <functional>
#include <optional>
#include <span>

#include "base/CalcError.h"
#include "base/Format.h"
#include "base/Numerics.h"
#include "design/BarAmounts.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/EngineError.h"
#include "limitstate/EngineRun.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "platform/Platform.h"
#include "reports/CounterfortTrace.h"
#include "reports/ReportRun.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/pages/AmountInput.h"
#include "ui/pages/PageHelpers.h"
#include "ui/pages/PageHost.h"
#include "ui/pages/PageBuild.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageReinforcement.h"
#include "ui/pages/PageShape.h"
#include "ui/pages/PageValues.h"
#include "ui/pages/TypedInput.h"
#include "ui/results/ColumnText.h"
#include "ui/results/LimitStateGridLayouts.h"

using namespace PageBuild;
using EngineRun::Member;

namespace {


// The member's name in the engineer's message; the material values'
// where a step computes them.
const char* MemberName(Member member) {
  switch (member) {
    case Member::FrontWall: return "前壁";
    case Member::BaseSlab: return "底版";
    case Member::Footing: return "フーチング";
    case Member::Counterfort: return "扶壁";
    case Member::PullOut: return "抜け出し";
    case Member::Material: break;
  }
  return "設計材料値";
}

// The member of the step that failed, by the engine's step list.
const char* MemberOfStep(EngineSteps::Step step) { return MemberName(EngineSteps::Info(step).member); }

// A calculation the engine cannot finish: the engineer learns which member,
// and the program goes on.
void ShowFailure(const std::string& member, const std::exception& e) {
  Platform::MsgBox(member + "の計算ができません。\n" + e.what(), Platform::Buttons::OK, Platform::Icon::Critical,
                   Session::AppTitle);
}

}  // namespace

// ---------------------------------------------------------------- the grid steps' view

class PageReinforcementLimitState::View : public ResultGridSteps::View {
 public:
  explicit View(PageReinforcementLimitState& p)
      : page_(p),
        boxes_{Span(p.txtFlexLimitState_FrontWallS), Span(p.txtFlexLimitState_FrontWall),  Span(p.txtFlexLimitState_FrontWallS2), Span(p.txtFlexLimitState_FrontWall2),
               Span(p.txtFlexLimitState_BaseSlabS), Span(p.txtFlexLimitState_BaseSlab),  Span(p.txtFlexLimitState_BaseSlabS2), Span(p.txtFlexLimitState_BaseSlab2),
               Span(p.txtFlexLimitState_FootingS), Span(p.txtFlexLimitState_Footing),  Span(p.txtFlexLimitState_CounterfortS),  Span(p.txtFlexLimitState_Counterfort),
               Span(p.txtFlexLimitState_PullOutS), Span(p.txtFlexLimitState_PullOut)} {}

  int Rows(ResultGridSteps::Grid g) const override { return G(g).Rows(); }
  void SetRedraw(ResultGridSteps::Grid g, bool on) override { G(g).SetRedraw(on); }
  void SetTextMatrix(ResultGridSteps::Grid g, int row, int col, const std::string& text) override {
    G(g).SetTextMatrix(row, col, Q(text));
  }
  void SetCurrentCell(ResultGridSteps::Grid g, int row, int col) override {
    G(g).SetRow(row);
    G(g).SetCol(col);
  }
  void SetCellForeColor(ResultGridSteps::Grid g, ResultGridSteps::Colour c) override {
    G(g).SetCellForeColor(QColor(c.red, c.green, c.blue));
  }
  void CenterCell(ResultGridSteps::Grid g) override { G(g).SetCellAlignment(FlexGrid::CenterCenter); }
  void SetBoxText(ResultGridSteps::Boxes b, int index, const std::string& text) override {
    Box(b, index).setText(Q(text));
  }
  void SetBoxVisible(ResultGridSteps::Boxes b, int index, bool visible) override { Box(b, index).setVisible(visible); }

 private:
  template <std::size_t N>
  static std::span<TextBox* const> Span(const std::array<TextBox*, N>& a) {
    return {a.data(), N};
  }
  // The grids are built on their first use.
  FlexGrid& G(ResultGridSteps::Grid g) const {
    page_.BuildGrids();
    const std::array<FlexGrid*, ResultGridSteps::kGridCount> grids{
        page_.GAM_frontWall, page_.GAM_frontWall2, page_.GBM_frontWall, page_.GBM_frontWall2, page_.GAM_baseSlab,
        page_.GAM_baseSlab2, page_.GBM_baseSlab, page_.GBM_baseSlab2, page_.GAM_footing, page_.GBM_footing,
        page_.GAS_footing, page_.GBS_footing,  page_.GAM_counterfort, page_.GBM_counterfort,  page_.GAM_pullOut};
    return *grids.at(static_cast<std::size_t>(g));
  }
  TextBox& Box(ResultGridSteps::Boxes b, int index) const {
    return *boxes_.at(static_cast<std::size_t>(b)).subspan(static_cast<std::size_t>(index), 1)[0];
  }

  PageReinforcementLimitState& page_;
  std::array<std::span<TextBox* const>, ResultGridSteps::kBoxesCount> boxes_;
};

// ---------------------------------------------------------------- the bar editors

namespace {
enum class BoxField { Kind, Pitch, Count };
}  // namespace

// One array of bar boxes: what its boxes hold, which stored choice box i
// edits and which box is its twin.
struct PageReinforcementLimitState::Editor {
  BoxField field;
  Member member;
  std::span<TextBox* const> boxes;
  std::function<int(int)> twin;
  std::function<std::int16_t&(int)> whole;  // kinds
  std::function<double&(int)> pitch;        // pitches and counts
};

PageReinforcementLimitState::PageReinforcementLimitState(PageHost& form, DesignCase& designCase, LastRun& lastRun,
                                                         ReportRun::State& report)
    : f_(form), case_(designCase), lastRun_(lastRun), report_(report) {}

PageReinforcementLimitState::~PageReinforcementLimitState() = default;

namespace {

FlexGrid* NewGrid(QWidget* frame, const char* name, int left, int top) {
  auto* g = new FlexGrid(frame);
  g->setObjectName(name);
  AllowableGrids::UseResultGridText(*g);
  g->SetLeft(left);
  g->SetTop(top);
  g->show();
  return g;
}

}  // namespace

void PageReinforcementLimitState::Build() {
  TabSet* tabs = f_.sstRoot[7];
  for (int t = 0; t < 7; ++t) {
    fra_tab7[t] = ScrolledPanel(tabs->Page(t), Indexed("fra_tab7", t));
    // Tab walks the bar boxes section by section.
    FocusOrder::ColumnsFirst(fra_tab7[t]);
  }
  const char* notes[] = {"・断面Ａは１～３段に対応", "・断面Ｂは１～２段に対応", "・断面Ｃは１段のみに対応",
                         "※入力時の注意事項"};
  const int noteTop[] = {4560, 4860, 5160, 4260};
  for (int i = 0; i < 4; ++i) LblFFF[i] = Label(fra_tab7[5], notes[i], 9000, noteTop[i], 2800, 240, Indexed("LblFFF", i));
  BuildBoxes();
  view_ = std::make_unique<View>(*this);
  WireEditors();
}

void PageReinforcementLimitState::BuildGrids() {
  if (GAM_frontWall) return;
  GAM_frontWall = NewGrid(fra_tab7[0], "GAM_mae", 240, 300);
  GBM_frontWall = NewGrid(fra_tab7[0], "GBM_mae", 240, 3620);
  GAM_frontWall2 = NewGrid(fra_tab7[1], "GAM_mae2", 240, 300);
  GBM_frontWall2 = NewGrid(fra_tab7[1], "GBM_mae2", 240, 3620);
  GAM_baseSlab = NewGrid(fra_tab7[2], "GAM_tei", 240, 300);
  GBM_baseSlab = NewGrid(fra_tab7[2], "GBM_tei", 240, 3620);
  GAM_baseSlab2 = NewGrid(fra_tab7[3], "GAM_tei2", 240, 300);
  GBM_baseSlab2 = NewGrid(fra_tab7[3], "GBM_tei2", 240, 3620);
  GAM_footing = NewGrid(fra_tab7[4], "GAM_fuc", 240, 300);
  GBM_footing = NewGrid(fra_tab7[4], "GBM_fuc", 240, 3620);
  GAS_footing = NewGrid(fra_tab7[4], "GAS_fuc", 6000, 300);
  GBS_footing = NewGrid(fra_tab7[4], "GBS_fuc", 6000, 3520);
  GAM_counterfort = NewGrid(fra_tab7[5], "GAM_fhk", 240, 300);
  GBM_counterfort = NewGrid(fra_tab7[5], "GBM_fhk", 240, 4280);
  GAM_pullOut = NewGrid(fra_tab7[6], "GAM_nuk", 240, 300);
  // Under the notes and boxes the frames hold already, in the order they
  // were built.
  for (FlexGrid* g : {GAM_pullOut, GBM_counterfort, GAM_counterfort, GBS_footing, GAS_footing, GBM_footing, GAM_footing, GBM_baseSlab2, GAM_baseSlab2, GBM_baseSlab,
                      GAM_baseSlab, GBM_frontWall2, GAM_frontWall2, GBM_frontWall, GAM_frontWall})
    g->lower();
}

// The boxes in the order Tab and Enter walk them: column by column, and in
// a column from the top down.
void PageReinforcementLimitState::BuildBoxes() {
  auto box = [](QWidget* frame, const char* name, int i) {
    return Field(frame, 0, 0, 800, Indexed(name, i), 270);
  };
  auto slab = [&](QWidget* frame, auto& kinds, auto& pitches, const char* kindName, const char* pitchName) {
    for (int c = 0; c < static_cast<int>(pitches.size()); ++c) {
      kinds[2 * c] = box(frame, kindName, 2 * c);
      kinds[2 * c + 1] = box(frame, kindName, 2 * c + 1);
      pitches[c] = box(frame, pitchName, c);
    }
  };
  slab(fra_tab7[0], txtFlexLimitState_FrontWallS, txtFlexLimitState_FrontWall, "txtFlexLimitState_MaeS", "txtFlexLimitState_Mae");
  slab(fra_tab7[1], txtFlexLimitState_FrontWallS2, txtFlexLimitState_FrontWall2, "txtFlexLimitState_MaeS2", "txtFlexLimitState_Mae2");
  slab(fra_tab7[2], txtFlexLimitState_BaseSlabS, txtFlexLimitState_BaseSlab, "txtFlexLimitState_TeiS", "txtFlexLimitState_Tei");
  slab(fra_tab7[3], txtFlexLimitState_BaseSlabS2, txtFlexLimitState_BaseSlab2, "txtFlexLimitState_TeiS2", "txtFlexLimitState_Tei2");
  slab(fra_tab7[4], txtFlexLimitState_FootingS, txtFlexLimitState_Footing, "txtFlexLimitState_FucS", "txtFlexLimitState_Fuc");
  for (int i = 0; i < 18; ++i) {
    txtFlexLimitState_CounterfortS[i] = box(fra_tab7[5], "txtFlexLimitState_FhkS", i);
    txtFlexLimitState_Counterfort[i] = box(fra_tab7[5], "txtFlexLimitState_Fhk", i);
  }
  for (int i = 0; i < 4; ++i) {
    txtFlexLimitState_PullOutS[i] = box(fra_tab7[6], "txtFlexLimitState_NukS", i);
    txtFlexLimitState_PullOut[i] = box(fra_tab7[6], "txtFlexLimitState_Nuk", i);
  }
}

void PageReinforcementLimitState::WireEditors() {
  namespace A = LimitStateFrontWall;
  namespace Bs = LimitStateBaseSlab;
  namespace C = LimitStateFooting;
  namespace D = LimitStateCounterfort;
  auto span = [](auto& a) { return std::span<TextBox* const>(a.data(), a.size()); };
  auto halves = [](int n) { return [n](int i) { return i < n ? i + n : i - n; }; };
  for (int side = 0; side <= 1; ++side) {
    const Member wall = Member::FrontWall, slab = Member::BaseSlab;
    editors_.push_back({BoxField::Kind, wall, span(side == 0 ? txtFlexLimitState_FrontWallS : txtFlexLimitState_FrontWallS2), halves(8),
                        [&c = case_, side](int i) -> std::int16_t& {
                          return (i % 2 == 0 ? c.FrontWallBarKind1 : c.FrontWallBarKind2)[(i % 8) / 2][side];
                        },
                        {}});
    editors_.push_back({BoxField::Pitch, wall, span(side == 0 ? txtFlexLimitState_FrontWall : txtFlexLimitState_FrontWall2), halves(4), {},
                        [&c = case_, side](int i) -> double& { return c.FrontWallBarPitch[i % 4][side]; }});
    editors_.push_back({BoxField::Kind, slab, span(side == 0 ? txtFlexLimitState_BaseSlabS : txtFlexLimitState_BaseSlabS2), halves(6),
                        [&c = case_, side](int i) -> std::int16_t& {
                          return (i % 2 == 0 ? c.BaseSlabBarKind1 : c.BaseSlabBarKind2)[(i % 6) / 2][side];
                        },
                        {}});
    editors_.push_back({BoxField::Pitch, slab, span(side == 0 ? txtFlexLimitState_BaseSlab : txtFlexLimitState_BaseSlab2), halves(3), {},
                        [&c = case_, side](int i) -> double& { return c.BaseSlabBarPitch[i % 3][side]; }});
  }
  editors_.push_back({BoxField::Kind, Member::Footing, span(txtFlexLimitState_FootingS), halves(2),
                      [&c = case_](int i) -> std::int16_t& { return i % 2 == 0 ? c.FootingBarKind1 : c.FootingBarKind2; }, {}});
  editors_.push_back({BoxField::Pitch, Member::Footing, span(txtFlexLimitState_Footing), halves(1), {},
                      [&c = case_](int) -> double& { return c.FootingBarPitch; }});
  editors_.push_back({BoxField::Kind, Member::Counterfort, span(txtFlexLimitState_CounterfortS), halves(9),
                      [&c = case_](int i) -> std::int16_t& { return c.CounterfortBarKind[i % 3][(i % 9) / 3]; }, {}});
  editors_.push_back({BoxField::Count, Member::Counterfort, span(txtFlexLimitState_Counterfort), halves(9), {},
                      [&c = case_](int i) -> double& { return c.CounterfortBarCount[i % 3][(i % 9) / 3]; }});
  // The pull-out boxes of a joint are neighbours: 0 and 1, 2 and 3.
  auto pair = [](int i) { return i ^ 1; };
  editors_.push_back({BoxField::Kind, Member::PullOut, span(txtFlexLimitState_PullOutS), pair,
                      [&c = case_](int i) -> std::int16_t& { return c.JointBarKind[i / 2]; }, {}});
  editors_.push_back({BoxField::Pitch, Member::PullOut, span(txtFlexLimitState_PullOut), pair, {},
                      [&c = case_](int i) -> double& { return c.JointBarPitch[i / 2]; }});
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

void PageReinforcementLimitState::BoxLeft(const Editor& e, int index) {
  TextBox* box = e.boxes[static_cast<std::size_t>(index)];
  // Nothing typed: the box shows what code set, the stored choice, even
  // one it shows rounded, which stays for the input check to judge.
  if (!box->isModified()) return;
  TextBox* twin = e.boxes[static_cast<std::size_t>(e.twin(index))];
  const std::string typed = Str(box->text());
  switch (e.field) {
    case BoxField::Kind: {
      std::int16_t& stored = e.whole(index);
      const std::int16_t kind = KindInBox(box, stored);
      // Both boxes show the kind the case holds, whatever was typed.
      box->setText(Q(ResultGridSteps::KindText(kind)));
      twin->setText(box->text());
      if (kind == stored) return;
      stored = kind;
      break;
    }
    case BoxField::Pitch: {
      // A whole number (AmountInput) or nothing, shown as stored in both
      // boxes.
      const double value = PageValues::ValueIn(typed);
      const double pitch = value == Numerics::NoValue ? 0 : value;
      const QString text = Q(ResultGridSteps::PitchText(pitch));
      box->setText(text);
      twin->setText(text);
      double& stored = e.pitch(index);
      if (pitch == stored) return;
      stored = pitch;
      break;
    }
    case BoxField::Count: {
      // A whole number of bars (AmountInput), shown as stored in both boxes.
      const std::string text = FormatText(NumberOrText(typed), "##");
      box->setText(Q(text));
      twin->setText(Q(text));
      const double count = PageValues::ValueIn(text) == Numerics::NoValue ? 0 : PageValues::ValueIn(text);
      double& stored = e.pitch(index);
      if (count == stored) return;
      stored = count;
      break;
    }
  }
  // The results stay valid: the member is checked again at once. The
  // case keeps its revision, so the report is told that it is no longer
  // the case's.
  case_.SetEdited(true);
  report_.Disown();
  Recheck(e.member);
}

bool PageReinforcementLimitState::Recheck(EngineSteps::Member member) {
  // No forces yet: the page's next refresh runs the force stage first.
  if (!lastRun_.results) return false;
  try {
    EngineRun::RecheckMember(case_, member, *lastRun_.results);
    ResultGridSteps::ShowMember(case_, member, *lastRun_.results, view_.get());
    return true;
  } catch (const CalcError& e) {
    // A check that stopped: the results no longer count as the case's.
    lastRun_.Disown();
    ShowFailure(MemberName(member), e);
    return false;
  } catch (const std::exception& e) {
    lastRun_.Disown();
    ShowFailure(MemberName(member), e);
    return false;
  }
}

// ---------------------------------------------------------------- layout, refresh, transfer

void PageReinforcementLimitState::LayOutGrids() {
  BuildGrids();
  const LimitStateGridLayouts::Options o{f_.conditions->tab3->chlorideCheckOptions->Value(1), f_.conditions->ChkK2007->Value() == 1};
  using LimitStateGridLayouts::SetGridGenSlab;
  SetGridGenSlab(case_, *GAM_frontWall, txtFlexLimitState_FrontWallS, txtFlexLimitState_FrontWall, *GBM_frontWall, 4, true, o);
  SetGridGenSlab(case_, *GAM_frontWall2, txtFlexLimitState_FrontWallS2, txtFlexLimitState_FrontWall2, *GBM_frontWall2, 4, true, o);
  SetGridGenSlab(case_, *GAM_baseSlab, txtFlexLimitState_BaseSlabS, txtFlexLimitState_BaseSlab, *GBM_baseSlab, 3, true, o);
  SetGridGenSlab(case_, *GAM_baseSlab2, txtFlexLimitState_BaseSlabS2, txtFlexLimitState_BaseSlab2, *GBM_baseSlab2, 3, true, o);
  SetGridGenSlab(case_, *GAM_footing, txtFlexLimitState_FootingS, txtFlexLimitState_Footing, *GBM_footing, 1, false, o);
  LimitStateGridLayouts::SetGridGenShear(*GAS_footing, *GBS_footing, 1);
  if (case_.SdGsw() != 0)
    LimitStateGridLayouts::SetGridGenCounterfortShear(*GAM_counterfort, txtFlexLimitState_CounterfortS, txtFlexLimitState_Counterfort, *GBM_counterfort, 3, o);
  else
    LimitStateGridLayouts::SetGridGenCounterfort(*GAM_counterfort, txtFlexLimitState_CounterfortS, txtFlexLimitState_Counterfort, *GBM_counterfort, 3, o);
  LimitStateGridLayouts::SetGridGenPullOut(*GAM_pullOut, txtFlexLimitState_PullOutS, txtFlexLimitState_PullOut);
}

void PageReinforcementLimitState::Refresh() {
  // Hiding or disabling the selected tab selects another one, whose Click
  // would refresh the page within this refresh.
  if (refreshing_) return;
  refreshing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{refreshing_};

  TabSet* tabs = f_.sstRoot[7];
  const OptionGroup* shape = f_.shape->opt形状種類;
  const bool one = f_.shape->opt扶壁数->Value(0);
  const int selected = tabs->Tab();
  tabs->SetTabEnabled(4, shape->Value(0) || shape->Value(1));
  tabs->SetTabVisible(1, !one);
  tabs->SetTabVisible(3, !one);
  tabs->SetTabCaption(0, one ? "前  壁" : "前 壁(陸側)");
  tabs->SetTabCaption(2, one ? "底  版" : "底 版(上側)");
  // A tab the options took away gives way to the first one left.
  int tab = selected;
  if (!tabs->TabVisible(tab) || !tabs->TabEnabled(tab)) {
    for (tab = 0; tab < tabs->Tabs(); ++tab)
      if (tabs->TabVisible(tab) && tabs->TabEnabled(tab)) break;
  }
  if (tabs->Tab() != tab) tabs->SetTab(tab);
  // Called before the page was first shown, the grids are laid out here.
  if (GAM_frontWall == nullptr) LayOutGrids();

  bool forces = true;
  if (!lastRun_.Of(case_)) {
    // The force stage; its trace is written at once, also when a step after
    // the counterfort forces failed, and a trace that could not be written
    // is said before the failure of a step after it.
    EngineRun::Run run = EngineRun::RunForceStage(case_);
    try {
      if (const std::string traceNotice = CounterfortTrace::Write(run.results->counterforts.CounterfortTrace, report_.rights);
          !traceNotice.empty())
        Platform::MsgBox(traceNotice, Platform::Buttons::OK, Platform::Icon::None, Session::AppTitle);
      if (run.failure) std::rethrow_exception(run.failure);
      lastRun_.Keep(std::move(run.results), case_);
    } catch (const EngineError& e) {
      ShowFailure(MemberOfStep(e.FailedStep()), e);
      forces = false;
    } catch (const std::exception& e) {
      ShowFailure("設計材料値", e);
      forces = false;
    }
  }
  if (forces) {
    for (Member m : {Member::FrontWall, Member::BaseSlab, Member::Footing, Member::Counterfort, Member::PullOut}) {
      if (m == Member::Footing && case_.形状種類() >= 2) continue;
      Recheck(m);
    }
  }
  for (int k = 0; k < 7; ++k) fra_tab7[k]->setEnabled(k == tabs->Tab());
}

void PageReinforcementLimitState::TypedChoicesToData() {
  // Only the box with the focus can hold a typed text: every other was
  // left, which stored it. A command reads the pages without leaving it.
  for (const Editor& e : editors_)
    for (int i = 0; i < static_cast<int>(e.boxes.size()); ++i) BoxLeft(e, i);
}

void PageReinforcementLimitState::ChoicesToForm() {
  if (view_) ResultGridSteps::ShowBarChoices(case_, *view_);
}
