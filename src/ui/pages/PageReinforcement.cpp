#include "ui/pages/PageReinforcement.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <exception>

#include "base/Format.h"
#include "base/Numerics.h"
#include "base/BarTables.h"
#include "design/BarAmounts.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "allowable/CounterfortGridForces.h"
#include "platform/Platform.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/StatusPanels.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/pages/AmountInput.h"
#include "ui/pages/PageHelpers.h"
#include "ui/pages/PageValues.h"
#include "ui/pages/ReinforcementGridSetup.h"
#include "ui/pages/PageHost.h"
#include "ui/pages/PageBuild.h"
#include "ui/pages/PageShape.h"
#include "ui/pages/TypedInput.h"
#include "ui/results/ColumnText.h"

using namespace PageBuild;

namespace {


// A member's kind boxes and its pitch (or count) boxes, created in the
// order Tab and Enter walk them: column by column, and in a column from the
// top down: the kinds of the column, then its pitch; on the counterfort tab
// the kind and count of each layer in turn.
template <std::size_t K, std::size_t P>
void Boxes(std::array<TextBox*, K>& kinds, std::array<TextBox*, P>& pitches, QWidget* frame, const char* kindName,
           const char* pitchName) {
  static_assert(K % P == 0);
  constexpr std::size_t kindsPerColumn = K / P;
  auto box = [frame](const char* name, std::size_t i) {
    TextBox* b = Field(frame, 0, 0, 800, Indexed(name, static_cast<int>(i)), 270);
    b->hide();
    return b;
  };
  for (std::size_t c = 0; c < P; ++c) {
    for (std::size_t k = kindsPerColumn * c; k < kindsPerColumn * (c + 1); ++k) kinds[k] = box(kindName, k);
    pitches[c] = box(pitchName, c);
  }
}

QString KindText(std::int16_t kind) { return Q(BarTables::RebarTextFromIndex(kind)); }

// A pitch or count: the whole number in the box, or the stored value when
// the box holds a number too large to keep.
std::int16_t Whole(const TextBox* box, std::int16_t stored) {
  return PageValues::WholeNumberIn(Str(box->text())).value_or(stored);
}

// Gives the case (set) the pitch or count of a box, unless nothing was
// typed into the box and it reads as the case reads its value: the value
// then stays as stored, a fraction a data file held included, for the
// input check to refuse with the bar named (never rounded unseen, nor the
// case marked changed by a page switch).
template <class Set>
void StoreAmount(const TextBox* box, std::int16_t stored, Set set) {
  const std::int16_t typed = Whole(box, stored);
  if (!box->isModified() && typed == stored) return;
  set(typed);
}

QString Fixed(double v, const char* mask) { return Q(FormatFixed(NumberOrText(v), mask)); }
QString Pattern(double v, const char* mask) { return Q(FormatNumber(v, mask)); }

const char* const kBarHint = "鉄筋　種別　[D6、D10、D13、D16、D19、D22、D25、D29、D32、D35、D38、D41]";

// A stored pitch in its box, in the box's form: empty for no pitch
// (BarAmounts::PitchText, the rule of both methods' pages).
QString PitchText(double v, QString (*form)(double, const char*)) {
  return Q(BarAmounts::PitchText(v, [form](double p) { return Str(form(p, "##0")); }));
}

// A stored count (or pull-out pitch) in its box: a whole number with the
// mask, a fraction as stored (BarAmounts::AmountText).
QString AmountText(double v, QString (*form)(double, const char*), const char* mask) {
  return Q(BarAmounts::AmountText(v, [form, mask](double a) { return Str(form(a, mask)); }));
}

}  // namespace

PageReinforcement::PageReinforcement(PageHost& form, DesignCase& designCase) : f_(form), case_(designCase) {}

void PageReinforcement::Build() {
  TabSet* tabs = f_.sstRoot[5];
  for (int t = 0; t < 5; ++t) {
    fra7000[t] = ScrolledPanel(tabs->Page(t), Indexed("fra7000", t));
    // Tab walks the bar boxes section by section.
    FocusOrder::ColumnsFirst(fra7000[t]);
  }
  lblFchS = Label(fra7000[2], "（）内はせん断照査位置での数値", 3580, 5700, 3600, 240, "lblFchS");
  lblFchS->hide();
  const char* notes[] = {"※入力時の注意事項", "・断面Ａは１～３段に対応", "・断面Ｂは１～２段に対応",
                         "・断面Ｃは１段のみに対応"};
  for (int i = 0; i < 4; ++i)
    Label(fra7000[3], notes[i], 9450, 240 + 300 * i, 2450, 240, Indexed("lbl扶壁注意", i));
  Boxes(txt前壁鉄筋種別, txt前壁鉄筋ピッチ, fra7000[0], "txt前壁鉄筋種別", "txt前壁鉄筋ピッチ");
  Boxes(txt底盤鉄筋種別, txt底盤鉄筋ピッチ, fra7000[1], "txt底盤鉄筋種別", "txt底盤鉄筋ピッチ");
  Boxes(txtフーチング鉄筋種別, txtフーチング鉄筋ピッチ, fra7000[2], "txtフーチング鉄筋種別", "txtフーチング鉄筋ピッチ");
  Boxes(txt扶壁鉄筋種別, txt扶壁鉄筋本数, fra7000[3], "txt扶壁鉄筋種別", "txt扶壁鉄筋本数");
  Boxes(txt抜出鉄筋種別, txt抜出鉄筋ピッチ, fra7000[4], "txt抜出鉄筋種別", "txt抜出鉄筋ピッチ");
  WireEditors();
}

void PageReinforcement::BuildGrids() {
  if (grd鉄筋計算[0]) return;
  for (int t = 0; t < 5; ++t) {
    auto* g = new FlexGrid(fra7000[t]);
    g->setObjectName(Indexed("grd鉄筋計算", t));
    AllowableGrids::UseResultGridText(*g);
    // Under the boxes and notes the frame holds already.
    g->lower();
    g->show();
    grd鉄筋計算[t] = g;
  }
  // The pull-out grid keeps the fixed cells and the place the page gives it.
  FlexGrid& pullOut = *grd鉄筋計算[4];
  pullOut.SetFixedCols(2);
  Twips::SetLeft(&pullOut, 240);
  Twips::SetTop(&pullOut, 360);
}

std::array<MemberGrid, 5> PageReinforcement::Grids() const {
  return {{{grd鉄筋計算[0], txt前壁鉄筋種別, txt前壁鉄筋ピッチ},
           {grd鉄筋計算[1], txt底盤鉄筋種別, txt底盤鉄筋ピッチ},
           {grd鉄筋計算[2], txtフーチング鉄筋種別, txtフーチング鉄筋ピッチ},
           {grd鉄筋計算[3], txt扶壁鉄筋種別, txt扶壁鉄筋本数},
           {grd鉄筋計算[4], txt抜出鉄筋種別, txt抜出鉄筋ピッチ}}};
}

// ---------------------------------------------------------------- refresh

QString PageReinforcement::BarHint() { return kBarHint; }

void PageReinforcement::Refresh() {
  TabSet* tabs = f_.sstRoot[5];
  const OptionGroup* shape = f_.shape->opt形状種類;
  tabs->SetTabEnabled(2, shape->Value(0) || shape->Value(1));
  const int tab = tabs->Tab();
  for (int k = 0; k < 5; ++k) fra7000[k]->setEnabled(k == tab);
  // Called before the page was first shown, the grids are laid out here:
  // they exist from their first layout on.
  if (grd鉄筋計算[0] == nullptr) LayOutAllowableGrids(f_);
  try {
    ShowResultGrid(case_, Grids(), tab, f_.shape->opt扶壁数->Value(0));
  } catch (const std::exception& e) {
    // A check that meets a number it cannot use: the engineer learns which
    // member, and the program goes on.
    const std::string member = tab >= 0 && tab < 5 ? Str(tabs->TabCaption(tab)) : std::string();
    Platform::MsgBox(member + "の計算ができません。\n" + e.what(), Platform::Buttons::OK,
                     Platform::Icon::Critical, Session::AppTitle);
  }
}

// ---------------------------------------------------------------- bar editors

std::array<PageReinforcement::KindBoxes, 5> PageReinforcement::KindFields() const {
  using B_ = DesignCase;
  using S = std::int16_t;
  return {{
      {txt前壁鉄筋種別.data(), 2, 4, 2,
       [](const B_& b, int f, int s, int l) { return f == 0 ? b.前壁鉄筋種別(S(s), S(l)) : b.前壁鉄筋種別海側(S(s), S(l)); },
       [](B_& b, int f, int s, int l, S k) {
         if (f == 0)
           b.Set前壁鉄筋種別(S(s), S(l), k);
         else
           b.Set前壁鉄筋種別海側(S(s), S(l), k);
       }},
      {txt底盤鉄筋種別.data(), 2, 3, 2,
       [](const B_& b, int f, int s, int l) { return f == 0 ? b.底盤鉄筋種別(S(s), S(l)) : b.底盤鉄筋種別下側(S(s), S(l)); },
       [](B_& b, int f, int s, int l, S k) {
         if (f == 0)
           b.Set底盤鉄筋種別(S(s), S(l), k);
         else
           b.Set底盤鉄筋種別下側(S(s), S(l), k);
       }},
      // The footing's second-face boxes are never shown and feed nothing.
      {txtフーチング鉄筋種別.data(), 1, 1, 2, [](const B_& b, int, int, int l) { return b.フーチング鉄筋種別(S(l)); },
       [](B_& b, int, int, int l, S k) { b.Setフーチング鉄筋種別(S(l), k); }},
      {txt扶壁鉄筋種別.data(), 1, 3, 3, [](const B_& b, int, int s, int l) { return b.扶壁鉄筋種別(S(s), S(l)); },
       [](B_& b, int, int s, int l, S k) { b.Set扶壁鉄筋種別(S(s), S(l), k); }},
      {txt抜出鉄筋種別.data(), 1, 2, 2, [](const B_& b, int, int s, int l) { return b.抜出鉄筋種別(S(s), S(l)); },
       [](B_& b, int, int s, int l, S k) { b.Set抜出鉄筋種別(S(s), S(l), k); }},
  }};
}

void PageReinforcement::WireEditors() {
  for (const KindBoxes& a : KindFields()) {
    const bool fixedWidth = a.boxes == txt抜出鉄筋種別.data();
    for (int k = 0; k < a.Count(); ++k) {
      TextBox* box = a.boxes[k];
      TypedInput::BarKindRule(box);
      box->setToolTip(kBarHint);
      box->onLeave = [this, box, fixedWidth] { return KindLeft(box, fixedWidth); };
    }
  }
  // Pitches and counts: whole numbers within the ranges the input check
  // holds them to, or nothing.
  auto wire = [this](auto& boxes, std::size_t count, const BarAmounts::Range& range, const char* mask,
                     bool fixedWidth) {
    for (std::size_t i = 0; i < count; ++i) {
      TextBox* box = boxes[i];
      AmountInput::Rule(box, range);
      box->onLeave = [this, box, mask, fixedWidth] {
        StoreAndRefresh(box, mask, fixedWidth);
        return true;
      };
    }
  };
  using BarAmounts::kCount;
  using BarAmounts::kPitch;
  wire(txt前壁鉄筋ピッチ, 8, kPitch, "##0", false);
  wire(txt底盤鉄筋ピッチ, 6, kPitch, "##0", false);
  // The footing's second-face box is never shown.
  wire(txtフーチング鉄筋ピッチ, 1, kPitch, "##0", false);
  wire(txt扶壁鉄筋本数, 9, kCount, "#0", false);
  wire(txt抜出鉄筋ピッチ, 2, kPitch, "     ####  ", true);
}

bool PageReinforcement::KindLeft(TextBox* box, bool fixedWidth) {
  StoreAndRefresh(box, fixedWidth ? "####" : "##", fixedWidth);
  return true;
}

void PageReinforcement::StoreAndRefresh(TextBox* box, const char* mask, bool fixedWidth) {
  // Nothing typed into a pitch or count box: it shows what the case holds
  // (RebarToForm), a fraction too, which the mask would round.
  const bool typed = box->isModified();
  f_.barBoxLeft();
  // A kind box shows the kind the case now holds, whatever was typed; the
  // others their own text.
  const std::optional<std::int16_t> kind = StoredKind(box);
  if (!kind && !typed) return;
  const std::string text = kind ? BarTables::RebarTextFromIndex(*kind) : Str(box->text());
  box->setText(Q(fixedWidth ? FormatFixed(NumberOrText(text), mask) : FormatText(NumberOrText(text), mask)));
}

std::optional<std::int16_t> PageReinforcement::StoredKind(const TextBox* box) const {
  for (const KindBoxes& a : KindFields())
    for (int k = 0; k < a.Count(); ++k)
      if (a.boxes[k] == box) return a.KindAt(case_, k);
  return std::nullopt;
}

void PageReinforcement::RebarToData() {
  DesignCase& b = case_;
  for (const KindBoxes& a : KindFields())
    for (int k = 0; k < a.Count(); ++k) a.SetKindAt(b, k, KindInBox(a.boxes[k], a.KindAt(b, k)));
  for (int i = 0; i < 4; ++i) {
    StoreAmount(txt前壁鉄筋ピッチ[i], b.前壁鉄筋ピッチ(i), [&](std::int16_t v) { b.Set前壁鉄筋ピッチ(i, v); });
    StoreAmount(txt前壁鉄筋ピッチ[i + 4], b.前壁鉄筋ピッチ海側(i), [&](std::int16_t v) { b.Set前壁鉄筋ピッチ海側(i, v); });
  }
  for (int i = 0; i < 3; ++i) {
    StoreAmount(txt底盤鉄筋ピッチ[i], b.底盤鉄筋ピッチ(i), [&](std::int16_t v) { b.Set底盤鉄筋ピッチ(i, v); });
    StoreAmount(txt底盤鉄筋ピッチ[i + 3], b.底盤鉄筋ピッチ下側(i), [&](std::int16_t v) { b.Set底盤鉄筋ピッチ下側(i, v); });
  }
  StoreAmount(txtフーチング鉄筋ピッチ[0], b.フーチング鉄筋ピッチ(), [&](std::int16_t v) { b.Setフーチング鉄筋ピッチ(v); });
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      StoreAmount(txt扶壁鉄筋本数[3 * i + j], b.扶壁鉄筋本数(i, j), [&](std::int16_t v) { b.Set扶壁鉄筋本数(i, j, v); });
  for (int i = 0; i < 2; ++i)
    StoreAmount(txt抜出鉄筋ピッチ[i], b.抜出鉄筋ピッチ(i), [&](std::int16_t v) { b.Set抜出鉄筋ピッチ(i, v); });
}

void PageReinforcement::RebarToForm() {
  DesignCase& b = case_;
  for (const KindBoxes& a : KindFields())
    for (int k = 0; k < a.Count(); ++k) a.boxes[k]->setText(KindText(a.KindAt(b, k)));
  for (int i = 0; i < 4; ++i) {
    txt前壁鉄筋ピッチ[i]->setText(PitchText(b.前壁鉄筋ピッチAsStored(i), Fixed));
    txt前壁鉄筋ピッチ[i + 4]->setText(PitchText(b.前壁鉄筋ピッチ海側AsStored(i), Pattern));
  }
  for (int i = 0; i < 3; ++i) {
    txt底盤鉄筋ピッチ[i]->setText(PitchText(b.底盤鉄筋ピッチAsStored(i), Fixed));
    txt底盤鉄筋ピッチ[i + 3]->setText(PitchText(b.底盤鉄筋ピッチ下側AsStored(i), Pattern));
  }
  txtフーチング鉄筋ピッチ[0]->setText(PitchText(b.フーチング鉄筋ピッチAsStored(), Pattern));
  for (int i = 0; i < 9; ++i) txt扶壁鉄筋本数[i]->setText(AmountText(b.扶壁鉄筋本数AsStored(i / 3, i % 3), Pattern, "##"));
  // The pull-out pitch in its fixed width: all blanks for no pitch.
  for (int i = 0; i < 2; ++i) {
    const double v = b.抜出鉄筋ピッチAsStored(i);
    txt抜出鉄筋ピッチ[i]->setText(v == 0 ? Fixed(Numerics::NoValue, "     ####  ") : AmountText(v, Fixed, "     ####  "));
  }
}
