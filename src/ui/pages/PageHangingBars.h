// Page 4, hanging bars: how many bars lift the block and how they sit in
// the counterforts, which sides are designed, the placement dimensions and
// the factors of the bar-diameter and embedment-length calculation.
#pragma once

#include <QString>

class OptionGroup;
class PictureBox;
class QFrame;
class QGroupBox;
class QLabel;
class QWidget;
class TextBox;
class DesignCase;
class PageHost;

class PageHangingBars {
 public:
  PageHangingBars(PageHost& form, DesignCase& designCase);
  void Build();

  void HangingBarsToData();
  void HangingBarsToForm();
  // The inputs that only the limit-state method uses.
  void EnableLimitStateInputs(bool on);

  // Which choices the shape and the counts leave to the engineer (the
  // others SetHangingBarControls decides): the bar count for every shape
  // but the inclined front wall; the bars' arrangement with one
  // counterfort and ３本 or two counterforts and ４本; the sides designed
  // unless the front wall is inclined or two counterforts carry ６本.
  bool CountFree() const;
  bool StateFree() const;
  bool SideFree() const;
  // The choices the engineer made where they were free, selected again
  // where they are free now.
  void RestoreChosen();
  // The page's controls by the shape, the counts and the choices: the
  // choices made where they were free taken back, then the rules of
  // SetHangingBarControls (below). The page's refresh and its
  // option clicks run it.
  void UpdateControls();
  // Names the box of the length l (three or four bars) or b1 (six bars
  // along two counterforts): one stored item read under two names. The
  // text typed under the name the box leaves is kept while the case is
  // open and comes back with that name; under a name never typed for,
  // the box is empty (the check asks for it), so that no value typed as
  // one length is ever taken as the other.
  void NameLengthBox(const char* name);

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
  // The page's group boxes, each built on its own, and the choices wired
  // once all stand.
  void BuildCountBox(QWidget* tab);
  void BuildStateBox(QWidget* tab);
  void BuildSideBox(QWidget* tab);
  void BuildDimensionBox(QWidget* tab);
  void BuildFactorBox(QWidget* tab);
  void WireChoices(QWidget* tab);
  // The member the engineer chose in each group while it was free; -1 for
  // none.
  int chosenCount_ = -1;
  int chosenState_ = -1;
  int chosenSide_ = -1;
  // What the length box held under "l" (0) and "b1" (1) when it last took
  // the other name.
  QString keptLength_[2];
  PageHost& f_;
  DesignCase& case_;
};

// The hanging-bar page by the shape type, the stored counterfort count and
// the selected bar count and arrangement; ends with the page's sketch.
void SetHangingBarControls(PageHost& f, const DesignCase& bi);
