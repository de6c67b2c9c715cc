/*
 * Makes the controls of the input pages. A maker constructs the widget under its parent, and
 * Placed gives it its object name and its position in twips. A field also gets its typing rule
 * here, and FixedOnLeave or PatternOnLeave adds the rewrite that runs when the focus leaves it.
 * Rule and rewrite take their decimals from one mask.
 */
#include "ui/pages/PageBuild.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include "base/Format.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/ScrollPanel.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/pages/TypedInput.h"

namespace PageBuild {

namespace {

// Turns Enter on a button into a move to the next control.
class EnterFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        TextBox::MoveFocusOn(static_cast<QWidget*>(o));
        // The key stops here; passed on, it would still reach the button after the focus has
        // moved.
        return true;
      }
    }
    return false;
  }
};

template <class W>
W* Placed(W* w, const QString& name, int left, int top, int width, int height) {
  // Callers may leave the name out; the object name is then not set.
  if (!name.isEmpty()) w->setObjectName(name);
  Twips::Move(w, left, top, width, height);
  return w;
}

}  // namespace

QString Indexed(const QString& name, int i) { return name + "(" + QString::number(i) + ")"; }

QGroupBox* Frame(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                 const QString& name) {
  return Placed(new QGroupBox(caption, parent), name, left, top, width, height);
}

QFrame* Panel(QWidget* parent, int left, int top, int width, int height, const QString& name) {
  // A plain QFrame draws no border.
  return Placed(new QFrame(parent), name, left, top, width, height);
}

QFrame* ScrolledPanel(QWidget* page, const QString& name) {
  QFrame* frame = (new ScrollPanel(page))->Frame();
  frame->setObjectName(name);
  return frame;
}

QLabel* Label(QWidget* parent, const QString& text, int left, int top, int width, int height,
              const QString& name) {
  return Placed(new QLabel(text, parent), name, left, top, width, height);
}

TextBox* Field(QWidget* parent, int left, int top, int width, const QString& name, int height) {
  // Made through TextField, so the text rule is set first and the number rule after it.
  auto* box = TextField(parent, left, top, width, name, height);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  TypedInput::NumberRule(box);
  return box;
}

TextBox* TextField(QWidget* parent, int left, int top, int width, const QString& name, int height) {
  auto* box = Placed(new TextBox(parent), name, left, top, width, height);
  TypedInput::TextRule(box);
  return box;
}

PictureBox* Picture(QWidget* parent, int left, int top, int width, int height, const QString& name) {
  return Placed(new PictureBox(parent), name, left, top, width, height);
}

CheckBox* Check(QWidget* parent, const QString& caption, int left, int top, int width,
                const QString& name, int height) {
  return Placed(new CheckBox(caption, parent), name, left, top, width, height);
}

OptionButton* Option(OptionGroup* group, QWidget* parent, const QString& caption, int left, int top,
                     int width, int height) {
  // Read before Add, while the count is still the index the new button will get: the first button
  // of opt設計基準 is named "opt設計基準(0)".
  const int index = group->Count();
  return Placed(group->Add(caption, parent), Indexed(group->objectName(), index), left, top, width,
                height);
}

OptionGroup* Group(QWidget* owner, const QString& name) {
  auto* g = new OptionGroup(owner);
  g->setObjectName(name);
  return g;
}

// The filter is a child of the control and is deleted with it. A second call on the same control
// would install a second filter.
void EnterMovesOn(QWidget* w) { w->installEventFilter(new EnterFilter(w)); }

// Reaches the buttons the group holds at the time of the call, so it has to come after the last
// Option.
void EnterMovesOn(OptionGroup* group) {
  for (int i = 0; i < group->Count(); ++i) EnterMovesOn(group->Button(i));
}

void FixedOnLeave(TextBox* box, std::function<std::string()> mask) {
  TypedInput::DecimalsRule(box, mask);
  // The box is also the connection's context, so the lambda cannot run once the box is gone.
  // mask() is called anew at each leaving and so follows a change in what it reads.
  QObject::connect(box, &TextBox::LostFocus, box, [box, mask] {
    box->setText(Q(FormatFixed(NumberOrText(Str(box->text())), mask())));
  });
}

void PatternOnLeave(TextBox* box, std::string mask) {
  // DecimalsRule takes a function, so the constant mask is wrapped in one.
  TypedInput::DecimalsRule(box, [mask] { return mask; });
  QObject::connect(box, &TextBox::LostFocus, box, [box, mask] {
    box->setText(Q(FormatText(NumberOrText(Str(box->text())), mask)));
  });
}

std::string Str(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace PageBuild
