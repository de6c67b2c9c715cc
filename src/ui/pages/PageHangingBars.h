// Page 4, hanging bars: how many bars lift the block and how they sit in
// the counterforts, which sides are designed, the placement dimensions and
// the factors of the bar-diameter and embedment-length calculation.
#pragma once

class OptionGroup;
class PictureBox;
class QFrame;
class QGroupBox;
class QLabel;
class TextBox;
class InputPages;

class PageHangingBars {
 public:
  explicit PageHangingBars(InputPages& form);
  void Build();

  void HangingBarsToData();
  void HangingBarsToForm();
  // The inputs that only the limit-state method uses.
  void EnableLimitStateInputs(bool on);

  QGroupBox* fra吊筋数 = nullptr;
  OptionGroup* opt吊筋数 = nullptr;
  QGroupBox* fra吊筋状態0 = nullptr;
  OptionGroup* Opt吊筋状態 = nullptr;
  QGroupBox* fra5101_2 = nullptr;
  OptionGroup* opt吊筋Dptn = nullptr;
  QFrame* fra吊筋状態1 = nullptr;  // the box l with its label
  QFrame* fra吊筋状態2 = nullptr;  // the box h2 with its label
  TextBox* txt吊筋h1 = nullptr;
  TextBox* txt吊筋h2 = nullptr;
  TextBox* txt吊筋b = nullptr;
  TextBox* txt吊筋l = nullptr;
  QLabel* lbl6101_3 = nullptr;
  TextBox* txt吊筋k = nullptr;
  TextBox* txt吊筋t = nullptr;
  TextBox* txt吊筋Gb = nullptr;
  TextBox* txt吊筋Alf = nullptr;
  TextBox* txt吊筋γi = nullptr;
  TextBox* txt吊筋γf = nullptr;
  QLabel* lbl_tk[8] = {};
  OptionGroup* OTuri = nullptr;
  PictureBox* pic吊筋 = nullptr;

 private:
  InputPages& f_;
};
