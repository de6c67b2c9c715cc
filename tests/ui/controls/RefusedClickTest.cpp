#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <functional>

#include "ui/GuiSupport.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/TextBox.h"

namespace {

// The controls of a page in a shown, active window: a field that refuses to
// be left while refuse is set, an option group, a check box and a command
// button.
struct Controls {
  Controls() : field(new TextBox(&window)), options(new OptionGroup(&window)), check(new CheckBox("c", &window)) {
    options->Add("0", &window)->move(0, 40);
    options->Add("1", &window)->move(0, 70);
    check->move(0, 100);
    button = new QPushButton("p", &window);
    button->move(0, 130);
    options->SetIndex(0);
    field->onLeave = [this] {
      if (refuse) ++refusals;
      return !refuse;
    };
    QObject::connect(button, &QPushButton::clicked, [this] { ++pushes; });
    window.resize(200, 200);
    GuiSupport::ShowActive(window);
    field->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
  }
  QWidget window;
  TextBox* field;
  OptionGroup* options;
  CheckBox* check;
  QPushButton* button = nullptr;
  bool refuse = true;
  int refusals = 0;
  int pushes = 0;
};

}  // namespace

// A click on an option, a check box or a command button first takes the
// focus from the field being left: a field that refuses keeps it, and the
// click is none; once the field lets go, the same click is one.
TEST(RefusedClick, AClickWhoseFocusTheFieldBeingLeftRefusesIsNone) {
  struct Target {
    const char* name;
    std::function<QWidget*(Controls&)> widget;
    std::function<bool(Controls&)> done;
  };
  const Target targets[] = {
      {"option", [](Controls& c) { return c.options->Button(1); }, [](Controls& c) { return c.options->Value(1); }},
      {"check box", [](Controls& c) { return c.check; }, [](Controls& c) { return c.check->Value() == 1; }},
      {"button", [](Controls& c) { return c.button; }, [](Controls& c) { return c.pushes == 1; }},
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(t.name);
    Controls c;
    ASSERT_TRUE(c.field->hasFocus());
    QWidget* w = t.widget(c);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    GuiSupport::ProcessEvents();
    EXPECT_EQ(c.refusals, 1);
    EXPECT_TRUE(c.field->hasFocus());
    EXPECT_FALSE(t.done(c));
    c.refuse = false;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    GuiSupport::ProcessEvents();
    EXPECT_TRUE(t.done(c));
  }
}
