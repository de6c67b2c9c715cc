/*
 * Carries the check positions between the design case and the page's boxes and option groups,
 * giving the same results whether or not the widgets exist. Until Build has run, the transfers
 * read and write kept_, which holds box text and selections; afterwards they use the controls.
 * Build creates the controls without filling them, so ShowKept has to follow it. The counterfort
 * load option takes no part in the two transfers and goes through FGaiSwIn and ShowFGaiSw instead.
 */
#include "ui/pages/PagePositions.h"

#include <QGroupBox>
#include <QLabel>

#include "base/Format.h"
#include "design/DesignCase.h"
#include "ui/controls/Guard.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/pages/PageHelpers.h"
#include "ui/pages/PageValues.h"
#include "ui/pages/PageHost.h"
#include "ui/pages/PageBuild.h"
#include "ui/pages/PageShape.h"
#include "ui/sketch/PageBitmaps.h"

using namespace PageBuild;

namespace {


// The lambda asks the case for its format each time it runs, so a format changed after the build
// is followed. It holds a reference, so the case must outlive the box.
TextBox* HeightField(const DesignCase& c, QWidget* parent, int left, int top, const QString& name) {
  TextBox* box = Field(parent, left, top, 1100, name);
  FixedOnLeave(box, [&c] { return c.fmt寸法(); });
  return box;
}

OptionGroup* TwoOptions(QWidget* owner, QGroupBox* fr, const QString& name, const char* a, const char* b) {
  OptionGroup* g = Group(owner, name);
  // As wide as the frame leaves inside its border.
  const int width = static_cast<int>(Twips::Width(fr)) - 150;
  Option(g, fr, a, 90, 260, width);
  Option(g, fr, b, 90, 560, width);
  return g;
}

}  // namespace

PagePositions::PagePositions(PageHost& form, DesignCase& designCase) : f_(form), case_(designCase) {}

void PagePositions::Build() {
  QWidget* tab = Panel(f_.sstRoot[3]->Page(0), 0, 0, 12000, 7000, "fra4000");
  // From this assignment on Built() is true, although the other controls are still null. Nothing
  // before the end of Build may call the transfers or the Enable methods.
  Pic検討位置 = Picture(tab, 120, 120, 4400, 5600, "Pic検討位置");

  // Three columns: the picture, the heights and sections, the options;
  // the options' column ends inside the page of the window's start-up size
  // (with the pages' scroll bar beside it).
  QGroupBox* fr = fra4101[0] = Frame(tab, "前壁検討位置", 4600, 120, 3500, 1750, "fra4101(0)");
  Label(fr, "底版上面からの高さ ｈ (m)", 120, 260, 3300, 240, "lbl4101(0)");
  for (int i = 0; i < 4; ++i) {
    // For i = 2, mid picks ③ and the label stands at 560 + 580 = 1140, its box 20 higher. Index 0
    // is the heading's, so the labels are numbered from 1.
    Label(fr, QStringLiteral("①②③④").mid(i, 1), 400, 560 + 290 * i, 400, 240, Indexed("lbl4101", i + 1));
    txt検討前壁[i] = HeightField(case_, fr, 900, 540 + 290 * i, Indexed("txt検討前壁", i));
  }

  fr = fra4101[1] = Frame(tab, "底版検討位置", 4600, 1950, 3500, 900, "fra4101(1)");
  opt検討底盤 = TwoOptions(tab, fr, "opt検討底盤", "底版２箇所検討", "底版３箇所検討");
  EnterMovesOn(opt検討底盤);

  fr = fra4101[2] = Frame(tab, "扶壁検討位置", 4600, 3700, 3500, 1550, "fra4101(2)");
  Label(fr, "底版上面からの高さ ｈｆ (m)", 120, 260, 3300, 240, "lbl4101(6)");
  for (int i = 0; i < 2; ++i) {
    Label(fr, i == 0 ? "⑤" : "⑥", 400, 560 + 290 * i, 400, 240, Indexed("lbl4101", i + 7));
    txt検討扶壁[i] = HeightField(case_, fr, 900, 540 + 290 * i, Indexed("txt検討扶壁", i));
  }
  Label(fr, "ｈｆ = 0.0 は無条件に検討", 120, 1180, 3300, 240, "lbl4101(9)");
  for (TextBox* box : txt検討扶壁) QObject::connect(box, &TextBox::LostFocus, box, [this] { ShowCounterfortNote(); });

  // This frame ends at 2930 + 700 = 3630, just above the counterfort frame at 3700; a taller one
  // would overlap it.
  fr = fra4101[7] = Frame(tab, "底版検討開始位置（①の位置）", 4600, 2930, 3500, 700, "fra4101(7)");
  optBaseSlabSt = Group(tab, "optTeiSt");
  Option(optBaseSlabSt, fr, "前壁中央", 120, 300, 1600);
  Option(optBaseSlabSt, fr, "前壁前面", 1800, 300, 1600);

  fr = fra4101[5] = Frame(tab, "ﾌｰﾁﾝｸﾞせん断力の照査位置", 8170, 120, 3530, 900, "fra4101(5)");
  optFcgSsw = TwoOptions(tab, fr, "optFcgSsw", "付根位置", "付根位置より｢ﾌｰﾁﾝｸﾞ高/2｣離れた位置");
  fr = fra4101[6] = Frame(tab, "扶壁かぶり、二段配筋間隔の換算", 8170, 1120, 3530, 900, "fra4101(6)");
  optCounterfortDsw = TwoOptions(tab, fr, "optFhkDsw", "傾斜角で換算しない", "傾斜角で換算する");
  fr = fra4101[3] = Frame(tab, "扶壁検討時外力", 8170, 2120, 3530, 900, "fra4101(3)");
  opt_FGaiSw = TwoOptions(tab, fr, "opt_FGaiSw", "底版上面までを考慮する", "底版下面までを考慮する");
  fr = fra4101[4] = Frame(tab, "扶壁有効幅(扶壁2枚時)", 8170, 3120, 3530, 900, "fra4101(4)");
  optCounterfortBeSW = TwoOptions(tab, fr, "optFhkBeSW", "片側にスラブがある場合", "両側にスラブがある場合");

  // Beside the counterfort heights, below the right column.
  lbl扶壁検討位置注記 = Label(tab, "", 8170, 4100, 3530, 1500, "lbl扶壁検討位置注記");
  lbl扶壁検討位置注記->setWordWrap(true);
  lbl扶壁検討位置注記->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbl扶壁検討位置注記->hide();

  Guard::On(optFcgSsw, &OptionGroup::Click, tab, [this](int) { f_.layOutResultGrids(); });
}

namespace {

// The selection SetOptIndex leaves in one of the page's two-member groups.
int OptionShown(int index) { return OptionGroup::SelectionFor(index, 2); }

}  // namespace

// Heights are read back from their text, so the case receives the value as shown: under a
// two-place format 1.234 would return as 1.23. An option group with no selection leaves the case's
// own value in place, which is why each stored value is passed along as the fallback.
void PagePositions::PositionsToData() {
  DesignCase& b = case_;
  if (!Built()) {
    for (int i = 0; i < 4; ++i) b.Set検討前壁(i, PageValues::ValueIn(Str(kept_.frontWall[i])));
    b.Set検討底盤(SelectionOr(kept_.baseSlab, b.検討底盤()));
    for (int i = 0; i < 2; ++i) b.Set検討扶壁(i, PageValues::ValueIn(Str(kept_.counterfort[i])));
    b.SetCounterfortBe(SelectionOr(kept_.counterfortWidth, b.CounterfortBe()));
    b.SetFcgSsw(SelectionOr(kept_.footingShear, b.FcgSsw()));
    b.SetCounterfortDsw(SelectionOr(kept_.counterfortCover, b.CounterfortDsw()));
    b.SetBaseSlabSt(SelectionOr(kept_.baseSlabStart, b.BaseSlabSt()));
    return;
  }
  for (int i = 0; i < 4; ++i) b.Set検討前壁(i, PageValues::ValueIn(Str(txt検討前壁[i]->text())));
  b.Set検討底盤(GetOptIndex(opt検討底盤, b.検討底盤()));
  for (int i = 0; i < 2; ++i) b.Set検討扶壁(i, PageValues::ValueIn(Str(txt検討扶壁[i]->text())));
  b.SetCounterfortBe(GetOptIndex(optCounterfortBeSW, b.CounterfortBe()));
  b.SetFcgSsw(GetOptIndex(optFcgSsw, b.FcgSsw()));
  b.SetCounterfortDsw(GetOptIndex(optCounterfortDsw, b.CounterfortDsw()));
  b.SetBaseSlabSt(GetOptIndex(optBaseSlabSt, b.BaseSlabSt()));
}

void PagePositions::PositionsToForm() {
  DesignCase& b = case_;
  if (!Built()) {
    // Kept as formatted text, not as a number, so that reading it back rounds exactly as a built
    // box would.
    for (int i = 0; i < 4; ++i) kept_.frontWall[i] = Q(FormatFixed(NumberOrText(b.検討前壁(i)), b.fmt寸法()));
    kept_.baseSlab = OptionShown(b.検討底盤());
    for (int i = 0; i < 2; ++i) kept_.counterfort[i] = Q(FormatFixed(NumberOrText(b.検討扶壁(i)), b.fmt寸法()));
    kept_.counterfortWidth = OptionShown(b.CounterfortBe());
    // The footing's shear section lays the result grids out again, as the
    // option's handler does when the selection changes.
    if (OptionGroup::SelectInto(kept_.footingShear, b.FcgSsw(), 2)) f_.layOutResultGrids();
    kept_.counterfortCover = OptionShown(b.CounterfortDsw());
    kept_.baseSlabStart = OptionShown(b.BaseSlabSt());
    return;
  }
  for (int i = 0; i < 4; ++i) txt検討前壁[i]->setText(Q(FormatFixed(NumberOrText(b.検討前壁(i)), b.fmt寸法())));
  SetOptIndex(opt検討底盤, b.検討底盤());
  for (int i = 0; i < 2; ++i) txt検討扶壁[i]->setText(Q(FormatFixed(NumberOrText(b.検討扶壁(i)), b.fmt寸法())));
  SetOptIndex(optCounterfortBeSW, b.CounterfortBe());
  SetOptIndex(optFcgSsw, b.FcgSsw());
  SetOptIndex(optCounterfortDsw, b.CounterfortDsw());
  SetOptIndex(optBaseSlabSt, b.BaseSlabSt());
  // Setting the texts from code does not raise LostFocus, so the note has to be brought up to date
  // here.
  ShowCounterfortNote();
}

// Reads the boxes without asking Built(), so it may run only once they exist. Heights of 0.0 and
// 2.5 name ⑤ alone, two zeros name ⑤⑥, and with no zero the note is emptied and hidden.
void PagePositions::ShowCounterfortNote() {
  std::array<double, 2> hf{};
  // The front-wall heights are passed as zeros because only the counterfort part of the result is
  // used.
  for (int i = 0; i < 2; ++i) hf[i] = PageValues::ValueIn(Str(txt検討扶壁[i]->text()));
  // The typed heights of ⑤ and ⑥; blank boxes read as the no-value marker.
  const DesignCase::CalculatedPositions p = DesignCase::PositionsAsCalculated({0, 0, 0, 0}, hf);
  QString zero;
  for (int i = 0; i < 2; ++i)
    if (hf[i] == 0) zero += i == 0 ? "⑤" : "⑥";
  QString note;
  if (!zero.isEmpty()) {
    note = zero + "のｈｆ = 0.0 は断面Ａ（付け根）として常に検討する位置のため、検討位置には加えません。";
    // The calculation's own list of positions decides on this sentence, so the note cannot
    // disagree with what is calculated.
    if (p.counterfort[1] == 2) note += "⑥を⑤として検討します。";
  }
  lbl扶壁検討位置注記->setText(note);
  lbl扶壁検討位置注記->setVisible(!note.isEmpty());
}

// Needs a finished Build. The texts go in as they were kept, without being formatted again.
void PagePositions::ShowKept() {
  for (int i = 0; i < 4; ++i) txt検討前壁[i]->setText(kept_.frontWall[i]);
  SetOptIndex(opt検討底盤, kept_.baseSlab);
  for (int i = 0; i < 2; ++i) txt検討扶壁[i]->setText(kept_.counterfort[i]);
  SetOptIndex(optCounterfortBeSW, kept_.counterfortWidth);
  SetOptIndex(optFcgSsw, kept_.footingShear);
  SetOptIndex(optCounterfortDsw, kept_.counterfortCover);
  SetOptIndex(optBaseSlabSt, kept_.baseSlabStart);
  SetOptIndex(opt_FGaiSw, kept_.counterfortLoad);
  // Empty until the matching Enable method was called before the build; the controls then stay as
  // Build left them. The calls now reach the controls, since Built() is true.
  if (kept_.port) EnableForPortStandard(*kept_.port);
  if (kept_.two) EnableForTwoCounterforts(*kept_.two);
  ShowCounterfortNote();
}

std::int16_t PagePositions::FGaiSwIn(std::int16_t stored) const {
  return Built() ? GetOptIndex(opt_FGaiSw, stored) : SelectionOr(kept_.counterfortLoad, stored);
}

// Before the build the index goes through OptionShown, so kept_ holds the selection a two-member
// group would end with, not the raw index.
void PagePositions::ShowFGaiSw(int index) {
  if (Built())
    SetOptIndex(opt_FGaiSw, index);
  else
    kept_.counterfortLoad = OptionShown(index);
}

// Before the build and the first PositionsToForm this gives -1, the starting value in kept_.
int PagePositions::FcgSswShown() const {
  return Built() ? optFcgSsw->Selection() : kept_.footingShear;
}

// Only the enabled state changes: the selection stays, and PositionsToData still stores it while
// the frame is disabled.
void PagePositions::EnableForPortStandard(bool port) {
  if (!Built()) {
    kept_.port = port;
    return;
  }
  fra4101[6]->setEnabled(port);
  // In Qt a button disabled by its own call stays disabled when its parent is enabled again, so
  // frame and buttons must be switched together.
  for (int i = 0; i < 2; ++i) optCounterfortDsw->Button(i)->setEnabled(port);
}

void PagePositions::EnableForTwoCounterforts(bool two) {
  if (!Built()) {
    kept_.two = two;
    return;
  }
  fra4101[4]->setEnabled(two);
  optCounterfortBeSW->Button(0)->setEnabled(two);
  optCounterfortBeSW->Button(1)->setEnabled(two);
}

void PagePositions::Refresh() { PageBitmaps::Show検討位置Picture(Pic検討位置, f_.shape.WithoutBuilding().ShapeShown()); }
