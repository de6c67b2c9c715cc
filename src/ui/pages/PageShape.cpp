#include "ui/pages/PageShape.h"

#include <QGroupBox>
#include <QLabel>

#include "base/Format.h"
#include "design/DesignCase.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/Guard.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/PageHelpers.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageValues.h"
#include "ui/pages/PageHost.h"
#include "ui/pages/PageBuild.h"
#include "ui/pages/PageHangingBars.h"

using namespace PageBuild;

namespace {


struct DimensionField {
  TextBox* PageShape::*box;
  const char* name;
  int label;
  const char* caption;
  寸法項目 item;
};

// The fields in page order: left column H to Hf, right column La to the
// front wall's Ha.
const DimensionField kFields[16] = {
    {&PageShape::txt寸法全高さ, "txt寸法全高さ", 0, "全 高 さ　   Ｈ", 寸法項目::全高さ},
    {&PageShape::txt寸法全巾, "txt寸法全巾", 1, "全    幅　   Ｂ", 寸法項目::全幅},
    {&PageShape::txt寸法底盤厚, "txt寸法底盤厚", 2, "底 版 厚　   Tt", 寸法項目::底版厚},
    {&PageShape::txt寸法扶壁厚, "txt寸法扶壁厚", 3, "扶 壁 厚　   Tf", 寸法項目::扶壁厚},
    {&PageShape::txt寸法底版奥行, "txt寸法底版奥行", 4, "奥 行 長　   Ｌ", 寸法項目::奥行長},
    {&PageShape::txt寸法前壁厚, "txt寸法前壁厚", 5, "前 壁 厚     Tz", 寸法項目::前壁厚},
    {&PageShape::txt寸法ハンチ厚, "txt寸法ハンチ厚", 6, "ハ ン チ 厚  Sh", 寸法項目::ハンチ厚},
    {&PageShape::txt寸法扶壁頂長, "txt寸法扶壁頂長", 7, "扶壁頂長さ   Lf", 寸法項目::扶壁頂長さ},
    {&PageShape::txt寸法扶壁背高, "txt寸法扶壁背高", 8, "扶壁背面高さ Hf", 寸法項目::扶壁背面高さ},
    {&PageShape::txt寸法フーチング長, "txt寸法フーチング長", 9, "ﾌｰﾁﾝｸﾞ長     La", 寸法項目::フーチング長},
    {&PageShape::txt寸法フーチング厚, "txt寸法フーチング厚", 10, "ﾌｰﾁﾝｸﾞ厚     Ha", 寸法項目::フーチング厚},
    {&PageShape::txt寸法フーチングハンチ, "txt寸法フーチングハンチ", 11, "ﾌｰﾁﾝｸﾞﾊﾝﾁ    Sa", 寸法項目::フーチングハンチ},
    {&PageShape::txtCounterfortL, "txtFhkL", 14, "扶壁間長     Bb", 寸法項目::扶壁間長},
    {&PageShape::txtCounterfortA, "txtFhkA", 15, "張出長       Ba", 寸法項目::張出長},
    {&PageShape::txt寸法前壁水平距離, "txt寸法前壁水平距離", 12, "前壁水平距離 Lz", 寸法項目::前壁水平距離},
    {&PageShape::txt寸法前壁鉛直部高, "txt寸法前壁鉛直部高", 13, "前壁鉛直部高 Ha", 寸法項目::前壁鉛直部高},
};

// The transfer order of the dimension items.
const int kTransferOrder[16] = {1, 0, 4, 5, 2, 6, 3, 7, 8, 9, 10, 11, 14, 15, 12, 13};

}  // namespace

PageShape::PageShape(PageHost& form, DesignCase& designCase) : f_(form), case_(designCase) {}

void PageShape::Build() {
  QWidget* tab = Panel(f_.sstRoot[1]->Page(0), 0, 0, 12000, 7000, "fra2000");
  pic一般形状 = Picture(tab, 120, 120, 5450, 5600, "pic一般形状");

  QGroupBox* fr = Frame(tab, "形状の種類", 5700, 120, 3000, 1450, "fra2101");
  opt形状種類 = Group(tab, "opt形状種類");
  static const char* const shapes[4] = {"前壁垂直･ﾌｰﾁﾝｸﾞ台形", "前壁垂直・ﾌｰﾁﾝｸﾞ水平", "前壁傾斜",
                                        "前壁垂直･ﾌｰﾁﾝｸﾞなし"};
  for (int i = 0; i < 4; ++i) Option(opt形状種類, fr, shapes[i], 120, 260 + 280 * i, 2750);
  EnterMovesOn(opt形状種類);

  fra扶壁数 = Frame(tab, "扶壁数", 8850, 120, 2900, 650, "fra扶壁数");
  opt扶壁数 = Group(tab, "opt扶壁数");
  Option(opt扶壁数, fra扶壁数, "１ 枚", 120, 280, 1250);
  Option(opt扶壁数, fra扶壁数, "２ 枚", 1500, 280, 1250);
  EnterMovesOn(opt扶壁数);

  fr = Frame(tab, "寸法 (m)", 5700, 1650, 6050, 3150, "fra寸法");
  // Tab walks down the left column, then the right one.
  FocusOrder::ColumnsFirst(fr);
  for (int k = 0; k < 16; ++k) {
    const DimensionField& d = kFields[k];
    const bool left = k < 9;
    const int row = left ? k : k - 9;
    const int x = left ? 120 : 3080;
    const int y = 280 + 310 * row;
    lbl寸法名称[d.label] = Label(fr, d.caption, x, y + 20, 1750, 240, Indexed("lbl寸法名称", d.label));
    TextBox* box = Field(fr, x + 1800, y, 1050, d.name);
    FixedOnLeave(box, [&c = case_] { return c.fmt寸法(); });
    // The input check names the box of the width typed into last where
    // the width of two counterforts does not add up.
    const std::int32_t item = ItemIndex(d.item);
    QObject::connect(box, &QLineEdit::textEdited, box, [&o = f_.checkOptions, item] { o.NoteDimensionTyped(item); });
    this->*d.box = box;
  }

  auto changed = [this](int) {
    // The shapes with the choice take back the counterfort count and the
    // hanging-bar choices made for them.
    if (!opt形状種類->Value(2)) {
      RestoreChosenCount();
      f_.hanging.WithoutBuilding().RestoreChosen();
    }
    PageState::UpdateShapeControls(f_);
    f_.layOutResultGrids();
  };
  Guard::On(opt形状種類, &OptionGroup::Click, tab, changed);
  // A count chosen where the shape leaves the choice is the engineer's.
  Guard::On(opt扶壁数, &OptionGroup::Click, tab, [this](int i) {
    if (!opt形状種類->Value(2)) chosenCount_ = i;
  });
  Guard::On(opt扶壁数, &OptionGroup::Click, tab, changed);
}

void PageShape::RestoreChosenCount() {
  RestoreOptIndex(opt扶壁数, chosenCount_);
}

namespace {

bool HasFooting(std::int16_t shape) { return shape == 0 || shape == 1; }
bool IsFootingItem(寸法項目 item) {
  return item == 寸法項目::フーチング長 || item == 寸法項目::フーチング厚 || item == 寸法項目::フーチングハンチ;
}

}  // namespace

void PageShape::ShapeToData() {
  DesignCase& b = case_;
  b.Set形状種類(SelectionOr(ShapeShown(), b.形状種類()));
  b.SetNCounterfort(SelectionOr(CounterfortsShown(), b.NCounterfort()));
  for (int k : kTransferOrder) {
    const DimensionField& d = kFields[k];
    b.Set寸法(d.item, PageValues::ValueIn(Str(Built() ? (this->*d.box)->text() : kept_.texts[k])));
  }
  // The shape type is the one chosen, also a footing shape whose footing
  // is not entered yet: the input check names what it still lacks. The
  // shapes without a footing store none.
  if (b.形状種類() == 2 || b.形状種類() == 3) {
    b.Set寸法(寸法項目::フーチング長, 0);
    b.Set寸法(寸法項目::フーチング厚, 0);
    b.Set寸法(寸法項目::フーチングハンチ, 0);
  }
}

void PageShape::ShapeToForm() {
  DesignCase& b = case_;
  if (f_.showingNewCase) chosenCount_ = -1;
  if (Built()) {
    SetOptIndex(opt形状種類, b.形状種類());
    SetOptIndex(opt扶壁数, b.NCounterfort());
  } else {
    KeepOptions(b.形状種類(), b.NCounterfort());
  }
  // The count a shape with the choice stores is the one chosen.
  if (b.形状種類() != 2) chosenCount_ = b.NCounterfort();
  const bool footing = HasFooting(b.形状種類());
  for (int k : kTransferOrder) {
    const DimensionField& d = kFields[k];
    // A shape without a footing stores none; its fields keep the footing
    // typed for the shapes with one.
    if (IsFootingItem(d.item) && !footing && !f_.showingNewCase) continue;
    const QString text = Q(FormatFixed(NumberOrText(b.寸法(d.item)), b.fmt寸法()));
    if (Built())
      (this->*d.box)->setText(text);
    else
      kept_.texts[k] = text;
  }
}

void PageShape::KeepOptions(int shape, int counterforts) {
  KeepShape(shape);
  KeepCounterforts(counterforts);
}

void PageShape::KeepShape(int index) {
  if (OptionGroup::SelectInto(kept_.shape, index, 4)) KeptChanged();
}

void PageShape::KeepCounterforts(int index) {
  if (!OptionGroup::SelectInto(kept_.counterforts, index, 2)) return;
  // The count's two handlers, in the order they were connected.
  if (kept_.shape != 2) chosenCount_ = kept_.counterforts;
  KeptChanged();
}

void PageShape::KeptChanged() {
  // The options' handler step by step: the shapes with the choice take
  // back the counterfort count and the hanging-bar choices made for them,
  // the inclined front wall has one counterfort, the other pages'
  // controls follow the count and the result grids are laid out again.
  if (kept_.shape != 2) {
    if (chosenCount_ >= 0 && kept_.counterforts != chosenCount_) KeepCounterforts(chosenCount_);
    f_.hanging.WithoutBuilding().RestoreChosen();
  }
  if (kept_.shape == 2) KeepCounterforts(0);
  PageState::EnableByCounterforts(f_, kept_.counterforts == 1);
  f_.layOutResultGrids();
}

void PageShape::ShowKept() {
  SetOptIndex(opt形状種類, kept_.shape);
  SetOptIndex(opt扶壁数, kept_.counterforts);
  for (int k = 0; k < 16; ++k) (this->*kFields[k].box)->setText(kept_.texts[k]);
}

int PageShape::ShapeShown() const {
  return Built() ? opt形状種類->Selection() : kept_.shape;
}

int PageShape::CounterfortsShown() const {
  return Built() ? opt扶壁数->Selection() : kept_.counterforts;
}
