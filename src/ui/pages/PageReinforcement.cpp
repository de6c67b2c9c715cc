#include "ui/pages/PageReinforcement.h"

#include <QFrame>

#include "base/Format.h"
#include "base/Typedef1.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/FormValues.h"
#include "ui/pages/InputPages.h"
#include "ui/pages/PageBuild.h"

using namespace PageBuild;

namespace {

CBlockInfo& B() { return Typedef::BlockInfo(); }

template <std::size_t N>
void Boxes(std::array<TextBox*, N>& boxes, QWidget* frame, const char* name) {
  for (std::size_t i = 0; i < N; ++i) {
    boxes[i] = Field(frame, 0, 0, 800, Indexed(name, static_cast<int>(i)), 270);
    boxes[i]->hide();
  }
}

std::int16_t Kind(const TextBox* box) { return FormValues::BarKindIn(Str(box->text())); }
QString KindText(std::int16_t kind) { return Q(Typedef1::RebarTextFromIndex(kind)); }

// A pitch or count: the whole number in the box, or the stored value when
// the box holds a number too large to keep.
std::int16_t Whole(const TextBox* box, std::int16_t stored) {
  return FormValues::WholeNumberIn(Str(box->text())).value_or(stored);
}

QString Fixed(double v, const char* mask) { return Q(FormatFixed(Var(v), mask)); }
QString Pattern(double v, const char* mask) { return Q(FormatNumber(v, mask)); }

}  // namespace

PageReinforcement::PageReinforcement(InputPages& form) : f_(form) {}

void PageReinforcement::Build() {
  TabSet* tabs = f_.sstRoot[5];
  for (int t = 0; t < 5; ++t) fra7000[t] = Panel(tabs->Page(t), 0, 0, 12000, 7000, Indexed("fra7000", t));
  Boxes(txt前壁鉄筋種別, fra7000[0], "txt前壁鉄筋種別");
  Boxes(txt前壁鉄筋ピッチ, fra7000[0], "txt前壁鉄筋ピッチ");
  Boxes(txt底盤鉄筋種別, fra7000[1], "txt底盤鉄筋種別");
  Boxes(txt底盤鉄筋ピッチ, fra7000[1], "txt底盤鉄筋ピッチ");
  Boxes(txtフーチング鉄筋種別, fra7000[2], "txtフーチング鉄筋種別");
  Boxes(txtフーチング鉄筋ピッチ, fra7000[2], "txtフーチング鉄筋ピッチ");
  Boxes(txt扶壁鉄筋種別, fra7000[3], "txt扶壁鉄筋種別");
  Boxes(txt扶壁鉄筋本数, fra7000[3], "txt扶壁鉄筋本数");
  Boxes(txt抜出鉄筋種別, fra7000[4], "txt抜出鉄筋種別");
  Boxes(txt抜出鉄筋ピッチ, fra7000[4], "txt抜出鉄筋ピッチ");
}

void PageReinforcement::RebarToData() {
  CBlockInfo& b = B();
  for (int i = 0; i < 4; ++i) {
    b.Set前壁鉄筋種別(i, 0, Kind(txt前壁鉄筋種別[2 * i]));
    b.Set前壁鉄筋種別(i, 1, Kind(txt前壁鉄筋種別[2 * i + 1]));
    b.Set前壁鉄筋ピッチ(i, Whole(txt前壁鉄筋ピッチ[i], b.前壁鉄筋ピッチ(i)));
    b.Set前壁鉄筋種別海側(i, 0, Kind(txt前壁鉄筋種別[2 * i + 8]));
    b.Set前壁鉄筋種別海側(i, 1, Kind(txt前壁鉄筋種別[2 * i + 9]));
    b.Set前壁鉄筋ピッチ海側(i, Whole(txt前壁鉄筋ピッチ[i + 4], b.前壁鉄筋ピッチ海側(i)));
  }
  for (int i = 0; i < 3; ++i) {
    b.Set底盤鉄筋種別(i, 0, Kind(txt底盤鉄筋種別[2 * i]));
    b.Set底盤鉄筋種別(i, 1, Kind(txt底盤鉄筋種別[2 * i + 1]));
    b.Set底盤鉄筋ピッチ(i, Whole(txt底盤鉄筋ピッチ[i], b.底盤鉄筋ピッチ(i)));
    b.Set底盤鉄筋種別下側(i, 0, Kind(txt底盤鉄筋種別[2 * i + 6]));
    b.Set底盤鉄筋種別下側(i, 1, Kind(txt底盤鉄筋種別[2 * i + 7]));
    b.Set底盤鉄筋ピッチ下側(i, Whole(txt底盤鉄筋ピッチ[i + 3], b.底盤鉄筋ピッチ下側(i)));
  }
  b.Setフーチング鉄筋種別(0, Kind(txtフーチング鉄筋種別[0]));
  b.Setフーチング鉄筋種別(1, Kind(txtフーチング鉄筋種別[1]));
  b.Setフーチング鉄筋ピッチ(Whole(txtフーチング鉄筋ピッチ[0], b.フーチング鉄筋ピッチ()));
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) b.Set扶壁鉄筋種別(i, j, Kind(txt扶壁鉄筋種別[3 * i + j]));
    for (int j = 0; j < 3; ++j) b.Set扶壁鉄筋本数(i, j, Whole(txt扶壁鉄筋本数[3 * i + j], b.扶壁鉄筋本数(i, j)));
  }
  for (int i = 0; i < 2; ++i) {
    b.Set抜出鉄筋種別(i, 0, Kind(txt抜出鉄筋種別[2 * i]));
    b.Set抜出鉄筋種別(i, 1, Kind(txt抜出鉄筋種別[2 * i + 1]));
    b.Set抜出鉄筋ピッチ(i, Whole(txt抜出鉄筋ピッチ[i], b.抜出鉄筋ピッチ(i)));
  }
}

void PageReinforcement::RebarToForm() {
  CBlockInfo& b = B();
  for (int i = 0; i < 4; ++i) {
    txt前壁鉄筋種別[2 * i]->setText(KindText(b.前壁鉄筋種別(i, 0)));
    txt前壁鉄筋種別[2 * i + 1]->setText(KindText(b.前壁鉄筋種別(i, 1)));
    txt前壁鉄筋ピッチ[i]->setText(Fixed(b.前壁鉄筋ピッチ(i), "##0"));
    txt前壁鉄筋種別[2 * i + 8]->setText(KindText(b.前壁鉄筋種別海側(i, 0)));
    txt前壁鉄筋種別[2 * i + 9]->setText(KindText(b.前壁鉄筋種別海側(i, 1)));
    txt前壁鉄筋ピッチ[i + 4]->setText(Pattern(b.前壁鉄筋ピッチ海側(i), "##0"));
  }
  for (int i = 0; i < 3; ++i) {
    txt底盤鉄筋種別[2 * i]->setText(KindText(b.底盤鉄筋種別(i, 0)));
    txt底盤鉄筋種別[2 * i + 1]->setText(KindText(b.底盤鉄筋種別(i, 1)));
    txt底盤鉄筋ピッチ[i]->setText(Fixed(b.底盤鉄筋ピッチ(i), "##0"));
    txt底盤鉄筋種別[2 * i + 6]->setText(KindText(b.底盤鉄筋種別下側(i, 0)));
    txt底盤鉄筋種別[2 * i + 7]->setText(KindText(b.底盤鉄筋種別下側(i, 1)));
    txt底盤鉄筋ピッチ[i + 3]->setText(Pattern(b.底盤鉄筋ピッチ下側(i), "##0"));
  }
  txtフーチング鉄筋種別[0]->setText(KindText(b.フーチング鉄筋種別(0)));
  txtフーチング鉄筋種別[1]->setText(KindText(b.フーチング鉄筋種別(1)));
  txtフーチング鉄筋ピッチ[0]->setText(Pattern(b.フーチング鉄筋ピッチ(), "##0"));
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) txt扶壁鉄筋種別[3 * i + j]->setText(KindText(b.扶壁鉄筋種別(i, j)));
    for (int j = 0; j < 3; ++j) txt扶壁鉄筋本数[3 * i + j]->setText(Pattern(b.扶壁鉄筋本数(i, j), "##"));
  }
  for (int i = 0; i < 2; ++i) {
    txt抜出鉄筋種別[2 * i]->setText(KindText(b.抜出鉄筋種別(i, 0)));
    txt抜出鉄筋種別[2 * i + 1]->setText(KindText(b.抜出鉄筋種別(i, 1)));
    txt抜出鉄筋ピッチ[i]->setText(Fixed(b.抜出鉄筋ピッチ(i), "     ####  "));
  }
}
