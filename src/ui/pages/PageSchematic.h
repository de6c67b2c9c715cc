// Page 6, schematic: the load sketches of the normal case and the second
// case, shown only for a case that passes the input check.
#pragma once

#include <array>

class PictureBox;
class InputPages;

class PageSchematic {
 public:
  explicit PageSchematic(InputPages& form);
  void Build();
  void Refresh();

  std::array<PictureBox*, 2> picGeneral{};

 private:
  InputPages& f_;
};
