// Page 3, check positions: the heights of the front-wall and counterfort
// check sections, the number of base-slab sections and how the base slab,
// footing and counterforts are checked.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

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

  // Until the page is built (PageHost::positions), both transfers work on
  // what its boxes and options would hold, as the copy into the pages would
  // have left them; the build shows it (ShowKept).
  void PositionsToData();
  void PositionsToForm();
  void ShowKept();
  void Refresh();
  // The counterfort load option, which page 0's switches copy: the option
  // selected, or stored where none is.
  std::int16_t FGaiSwIn(std::int16_t stored) const;
  void ShowFGaiSw(int index);
  // The footing-shear option selected (-1 for none).
  int FcgSswShown() const;
  // The controls that follow the design standard (the port standard
  // converts the counterfort's cover) and the counterfort count.
  void EnableForPortStandard(bool port);
  void EnableForTwoCounterforts(bool two);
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
  struct Kept {
    std::array<QString, 4> frontWall;
    std::array<QString, 2> counterfort;
    int baseSlab = -1, baseSlabStart = -1, footingShear = -1, counterfortCover = -1, counterfortLoad = -1,
        counterfortWidth = -1;
    std::optional<bool> port, two;
  };
  bool Built() const { return Pic検討位置 != nullptr; }

  PageHost& f_;
  DesignCase& case_;
  // What the controls would hold while the page is not built.
  Kept kept_;
};
