// Every choice the engineer makes on a page survives the copies between
// the pages and the case: an option clicked, a box ticked or a value typed
// still shows after the page is switched away and back, also while the case
// it makes is refused, and the pages then show exactly what the case holds.
#include <gtest/gtest.h>

#include <QAction>
#include <QMap>
#include <QRegularExpression>
#include <functional>
#include <initializer_list>
#include <vector>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/StatusPanels.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PagesFixture.h"
#include "support/ValidCase.h"

namespace {

class ChoicesKept : public PagesFixture {
 protected:
  // The window shown and active, but never painted: the assertions read
  // the controls, not the screen, and painting the whole window after each
  // of the three page switches of every choice took most of these tests'
  // time.
  void SetUp() override {
    PagesFixture::SetUp();
    W().setUpdatesEnabled(false);
  }

  DesignCase& B() { return Session::CurrentCase(); }

  // The names whose texts differ, for a failure message.
  static QString Differences(const QMap<QString, QString>& a, const QMap<QString, QString>& b) {
    QString d;
    for (auto it = a.begin(); it != a.end(); ++it)
      if (b.value(it.key()) != it.value()) d += it.key() + " [" + it.value() + "]→[" + b.value(it.key()) + "] ";
    return d;
  }

  void ShowTab(int page, int tab) {
    ShowPage(page);
    Pages().TabSetOf(page)->SetTab(tab);
    GuiSupport::ProcessEvents();
  }

  bool Usable(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

  // Printing is open exactly while the case passes (計算 stays open and
  // answers a refused case itself).
  bool CasePasses() { return W().tlbMain->ButtonEnabled(W().tlbMain->IndexOf("Print")); }
  QString Status() { return Pages().stbMain->PanelText(1); }

  // A value the box takes that differs from what it shows: a bar kind, a
  // pitch or a count on the reinforcement page, a number elsewhere.
  static QString NewValue(const TextBox* box, bool barPage) {
    const QString name = box->objectName();
    const QString shown = box->text().trimmed();
    if (barPage) {
      // Limit-state boxes: txtFlexLimitState_<member>S for the kinds, the
      // counterfort's txtFlexLimitState_Counterfort for its counts, the others for pitches.
      const bool kind = name.contains("種別") || QRegularExpression("FlexLimitState_\\w+S2?\\(").match(name).hasMatch();
      const bool count = name.contains("本数") || name.startsWith("txtFlexLimitState_Fhk(");
      if (kind) return shown == "19" ? "22" : "19";
      if (count) return shown == "3" ? "4" : "3";
      return shown == "150" ? "175" : "150";
    }
    return shown.toDouble() == 2 ? "3" : "2";
  }

  // Each choice of every page in turn: each option not selected clicked,
  // each check box clicked, each box given another value; then another page
  // and back. The choice still shows, and the pages show what the case
  // holds (a further switch changes nothing).
  void EveryChoiceKept(std::initializer_list<int> pages) {
    for (int page : pages) {
      const bool barPage = page == 5;
      // The reinforcement page opens for a case refused for its bars alone.
      if (!Pages().tlbItem->ButtonEnabled(page + 1)) continue;
      for (int tab = 0; tab < Pages().TabSetOf(page)->Tabs(); ++tab) {
        ShowTab(page, tab);
        TabSet* tabs = Pages().TabSetOf(page);
        if (!tabs->TabEnabled(tab) || !tabs->TabVisible(tab)) continue;
        QWidget* content = tabs->Page(tab);
        std::vector<QWidget*> controls;
        for (OptionButton* b : content->findChildren<OptionButton*>()) controls.push_back(b);
        for (CheckBox* b : content->findChildren<CheckBox*>()) controls.push_back(b);
        for (TextBox* b : content->findChildren<TextBox*>())
          if (!b->objectName().contains("cell")) controls.push_back(b);
        for (QWidget* w : controls) {
          // Page and tab again: a choice before may have moved the view.
          if (Pages().TabSetOf(page) != tabs) break;
          if (tabs->Tab() != tab) ShowTab(page, tab);
          if (!Usable(w)) continue;
          const QString name = w->objectName();
          SCOPED_TRACE(name.toStdString());
          if (auto* o = qobject_cast<OptionButton*>(w)) {
            if (o->isChecked()) continue;
            Click(o);
          } else if (auto* c = qobject_cast<CheckBox*>(w)) {
            Click(c);
          } else {
            auto* box = static_cast<TextBox*>(w);
            const QString value = NewValue(box, barPage);
            Enter(box, value);
            EXPECT_EQ(box->text().trimmed().toDouble(), value.toDouble()) << box->text().toStdString();
          }
          ASSERT_EQ(Messages(), std::vector<std::string>{});
          const QMap<QString, QString> chosen = Shown();
          ShowPage(page == 3 ? 4 : 3);
          ShowTab(page, tab);
          const QMap<QString, QString> back = Shown();
          // The same text: a box left shows what the copy into the page
          // shows, in the same width.
          EXPECT_EQ(back.value(name), chosen.value(name));
          ShowTab(page, tab);
          const QMap<QString, QString> again = Shown();
          EXPECT_TRUE(again == back) << Differences(back, again).toStdString();
        }
      }
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{});
  }
};

// A new case (refused: no seismic earth pressure yet), under either method.
TEST_F(ChoicesKept, EveryChoiceOfANewCase) {
  EveryChoiceKept({0, 1, 2, 3, 4});
  ShowPage(0, 0);
  ClickOption("opt設計手法", 1);
  EveryChoiceKept({0, 1, 2, 3, 4});
}

// A case that passes, without a footing: every choice is kept whatever
// the check says of the case it makes.
// The bars first, while the case passes (the reinforcement page closes
// once the other pages' choices make a case that is refused).
TEST_F(ChoicesKept, EveryChoiceOfACaseThatPasses) {
  for (int method : {1, 0}) {
    SCOPED_TRACE(method);
    ValidCase(B());
    B().Set形状種類(3);
    B().Set設計手法(method);
    DataToForm(Pages());
    ASSERT_TRUE(CasePasses());
    EveryChoiceKept({5});
  }
  EveryChoiceKept({0, 1, 2, 3, 4});
}

// The shape page of a case without a footing that passes: each shape type
// and counterfort count clicked stays chosen at a page switch and at a
// click of the page's own button; the check runs on the click and the
// status bar names what the choice still lacks.
TEST_F(ChoicesKept, EveryShapeOptionKeptAcrossAPageSwitch) {
  ValidCase(B());
  B().Set形状種類(3);
  DataToForm(Pages());
  ShowPage(1);
  ASSERT_TRUE(CasePasses());
  ASSERT_EQ(Status(), "");
  struct Choice {
    const char* group;
    int index;
    int shape, counterforts;  // what the case holds after the click
    const char* refusal;      // the status bar, "" while the case passes
  };
  const Choice choices[] = {
      // The footing shapes with the footing boxes at 0.000.
      {"opt形状種類", 1, 1, 0, "フーチング長Laが0以下です！"},
      {"opt形状種類", 0, 0, 0, "フーチング長Laが0以下です！"},
      {"opt形状種類", 3, 3, 0, ""},
      // Two counterforts without their span.
      {"opt扶壁数", 1, 3, 1, "扶壁間長Bbが未入力です！"},
      {"opt扶壁数", 0, 3, 0, ""},
      // The inclined wall without its vertical run, which it reads.
      {"opt形状種類", 2, 2, 0, "前壁鉛直部高Haが未入力です！"},
      {"opt形状種類", 3, 3, 0, ""},
  };
  for (const Choice& c : choices) {
    SCOPED_TRACE(std::string(c.group) + " " + std::to_string(c.index));
    ClickOption(c.group, c.index);
    EXPECT_EQ(B().形状種類(), c.shape);
    EXPECT_EQ(B().NCounterfort(), c.counterforts);
    EXPECT_EQ(Status().toStdString(), c.refusal);
    EXPECT_EQ(CasePasses(), std::string(c.refusal).empty());
    for (int away : {3, 1}) {
      ShowPage(away);
      ShowPage(1);
      EXPECT_TRUE(Find<QAbstractButton>(QString("%1(%2)").arg(c.group).arg(c.index))->isChecked()) << away;
      EXPECT_EQ(B().形状種類(), c.shape) << away;
      EXPECT_EQ(B().NCounterfort(), c.counterforts) << away;
      EXPECT_EQ(Status().toStdString(), c.refusal) << away;
      EXPECT_EQ(CasePasses(), std::string(c.refusal).empty()) << away;
    }
  }

  // The footing typed: the choice stays and the check names the next
  // missing input, the footing's thickness, then passes.
  ClickOption("opt形状種類", 1);
  Enter("txt寸法フーチング長", "1.0");
  ShowPage(3);
  ShowPage(1);
  EXPECT_TRUE(Find<QAbstractButton>("opt形状種類(1)")->isChecked());
  EXPECT_EQ(Status().toStdString(), "フーチング厚Haが0以下です！");
  Enter("txt寸法フーチング厚", "0.6");
  EXPECT_EQ(Status().toStdString(), "");
  EXPECT_TRUE(CasePasses());

  // The calculate command refuses the footing shape without its lengths by
  // name, and the choice stays.
  ClickOption("opt形状種類", 0);
  Enter("txt寸法フーチング長", "");
  W().mnuCalRun->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(Messages(), std::vector<std::string>{"フーチング長が未入力です！"});
  EXPECT_TRUE(Find<QAbstractButton>("opt形状種類(0)")->isChecked());
  EXPECT_EQ(B().形状種類(), 0);
}

}  // namespace
