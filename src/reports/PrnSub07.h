// Hanging-bar design and report chapter 7.
#pragma once

namespace PrnSub07 {

// The hanging-bar diameter (mm) and embedment length (cm) adopted by the
// last hanging-bar design: [0] the front-wall side, [1] the counterfort
// side. 0 before the first design.
extern double HangDia[2];
extern double HangEmbed[2];

// Designs the hanging bars and writes "PRINT07.PDT"; writes nothing when no
// hanging bar is entered.
void PrintHangingBar();

// Back to the state of a freshly started program.
void Reset();

}  // namespace PrnSub07
