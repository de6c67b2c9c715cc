#include <gtest/gtest.h>

#include <QAction>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ui/controls/StatusPanels.h"
#include "ui/controls/Toolbar.h"

TEST(Toolbar, ButtonsByIndexAndKeyPressedOneAtATimeInAGroup) {
  Toolbar t("tlb", true);
  EXPECT_EQ(t.AddButton("", "設計条件", "設計条件設定", {}), 1);
  EXPECT_EQ(t.AddSeparator(), 2);
  EXPECT_EQ(t.AddButton("Cal", "形状", "Ｌ型形状入力", {}), 3);
  EXPECT_EQ(t.IndexOf("Cal"), 3);
  EXPECT_EQ(t.IndexOf("New"), 0);
  EXPECT_EQ(t.Button(3)->toolTip(), "Ｌ型形状入力");
  EXPECT_THROW(t.Button(4), std::out_of_range);

  std::vector<std::pair<int, QString>> clicks;
  QObject::connect(&t, &Toolbar::ButtonClick, [&](int i, const QString& k) { clicks.emplace_back(i, k); });
  t.SetPressed(1);
  EXPECT_TRUE(t.Pressed(1));
  EXPECT_TRUE(clicks.empty()) << "pressing by code is no click";
  t.Button(3)->trigger();
  EXPECT_TRUE(t.Pressed(3));
  EXPECT_FALSE(t.Pressed(1));
  t.Button(3)->trigger();
  EXPECT_TRUE(t.Pressed(3)) << "a pressed button of the group stays pressed";
  EXPECT_EQ(clicks, (std::vector<std::pair<int, QString>>{{3, "Cal"}, {3, "Cal"}}));

  t.SetButtonEnabled(3, false);
  EXPECT_FALSE(t.ButtonEnabled(3));
}

TEST(StatusPanels, TextByPanelFromOne) {
  StatusPanels s(2);
  s.SetPanelText(1, "鉄筋　種別");
  EXPECT_EQ(s.PanelText(1), "鉄筋　種別");
  EXPECT_EQ(s.PanelText(2), "");
  EXPECT_THROW(s.SetPanelText(0, "x"), std::out_of_range);
  EXPECT_THROW(s.PanelText(3), std::out_of_range);
}
