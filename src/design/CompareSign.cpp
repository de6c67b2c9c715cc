#include "design/CompareSign.h"

#include "base/Format.h"
#include "design/DesignCase.h"
#include "design/Session.h"

std::string CompareSign(double a, double b) {
  const std::string mask = Session::CurrentCase().fmt荷重();
  const double pa = ValText(FormatFixed(a, mask));
  const double pb = ValText(FormatFixed(b, mask));
  if (pa < pb) return "＜";
  if (pa > pb) return "＞";
  return "＝";
}
