// Page 5, reinforcement under the allowable stress method: the frames of
// its member tabs and the bar boxes laid over the result grids (kinds,
// pitches and counts of the design case). The boxes are created hidden;
// the grid layouts of the page place and show them.
#pragma once

#include <array>

class QFrame;
class TextBox;
class InputPages;

class PageReinforcement {
 public:
  explicit PageReinforcement(InputPages& form);
  void Build();

  void RebarToData();
  void RebarToForm();

  std::array<QFrame*, 5> fra7000{};
  std::array<TextBox*, 16> txt前壁鉄筋種別{};
  std::array<TextBox*, 8> txt前壁鉄筋ピッチ{};
  std::array<TextBox*, 12> txt底盤鉄筋種別{};
  std::array<TextBox*, 6> txt底盤鉄筋ピッチ{};
  std::array<TextBox*, 4> txtフーチング鉄筋種別{};
  std::array<TextBox*, 2> txtフーチング鉄筋ピッチ{};
  std::array<TextBox*, 9> txt扶壁鉄筋種別{};
  std::array<TextBox*, 9> txt扶壁鉄筋本数{};
  std::array<TextBox*, 4> txt抜出鉄筋種別{};
  std::array<TextBox*, 2> txt抜出鉄筋ピッチ{};

 private:
  InputPages& f_;
};
