#include "design/HangingBarResults.h"

namespace HangingBarChapter {

double HangDia[2] = {};
double HangEmbed[2] = {};

}  // namespace HangingBarChapter
