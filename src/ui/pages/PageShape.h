// Page 1, shape: the shape type, the counterfort count and the sixteen
// dimensions of the block, with the picture of the chosen block.
#pragma once

#include <QString>
#include <array>

class OptionGroup;
class PictureBox;
class QGroupBox;
class QLabel;
class TextBox;
class DesignCase;
class PageHost;

class PageShape {
 public:
  PageShape(PageHost& form, DesignCase& designCase);
  void Build();

  // Shape type, counterfort count and dimensions; the shape types without
  // a footing store none. The copy into the pages leaves the footing
  // fields of a shape without one as the engineer left them (the case has
  // 0 for them), so that the footing comes back with its shape
  // (PageHost::showingNewCase).
  //
  // Until the page is built (PageHost::shape), both transfers work on what
  // its controls would hold: the options selected, each box's text, the
  // counterfort count the engineer chose, as the copy into the pages and
  // its option handlers would have left them (the inclined front wall
  // with one counterfort). The case so takes the dimensions as their
  // boxes show them whether the page was built or not, and the build
  // shows what was kept (ShowKept).
  void ShapeToData();
  void ShapeToForm();
  // The build's last step: the options and boxes as the transfers left
  // them while the page was not built.
  void ShowKept();
  // The shape type and the counterfort count selected (-1 for none), on
  // the page or, not built, as it would show them.
  int ShapeShown() const;
  int CounterfortsShown() const;
  // The counterfort count the engineer chose, selected again once the
  // shape lets it be chosen (the inclined front wall has one counterfort).
  void RestoreChosenCount();

  PictureBox* pic一般形状 = nullptr;
  OptionGroup* opt形状種類 = nullptr;
  QGroupBox* fra扶壁数 = nullptr;
  OptionGroup* opt扶壁数 = nullptr;
  // lbl寸法名称(0..15) and the fields in label order.
  QLabel* lbl寸法名称[16] = {};
  TextBox* txt寸法全高さ = nullptr;
  TextBox* txt寸法全巾 = nullptr;
  TextBox* txt寸法底盤厚 = nullptr;
  TextBox* txt寸法扶壁厚 = nullptr;
  TextBox* txt寸法底版奥行 = nullptr;
  TextBox* txt寸法前壁厚 = nullptr;
  TextBox* txt寸法ハンチ厚 = nullptr;
  TextBox* txt寸法扶壁頂長 = nullptr;
  TextBox* txt寸法扶壁背高 = nullptr;
  TextBox* txt寸法フーチング長 = nullptr;
  TextBox* txt寸法フーチング厚 = nullptr;
  TextBox* txt寸法フーチングハンチ = nullptr;
  TextBox* txt寸法前壁水平距離 = nullptr;
  TextBox* txt寸法前壁鉛直部高 = nullptr;
  TextBox* txtCounterfortL = nullptr;
  TextBox* txtCounterfortA = nullptr;

 private:
  bool Built() const { return opt形状種類 != nullptr; }
  // The options' selection kept while the page is not built, and what
  // their handlers do for a selection that changes (KeptChanged).
  void KeepOptions(int shape, int counterforts);
  void KeepShape(int index);
  void KeepCounterforts(int index);
  void KeptChanged();
  // The count chosen for a shape that has the choice; -1 for none.
  int chosenCount_ = -1;
  // What the controls would hold while the page is not built.
  struct Kept {
    int shape = -1;
    int counterforts = -1;
    std::array<QString, 16> texts;
  };
  Kept kept_;
  PageHost& f_;
  DesignCase& case_;
};
