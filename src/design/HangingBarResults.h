// What a hanging-bar design (design/HangingBarDesign.h) adopted, as the
// text export of the data file and the calculate command's closing message
// read it. A plain value beside the design case: the report run hands it
// back and the window keeps it, so that the data-file layer reads it
// without depending on the report chapters above it.
#pragma once

#include <array>

struct HangingBarResult {
  // The adopted hanging-bar diameter (mm) and embedment length (cm): [0]
  // the front-wall side, [1] the counterfort side (both the same when the
  // bars sit in the front wall only). 0 where none was designed: no
  // lifting height, no plain bar of the table fits (no embedment then), or
  // no completed design.
  std::array<double, 2> diameter{};
  std::array<double, 2> embedment{};
  // Whether the design judged a bar NG: no plain bar of the table fits, or
  // a thinner one was adopted than required (chapter 7 says which and why).
  bool ng = false;
};
