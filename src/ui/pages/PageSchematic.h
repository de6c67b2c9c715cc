// Page 6, schematic: the load sketches of the normal case and the second
// case, shown only for a case that passes the input check.
#pragma once

#include <array>

class CanvasWidget;
class DesignCase;
class PageHost;

class PageSchematic {
 public:
  explicit PageSchematic(PageHost& form);
  void Build();
  // The refresh of a case that passed the check: the captions of the two
  // tabs by the check pattern and the sketch of the tab shown, drawn from
  // drawn (the case, or a copy of it adjusted as 計算 will take it).
  void Refresh(const DesignCase& drawn);

  // The sketch of the normal case (tab 0) and of the second case (tab 1).
  std::array<CanvasWidget*, 2> picGeneral{};

 private:
  PageHost& f_;
};
