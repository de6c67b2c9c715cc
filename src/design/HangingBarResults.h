// The results of the hanging-bar design (reports/HangingBarChapter.h) that the text
// export of the data file writes. They belong to the hanging-bar design,
// which sets them, but are kept here, as plain data beside the design
// case, so that the data-file layer reads them without depending on the
// report chapters above it.
#pragma once

namespace HangingBarChapter {

// The hanging-bar diameter (mm) and embedment length (cm) adopted by the
// last hanging-bar design, for the text export: [0] the front-wall side,
// [1] the counterfort side (both the same when the bars sit in the front
// wall only). Every run of the chapter starts them at 0, also one that
// designs no bar; a design that completes sets them.
extern double HangDia[2];
extern double HangEmbed[2];
// Whether the last hanging-bar design judged a bar NG: no plain bar of the
// table fits, or a thinner one was adopted than required (chapter 7 says
// which and why).
extern bool HangNG;

}  // namespace HangingBarChapter
