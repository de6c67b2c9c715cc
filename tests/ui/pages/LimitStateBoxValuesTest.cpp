// The bar boxes of the limit-state reinforcement page show what the case
// stores and the calculation takes: a pitch never entered shows empty.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalB.h"
#include "limitstate/Gen_CalC.h"
#include "limitstate/Gen_CalD.h"
#include "ui/pages/CtrlSub1.h"
#include "ui/pages/FormData.h"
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
    B().SetModifyFlag(false);
    B().SetPrintFileFlag(true);
  }
};

// Every pitch box of a member: a box and its twin, the stored pitch.
struct PitchPlace {
  int tab;
  const char* box;
  const char* twin;
  double* stored;
};

const PitchPlace kPitchPlaces[] = {
    {0, "txtFlexG_Mae(0)", "txtFlexG_Mae(4)", &Gen_CalA::RebarPitch[0][0]},
    {1, "txtFlexG_Mae2(4)", "txtFlexG_Mae2(0)", &Gen_CalA::RebarPitch[0][1]},
    {2, "txtFlexG_Tei(0)", "txtFlexG_Tei(3)", &Gen_CalB::RebarPitch[0][0]},
    {3, "txtFlexG_Tei2(3)", "txtFlexG_Tei2(0)", &Gen_CalB::RebarPitch[0][1]},
    {4, "txtFlexG_Fuc(1)", "txtFlexG_Fuc(0)", &Gen_CalC::RebarPitch},
    {6, "txtFlexG_Nuk(2)", "txtFlexG_Nuk(3)", &Gen_CalD::NukRebarPitch[1]},
};

// No pitch (0, none entered) shows empty, as on the allowable-stress page:
// the case opened with it, and a box left blank.
TEST_F(LimitStateBoxValues, NoPitchShowsEmpty) {
  for (const PitchPlace& p : kPitchPlaces) {
    SCOPED_TRACE(p.box);
    const double held = *p.stored;
    *p.stored = 0;
    DataToForm(Pages());
    ShowTab(p.tab);
    EXPECT_EQ(BoxText(p.box), "");
    EXPECT_EQ(BoxText(p.twin), "");
    *p.stored = held;
    DataToForm(Pages());
    Enter(p.box, " ");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(*p.stored, 0);
    EXPECT_EQ(BoxText(p.box), "");
    EXPECT_EQ(BoxText(p.twin), "");
    *p.stored = held;
    DataToForm(Pages());
  }
}

}  // namespace
