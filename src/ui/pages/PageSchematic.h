// Page 6, schematic: the load sketches of the normal case and the second
// case, shown only for a case that passes the input check.
#pragma once

#include <array>

class CanvasWidget;
class InputPages;

class PageSchematic {
 public:
  explicit PageSchematic(InputPages& form);
  void Build();
  void Refresh();

  // The sketch of the normal case (tab 0) and of the second case (tab 1).
  std::array<CanvasWidget*, 2> picGeneral{};

 private:
  InputPages& f_;
};
