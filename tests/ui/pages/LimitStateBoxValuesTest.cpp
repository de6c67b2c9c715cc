// The bar boxes of the limit-state reinforcement page show what the case
// stores and the calculation takes: a box passed through without typing
// stores nothing, a value typed and not left goes into the case with the
// command that reads the pages, and a pitch never entered shows empty.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/LimitStatePageFixture.h"

namespace {

class LimitStateBoxValues : public LimitStatePageFixture {
 protected:
  void SetUp() override {
    LimitStatePageFixture::SetUp();
    OpenWholeCase();
    ShowPage(5);
  }
  // The case as saved: unchanged, its report written.
  void Unchanged() {
    W().caseChanges.TakeReference(B());
    W().report.WrittenFor(B());
  }
};

// Every pitch box of a member: a box and its twin, the stored pitch.
struct PitchPlace {
  int tab;
  const char* box;
  const char* twin;
  double& (*stored)();  // in the case of the test
};

const PitchPlace kPitchPlaces[] = {
    {0, "txtFlexLimitState_Mae(0)", "txtFlexLimitState_Mae(4)", []() -> double& { return Session::CurrentCase().FrontWallBarPitch[0][0]; }},
    {1, "txtFlexLimitState_Mae2(4)", "txtFlexLimitState_Mae2(0)", []() -> double& { return Session::CurrentCase().FrontWallBarPitch[0][1]; }},
    {2, "txtFlexLimitState_Tei(0)", "txtFlexLimitState_Tei(3)", []() -> double& { return Session::CurrentCase().BaseSlabBarPitch[0][0]; }},
    {3, "txtFlexLimitState_Tei2(3)", "txtFlexLimitState_Tei2(0)", []() -> double& { return Session::CurrentCase().BaseSlabBarPitch[0][1]; }},
    {4, "txtFlexLimitState_Fuc(1)", "txtFlexLimitState_Fuc(0)", []() -> double& { return Session::CurrentCase().FootingBarPitch; }},
    {6, "txtFlexLimitState_Nuk(2)", "txtFlexLimitState_Nuk(3)", []() -> double& { return Session::CurrentCase().JointBarPitch[1]; }},
};

// A pitch with a fraction (a data file brings it, the input check refuses
// it) shows as stored and stays as it is when the box is passed through
// with Tab, nothing typed: nothing is stored and the case stays unchanged,
// so that the check still refuses it.
TEST_F(LimitStateBoxValues, PassingThroughAPitchBoxStoresNothing) {
  for (const PitchPlace& p : kPitchPlaces) {
    SCOPED_TRACE(p.box);
    const double held = p.stored();
    p.stored() = 175.5;
    DataToForm(Pages());
    ShowTab(p.tab);
    ASSERT_EQ(BoxText(p.box), "175.5");
    Unchanged();
    TextBox* box = Box(p.box);
    box->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
    GuiSupport::Key(box, Qt::Key_Tab, "\t");
    GuiSupport::ProcessEvents();
    EXPECT_NE(QApplication::focusWidget(), box);
    EXPECT_EQ(p.stored(), 175.5);
    EXPECT_EQ(BoxText(p.box), "175.5");
    EXPECT_EQ(BoxText(p.twin), "175.5");
    EXPECT_FALSE(W().caseChanges.Modified(B()));
    EXPECT_TRUE(W().report.IsWrittenFor(B()));
    EXPECT_TRUE(Messages().empty());
    p.stored() = held;
    DataToForm(Pages());
  }
}

// A bar, pitch or count typed and not left, then a page switch or the
// calculate command: the case takes what the box shows, the box still
// shows it, and the calculation runs with it.
TEST_F(LimitStateBoxValues, ATypedValueNotLeftIsWhatTheCommandsTake) {
  struct Command {
    const char* name;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"page switch",
       [&] {
         ShowPage(0);
         ShowPage(5);
       }},
      {"calculate",
       [&] {
         platform->ui.AnswerEveryHangingBar();
         W().mnuCalRun->trigger();
         GuiSupport::ProcessEvents();
       }},
  };
  struct Typed {
    int tab;
    const char* box;
    const char* twin;
    const char* typed;
    std::function<double()> stored;
    double expected;
  };
  const Typed cases[] = {
      {0, "txtFlexLimitState_Mae(0)", "txtFlexLimitState_Mae(4)", "175", [] { return Session::CurrentCase().FrontWallBarPitch[0][0]; }, 175},
      {0, "txtFlexLimitState_MaeS(1)", "txtFlexLimitState_MaeS(9)", "25", [] { return double(Session::CurrentCase().FrontWallBarKind2[0][0]); }, 7},
      {5, "txtFlexLimitState_Fhk(0)", "txtFlexLimitState_Fhk(9)", "6", [] { return double(Session::CurrentCase().CounterfortBarCount[0][0]); }, 6},
      {6, "txtFlexLimitState_Nuk(0)", "txtFlexLimitState_Nuk(1)", "225", [] { return Session::CurrentCase().JointBarPitch[0]; }, 225},
  };
  for (const Command& command : commands) {
    for (const Typed& c : cases) {
      SCOPED_TRACE(std::string(command.name) + " " + c.box);
      Unchanged();
      OpenWholeCase();
      ShowPage(5);
      ShowTab(c.tab);
      ASSERT_NE(c.stored(), c.expected);
      platform->ui.messages.clear();
      TypeInto(Box(c.box), c.typed);
      command.run();
      EXPECT_EQ(c.stored(), c.expected);
      EXPECT_EQ(PageState::CurrentPage, 5);
      ShowTab(c.tab);
      EXPECT_EQ(BoxText(c.box), c.typed);
      EXPECT_EQ(BoxText(c.twin), c.typed);
      if (std::string(command.name) == "calculate") {
        // The report written from the case as the page shows it.
        EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"});
        EXPECT_TRUE(W().report.IsWrittenFor(B()));
        EXPECT_TRUE(WindowResultsCount());
      } else {
        EXPECT_TRUE(W().caseChanges.Modified(B()));
        EXPECT_TRUE(Messages().empty());
      }
    }
  }
}

// No pitch (0, none entered) shows empty, as on the allowable-stress page:
// the case opened with it, and a box left blank.
TEST_F(LimitStateBoxValues, NoPitchShowsEmpty) {
  for (const PitchPlace& p : kPitchPlaces) {
    SCOPED_TRACE(p.box);
    const double held = p.stored();
    p.stored() = 0;
    DataToForm(Pages());
    ShowTab(p.tab);
    EXPECT_EQ(BoxText(p.box), "");
    EXPECT_EQ(BoxText(p.twin), "");
    p.stored() = held;
    DataToForm(Pages());
    Enter(p.box, " ");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(p.stored(), 0);
    EXPECT_EQ(BoxText(p.box), "");
    EXPECT_EQ(BoxText(p.twin), "");
    p.stored() = held;
    DataToForm(Pages());
  }
}

}  // namespace
