// Page 3, check positions: the heights of the front-wall and counterfort
// check sections, the number of base-slab sections and how the base slab,
// footing and counterforts are checked.
#pragma once

#include <array>

class OptionGroup;
class PictureBox;
class QGroupBox;
class TextBox;
class MainForm;

class PagePositions {
 public:
  explicit PagePositions(MainForm& form);
  void Build();

  void PositionsToData();
  void PositionsToForm();
  void Refresh();

  PictureBox* Pic検討位置 = nullptr;
  std::array<QGroupBox*, 8> fra4101{};
  std::array<TextBox*, 4> txt検討前壁{};
  std::array<TextBox*, 2> txt検討扶壁{};
  OptionGroup* opt検討底盤 = nullptr;
  OptionGroup* optTeiSt = nullptr;
  OptionGroup* optFcgSsw = nullptr;
  OptionGroup* optFhkDsw = nullptr;
  OptionGroup* opt_FGaiSw = nullptr;
  OptionGroup* optFhkBeSW = nullptr;

 private:
  MainForm& f_;
};
