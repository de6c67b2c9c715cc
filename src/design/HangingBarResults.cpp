/*
 * Defines the mutable hanging-bar globals once, zero or false until something assigns them.
 */
#include "design/HangingBarResults.h"

namespace HangingBarChapter {

double HangDia[2] = {};
bool HangNG = false;
double HangEmbed[2] = {};

}  // namespace HangingBarChapter
