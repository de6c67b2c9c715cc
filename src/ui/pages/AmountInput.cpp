/*
 * Judges a typed bar amount in steps that stop at the first refusal: a number, then whole, then
 * within the range. Rule hangs that check on a box, and RangeText words the range for both
 * messages.
 */
#include "ui/pages/AmountInput.h"

#include <cmath>
#include <optional>

#include "base/Numerics.h"
#include "ui/controls/InputMethod.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/PageValues.h"
#include "ui/pages/TypedInput.h"

namespace AmountInput {

namespace {

// With 'g' a whole bound carries no trailing zeros: 300 is written "300".
QString Bound(double v) { return QString::number(v, 'g', 15); }

}  // namespace

QString RangeText(const BarAmounts::Range& r) {
  return Bound(r.low) + QStringLiteral("～") + Bound(r.high) + QString::fromUtf8(r.unit);
}

bool Accepted(TextBox* box, const BarAmounts::Range& r) {
  if (!box->isModified()) return true;
  if (!TypedInput::NumberAccepted(box)) return false;
  const std::optional<double> v = PageValues::NumberIn(box->text().toStdString());
  if (!v || *v == Numerics::NoValue) return true;
  const QString typed = box->text();
  const QString ask = QStringLiteral("\n%1の整数を入力してください。").arg(RangeText(r));
  // Wholeness comes before the range, so 12.5 against 50 to 300 is reported as not whole.
  if (std::floor(*v) != *v)
    return TypedInput::Refuse(
        box, QStringLiteral("「%1」の入力「%2」は整数ではありません。").arg(TypedInput::BoxName(box), typed) + ask);
  if (!BarAmounts::InRange(r, *v))
    return TypedInput::Refuse(
        box, QStringLiteral("「%1」の入力「%2」は範囲外です。").arg(TypedInput::BoxName(box), typed) + ask);
  return true;
}

void Rule(TextBox* box, const BarAmounts::Range& r) {
  InputMethod::KeepOff(box);
  // The range is captured by value, so the caller's r may go away while the box lives.
  box->onCheckTyped = [box, r] { return Accepted(box, r); };
}

}  // namespace AmountInput
