// Page 3, check positions: the heights of the front-wall and counterfort
// check sections, the number of base-slab sections and how the base slab,
// footing and counterforts are checked.
#pragma once

#include <array>

class OptionGroup;
class PictureBox;
class QGroupBox;
class QLabel;
class TextBox;
class DesignCase;
class PageHost;

class PagePositions {
 public:
  PagePositions(PageHost& form, DesignCase& designCase);
  void Build();

  void PositionsToData();
  void PositionsToForm();
  void Refresh();
  // The word under the counterfort heights while a box holds ｈｆ = 0.0:
  // the foot, checked as section Ａ in any case, adds no section, and ⑥
  // takes the place of a ⑤ so left out. Empty and hidden otherwise.
  void ShowCounterfortNote();

  PictureBox* Pic検討位置 = nullptr;
  std::array<QGroupBox*, 8> fra4101{};
  std::array<TextBox*, 4> txt検討前壁{};
  std::array<TextBox*, 2> txt検討扶壁{};
  QLabel* lbl扶壁検討位置注記 = nullptr;
  OptionGroup* opt検討底盤 = nullptr;
  OptionGroup* optBaseSlabSt = nullptr;
  OptionGroup* optFcgSsw = nullptr;
  OptionGroup* optCounterfortDsw = nullptr;
  OptionGroup* opt_FGaiSw = nullptr;
  OptionGroup* optCounterfortBeSW = nullptr;

 private:
  PageHost& f_;
  DesignCase& case_;
};
