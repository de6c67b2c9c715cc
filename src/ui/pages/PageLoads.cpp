#include "ui/pages/PageLoads.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <functional>
#include <utility>
#include <vector>
#include <algorithm>
#include <cmath>
#include <compare>
#include <map>
#include <optional>

#include "base/Format.h"
#include "base/Numerics.h"
#include "base/TextChars.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/Guard.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/pages/PageHelpers.h"
#include "ui/pages/LoadGrids.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageValues.h"
#include "ui/pages/PageHost.h"
#include "ui/pages/PageBuild.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/TypedInput.h"
#include "ui/sketch/PageBitmaps.h"

using namespace PageBuild;

namespace {

bool PrimedPoint(int point) { return DesignCase::PrimedEarthPoint(point); }

// Runs a handler on the events of the object it watches; true swallows one.
class EventHook : public QObject {
 public:
  EventHook(QObject* parent, std::function<bool(QEvent*)> handler) : QObject(parent), handler_(std::move(handler)) {}
  bool eventFilter(QObject*, QEvent* e) override { return handler_(e); }

 private:
  std::function<bool(QEvent*)> handler_;
};

enum EditorKind { kEarth, kResidual, kPullBack, kReaction };

// Cells are written and read in this form. A cell shows the no-value
// marker as an empty cell, which the copy back stores as the marker again:
// a value never entered stays missing for the input check (or, the ground
// reaction's ②, a triangle), however often the pages are copied, and
// opening a case changes nothing it holds.
constexpr const char* kGridMask = "##0.000";
QString CellText(double v) { return v == Numerics::NoValue ? QString() : Q(FormatNumber(v, kGridMask)); }
double Cell(const FlexGrid* g, int row, int col) { return PageValues::ValueIn(Str(g->TextMatrix(row, col))); }
double In(const TextBox* box) { return PageValues::ValueIn(Str(box->text())); }
// The boxes of the page that hold one value each, in the order of the
// transfers: how each shows its value (the form its box takes when left),
// where the case keeps it, and what the copy back stores. The page's
// transfers and the copy of a page not built (LoadsAsShown) read this one
// table, so that the case holds what the box shows, built or not.
struct LoadBox {
  TextBox* (*box)(const PageLoads& page);
  QString (*text)(const DesignCase& b, double v);
  double (*get)(const DesignCase& b);
  void (*set)(DesignCase& b, double v);
};
QString LoadText(const DesignCase& b, double v) { return Q(FormatFixed(NumberOrText(v), b.fmt荷重())); }
QString LengthText(const DesignCase& b, double v) { return Q(FormatFixed(NumberOrText(v), b.fmt寸法())); }
// The dynamic water pressure's inputs.
QString DynamicWaterText(const DesignCase&, double v) { return Q(FormatNumber(v, "0.000")); }
const LoadBox kLoadBoxes[] = {
    {[](const PageLoads& p) { return p.txt荷重揚圧力強度; }, LoadText, [](const DesignCase& b) { return b.荷重揚圧力(揚圧力項目::揚圧力強度); },
     [](DesignCase& b, double v) { b.Set荷重揚圧力(揚圧力項目::揚圧力強度, v); }},
    {[](const PageLoads& p) { return p.txt荷重揚圧力距離; }, LengthText, [](const DesignCase& b) { return b.荷重揚圧力(揚圧力項目::フーチングからの距離); },
     [](DesignCase& b, double v) { b.Set荷重揚圧力(揚圧力項目::フーチングからの距離, v); }},
    {[](const PageLoads& p) { return p.txt_dsu[0]; }, DynamicWaterText, [](const DesignCase& b) { return b.DsLv(); }, [](DesignCase& b, double v) { b.SetDsLv(v); }},
    {[](const PageLoads& p) { return p.txt_dsu[1]; }, DynamicWaterText, [](const DesignCase& b) { return b.DsHH(); }, [](DesignCase& b, double v) { b.SetDsHH(v); }},
    {[](const PageLoads& p) { return p.txt_dsu[2]; }, DynamicWaterText, [](const DesignCase& b) { return b.DsKh(); }, [](DesignCase& b, double v) { b.SetDsKh(v); }},
    {[](const PageLoads& p) { return p.txt底版前壁摩擦力常時; }, LoadText, [](const DesignCase& b) { return b.底版前壁摩擦力常時(); },
     [](DesignCase& b, double v) { b.Set底版前壁摩擦力常時(v); }},
    {[](const PageLoads& p) { return p.txt底版前壁摩擦力地震; }, LoadText, [](const DesignCase& b) { return b.底版前壁摩擦力地震(); },
     [](DesignCase& b, double v) { b.Set底版前壁摩擦力地震(v); }},
    // The back earth pressure is a magnitude; the friction keeps its sign.
    {[](const PageLoads& p) { return p.txt底版背面土圧常時; }, LoadText, [](const DesignCase& b) { return b.底版背面土圧常時(); },
     [](DesignCase& b, double v) { b.Set底版背面土圧常時(std::fabs(v)); }},
    {[](const PageLoads& p) { return p.txt底版背面土圧地震; }, LoadText, [](const DesignCase& b) { return b.底版背面土圧地震(); },
     [](DesignCase& b, double v) { b.Set底版背面土圧地震(std::fabs(v)); }},
};

// A cell of the load grids: the grid's kind (EditorKind) and index (the
// normal or the second case of the earth-pressure and residual-water
// grids), row and column.
struct GridCell {
  int kind, index, row, col;
  auto operator<=>(const GridCell&) const = default;
};

const int kLevelKey[2] = {LoadCase::kLevel1, LoadCase::kLevel2};
const int kIntensityKey[2] = {LoadCase::kNormal, LoadCase::kPullBack};
// The ground reaction's grid rows 1-3, by entry.
constexpr 地盤反力項目 kReactionRows[3] = {地盤反力項目::前端強度, 地盤反力項目::後端強度, 地盤反力項目::接地長};

// The texts of the grids' cells for the case (put(cell, text)), the
// earth-pressure grid p having rows[p] rows; the ground reaction's second
// column for secondCase (PageHelpers SecondLoadCase), none for 0.
template <class Put>
void CaseToCells(const DesignCase& b, const int (&rows)[2], int secondCase, Put put) {
  for (int p = 0; p < 2; ++p) {
    for (int i = 0; i < b.荷重土圧数(p) && i < DesignCase::kEarthPressurePoints && i + 1 < rows[p]; ++i) {
      // The level of a primed row is that of the row above: left blank.
      put(GridCell{kEarth, p, i + 1, 1}, PrimedPoint(i) ? QString() : CellText(b.荷重土圧(i, kLevelKey[p])));
      put(GridCell{kEarth, p, i + 1, 2}, CellText(b.荷重土圧(i, kIntensityKey[p])));
    }
  }
  for (int i = 0; i < 2; ++i) {
    put(GridCell{kResidual, 0, i + 1, 1}, CellText(b.荷重残留水圧(i, LoadCase::kLevel1)));
    put(GridCell{kResidual, 0, i + 1, 2}, CellText(b.荷重残留水圧(i, LoadCase::kIntensity1)));
    put(GridCell{kResidual, 1, i + 1, 1}, CellText(b.荷重残留水圧(i, LoadCase::kLevel2)));
    put(GridCell{kResidual, 1, i + 1, 2}, CellText(b.荷重残留水圧(i, LoadCase::kIntensity2)));
  }
  for (int i = 0; i < 3; ++i) {
    put(GridCell{kPullBack, 0, i + 1, 1}, CellText(b.荷重引波圧(i, LoadCase::kLevel1)));
    put(GridCell{kPullBack, 0, i + 1, 2}, CellText(b.荷重引波圧(i, LoadCase::kIntensity1)));
  }
  for (int i = 0; i < 3; ++i) {
    const 地盤反力項目 item = kReactionRows[i];
    put(GridCell{kReaction, 0, i + 1, 2}, CellText(b.荷重地盤反力(item, LoadCase::kNormal)));
    if (secondCase != 0)
      put(GridCell{kReaction, 0, i + 1, 3},
          CellText(b.荷重地盤反力(item, secondCase == 1 ? LoadCase::kSeismic : LoadCase::kPullBack)));
  }
}

// The case takes the grids' cells (cell(GridCell) gives a cell's value):
// the earth-pressure profiles whose count box holds a count from 2 to 5
// (counts; a profile without one keeps its stored points), each with the
// 2·count − 1 rows of that count; the ground reaction's second column into
// the case secondCase names (none for 0), the one it was laid out for and
// whose values it shows: a blank cell is that case's blank (a triangle
// where it is ②).
template <class Cell>
void CellsToCase(DesignCase& b, const std::optional<std::int16_t> (&counts)[2], int secondCase, Cell cell) {
  for (int p = 0; p < 2; ++p)
    if (counts[p]) b.Set土圧荷重変化点数(p, *counts[p]);
  for (int p = 0; p < 2; ++p) {
    if (!counts[p]) continue;
    const int rows = 2 * *counts[p] - 1;
    // The levels as the case holds them before the grid's are stored.
    std::vector<double> held;
    for (int i = 0; i < b.荷重土圧数(p) && i + 1 < rows; ++i) held.push_back(b.荷重土圧(i, kLevelKey[p]));
    for (int i = 0; i < b.荷重土圧数(p) && i + 1 < rows; ++i) {
      // A primed row has no level cell (its level is the row above's): the
      // level a data file stored for it stays as it was read while the
      // level above stands as read too; a level above shown or typed
      // otherwise leaves it blank, as the cell shows it.
      const double level = cell(GridCell{kEarth, p, i + 1, 1});
      if (PrimedPoint(i)) {
        if (cell(GridCell{kEarth, p, i, 1}) != held[static_cast<std::size_t>(i - 1)]) b.Set荷重土圧(i, kLevelKey[p], level);
      } else {
        b.Set荷重土圧(i, kLevelKey[p], level);
      }
      b.Set荷重土圧(i, kIntensityKey[p], cell(GridCell{kEarth, p, i + 1, 2}));
    }
  }
  for (int i = 0; i < 2; ++i) {
    b.Set荷重残留水圧(i, LoadCase::kLevel1, cell(GridCell{kResidual, 0, i + 1, 1}));
    b.Set荷重残留水圧(i, LoadCase::kIntensity1, cell(GridCell{kResidual, 0, i + 1, 2}));
    b.Set荷重残留水圧(i, LoadCase::kLevel2, cell(GridCell{kResidual, 1, i + 1, 1}));
    b.Set荷重残留水圧(i, LoadCase::kIntensity2, cell(GridCell{kResidual, 1, i + 1, 2}));
  }
  for (int i = 0; i < 3; ++i) {
    b.Set荷重引波圧(i, LoadCase::kLevel1, cell(GridCell{kPullBack, 0, i + 1, 1}));
    b.Set荷重引波圧(i, LoadCase::kIntensity1, cell(GridCell{kPullBack, 0, i + 1, 2}));
  }
  for (int i = 0; i < 3; ++i) {
    const 地盤反力項目 item = kReactionRows[i];
    b.Set荷重地盤反力(item, LoadCase::kNormal, cell(GridCell{kReaction, 0, i + 1, 2}));
    if (secondCase != 0)
      b.Set荷重地盤反力(item, secondCase == 1 ? LoadCase::kSeismic : LoadCase::kPullBack, cell(GridCell{kReaction, 0, i + 1, 3}));
  }
}

const char* const kCountMessage = "荷重数は、２～５箇所です";

// The refusal of a point count, naming the box (its profile) and what was
// typed, or that nothing was.
std::string CountMessage(const TextBox* box) {
  const std::string name = TypedInput::BoxName(box).toStdString();
  const std::string typed = box->text().toStdString();
  const std::string what = TextChars::IsBlank(typed) ? "「" + name + "」が未入力です。"
                                                     : "「" + name + "」の入力「" + typed + "」は範囲外です。";
  return what + "\n" + kCountMessage;
}

FlexGrid* NewGrid(QWidget* parent, const QString& name, int left, int top, int fixedCols = 1) {
  auto* g = new FlexGrid(parent);
  g->setObjectName(name);
  if (fixedCols != 1) {
    g->SetCols(4);
    g->SetFixedCols(fixedCols);
  }
  Twips::Move(g, left, top, 2700, 1000);
  return g;
}

PictureBox* NewPicture(QWidget* parent, int i) { return Picture(parent, 6400, 120, 5400, 5600, Indexed("picKajyu", i)); }

}  // namespace

PageLoads::PageLoads(PageHost& form, DesignCase& designCase) : f_(form), case_(designCase) {}

void PageLoads::Build() {
  TabSet* tabs = f_.sstRoot[2];
  for (int t = 0; t < 7; ++t) fra3000[t] = Panel(tabs->Page(t), 0, 0, 12000, 7000, Indexed("fra3000", t));
  BuildEarthPressure(fra3000[0]);
  BuildResidualWater(fra3000[1]);

  fra引波考慮[3] = Panel(fra3000[2], 0, 0, 3200, 2200, "fra引波考慮(3)");
  grd荷重引波圧 = NewGrid(fra引波考慮[3], "grd荷重引波圧", 120, 480);
  txt荷重引波圧cell = TextField(fra引波考慮[3], 0, 0, 1000, "txt荷重引波圧cell", 240);
  WireEditor(txt荷重引波圧cell, grd荷重引波圧, kPullBack, 0);
  pic荷重[2] = NewPicture(fra3000[2], 2);

  grd荷重地盤反力 = NewGrid(fra3000[3], "grd荷重地盤反力", 120, 480, 2);
  txt荷重地盤反力cell = TextField(fra3000[3], 0, 0, 1000, "txt荷重地盤反力cell", 240);
  WireEditor(txt荷重地盤反力cell, grd荷重地盤反力, kReaction, 0);
  pic荷重[3] = NewPicture(fra3000[3], 3);

  QWidget* tab = fra3000[4];
  Label(tab, "① 揚圧力強度(kN/m2)", 120, 320, 2700);
  txt荷重揚圧力強度 = Field(tab, 2900, 300, 1200, "txt荷重揚圧力強度");
  FixedOnLeave(txt荷重揚圧力強度, [&c = case_] { return c.fmt荷重(); });
  Label(tab, "② ﾌｰﾁﾝｸﾞからの距離(m)", 120, 670, 2700);
  txt荷重揚圧力距離 = Field(tab, 2900, 650, 1200, "txt荷重揚圧力距離");
  FixedOnLeave(txt荷重揚圧力距離, [&c = case_] { return c.fmt寸法(); });
  pic荷重[4] = NewPicture(tab, 4);

  tab = fra3000[5];
  static const char* const dsu[3] = {"動水圧検討潮位(m)", "水深Ｈ(m) Ｈ>0", "設計震度"};
  for (int i = 0; i < 3; ++i) {
    Label(tab, dsu[i], 120, 320 + 350 * i, 2700);
    txt_dsu[i] = Field(tab, 2900, 300 + 350 * i, 1200, Indexed("txt_dsu", i));
    PatternOnLeave(txt_dsu[i], "#0.000");
  }

  tab = fra3000[6];
  Label(tab, "常時", 4400, 200, 1200)->setAlignment(Qt::AlignCenter);
  Label(tab, "地震時", 5700, 200, 1200)->setAlignment(Qt::AlignCenter);
  Label(tab, "①底版に作用する前壁摩擦力(kN/m2)", 120, 520, 4200);
  txt底版前壁摩擦力常時 = Field(tab, 4400, 500, 1200, "txt底版前壁摩擦力常時");
  txt底版前壁摩擦力地震 = Field(tab, 5700, 500, 1200, "txt底版前壁摩擦力地震");
  Label(tab, "②底版に作用する背面土圧(kN/m2)", 120, 870, 4200);
  txt底版背面土圧常時 = Field(tab, 4400, 850, 1200, "txt底版背面土圧常時");
  txt底版背面土圧地震 = Field(tab, 5700, 850, 1200, "txt底版背面土圧地震");
  for (TextBox* box : {txt底版前壁摩擦力常時, txt底版前壁摩擦力地震, txt底版背面土圧常時, txt底版背面土圧地震})
    FixedOnLeave(box, [&c = case_] { return c.fmt荷重(); });
  pic荷重[5] = NewPicture(tab, 5);
  Twips::SetLeft(pic荷重[5], 7100);
  Twips::SetWidth(pic荷重[5], 4700);
}

void PageLoads::BuildEarthPressure(QWidget* tab) {
  using LoadGrids::Grid;
  Label(tab, LoadGrids::Caption(Grid::EarthPressure, 0, 0), 120, 140, 1200);
  Label(tab, "荷重数(2～5)", 1350, 140, 1300);
  txt荷重土圧層数[0] = Field(tab, 2650, 120, 450, "txt荷重土圧層数(0)");
  grd荷重土圧[0] = NewGrid(tab, "grd荷重土圧(0)", 120, 480);
  txt荷重土圧cell[0] = TextField(tab, 0, 0, 1000, "txt荷重土圧cell(0)", 240);

  fra引波考慮[1] = Panel(tab, 3150, 0, 3200, 3600, "fra引波考慮(1)");
  lbl_3001_12 = Label(fra引波考慮[1], LoadGrids::Caption(Grid::EarthPressure, 1, 1), 120, 140, 1200, 240, "lbl_3001(12)");
  Label(fra引波考慮[1], "荷重数(2～5)", 1350, 140, 1300, 240, "lbl_3001(13)");
  txt荷重土圧層数[1] = Field(fra引波考慮[1], 2650, 120, 450, "txt荷重土圧層数(1)");
  grd荷重土圧[1] = NewGrid(fra引波考慮[1], "grd荷重土圧(1)", 120, 480);
  txt荷重土圧cell[1] = TextField(fra引波考慮[1], 0, 0, 1000, "txt荷重土圧cell(1)", 240);
  pic荷重[0] = NewPicture(tab, 0);

  for (int i = 0; i < 2; ++i) {
    WireCountField(i);
    WireEditor(txt荷重土圧cell[i], grd荷重土圧[i], kEarth, i);
  }
}

void PageLoads::BuildResidualWater(QWidget* tab) {
  using LoadGrids::Grid;
  Label(tab, LoadGrids::Caption(Grid::ResidualWater, 0, 0), 120, 140, 1200);
  grd荷重残留水圧[0] = NewGrid(tab, "grd荷重残留水圧(0)", 120, 480);
  txt荷重残留水圧cell[0] = TextField(tab, 0, 0, 1000, "txt荷重残留水圧cell(0)", 240);
  fra引波考慮[2] = Panel(tab, 3150, 0, 3200, 2200, "fra引波考慮(2)");
  lbl_3001_15 = Label(fra引波考慮[2], LoadGrids::Caption(Grid::ResidualWater, 1, 1), 120, 140, 1200, 240, "lbl_3001(15)");
  grd荷重残留水圧[1] = NewGrid(fra引波考慮[2], "grd荷重残留水圧(1)", 120, 480);
  txt荷重残留水圧cell[1] = TextField(fra引波考慮[2], 0, 0, 1000, "txt荷重残留水圧cell(1)", 240);
  pic荷重[1] = NewPicture(tab, 1);
  for (int i = 0; i < 2; ++i) WireEditor(txt荷重残留水圧cell[i], grd荷重残留水圧[i], kResidual, i);
}

// ---------------------------------------------------------------- layer counts

void PageLoads::WireCountField(int i) {
  TextBox* box = txt荷重土圧層数[i];
  // A count is a whole number: a fraction typed is refused, not rounded.
  TypedInput::DecimalsRule(box, [] { return std::string("0"); });
  Guard::On(box, &TextBox::Change, box, [this, i, box] {
    // A count being typed is judged, and its grid laid out, when the box is
    // left ("5" on the way to "5.5", "3" on the way to "39"): the grid
    // changes only for a count taken. One the pages were given (a data
    // file's, or the count a refusal puts back) is taken or refused at once.
    if (box->isModified()) return;
    const QString text = box->text();
    if (text.isEmpty()) return;
    const auto n = PageValues::LayerCountIn(Str(text));
    if (!n) {
      Platform::MsgBox(CountMessage(box), Platform::Buttons::OK, Platform::Icon::None, Session::AppTitle);
      box->setText("");
      return;
    }
    LayOutCount(i, *n);
  });
  box->onKeyPress = [box](int& key) {
    // An empty count field keeps the focus: Enter does not leave it.
    if (box->text().isEmpty() && key == 13) {
      box->setFocus();
      key = 0;
    }
  };
  box->onLeave = [this, i, box] {
    const auto n = PageValues::LayerCountIn(Str(box->text()));
    if (!n) {
      // Refused quoting what was typed; the box takes back the count it
      // held (and its grid's layout) and keeps the cursor.
      Platform::MsgBox(CountMessage(box), Platform::Buttons::OK, Platform::Icon::None, Session::AppTitle);
      if (PageValues::LayerCountIn(Str(box->HeldText()))) {
        box->setText(box->HeldText());
        box->selectAll();
      }
      return false;
    }
    box->setText(QString::number(*n));
    if (grd荷重土圧[i]->Rows() != 2 * *n - 1) LayOutCount(i, *n);
    PageState::Edit荷重土圧Cell(f_, i, 1, 1);
    return true;
  };
}

void PageLoads::LayOutCount(int i, int n) {
  const int rowsBefore = grd荷重土圧[i]->Rows();
  KeepDroppedRows(i, 2 * n - 1);
  if (i == 0)
    LoadGrids::SetGrid荷重土圧(grd荷重土圧[0], n);
  else
    LoadGrids::SetGrid荷重土圧2(grd荷重土圧[1], n);
  RestoreGainedRows(i, rowsBefore);
  PageBitmaps::Show荷重土圧Picture(pic荷重[0], static_cast<std::int16_t>(n));
}

bool PageLoads::Check荷重土圧Layout(int i) {
  // The counts taken: one being typed is not, until its box is left.
  const auto n = PageValues::LayerCountIn(Str(txt荷重土圧層数[i]->HeldText()));
  if (!n) return false;
  if (grd荷重土圧[i]->Rows() != 2 * *n - 1) {
    const auto n0 = PageValues::LayerCountIn(Str(txt荷重土圧層数[0]->HeldText()));
    const auto n1 = PageValues::LayerCountIn(Str(txt荷重土圧層数[1]->HeldText()));
    const int counts[2] = {n0.value_or(0), n1.value_or(0)};
    const int rowsBefore[2] = {grd荷重土圧[0]->Rows(), grd荷重土圧[1]->Rows()};
    for (int p = 0; p < 2; ++p)
      if (counts[p] >= 2) KeepDroppedRows(p, 2 * counts[p] - 1);
    PageState::Setup荷重土圧Grids(f_, counts[0], counts[1]);
    for (int p = 0; p < 2; ++p) RestoreGainedRows(p, rowsBefore[p]);
  }
  return true;
}

void PageLoads::KeepDroppedRows(int p, int rows) {
  const FlexGrid* g = grd荷重土圧[p];
  for (int r = std::max(rows, 1); r < g->Rows(); ++r) keptRows_[p][r] = {g->TextMatrix(r, 1), g->TextMatrix(r, 2)};
}

void PageLoads::RestoreGainedRows(int p, int rowsBefore) {
  FlexGrid* g = grd荷重土圧[p];
  for (int r = std::max(rowsBefore, 1); r < g->Rows(); ++r) {
    const auto kept = keptRows_[p].find(r);
    if (kept == keptRows_[p].end()) continue;
    g->SetTextMatrix(r, 1, kept->second[0]);
    g->SetTextMatrix(r, 2, kept->second[1]);
  }
}

// ---------------------------------------------------------------- cell editors

void PageLoads::WireEditor(TextBox* editor, FlexGrid* grid, int kind, int index) {
  EditorWritesCell(editor, grid, kind);
  if (kind == kEarth)
    Guard::On(editor, &TextBox::GotFocus, editor, [this, index] { Check荷重土圧Layout(index); });
  editor->onKeyPress = [this, kind, index](int& key) { EditorKey(kind, index, key); };
  // Tab reads the editor where its grid stands; the arrows and Shift+Tab
  // go from cell to cell.
  FocusOrder::StandsAt(editor, grid);
  editor->setFrame(editor->hasFocus());
  editor->installEventFilter(new EventHook(
      editor, [this, editor, kind, index](QEvent* e) { return EditorEvent(editor, kind, index, e); }));
  GridMovesEditor(editor, grid, kind, index);
}

void PageLoads::EditorWritesCell(TextBox* editor, FlexGrid* grid, int kind) {
  // A cell takes a number or nothing, as a number box does.
  TypedInput::NumberRule(editor);
  // ... with no more decimals than the cell shows.
  TypedInput::DecimalsRule(editor, [&c = case_, kind] { return kind == kEarth ? std::string(kGridMask) : c.fmt荷重(); });
  // Every change writes the editor's text into the current cell.
  Guard::On(editor, &TextBox::Change, editor, [&c = case_, editor, grid, kind] {
    const std::string text = Str(editor->text());
    // An empty editor empties its cell, which shows no blanks of a mask.
    if (TextChars::IsBlank(text))
      grid->SetText(QString());
    else if (kind == kEarth)
      grid->SetText(Q(FormatText(NumberOrText(text), kGridMask)));
    else
      grid->SetText(Q(FormatFixed(NumberOrText(text), c.fmt荷重())));
  });
  // Left, the editor shows the cell as the grid holds it.
  QObject::connect(editor, &TextBox::LostFocus, editor, [editor, grid] {
    if (editor->text() != grid->Text()) editor->setText(grid->Text());
  });
}

bool PageLoads::EditorEvent(TextBox* editor, int kind, int index, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const auto mods = k->modifiers() & ~Qt::KeypadModifier;
    if (k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && mods == Qt::ShiftModifier)) {
      bool handled = false;
      Guard::Run([&] { handled = EditorBackTab(kind, index); });
      return handled;
    }
    if (mods != Qt::NoModifier) return false;
    bool handled = false;
    Guard::Run([&] { handled = EditorArrow(kind, index, k->key()); });
    return handled;
  }
  // The editor shows its frame only while it has the cursor: a grid
  // left shows its cells alone, not a second cursor on its first cell.
  // (A message box or the menu bar takes the focus away and gives it
  // back.)
  if (e->type() == QEvent::FocusIn) editor->setFrame(true);
  if (e->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::MenuBarFocusReason)
      editor->setFrame(false);
  }
  if (e->type() == QEvent::FocusIn && (kind == kResidual || kind == kReaction)) {
    // Entered with Tab on the first cell, with Shift+Tab on the last.
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    const FlexGrid* g = GridOf(kind, index);
    if (reason == Qt::TabFocusReason)
      PlaceEditor(kind, index, 1, g->FixedCols());
    else if (reason == Qt::BacktabFocusReason)
      PlaceEditor(kind, index, g->Rows() - 1, g->Cols() - 1);
  }
  return false;
}

void PageLoads::GridMovesEditor(TextBox* editor, FlexGrid* grid, int kind, int index) {
  // A press on the grid moves its current cell: what is being composed in
  // the editor goes into the cell it was typed for first.
  grid->viewport()->installEventFilter(new EventHook(grid->viewport(), [editor](QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) editor->CommitComposition();
    return false;
  }));
  Guard::On(grid, &FlexGrid::Click, grid, [this, grid, editor, kind, index] {
    // An earth-pressure grid without a count to lay it out for: the editor
    // does not take the focus, but it goes with the current cell the click
    // moved, so that it never shows one cell and writes another.
    const bool laidOut = kind != kEarth || Check荷重土圧Layout(index);
    if (laidOut && kind == kEarth) LoadGrids::SkipGridCell(grid);
    const int row = grid->Row(), col = grid->Col();
    PlaceEditor(kind, index, row, col);
    if (!laidOut) return;
    editor->setFocus(Qt::MouseFocusReason);
    // The box the cursor left on its way may have moved the editor (a
    // layer count left puts it on the grid's first cell): it stays on the
    // cell clicked.
    if (editor->hasFocus() && (grid->Row() != row || grid->Col() != col)) PlaceEditor(kind, index, row, col);
  });
}

void PageLoads::PlaceEditor(int kind, int index, int row, int col) {
  switch (kind) {
    case kEarth: PageState::Edit荷重土圧Cell(f_, index, row, col); break;
    case kResidual: PageState::Edit荷重残留水圧Cell(f_, index, row, col); break;
    case kPullBack: PageState::Edit荷重引波圧Cell(f_, row, col); break;
    default: PageState::Edit荷重地盤反力Cell(f_, row, col); break;
  }
}

FlexGrid* PageLoads::GridOf(int kind, int index) const {
  return kind == kEarth       ? grd荷重土圧[index]
         : kind == kResidual  ? grd荷重残留水圧[index]
         : kind == kPullBack  ? grd荷重引波圧
                              : grd荷重地盤反力;
}

TextBox* PageLoads::EditorOf(int kind, int index) const {
  return kind == kEarth       ? txt荷重土圧cell[index]
         : kind == kResidual  ? txt荷重残留水圧cell[index]
         : kind == kPullBack  ? txt荷重引波圧cell
                              : txt荷重地盤反力cell;
}

bool PageLoads::LeaveCell(int kind, int index) {
  TextBox* editor = EditorOf(kind, index);
  // The cell is left for another one: what was typed must stand.
  if (!editor->CheckTyped()) return false;
  GridOf(kind, index)->SetText(Q(FormatText(NumberOrText(Str(editor->text())), kGridMask)));
  // The case is checked as a box left is: the status bar names the cell
  // still blank, not the one just filled.
  if (f_.valueChanged) f_.valueChanged();
  return true;
}

namespace {

// The level cell of a primed row of an earth-pressure grid: its level is
// the row above's, and the cursor passes it by.
bool PassedBy(int kind, int row, int col) { return kind == kEarth && col == 1 && PrimedPoint(row - 1); }

}  // namespace

void PageLoads::EditorKey(int kind, int index, int& key) {
  // Tab walks the cells of the residual-water and ground-reaction grids as
  // Enter does and leaves the grid after the last; in the other grids it
  // leaves at once.
  const bool tabWalks = kind == kResidual || kind == kReaction;
  const bool tab = key == 9;
  if (key != 13 && !(tab && tabWalks)) return;
  key = 0;
  FlexGrid* g = GridOf(kind, index);
  TextBox* editor = EditorOf(kind, index);
  if (!LeaveCell(kind, index)) return;
  auto place = [&](int row, int col) { PlaceEditor(kind, index, row, col); };
  const int lastRow = g->Rows() - 1, lastCol = g->Cols() - 1;
  if (kind == kReaction) {
    if (g->Row() < lastRow) {
      g->SetRow(g->Row() + 1);
    } else if (g->Col() < lastCol) {
      g->SetRow(1);
      g->SetCol(g->Col() + 1);
    } else {
      // Past the last cell: back to the first, the cursor on to the next
      // control, as in every grid.
      place(1, 2);
      TextBox::MoveFocusOn(editor);
      return;
    }
  } else if (g->Col() < lastCol) {
    g->SetCol(g->Col() + 1);
  } else if (g->Row() < lastRow) {
    g->SetCol(1);
    g->SetRow(g->Row() + 1);
  } else {
    // Past the last cell: back to the first, the cursor on to the next
    // control.
    place(1, 1);
    TextBox::MoveFocusOn(editor);
    return;
  }
  if (kind == kEarth) LoadGrids::SkipGridCell(g);
  place(g->Row(), g->Col());
}

bool PageLoads::EditorBackTab(int kind, int index) {
  if (kind != kResidual && kind != kReaction) return false;
  FlexGrid* g = GridOf(kind, index);
  TextBox* editor = EditorOf(kind, index);
  if (!LeaveCell(kind, index)) return true;
  const int row = g->Row(), col = g->Col(), lastRow = g->Rows() - 1, lastCol = g->Cols() - 1;
  const int firstCol = g->FixedCols();
  if (kind == kReaction) {
    if (row > 1)
      PlaceEditor(kind, index, row - 1, col);
    else if (col > firstCol)
      PlaceEditor(kind, index, lastRow, col - 1);
    else if (QWidget* to = FocusOrder::Next(editor, false))
      to->setFocus(Qt::BacktabFocusReason);
    return true;
  }
  if (col > firstCol)
    PlaceEditor(kind, index, row, col - 1);
  else if (row > 1)
    PlaceEditor(kind, index, row - 1, lastCol);
  else if (QWidget* to = FocusOrder::Next(editor, false))
    to->setFocus(Qt::BacktabFocusReason);
  return true;
}

bool PageLoads::EditorArrow(int kind, int index, int key) {
  FlexGrid* g = GridOf(kind, index);
  TextBox* editor = EditorOf(kind, index);
  int dRow = 0, dCol = 0;
  switch (key) {
    case Qt::Key_Up: dRow = -1; break;
    case Qt::Key_Down: dRow = 1; break;
    case Qt::Key_Left:
      // Left and Right move the text cursor inside the cell's text; from
      // its edge, or with the whole text selected, they go to the cell
      // beside.
      if (!(editor->text().isEmpty() || editor->selectedText() == editor->text() ||
            (editor->cursorPosition() == 0 && !editor->hasSelectedText())))
        return false;
      dCol = -1;
      break;
    case Qt::Key_Right:
      if (!(editor->text().isEmpty() || editor->selectedText() == editor->text() ||
            (editor->cursorPosition() == editor->text().size() && !editor->hasSelectedText())))
        return false;
      dCol = 1;
      break;
    default: return false;
  }
  // The next cell that way, passing by the cells the cursor skips; none
  // past the grid's edge (the cursor stays, and the page does not scroll).
  int row = g->Row() + dRow;
  const int col = g->Col() + dCol;
  auto inside = [g](int r, int c) { return r >= g->FixedRows() && r < g->Rows() && c >= g->FixedCols() && c < g->Cols(); };
  while (dRow != 0 && inside(row, col) && PassedBy(kind, row, col)) row += dRow;
  // Beside a cell the cursor passes by there is none to go to.
  if (!inside(row, col) || PassedBy(kind, row, col)) return true;
  if (!LeaveCell(kind, index)) return true;
  PlaceEditor(kind, index, row, col);
  return true;
}

// ---------------------------------------------------------------- transfer

void PageLoads::LoadsToData() {
  // A count field that holds no count from 2 to 5 keeps the stored points.
  const std::optional<std::int16_t> counts[2] = {PageValues::LayerCountIn(Str(txt荷重土圧層数[0]->text())),
                                                 PageValues::LayerCountIn(Str(txt荷重土圧層数[1]->text()))};
  // A count typed into a box that a command reads before it was left (the
  // command has asked the box) is taken with its grid's layout.
  for (int p = 0; p < 2; ++p)
    if (counts[p] && grd荷重土圧[p]->Rows() != 2 * *counts[p] - 1) LayOutCount(p, *counts[p]);
  // The reaction grid's second column, by its heading.
  const FlexGrid* r = grd荷重地盤反力;
  const int secondCase = r->Cols() > 3 ? (r->TextMatrix(0, 3) == "地震時" ? 1 : 2) : 0;
  CellsToCase(case_, counts, secondCase,
              [this](const GridCell& c) { return Cell(GridOf(c.kind, c.index), c.row, c.col); });
  for (const LoadBox& box : kLoadBoxes) box.set(case_, In(box.box(*this)));
}

void PageLoads::EditorsHome() {
  PageState::Edit荷重土圧Cell(f_, 0, 1, 1);
  PageState::Edit荷重土圧Cell(f_, 1, 1, 1);
  PageState::Edit荷重残留水圧Cell(f_, 0, 1, 1);
  PageState::Edit荷重残留水圧Cell(f_, 1, 1, 1);
  PageState::Edit荷重引波圧Cell(f_, 1, 1);
  PageState::Edit荷重地盤反力Cell(f_, 1, 2);
}

void PageLoads::LoadsToForm() {
  DesignCase& b = case_;
  // A data file may hold a point count beyond the table's points (the
  // count field shows it and the input check refuses it): the grids are
  // laid out for at most the change points whose rows the table's points
  // fill, and show no point past the table.
  constexpr int kMostChangePoints = DesignCase::kEarthPressureGridChangePoints;
  const int changePoints[2] = {std::min<int>(b.土圧荷重変化点数(0), kMostChangePoints),
                               std::min<int>(b.土圧荷重変化点数(1), kMostChangePoints)};
  for (int p = 0; p < 2; ++p) {
    if (f_.showingNewCase)
      keptRows_[p].clear();
    else if (changePoints[p] >= 2)
      KeepDroppedRows(p, 2 * changePoints[p] - 1);
  }
  PageState::Setup荷重土圧Grids(f_, changePoints[0], changePoints[1]);
  for (int p = 0; p < 2; ++p) txt荷重土圧層数[p]->setText(QString::number(b.土圧荷重変化点数(p)));
  PageState::Setup荷重残留水圧Grids(f_);
  PageState::Setup荷重引波圧Grid(f_);
  PageState::Setup荷重地盤反力Grid(f_);
  const int rows[2] = {grd荷重土圧[0]->Rows(), grd荷重土圧[1]->Rows()};
  CaseToCells(b, rows, SecondLoadCase(f_),
              [this](const GridCell& c, const QString& text) { GridOf(c.kind, c.index)->SetTextMatrix(c.row, c.col, text); });
  EditorsHome();
  ShowSecondCaseCaptions();
  for (const LoadBox& box : kLoadBoxes) box.box(*this)->setText(box.text(b, box.get(b)));
}

void PageLoads::LoadsAsShown(DesignCase& b, int secondCase) {
  // The texts first, as the page's copy shows them all before it reads
  // them back.
  std::map<GridCell, QString> cells;
  int rows[2] = {};
  std::optional<std::int16_t> counts[2];
  for (int p = 0; p < 2; ++p) {
    const int changePoints = std::min<int>(b.土圧荷重変化点数(p), DesignCase::kEarthPressureGridChangePoints);
    rows[p] = changePoints >= 2 ? 2 * changePoints - 1 : 0;
    counts[p] = PageValues::LayerCountIn(Str(QString::number(b.土圧荷重変化点数(p))));
  }
  CaseToCells(b, rows, secondCase, [&cells](const GridCell& c, const QString& text) { cells[c] = text; });
  std::vector<QString> boxes;
  for (const LoadBox& box : kLoadBoxes) boxes.push_back(box.text(b, box.get(b)));
  // A cell the page leaves empty gives no value.
  CellsToCase(b, counts, secondCase, [&cells](const GridCell& c) {
    const auto it = cells.find(c);
    return it == cells.end() ? Numerics::NoValue : PageValues::ValueIn(Str(it->second));
  });
  for (std::size_t k = 0; k < boxes.size(); ++k) kLoadBoxes[k].set(b, PageValues::ValueIn(Str(boxes[k])));
}

// ---------------------------------------------------------------- refresh

void PageLoads::Refresh() {
  TabSet* tabs = f_.sstRoot[2];
  const int tab = tabs->Tab();
  for (int k = 0; k < 7; ++k) fra3000[k]->setEnabled(k == tab);
  PageConditions& c = *f_.conditions;
  const OptionGroup* p = c.opt検討パターン;
  tabs->SetTabEnabled(2, p->Value(2));
  tabs->SetTabEnabled(4, c.chk負の揚圧考慮->Value() == 1 && p->Value(2));
  tabs->SetTabEnabled(5, c.opt_dsu->Value(1) && p->Value(1));
  tabs->SetTabEnabled(6, c.opt設計手法->Value(1));
  // The sketches of the other tabs depend on no option.
  for (int k = 1; k <= 5; ++k) PageBitmaps::Show荷重Picture(pic荷重[k], k);
  ShowSecondCaseCaptions();
}

void PageLoads::ShowSecondCaseCaptions() {
  const int secondCase = SecondLoadCase(f_);
  lbl_3001_12->setText(LoadGrids::Caption(LoadGrids::Grid::EarthPressure, 1, secondCase));
  lbl_3001_15->setText(LoadGrids::Caption(LoadGrids::Grid::ResidualWater, 1, secondCase));
}
