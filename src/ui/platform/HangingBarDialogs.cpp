#include "ui/platform/HangingBarDialogs.h"

#include <QApplication>
#include <QFont>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "base/Format.h"
#include "base/BarTables.h"
#include "base/TypedText.h"

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr const char* kCaption = "吊筋径設定";

int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Places w at the position given in twips. A widget whose font needs more
// height than the layout gives grows evenly up and down; a label whose text
// needs more width grows away from its alignment.
void Place(QWidget* w, int left, int top, int width, int height) {
  const int h = Px(height);
  const QSize need = w->sizeHint();
  const int grow = need.height() > h ? need.height() - h : 0;
  int x = Px(left);
  int wd = Px(width);
  if (auto* label = qobject_cast<QLabel*>(w); label && need.width() > wd) {
    if (label->alignment() & Qt::AlignRight) x -= need.width() - wd;
    wd = need.width();
  }
  w->setGeometry(x, Px(top) - grow / 2, wd, h + grow);
}

QLabel* Label(QWidget* parent, const char* text, int left, int top, int width, int height,
              bool right = false) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  if (right) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Place(label, left, top, width, height);
  return label;
}

// The whole text selected whenever the box gets the focus; deferred, so
// that the click that gave the focus does not undo it.
class SelectAllOnFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      QPointer<QLineEdit> box = qobject_cast<QLineEdit*>(watched);
      QTimer::singleShot(0, box, [box] {
        if (box) box->selectAll();
      });
    }
    return false;
  }
};

// A box of digits: it takes no input method (a line edit answers Qt's
// question whether it does from its own state, whatever its attribute
// says), so the digits go straight in and nothing is left composing.
class DigitBox : public QLineEdit {
 public:
  explicit DigitBox(QWidget* parent) : QLineEdit(parent) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
  }
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
    return query == Qt::ImEnabled ? QVariant(false) : QLineEdit::inputMethodQuery(query);
  }
};

QLineEdit* DiameterBox(QWidget* parent, std::int16_t value, int left, int top, int width, int height) {
  auto* box = new DigitBox(parent);
  box->setText(Q(FormatVar(value, "#0").Text()));
  box->installEventFilter(new SelectAllOnFocus(box));
  Place(box, left, top, width, height);
  return box;
}

void SetUpWindow(QDialog* dialog, int clientWidth, int clientHeight) {
  dialog->setWindowTitle(QString::fromUtf8(kCaption));
  // A Japanese face of the size the twips layout was drawn for.
  QFont font = dialog->font();
  font.setFamilies({QStringLiteral("Noto Sans CJK JP"), font.family()});
  font.setPixelSize(12);
  dialog->setFont(font);
  dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
  dialog->setFixedSize(Px(clientWidth), Px(clientHeight));
  const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
  if (screen) dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}

// The buttons are wide enough for キャンセル; the forms wider by as much.
constexpr int kButtonWidth = 1125;
constexpr int kFrontWallWidth = 2880 + kButtonWidth + 180;
constexpr int kCounterfortWidth = 3300 + kButtonWidth + 180;

// キャンセル: stops the calculation (Escape and the close button do the
// same); Enter presses it only while it has the focus.
QPushButton* CancelButton(QDialog* dialog, int left, int top) {
  auto* button = new QPushButton(QString::fromUtf8("キャンセル"), dialog);
  Place(button, left, top, kButtonWidth, 375);
  button->setAutoDefault(true);
  QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
  return button;
}

// The diameter of a box, read as every number box reads it; or the
// refusal that names the box (name) and the focus back in the box. The
// preselection of none (0: no plain bar of the table fits) is taken as it
// stands: the chapter then says why no bar fits and judges the bar NG.
std::optional<std::int16_t> DiameterOf(QLineEdit* box, const char* name, std::int16_t preselected) {
  const std::string typed = box->text().toStdString();
  if (auto d = BarTables::HangingBarDiameterFromText(typed)) return d;
  if (preselected == 0)
    if (const auto number = TypedText::NumberIn(typed); number && *number == 0) return preselected;
  const std::string message =
      TypedText::NumberIn(typed) ? BarTables::HangingBarDiameterMessage(name, typed)
                                 : TypedText::NotANumberMessage(name, typed);
  Platform::MsgBox(message, Platform::Buttons::OK, Platform::Icon::Exclamation);
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
  return std::nullopt;
}

// Whether the engineer keeps a diameter typed below the required one, as
// its label shows it ("-----" where the design has none: nothing to ask):
// asked, naming the box and both diameters; kept, the report judges the
// bar NG. Not kept: the focus back in the box.
// Enter and Escape answer No: the bar is kept only where the engineer says
// so. The preselection of none asks nothing (see DiameterOf).
bool KeepsThinnerBar(QLineEdit* box, const char* name, std::int16_t adopted, const std::string& required) {
  double need = 0;
  if (adopted == 0 || !ReadsAsNumber(required, need) || !(adopted < need)) return true;
  const std::string text = "「" + std::string(name) + "」 " + std::to_string(adopted) + " mm は必要鉄筋径 " + required +
                           " mm より小さくなっています。\nこのまま採用しますか？（吊り鉄筋の判定はNGになります）";
  if (Platform::MsgBox(text, Platform::Buttons::YesNo, Platform::Icon::Question, "", Platform::Answer::No) ==
      Platform::Answer::Yes)
    return true;
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
  return false;
}

}  // namespace

// ------------------------------------------------------------------ FrontWallHangingBarDialog

FrontWallHangingBarDialog::FrontWallHangingBarDialog(QWidget* parent, const Platform::HangingBarRequest& request)
    : QDialog(parent),
      result_{request.adoptedFrontWall, request.adoptedCounterfort},
      required_(request.requiredFrontWall) {
  // Wider than the form was drawn by the room of the adopted diameter's
  // unit, which stands between its box and the buttons, and of キャンセル.
  SetUpWindow(this, kFrontWallWidth, 1110);
  lblTuri[0] = Label(this, "必要鉄筋径", 180, 180, 915, 195);
  txtTuri = DiameterBox(this, request.adoptedFrontWall, 1560, 600, 675, 255);
  lblTuri[1] = Label(this, "採用値", 600, 660, 555, 195);
  lblTuri[2] = Label(this, "99.99", 1140, 180, 855, 195, true);
  lblTuri[2]->setText(Q(request.requiredFrontWall));
  lblTuri[3] = Label(this, "(mm)", 2100, 180, 435, 195);
  // Both diameters in mm, the unit said beside each.
  lblTuri[5] = Label(this, "(mm)", 2265, 660, 450, 195);
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Place(Command1, 2880, 120, kButtonWidth, 375);
  Command1->setDefault(true);
  Command2 = CancelButton(this, 2880, 600);
  lblTuri[4] = Label(this, "φ", 1260, 660, 195, 195);
  setTabOrder(txtTuri, Command1);
  setTabOrder(Command1, Command2);
  connect(Command1, &QPushButton::clicked, this, &FrontWallHangingBarDialog::Command1_Click);
  txtTuri->setFocus(Qt::OtherFocusReason);
}

void FrontWallHangingBarDialog::Command1_Click() {
  const auto d = DiameterOf(txtTuri, "採用値", result_.frontWall);
  if (!d) return;
  if (!KeepsThinnerBar(txtTuri, "採用値", *d, required_)) return;
  result_.frontWall = *d;
  accept();
}

// ------------------------------------------------------------------ CounterfortHangingBarDialog

CounterfortHangingBarDialog::CounterfortHangingBarDialog(QWidget* parent, const Platform::HangingBarRequest& request)
    : QDialog(parent),
      result_{request.adoptedFrontWall, request.adoptedCounterfort},
      required_{request.requiredFrontWall, request.requiredCounterfort} {
  SetUpWindow(this, kCounterfortWidth, 1920);
  lblTuri2[0] = Label(this, "前壁側  必要鉄筋径", 180, 180, 1635, 195);
  lblTuri2[1] = Label(this, "99.99", 1860, 180, 855, 195, true);
  lblTuri2[1]->setText(Q(request.requiredFrontWall));
  lblTuri2[2] = Label(this, "(mm)", 2760, 180, 375, 195);
  lblTuri2[8] = Label(this, "(mm)", 2760, 540, 450, 195);
  lblTuri2[3] = Label(this, "採用値  φ", 1080, 540, 855, 195);
  // The boxes hold two digits: narrower than the form drew them, so that
  // the unit beside each stands clear of OK.
  txtTuri2[0] = DiameterBox(this, request.adoptedFrontWall, 2040, 480, 675, 270);
  lblTuri2[4] = Label(this, "扶壁側  必要鉄筋径", 180, 1140, 1635, 195);
  lblTuri2[5] = Label(this, "99.99", 1860, 1140, 855, 195, true);
  lblTuri2[5]->setText(Q(request.requiredCounterfort));
  lblTuri2[6] = Label(this, "(mm)", 2760, 1140, 375, 195);
  lblTuri2[9] = Label(this, "(mm)", 2760, 1500, 450, 195);
  lblTuri2[7] = Label(this, "採用値  φ", 1080, 1500, 855, 195);
  txtTuri2[1] = DiameterBox(this, request.adoptedCounterfort, 2040, 1440, 675, 270);
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Place(Command1, 3300, 960, kButtonWidth, 375);
  // The default button, as in the front-wall form: one Enter in either box
  // takes both diameters as they stand (the preselection, unless typed
  // over); Tab moves from box to box.
  Command1->setDefault(true);
  Command2 = CancelButton(this, 3300, 1440);
  for (QLineEdit* box : txtTuri2) box->installEventFilter(this);
  setTabOrder(txtTuri2[0], txtTuri2[1]);
  setTabOrder(txtTuri2[1], Command1);
  setTabOrder(Command1, Command2);
  connect(Command1, &QPushButton::clicked, this, &CounterfortHangingBarDialog::Command1_Click);
  txtTuri2[0]->setFocus(Qt::OtherFocusReason);
}

bool CounterfortHangingBarDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut) {
    // A diameter, in whichever width and form it was typed, shows as the
    // whole number OK stores (the reading FrontWallHangingBarDialog's OK takes too); any
    // other text stays as typed (OK refuses it).
    if (const auto d = BarTables::HangingBarDiameterFromText(box->text().toStdString())) {
      const QString shown = QString::number(*d);
      if (shown != box->text()) box->setText(shown);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CounterfortHangingBarDialog::Command1_Click() {
  const auto frontWall = DiameterOf(txtTuri2[0], "前壁側 採用値", result_.frontWall);
  if (!frontWall) return;
  const auto counterfort = DiameterOf(txtTuri2[1], "扶壁側 採用値", result_.counterfort);
  if (!counterfort) return;
  if (!KeepsThinnerBar(txtTuri2[0], "前壁側 採用値", *frontWall, required_[0])) return;
  if (!KeepsThinnerBar(txtTuri2[1], "扶壁側 採用値", *counterfort, required_[1])) return;
  result_ = {*frontWall, *counterfort};
  accept();
}

// ------------------------------------------------------------------ the port's request

namespace HangingBarDialogs {

std::optional<Platform::HangingBarDiameters> Show(QWidget* parent, const Platform::HangingBarRequest& request) {
  // The calculate command shows the hourglass; the dialog the arrow.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  std::optional<Platform::HangingBarDiameters> result;
  if (request.form == Platform::HangingBarForm::FrontWall) {
    FrontWallHangingBarDialog dialog(parent, request);
    if (dialog.exec() == QDialog::Accepted) result = dialog.Result();
  } else {
    CounterfortHangingBarDialog dialog(parent, request);
    if (dialog.exec() == QDialog::Accepted) result = dialog.Result();
  }
  QApplication::restoreOverrideCursor();
  return result;
}

}  // namespace HangingBarDialogs
