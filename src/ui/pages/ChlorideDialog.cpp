/*
 * Edits the chloride settings of one design case in a modal dialog. The constructor builds the
 * boxes and Load fills them with the case's values, formatted by each box's mask. While the dialog
 * is open only the texts change; OK checks the box being edited, then Store writes all the boxes
 * to the case, and Cancel closes without writing.
 */
#include "ui/pages/ChlorideDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "ui/controls/Guard.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/pages/PageValues.h"
#include "ui/pages/PageBuild.h"
#include "ui/pages/TypedInput.h"

using namespace PageBuild;

namespace {

// The mask of each box: concentrations and diffusion constants three
// decimals, γcl two, the service life whole years.
const char* MaskI(int i) { return i == 1 ? "0.00" : i == 3 ? "0" : "0.000"; }
constexpr const char* kMaskC0 = "0.000";
// The faces of the boxes surfaceBoxes[0] to surfaceBoxes[5].
constexpr C0項目 kC0Boxes[6] = {C0項目::前壁内側, C0項目::前壁外側, C0項目::底版上側,
                                C0項目::底版下側, C0項目::フーチング, C0項目::扶壁};

// An empty box is 0, as the case keeps a value not entered here.
double Read(const TextBox* box) {
  const double v = PageValues::ValueIn(Str(box->text()));
  return v == Numerics::NoValue ? 0 : v;
}

}  // namespace

ChlorideDialog::ChlorideDialog(QWidget* owner, DesignCase& designCase) : QDialog(owner), case_(designCase) {
  setObjectName("ChlorideDialog");
  setWindowTitle("2002年制定詳細設定");
  // Sizes are in twips: 8310 by 5070 is 554 by 338 pixels at 96 dots per inch.
  setFixedSize(Twips::ToPixelsX(8310), Twips::ToPixelsY(5070));

  // The long captions take two lines, broken between words.
  QGroupBox* fr = Frame(this, "使用時－塩化物イオン濃度に関して", 120, 90, 6780, 4890, "FFF(67)");
  BuildLimitRows(fr);
  BuildSurfaceBox(fr);
  BuildLifeRows(fr);
  BuildButtons();
  // Comes last because Load writes through the box pointers that the build steps above set.
  Load();
}

// Makes a box with the behaviour the dialog's inputs share: Enter presses OK, the mask sets the
// decimals rule, and leaving the box rewrites its number in the mask's form.
TextBox* ChlorideDialog::ValueBox(QWidget* parent, int left, int top, const QString& name, const char* mask) {
  TextBox* b = Field(parent, left, top, 900, name);
  // The closures below hold their own copy of the mask and do not depend on the caller's pointer.
  const std::string m = mask;
  b->onKeyPress = [this](int& key) {
    // Enter presses OK, the dialog's default button.
    if (key == 13) {
      // Cleared so that the field swallows Enter instead of also moving the focus on. okButton is
      // made after the boxes, which works because the member is read only when a key arrives.
      key = 0;
      okButton->click();
    }
  };
  TypedInput::DecimalsRule(b, [m] { return m; });
  // LostFocus follows an accepted leave, so the text has passed its check by now. Under "0.000" a
  // typed 12.5 becomes 12.500, and an empty box shows the zero that Read gives. Being set by code,
  // the new text is also what a later refusal puts back.
  Guard::On(b, &TextBox::LostFocus, b, [b, m] { b->setText(Q(FormatNumber(Read(b), m))); });
  return b;
}

void ChlorideDialog::BuildLimitRows(QWidget* fr) {
  Label(fr, "鋼材腐食発生限界濃度：Clim(kg/m3)", 120, 300, 4650, 240);
  valueBoxes[0] = ValueBox(fr, 4850, 280, "txt_I(0)", MaskI(0));
  Label(fr, "鋼材位置における塩化物イオン濃度の設計値Cdの\nばらつきを考慮した安全係数：γcl", 120, 560, 4650,
        480);
  valueBoxes[1] = ValueBox(fr, 4850, 640, "txt_I(1)", MaskI(1));
}

void ChlorideDialog::BuildSurfaceBox(QWidget* fr) {
  QGroupBox* c0 = Frame(fr, "コンクリート表面における塩化物イオン濃度：C0(kg/m3)", 120, 1100, 6540, 1950,
                        "FFF(68)");
  struct Row {
    const char* label;
    const char* second;  // label of the second column, if any
  };
  const Row rows[4] = {{"前 壁    内", "外"}, {"底 版    上", "下"}, {"ﾌｰﾁﾝｸﾞ", nullptr}, {"扶 壁", nullptr}};
  // k counts boxes while r counts rows: the four rows hold 2, 2, 1 and 1 boxes, numbered 0 to 5.
  // That order must match kC0Boxes, by which Load and Store pair a box with its face.
  int k = 0;
  for (int r = 0; r < 4; ++r) {
    const int y = 300 + 300 * r;
    Label(c0, rows[r].label, 120, y + 20, 900);
    surfaceBoxes[k] = ValueBox(c0, 1050, y, Indexed("txtC0", k), kMaskC0);
    ++k;
    if (rows[r].second) {
      Label(c0, rows[r].second, 1980, y + 20, 270);
      surfaceBoxes[k] = ValueBox(c0, 2250, y, Indexed("txtC0", k), kMaskC0);
      ++k;
    }
  }
  Label(c0, "※部材を検討しない場合は0を入力します", 120, 1560, 4000, 240, "LblC0(7)");
  SurfaceReferenceTable(c0);
}

// Fixed captions only: these figures are not copied into the boxes.
void ChlorideDialog::SurfaceReferenceTable(QWidget* c0) {
  // The surface concentrations by the distance from the coast, for
  // reference: the splash zone on its own, then the distances.
  Label(c0, "飛沫帯", 3240, 520, 660)->setAlignment(Qt::AlignCenter);
  Label(c0, "13.0", 3240, 820, 660)->setAlignment(Qt::AlignCenter);
  Label(c0, "海岸からの距離(km)", 3900, 300, 2640)->setAlignment(Qt::AlignCenter);
  static const char* const places[5] = {"汀線付近", "0.1", "0.25", "0.5", "1.0"};
  static const char* const values[5] = {"9.0", "4.5", "3.0", "2.0", "1.5"};
  // Six edges bound five columns, so a column's width is the next edge less its own: 4740 - 3900 =
  // 840 for the first. The last edge, 6540, is the width of the frame.
  static const int left[6] = {3900, 4740, 5190, 5640, 6090, 6540};
  for (int i = 0; i < 5; ++i) {
    Label(c0, places[i], left[i], 600, left[i + 1] - left[i])->setAlignment(Qt::AlignCenter);
    Label(c0, values[i], left[i], 900, left[i + 1] - left[i])->setAlignment(Qt::AlignCenter);
  }
}

void ChlorideDialog::BuildLifeRows(QWidget* fr) {
  Label(fr, "設計耐用年数(一般に100年を上限とする)：ｔ(年)", 120, 3150, 4650, 240);
  // Index 2 is passed over and gets no box here, so code that walks valueBoxes must allow for the
  // gap.
  valueBoxes[3] = ValueBox(fr, 4850, 3130, "txt_I(3)", MaskI(3));
  Label(fr, "コンクリートの塩化物イオンに対する\n拡散係数の特性値：Dk(cm2/年)", 120, 3420, 4650, 480);
  valueBoxes[4] = ValueBox(fr, 4850, 3500, "txt_I(4)", MaskI(4));
  Label(fr, "コンクリート中の塩化物イオンの移動に及ぼす\nひび割れの影響を表す定数：D0(cm2/年)", 120, 3930, 4650,
        480);
  valueBoxes[5] = ValueBox(fr, 4850, 4010, "txt_I(5)", MaskI(5));
  Label(fr, "※γi、γcに関しては設計条件③タブの値を使用します", 120, 4440, 6400, 240, "Lbl_I(1)");
}

void ChlorideDialog::BuildButtons() {
  okButton = new QPushButton("OK", this);
  okButton->setObjectName("cmdOK");
  Twips::Move(okButton, 6950, 3950, 1250, 420);
  okButton->setDefault(true);
  cancelButton = new QPushButton("ｷｬﾝｾﾙ", this);
  cancelButton->setObjectName("cmdCancel");
  Twips::Move(cancelButton, 6950, 4500, 1250, 420);
  Guard::On(okButton, &QPushButton::clicked, this, [this] {
    // Enter in a box presses OK without leaving the box.
    if (!TypedInput::FocusedInputAccepted()) return;
    // Store runs before accept, so an exception from it leaves the dialog open. With Enter the box
    // has not been left, so Store reads its text as typed, not yet rewritten by the mask.
    Store();
    accept();
  });
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs the dialog to its end before returning, so the case has to outlive only this call.
void ChlorideDialog::Show(QWidget* owner, DesignCase& designCase) {
  ChlorideDialog dialog(owner, designCase);
  // Without an owner the placement is left to Qt.
  if (const QScreen* screen = owner ? owner->screen() : nullptr) {
    // move takes the top left corner of the window with its frame, hence frameGeometry rather than
    // geometry.
    QRect r = dialog.frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    dialog.move(r.topLeft());
  }
  // The result is not passed on: after OK the case already holds the new values, after Cancel the
  // old ones.
  dialog.exec();
}

// Store reads these formatted texts back, so OK returns a value with its mask's decimals even when
// its box was not touched: 0.1234 comes back as 0.123.
void ChlorideDialog::Load() {
  const DesignCase& b = case_;
  valueBoxes[0]->setText(Q(FormatNumber(b.Clim(), MaskI(0))));
  valueBoxes[1]->setText(Q(FormatNumber(b.Gcl(), MaskI(1))));
  for (int i = 0; i < 6; ++i) surfaceBoxes[i]->setText(Q(FormatNumber(b.C0(kC0Boxes[i]), kMaskC0)));
  valueBoxes[3]->setText(Q(FormatNumber(b.T_(), MaskI(3))));
  valueBoxes[4]->setText(Q(FormatNumber(b.Dk(), MaskI(4))));
  valueBoxes[5]->setText(Q(FormatNumber(b.D0(), MaskI(5))));
}

// Writes every box, changed or not, and an empty one as 0. A box added to the dialog needs its
// line both here and in Load, with the same index.
void ChlorideDialog::Store() {
  DesignCase& b = case_;
  b.SetClim(Read(valueBoxes[0]));
  b.SetGcl(Read(valueBoxes[1]));
  for (int i = 0; i < 6; ++i) b.SetC0(kC0Boxes[i], Read(surfaceBoxes[i]));
  b.SetT_(Read(valueBoxes[3]));
  b.SetDk(Read(valueBoxes[4]));
  b.SetD0(Read(valueBoxes[5]));
}
