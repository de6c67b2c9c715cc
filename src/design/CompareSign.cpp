/*
 * Compares two values as they print: under the mask ###0.000, 1.0001 and 1.0004 both become 1.000
 * and give ＝.
 */
#include "design/CompareSign.h"

#include "base/Format.h"
#include "design/DesignCase.h"

std::string CompareSign(const DesignCase& designCase, double a, double b) {
  const std::string mask = designCase.fmt荷重();
  const double pa = ValText(FormatFixed(a, mask));
  const double pb = ValText(FormatFixed(b, mask));
  if (pa < pb) return "＜";
  if (pa > pb) return "＞";
  return "＝";
}
