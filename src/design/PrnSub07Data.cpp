/*
 * Defines two two-element arrays that start out all zero.
 */
#include "design/PrnSub07Data.h"

namespace PrnSub07 {

double HangDia[2] = {};
double HangEmbed[2] = {};

}  // namespace PrnSub07
