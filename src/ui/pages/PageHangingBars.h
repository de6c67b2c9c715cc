// Page 4, hanging bars: how many bars lift the block and how they sit in
// the counterforts, which sides are designed, the placement dimensions and
// the factors of the bar-diameter and embedment-length calculation.
#pragma once

#include <QString>
#include <array>
#include <string>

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

  // The page's choices, each an option group.
  enum Choice { kCount, kState, kSide, kGc, kChoices };

  // What the page shows, built or not: each group's selection (-1 for
  // none); whether the count's and the sides' groups are open (frame and
  // members alike), the arrangement's frame and its members (which a rule
  // sets apart), the six-bar count and the inputs of the limit-state
  // method; whether the length box l (b1) and the box
  // h2 are shown, and the length box's name; the boxes' texts in the order
  // h1, h2, b, l, k, t, γb, α, γi, γf; the picture's file.
  struct Shown {
    std::array<int, kChoices> selection{-1, -1, -1, -1};
    bool countOpen = true, sixBarsOpen = true, stateFrameOpen = true, stateOpen = true, sideOpen = true;
    bool limitStateOpen = true;
    bool lengthShown = true, h2Shown = true;
    QString lengthName = QStringLiteral("b1");
    std::array<QString, 10> texts;
    std::string picture;
    bool operator==(const Shown&) const = default;
  };
  // Read off the controls once the page is built, else what is kept for
  // them.
  Shown ShownNow() const;

  // Until the page is built (PageHost::hanging), its transfers, rules and
  // the other pages' pushes work on what its controls would hold (Shown):
  // a selection that changes runs the same handler the group's Click
  // runs, so the choices kept between two copies of a case and the
  // controls the rules set come out as on the page built from the start,
  // and the build shows what was kept (ShowKept).
  void HangingBarsToData();
  void HangingBarsToForm();
  void ShowKept();
  // The inputs that only the limit-state method uses.
  void EnableLimitStateInputs(bool on);
  // The six-bar count, which needs two counterforts.
  void EnableSixBars(bool on);

  // Which choices the shape and the counts leave to the engineer (the
  // others SetControls decides): the bar count for every shape but the
  // inclined front wall; the bars' arrangement with one counterfort and
  // ３本 or two counterforts and ４本; the sides designed unless the front
  // wall is inclined or two counterforts carry ６本.
  bool CountFree() const;
  bool StateFree() const;
  bool SideFree() const;
  // The choices the engineer made where they were free, selected again
  // where they are free now.
  void RestoreChosen();
  // The page's controls by the shape, the counts and the choices: the
  // choices made where they were free taken back, then the rules of
  // SetControls (below). The page's refresh and its option clicks run it.
  void UpdateControls();
  // The page by the shape type, the stored counterfort count and the
  // selected bar count and arrangement; ends with the page's sketch.
  void SetControls(const DesignCase& bi);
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
  // What a click of a choice does, the engineer's or a selection made by
  // code.
  void Clicked(Choice choice, int index);

  // The controls, on the page or, not built, as kept.
  OptionGroup* GroupOf(Choice choice) const;
  int Selected(Choice choice) const;
  bool Is(Choice choice, int index) const { return Selected(choice) == index; }
  // Selects as the group's SetIndex does: an index outside the group
  // selects none, and a changed selection runs the click's handler.
  void Select(Choice choice, int index);
  void Restore(Choice choice, int chosen);
  void OpenCount(bool on);
  void OpenState(bool on);
  void OpenStateFrame(bool on);
  void OpenStateMembers(bool on);
  void OpenSide(bool on);
  void ShowLength(bool on);
  void ShowH2(bool on);
  QString LengthName() const;
  void SetLengthName(const QString& name);
  QString Text(int box) const;
  void SetText(int box, const QString& text);
  void ShowPicture(const DesignCase& bi);

  bool built_ = false;
  // What the controls would show while the page is not built.
  Shown kept_;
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

// The hanging-bar page's controls set by its rules (PageHangingBars::
// SetControls), the page built.
void SetHangingBarControls(PageHost& f, const DesignCase& bi);
