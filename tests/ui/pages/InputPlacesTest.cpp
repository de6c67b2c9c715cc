// Every refusal reaches its box: each input the check can name (every
// ranged input, switch, bar place the page shows, factor cell and the
// inputs its relations name), under both methods, opens the page that
// shows it and puts the cursor in a box of that page that the engineer can
// see and type into.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "design/InputCheck.h"
#include "design/Session.h"
#include "support/ValidCase.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/InputPages.h"
#include "ui/pages/InputPlaces.h"
#include "ui/pages/PagesFixture.h"

namespace input_places {

// The page that shows each input: the design conditions (0), the shape
// (1), the loads (2), the check positions (3), the hanging bars (4), the
// reinforcement (5).
int PageOf(const std::string& member) {
  static const std::map<std::string, int> pages = {
      {"寸法", 1},           {"形状種類", 1},       {"NFhk", 1},
      {"荷重土圧", 2},       {"荷重土圧数", 2},     {"荷重残留水圧", 2},     {"荷重引波圧", 2},
      {"荷重地盤反力", 2},   {"荷重揚圧力", 2},     {"DsLv", 2},             {"DsHH", 2},
      {"DsKh", 2},           {"底版前壁摩擦力常時", 2}, {"底版前壁摩擦力地震", 2}, {"底版背面土圧常時", 2},
      {"底版背面土圧地震", 2}, {"検討前壁", 3},       {"検討扶壁", 3},         {"検討底盤", 3},
      {"TeiSt", 3},          {"FcgSsw", 3},         {"FhkDsw", 3},           {"FGaiSw", 3},
      {"FhkBe", 3},          {"吊筋", 4},           {"吊筋k", 4},            {"吊筋t", 4},
      {"吊筋Gb", 4},         {"吊筋Alf", 4},        {"吊筋γi", 4},           {"吊筋γf", 4},
      {"吊筋数", 4},         {"吊筋状態", 4},       {"吊筋Dptn", 4},         {"吊筋Gc", 4},
  };
  if (const auto it = pages.find(member); it != pages.end()) return it->second;
  if (InputCheck::OnReinforcementPage({member})) return 5;
  return 0;
}

class InputPlacesTest : public PagesFixture {
 protected:
  DesignCase& B() { return Session::CurrentCase(); }

  // The case: the valid case of the tests under the method, with the
  // counterfort count and the pattern, and the options that make the
  // check read the most inputs (two backfill layers, the seismic dynamic
  // water, a traction, the uplift, the pull-back's residual water, the
  // chloride check, the hanging bars with the capacity check of 2007).
  void Set(std::int16_t method, std::int16_t nfhk, std::int16_t pattern) {
    DesignCase& b = B();
    b.FileNew();
    ValidCase(b);
    b.Set設計手法(method);
    b.SetNCounterfort(nfhk);
    b.Set寸法(寸法項目::扶壁間長, 1.2);
    b.Set寸法(寸法項目::張出長, 0.4);  // B = Bb + 2 Ba
    b.Set検討パターン(pattern);
    b.SetDsSw(1);
    b.Set土圧B層(true);
    b.Setけん引力(10.0);
    b.Set揚圧力考慮(true);
    b.Set残留水圧考慮(true);
    b.Set限界状態揚圧力考慮(true);
    b.Set示方Sw(1);
    b.Set吊筋(吊筋項目::吊点立上り高, 1.0);
    b.Set吊筋状態(1);
    b.SetK2007Sw(1);
    b.Set検討扶壁(0, 1.0);
    b.Set検討前壁(0, 1.0);
    b.Set検討前壁(1, 2.5);
    DataToForm(Pages());
  }

  // The inputs of the check's tables for the case, and those its relations
  // and entries name.
  std::vector<CheckInput> Named() {
    DesignCase& b = B();
    std::vector<CheckInput> named;
    for (const auto& r : InputCheck::InputRanges(b)) named.push_back(r.input);
    for (const auto& r : InputCheck::CodeRanges(b)) named.push_back(r.input);
    for (const auto& p : InputCheck::BarPlaces(b)) {
      if (!p.checked) continue;
      for (const auto& [kind, input] : p.kinds) named.push_back(input);
      named.push_back(p.amountInput);
    }
    // The relations' inputs where the case reads them.
    const bool allowable = b.設計手法() == 0, two = b.NCounterfort() != 0;
    // The factors of the limit-state method.
    if (!allowable)
      for (const auto& c : InputCheck::FactorCells(b)) named.push_back({c.member, c.state, c.loadCase});
    const std::int16_t pattern = b.検討パターン();
    const struct {
      bool read;
      CheckInput input;
    } relations[] = {
        {true, {"形状標高", 0}},          {true, {"形状標高", 1}},
        {true, {"形状標高", 3}},          {true, {"形状標高", 4}},
        {true, {"潮位", 0}},              {true, {"潮位", 1}},
        {true, {"潮位", 2}},              {true, {"けん引位置"}},
        {pattern == 1, {"DsLv"}},         {pattern == 1, {"DsHH"}},
        {pattern == 1, {"DsKh"}},         {allowable, {"許容応力度", 1}},
        {allowable, {"許容応力度", 2}},   {true, {"単重", 4}},
        {true, {"単重", 5}},              {true, {"寸法", 0}},
        {true, {"寸法", 1}},              {true, {"寸法", 2}},
        {true, {"寸法", 4}},              {true, {"寸法", 5}},
        {true, {"寸法", 7}},              {true, {"寸法", 8}},
        {true, {"寸法", 9}},              {true, {"寸法", 12}},
        {true, {"寸法", 13}},             {true, {"寸法", 14}},
        {true, {"寸法", 15}},             {two, {"寸法", 16}},
        {two, {"寸法", 17}},              {true, {"吊筋", 0}},
        {true, {"吊筋", 1}},              {true, {"吊筋", 2}},
        {!two, {"吊筋", 3}},              {true, {"荷重土圧", 1, 1}},
        {pattern != 0, {"荷重土圧", 1, 2}}, {true, {"荷重残留水圧", 1, 1}},
        {pattern != 0, {"荷重残留水圧", 1, 2}}, {pattern == 2, {"荷重引波圧", 0, 1}},
        {true, {"荷重地盤反力", 2, 16}},  {allowable && pattern == 2, {"荷重揚圧力", 1}},
        {!allowable, {"限界状態荷重揚圧力", 1}}, {true, {"かぶり", 7}},
        {true, {"かぶり", 9}},            {true, {"検討前壁", 0}},
        {true, {"検討扶壁", 1}},          {true, {"荷重土圧数", 0}},
        {true, {"検討底盤"}},
    };
    for (const auto& r : relations)
      if (r.read) named.push_back(r.input);
    return named;
  }
};

TEST_F(InputPlacesTest, EveryInputTheCheckNamesOpensItsBox) {
  int shown = 0;
  for (std::int16_t method : {0, 1})
    for (std::int16_t nfhk : {0, 1})
      for (std::int16_t pattern : {0, 1, 2}) {
        Set(method, nfhk, pattern);
        for (const CheckInput& in : Named()) {
          SCOPED_TRACE(testing::Message() << "method " << method << ", counterforts " << nfhk + 1 << ", pattern "
                                          << pattern << ": " << in.member << "(" << in.index1 << ", " << in.index2
                                          << ")");
          // The cursor of the input before taken away: this input's box
          // takes it, or none has it (a hidden box takes no focus).
          if (QWidget* before = QApplication::focusWidget()) before->clearFocus();
          ASSERT_TRUE(InputPlaces::ShowInput(Pages(), in));
          // A box shown by the refresh takes the cursor as the events run.
          if (QApplication::focusWidget() == nullptr) GuiSupport::ProcessEvents();
          EXPECT_EQ(PageState::CurrentPage, PageOf(in.member));
          QWidget* focus = QApplication::focusWidget();
          ASSERT_NE(focus, nullptr);
          EXPECT_TRUE(focus->isVisible()) << focus->objectName().toStdString();
          EXPECT_TRUE(focus->isEnabled()) << focus->objectName().toStdString();
          ++shown;
        }
      }
  EXPECT_GT(shown, 1000);
}

// A choice the page shuts and sets itself, refused from a file, sends the
// cursor to the choice that opens it again.
TEST_F(InputPlacesTest, AShutChoiceSendsTheCursorToTheChoiceThatOpensIt) {
  struct Row {
    const char* what;
    std::int16_t method, nfhk, shape, bars;
    CheckInput input;
    int page;
    const char* focus;
  };
  const Row rows[] = {
      {"the pattern under the limit-state method", 1, 0, 0, 0, {"検討パターン"}, 0, "opt設計手法(1)"},
      {"the state with three bars on two counterforts", 0, 1, 0, 0, {"吊筋状態"}, 4, "opt吊筋数(0)"},
      {"the side with six bars on two counterforts", 0, 1, 0, 2, {"吊筋Dptn"}, 4, "opt吊筋数(2)"},
      {"the state on the inclined wall", 0, 0, 2, 0, {"吊筋状態"}, 1, "opt形状種類(2)"},
      {"the count on the inclined wall", 0, 0, 2, 0, {"吊筋数"}, 1, "opt形状種類(2)"},
      {"the state open: its own option", 0, 0, 0, 0, {"吊筋状態"}, 4, "Opt吊筋状態(1)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Set(r.method, r.nfhk, 1);
    B().Set形状種類(r.shape);
    B().Set吊筋数(r.bars);
    B().Set寸法(寸法項目::前壁鉛直部高, 0.0);
    DataToForm(Pages());
    ShowPage(3);
    if (QWidget* before = QApplication::focusWidget()) before->clearFocus();
    ASSERT_TRUE(InputPlaces::ShowInput(Pages(), r.input));
    if (QApplication::focusWidget() == nullptr) GuiSupport::ProcessEvents();
    EXPECT_EQ(PageState::CurrentPage, r.page);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName().toStdString(), r.focus);
    EXPECT_TRUE(focus->isVisible() && focus->isEnabled());
  }
}

// A bar of a place the page hides (a section not checked, the sea side
// with one counterfort), whose kind the check still ranges, opens the
// reinforcement page of the method: the message names the place.
TEST_F(InputPlacesTest, ABarOfAHiddenPlaceOpensTheReinforcementPage) {
  int hidden = 0;
  for (std::int16_t method : {0, 1})
    for (std::int16_t nfhk : {0, 1}) {
      Set(method, nfhk, 1);
      for (const auto& p : InputCheck::BarPlaces(B())) {
        if (p.checked) continue;
        for (const auto& [kind, in] : p.kinds) {
          SCOPED_TRACE(testing::Message() << "method " << method << ", counterforts " << nfhk + 1 << ": " << p.name);
          ShowPage(0);
          ASSERT_TRUE(InputPlaces::ShowInput(Pages(), in));
          EXPECT_EQ(PageState::CurrentPage, 5);
          ++hidden;
        }
      }
    }
  EXPECT_GT(hidden, 0);
}

// An input no page shows opens none and says so: the window then shows
// page 0 (MainWindow), never a page of another input.
TEST_F(InputPlacesTest, AnInputWithoutAPlaceOpensNone) {
  Set(0, 0, 1);
  for (const CheckInput& in : {CheckInput{"寸法", 3}, CheckInput{"潮位", 3}, CheckInput{"形状標高", 2}, CheckInput{"無い"}}) {
    SCOPED_TRACE(in.member);
    EXPECT_FALSE(InputPlaces::ShowInput(Pages(), in));
  }
}

}  // namespace input_places
