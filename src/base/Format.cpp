// Beside the procedures of the header: the decimal digits every mask is
// filled from (the 15-digit rounding rule), the reading of a mask, and the
// scanner of decimal and "&H"/"&O" numbers that ValText and ReadsAsNumber
// share.
#include "base/Format.h"
#include "base/GccFalseWarnings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "base/Digits.h"
#include "base/Numerics.h"
#include "base/QuotedRecords.h"
#include "base/TextChars.h"
#include "base/TextFile.h"

namespace {

// ---------------------------------------------------------------- decimal form

// The magnitude of v in its decimal form of 15 significant digits, rounded
// half away from zero to the given number of decimals, written into buf
// (room for 312 + decimals characters): the integer digits without
// leading zeros (none for 0) followed by exactly `decimals` fraction
// digits. Returns the number of integer digits.
//
// The general way, at the end, takes the 15-digit form from the standard
// conversion and rounds its digits. Two shortcuts before it give the same
// digits without that conversion for the common numbers: a whole number,
// and a number that lies clearly away from a half of its last decimal.
std::size_t DecimalDigits(double v, int decimals, char* buf) {
  const double m = std::fabs(v);
  const auto dec = static_cast<std::size_t>(decimals);
  // A whole number below 10^15 is its own 15-digit form. (Below 10^15 the
  // conversion to a whole number drops the fraction exactly.)
  if (m < 1e15 && m == static_cast<double>(static_cast<std::int64_t>(m))) {
    const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(m));
    const auto len = static_cast<std::size_t>(Digits::PutDigits(buf, whole) - buf);
    Digits::Fill(buf + len, '0', dec);
    return len;
  }

  // Few enough digits and away from a half: the 15-digit form differs from
  // v by at most 5e-15 of it, and the product below from m * 10^decimals by
  // an ulp, so when the product is farther than 1e-14 of itself from a half
  // both round to the same whole number of the last decimal's units. (As
  // many decimals as the 15-digit form has, or more, never pass: the
  // product is then 10^14 or more, and 1e-14 of it is 1 or more, farther
  // than any product lies from a half.)
  if (decimals <= 15) {
    const double scaled = m * Digits::kExactTens[decimals];
    if (scaled < 1e15) {
      const auto below = static_cast<std::int64_t>(scaled);
      const double half = scaled - static_cast<double>(below) - 0.5;
      if (std::fabs(half) > scaled * 1e-14) {
        const auto units = static_cast<std::uint64_t>(below) + (half > 0 ? 1 : 0);
        // The units' digits, at least as many as the decimals: the integer
        // digits are those before the last `dec`.
        const auto count = static_cast<std::size_t>(Digits::PutDigits(buf, units, dec) - buf);
        return count - dec;
      }
    }
  }

  // The general way. d.dddddddddddddde±x: 15 significant digits, the point
  // after pointPos of them (digits beyond the 15 are zeros); then half away
  // from zero at the first digit beyond the decimals.
  char sci[32];
  const auto r = std::to_chars(sci, sci + sizeof sci, m, std::chars_format::scientific, 14);
  char digits[15];
  digits[0] = sci[0];
  std::memcpy(digits + 1, sci + 2, 14);
  const char* e = sci + 16;  // the "e"
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
  const int pointPos = exponent + 1;
  const auto digitAt = [&](int j) { return j >= 0 && j < 15 ? digits[j] : '0'; };

  // buf[0] holds a carry out of the first digit.
  const std::size_t intLen = pointPos > 0 ? static_cast<std::size_t>(pointPos) : 0;
  buf[0] = '0';
  for (std::size_t i = 0; i < intLen; ++i) buf[1 + i] = digitAt(static_cast<int>(i));
  for (std::size_t f = 0; f < dec; ++f) buf[1 + intLen + f] = digitAt(pointPos + static_cast<int>(f));
  if (digitAt(pointPos + decimals) >= '5') {
    // Carry through the fraction, then the integer digits.
    std::size_t i = intLen + dec;
    while (buf[i] == '9') buf[i--] = '0';
    ++buf[i];
  }
  // Drop the leading zeros of the integer part.
  std::size_t lead = 0;
  while (lead < intLen + 1 && buf[lead] == '0') ++lead;
  const std::size_t whole = intLen + 1 - lead;
  std::memmove(buf, buf + lead, whole + dec);
  return whole;
}

// ---------------------------------------------------------------- reading numbers

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits of an "&H" or "&O" integer from s[i] on (after the
// "&"'s letter) and leaves i after them. A value of 16 bits is read as a
// 16-bit integer, one of 32 bits as a 32-bit one, so its top bit makes it
// negative as in the platform's integers ("&HFFFF" and "&HFFFFFFFF" are
// -1); no digit, or a value beyond 32 bits, gives 0.
double RadixValue(std::string_view s, std::size_t& i, int radix) {
  std::uint64_t v = 0;
  bool any = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    int d;
    if (IsDigit(c)) d = c - '0';
    else if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (radix == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else break;
    if (d >= radix) break;
    any = true;
    if (v <= 0xFFFFFFFFull) v = v * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
  }
  if (!any) return 0;
  if (v <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
  if (v <= 0xFFFFFFFFull) return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
  return 0;  // beyond a 32-bit integer: no number
}

// Scans a decimal number at the start of s: optional sign, digits, one ".",
// and an exponent with at least one digit. Returns the number of characters
// taken (0 when there is no number) and the number in value. A number too
// large for a double sets overflow and gives 0; one too small gives 0.
std::size_t ScanDecimal(std::string_view s, double& value, bool& overflow) {
  value = 0;
  overflow = false;
  std::string clean;
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  bool anyDigit = false;
  while (i < s.size() && IsDigit(s[i])) {
    clean.push_back(s[i++]);
    anyDigit = true;
  }
  if (i < s.size() && s[i] == '.') {
    clean.push_back(s[i++]);
    while (i < s.size() && IsDigit(s[i])) {
      clean.push_back(s[i++]);
      anyDigit = true;
    }
  }
  if (!anyDigit) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) exp.push_back(s[j++]);
      clean += exp;
      i = j;
    }
  }
  double v = 0;
  const auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Tell an overflow from an underflow by the decimal exponent of the
    // first significant digit.
    const auto e = clean.find('e');
    const std::string mant = clean.substr(0, e);
    long exp10 = 0;
    if (e != std::string::npos) {
      const char* b = clean.data() + e + 1 + (clean[e + 1] == '+' ? 1 : 0);
      std::from_chars(b, clean.data() + clean.size(), exp10);
    }
    const auto dot = mant.find('.');
    const auto firstSig = mant.find_first_of("123456789");
    const long intDigits = static_cast<long>(dot == std::string::npos ? mant.size() : dot);
    const long pos = static_cast<long>(firstSig);
    overflow = intDigits - pos + exp10 > 0;
    v = 0;
  }
  value = negative ? -v : v;
  return i;
}

// ---------------------------------------------------------------- masks

bool IsPlace(char c) { return c == '#' || c == '0' || c == '.'; }

// What the formatter reads from a mask before it looks at the number.
struct MaskLayout {
  // The number's part of the mask: from its first place to its last (npos
  // for a mask without a place).
  std::size_t first = std::string_view::npos, last = std::string_view::npos;
  // The decimal point (npos for none).
  std::size_t point = std::string_view::npos;
  // Integer digits always shown: the "0" places from the first one on.
  std::size_t required = 0;
  // The "#" and "0" places after the point: the decimals the number is
  // rounded to.
  int fracPlaces = 0;
  // Literal characters among the integer places (they go before the
  // number), and whether a fraction place is a "0" (the number then
  // always shows a digit).
  bool innerLiterals = false, zeroFracPlace = false;
  // Characters of the number's part, and of its inner literals: the fixed
  // field is the difference.
  std::size_t bodyChars = 0, innerChars = 0;
  // A plain mask: no leading "+", no literal among its places, and only
  // "0" places after its point. Its number is its sign, digits, point and
  // every fraction digit (most masks of the report lines).
  bool plain = false;
};

MaskLayout ReadMask(std::string_view mask, bool fixed) {
  MaskLayout m;
  const bool plusMask = mask[0] == '+';
  // The sign's place of a leading "+" opens the number's part.
  for (std::size_t k = plusMask ? 1 : 0; k < mask.size(); ++k)
    if (IsPlace(mask[k])) {
      if (m.first == std::string_view::npos) m.first = k;
      m.last = k;
    }
  if (plusMask) {
    m.first = 0;
    if (m.last == std::string_view::npos) m.last = 0;
  }
  if (m.first == std::string_view::npos) return m;

  // A leading "+" counts as a "#" place before a number that is not
  // positive; it comes before every "0" place, so the count of the places
  // from the first "0" on is the same either way.
  int intPlaces = 0, firstZero = -1;
  bool fractionAllZeros = true;
  // Character by character: a literal may take more than one byte.
  for (std::size_t k = m.first, length = 1; k <= m.last; k += length) {
    const char c = mask[k];
    length = TextChars::Decode(mask.substr(k)).length;
    ++m.bodyChars;
    if (k == 0 && plusMask) {
      ++intPlaces;
    } else if (m.point == std::string_view::npos) {
      if (c == '.') {
        m.point = k;
      } else if (c == '0' && !(fixed && k == 0)) {
        if (firstZero < 0) firstZero = intPlaces;
        ++intPlaces;
      } else if (c == '#' || c == '0') {
        ++intPlaces;
      } else {
        m.innerLiterals = true;
        ++m.innerChars;
      }
    } else if (c == '#' || c == '0') {
      ++m.fracPlaces;
      m.zeroFracPlace = m.zeroFracPlace || c == '0';
      fractionAllZeros = fractionAllZeros && c == '0';
    } else {
      fractionAllZeros = false;
    }
  }
  m.plain = !plusMask && !m.innerLiterals && fractionAllZeros;
  m.required = firstZero < 0 ? 0 : static_cast<std::size_t>(intPlaces - firstZero);
  return m;
}

// Whether the n bytes at a and at b are the same, compared a word at a
// time without a call of the library (the words of the end may overlap
// those before them).
bool SameBytes(const char* a, const char* b, std::size_t n) {
  std::uint64_t x, y;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
      std::memcpy(&x, a + i, 8);
      std::memcpy(&y, b + i, 8);
      if (x != y) return false;
    }
    std::memcpy(&x, a + n - 8, 8);
    std::memcpy(&y, b + n - 8, 8);
    return x == y;
  }
  if (n >= 4) {
    std::uint32_t p, q, r, t;
    std::memcpy(&p, a, 4);
    std::memcpy(&q, b, 4);
    std::memcpy(&r, a + n - 4, 4);
    std::memcpy(&t, b + n - 4, 4);
    return p == q && r == t;
  }
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// The layout of a mask, kept for the masks met lately: most are literals
// of the report code, met again and again. A slot is chosen by where the
// mask lies and taken only when it holds the same text. The layout is
// read in place, valid until the next call on the same thread.
const MaskLayout& LayoutOf(std::string_view mask, bool fixed) {
  struct Slot {
    std::size_t size = 0;
    bool fixed = false;
    char text[32];
    MaskLayout layout;
  };
  if (mask.size() > sizeof Slot::text) {
    thread_local MaskLayout longMask;
    longMask = ReadMask(mask, fixed);
    return longMask;
  }
  thread_local std::array<Slot, 256> slots;
  const auto where = reinterpret_cast<std::uintptr_t>(mask.data());
  Slot& slot = slots[((where >> 3) ^ (where >> 9) ^ mask.size() ^ (fixed ? 32u : 0u)) & 255u];
  if (slot.fixed != fixed || slot.size != mask.size() || !SameBytes(slot.text, mask.data(), mask.size())) {
    slot.layout = ReadMask(mask, fixed);
    slot.size = mask.size();
    slot.fixed = fixed;
    std::memcpy(slot.text, mask.data(), mask.size());
  }
  return slot.layout;
}

// AppendMasked for a plain mask, the same text by a shorter way: the
// literals before the number (in a fixed field, the blanks among them give
// way to a number wider than its places), the blanks that fill the field,
// the sign, the zeros of the "0" places the digits do not fill, the digits
// and every fraction digit, then the literals after the number.
void AppendPlain(std::string& out, double value, std::string_view mask, bool fixed, const MaskLayout& layout,
                 const char* digits, std::size_t wholeLen, std::size_t zeros) {
  const bool point = layout.point != std::string_view::npos;
  const auto fracPlaces = static_cast<std::size_t>(layout.fracPlaces);
  // A sign only before a digit.
  const bool anyDigit = wholeLen + zeros > 0 || (point && fracPlaces > 0);
  const bool minus = anyDigit && value < 0;
  const std::size_t numberChars = (minus ? 1 : 0) + zeros + wholeLen + (point ? 1 + fracPlaces : 0);
  std::size_t prefix = layout.first, pad = 0;
  if (fixed) {
    std::size_t field = layout.bodyChars;
    while (numberChars > field && prefix > 0 && mask[prefix - 1] == ' ') {
      --prefix;
      ++field;
    }
    if (numberChars < field) pad = field - numberChars;
  }
  const std::string_view suffix = mask.substr(layout.last + 1);
  char stackText[256];
  std::string heapText;
  char* text = stackText;
  const std::size_t room = prefix + pad + numberChars + suffix.size();
  if (room > sizeof stackText) {
    heapText.resize(room);
    text = heapText.data();
  }
  char* w = text;
  const auto put = [&w](const char* bytes, std::size_t n) {
    Digits::Copy(w, bytes, n);
    w += n;
  };
  const auto run = [&w](char c, std::size_t n) {
    Digits::Fill(w, c, n);
    w += n;
  };
  put(mask.data(), prefix);
  run(' ', pad);
  if (minus) *w++ = '-';
  run('0', zeros);
  put(digits, wholeLen);
  if (point) {
    *w++ = '.';
    put(digits + wholeLen, static_cast<std::size_t>(fracPlaces));
  }
  put(suffix.data(), suffix.size());
  out.append(text, static_cast<std::size_t>(w - text));
}

// Appends a finite value formatted with a non-empty mask to out, rounded
// to the mask's decimals by the 15-digit rule of DecimalDigits. The sign
// and the digits always stand together: literal characters among the
// integer places go before the number. A leading "+" of the mask shows
// only before a positive number; for any other it counts as a "#" place.
//
// fixed: the fixed-width field of FormatFixed. A leading "0" place counts
// as "#"; the number stands right-aligned in its field (its digit places,
// point and the "+" of its sign), and digits beyond the field take the
// place of the blanks before it, from the right; only a number wider than
// those too widens the field.
void AppendMasked(std::string& out, double value, std::string_view mask, bool fixed) {
  const bool plusMask = mask[0] == '+';
  const bool plus = plusMask && value > 0;
  const MaskLayout& layout = LayoutOf(mask, fixed);
  const std::size_t first = layout.first, last = layout.last, point = layout.point;
  if (first == std::string_view::npos) {
    out.append(mask);  // no place at all: the mask's literals only
    return;
  }
  const int fracPlaces = layout.fracPlaces;
  const bool innerLiterals = layout.innerLiterals;
  const bool zeroFracPlace = layout.zeroFracPlace;
  const std::size_t bodyChars = layout.bodyChars, innerChars = layout.innerChars;

  // The digits of the rounded number. DecimalDigits needs room for
  // 312 + fracPlaces of them: on the stack unless the mask asks for very
  // many decimals.
  char stackDigits[384];
  std::string heapDigits;
  char* digits = stackDigits;
  if (static_cast<std::size_t>(fracPlaces) + 320 > sizeof stackDigits) {
    heapDigits.resize(static_cast<std::size_t>(fracPlaces) + 320);
    digits = heapDigits.data();
  }
  const std::size_t wholeLen = DecimalDigits(value, fracPlaces, digits);
  const char* fraction = digits + wholeLen;

  // Integer digits: "0" places from the first one on are always filled.
  const std::size_t required = layout.required;
  const std::size_t zeros = required > wholeLen ? required - wholeLen : 0;

  if (layout.plain) {
    AppendPlain(out, value, mask, fixed, layout, digits, wholeLen, zeros);
    return;
  }

  // Fraction digits: "#" places drop trailing zeros.
  int significant = fracPlaces;
  while (significant > 0 && fraction[significant - 1] == '0') --significant;

  // A sign only before a digit: a number that shows no digit shows no sign.
  const bool anyDigit = wholeLen + zeros > 0 || (point != std::string_view::npos && (significant > 0 || zeroFracPlace));
  const char sign = !anyDigit ? '\0' : value < 0 ? '-' : plus ? '+' : '\0';

  // The number's length in characters: its sign, digits, point and the
  // literals among its fraction places (the fixed field is filled up to it).
  std::size_t numberChars = (sign ? 1 : 0) + zeros + wholeLen;
  if (point != std::string_view::npos) {
    ++numberChars;
    for (std::size_t k = point + 1, f = 0; k <= last;) {
      const char c = mask[k];
      if (c == '#' || c == '0') {
        if (c == '0' || static_cast<int>(f) < significant) ++numberChars;
        ++f;
        ++k;
      } else {
        ++numberChars;
        k += TextChars::Decode(mask.substr(k)).length;
      }
    }
  }

  // The text: the literals before the number, the blanks that fill its
  // field, the number and the literals after it. It is set in a buffer (on
  // the stack unless the mask is long) and appended once; each part takes
  // no more bytes than the mask, save the number's digits, so `room` holds
  // it.
  char stackText[512];
  std::string heapText;
  char* text = stackText;
  const std::size_t room = 4 * mask.size() + zeros + wholeLen + 8;
  if (room > sizeof stackText) {
    heapText.resize(room);
    text = heapText.data();
  }
  char* w = text;

  // The literals before the number.
  Digits::Copy(w, mask.data(), first);
  w += first;
  if (innerLiterals) {
    const std::size_t intEnd = point == std::string_view::npos ? last + 1 : point;
    for (std::size_t k = first; k < intEnd; ++k) {
      const char c = mask[k];
      if (!(k == 0 && plusMask) && c != '#' && c != '0') *w++ = c;
    }
  }
  if (fixed) {
    std::size_t field = bodyChars - innerChars;
    while (numberChars > field && w > text && w[-1] == ' ') {
      --w;
      ++field;
    }
    if (numberChars < field) {
      Digits::Fill(w, ' ', field - numberChars);
      w += field - numberChars;
    }
  }

  // The number, then the literals after it.
  if (sign) *w++ = sign;
  Digits::Fill(w, '0', zeros);
  w += zeros;
  Digits::Copy(w, digits, wholeLen);
  w += wholeLen;
  if (point != std::string_view::npos) {
    *w++ = '.';
    std::size_t f = 0;
    for (std::size_t k = point + 1; k <= last; ++k) {
      const char c = mask[k];
      if (c == '#' || c == '0') {
        if (c == '0' || static_cast<int>(f) < significant) *w++ = fraction[f];
        ++f;
      } else {
        *w++ = c;
      }
    }
  }
  Digits::Copy(w, mask.data() + last + 1, mask.size() - last - 1);
  w += mask.size() - last - 1;
  out.append(text, static_cast<std::size_t>(w - text));
}

}  // namespace

std::string FormatNumber(double value, std::string_view mask) {
  std::string out;
  AppendNumber(out, value, mask);
  return out;
}

void AppendNumber(std::string& out, double value, std::string_view mask) {
  if (!std::isfinite(value)) throw std::domain_error("a number to be shown is not finite");
  if (mask.empty()) {
    QuotedRecords::AppendNumberText(out, value);
    return;
  }
  AppendMasked(out, value, mask, false);
}

void AppendFixed(std::string& out, double value, std::string_view mask) {
  if (value == Numerics::NoValue) {
    out.append(TextChars::Count(mask), ' ');
    return;
  }
  if (!std::isfinite(value)) throw std::domain_error("a number to be shown is not finite");
  if (mask.empty()) {
    QuotedRecords::AppendNumberText(out, value);
    return;
  }
  // The field is exactly as wide as the mask unless the number is wider.
  AppendMasked(out, value, mask, true);
}

bool ReadsAsNumber(std::string_view text, double& value) {
  const std::string_view t = TextChars::TrimBlanks(text);
  if (t.empty()) return false;
  if (t.size() >= 2 && t[0] == '&') {
    const char r = t[1];
    const int radix = (r == 'H' || r == 'h') ? 16 : (r == 'O' || r == 'o') ? 8 : 0;
    if (radix == 0 || t.size() == 2) return false;
    std::size_t i = 2;
    const double v = RadixValue(t, i, radix);
    if (i != t.size() || t.size() - 2 > (radix == 16 ? 8u : 11u)) return false;
    value = v;
    return true;
  }
  double v = 0;
  bool overflow = false;
  const std::size_t used = ScanDecimal(t, v, overflow);
  if (used == 0 || used != t.size() || overflow) return false;
  value = v;
  return true;
}

bool ReadsAsTooLargeNumber(std::string_view text) {
  const std::string_view t = TextChars::TrimBlanks(text);
  double v = 0;
  bool overflow = false;
  const std::size_t used = ScanDecimal(t, v, overflow);
  return used != 0 && used == t.size() && overflow;
}

std::string MessageNumber(double value, std::string_view mask) {
  std::string text = FormatNumber(value, mask);
  if (text.find_first_of("123456789") == std::string::npos)
    if (const std::size_t minus = text.find('-'); minus != std::string::npos) text.erase(minus, 1);
  return text;
}

std::string FormatText(const NumberOrText& value, std::string_view mask) {
  if (value.IsNumber()) return FormatNumber(value.Number(), mask);
  double v = 0;
  if (ReadsAsNumber(value.Text(), v)) return FormatNumber(v, mask);
  return value.Text();
}

std::string FormatFixed(const NumberOrText& value, std::string_view mask) {
  double v = 0;
  const bool isNumber = value.IsNumber() ? (v = value.Number(), true) : ReadsAsNumber(value.Text(), v);
  if (isNumber) {
    std::string out;
    AppendFixed(out, v, mask);
    return out;
  }
  const std::size_t width = TextChars::Count(mask);
  if (TextChars::IsBlank(value.Text())) return std::string(width, ' ');
  // Never cut: a wider text is written whole and its field widens.
  const std::string& text = value.Text();
  const std::size_t length = TextChars::Count(text);
  if (length >= width) return text;
  return std::string(width - length, ' ') + text;
}

NumberOrText FormatVar(const NumberOrText& value, std::string_view mask) { return NumberOrText(FormatText(value, mask)); }

std::string FormatNumberWidth(std::int16_t width, std::int16_t decimals, const NumberOrText& value) {
  std::string mask;
  if (decimals == 0)
    mask = "0";
  else if (decimals >= 1 && decimals <= 9)
    mask = "0." + std::string(static_cast<std::size_t>(decimals), '0');
  else
    mask = "0." + std::string(10, '0');
  const std::string text = FormatText(value, mask);
  const std::size_t len = TextChars::Count(text);
  if (width < 0 || static_cast<std::size_t>(width) < len) return text;
  return std::string(static_cast<std::size_t>(width) - len, ' ') + text;
}

std::int16_t LenAnsi(std::string_view text) {
  const int n = TextFile::Cp932Length(text);
  return static_cast<std::int16_t>(n > std::numeric_limits<std::int16_t>::max()
                                       ? std::numeric_limits<std::int16_t>::max()
                                       : n);
}

double ValOrNone(std::string_view text) {
  if (TextChars::IsBlank(text)) return Numerics::NoValue;
  return ValText(text);
}

double ValText(std::string_view text) {
  // The platform's own reading of the front of a text: it passes over
  // spaces, tabs and line feeds only (a carriage return or an ideographic
  // space ends the number), as the option file and the stored texts it
  // reads were written for. The blanks around a typed number are another
  // rule (TextChars::IsBlank).
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
  if (s.size() >= 2 && s[0] == '&') {
    std::size_t i = 2;
    if (s[1] == 'H' || s[1] == 'h') return RadixValue(s, i, 16);
    if (s[1] == 'O' || s[1] == 'o') return RadixValue(s, i, 8);
    return 0;
  }
  double v = 0;
  bool overflow = false;
  ScanDecimal(s, v, overflow);
  return v;
}

std::string MaruNum(std::int16_t n) {
  if (n < 1 || n > 20) return "○";
  // U+2460 CIRCLED DIGIT ONE onwards, three bytes each in UTF-8.
  const char32_t cp = 0x2460 + static_cast<char32_t>(n - 1);
  std::string s;
  s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
  s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
  s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  return s;
}


std::string NumberItem(double value) {
  if (!std::isfinite(value)) throw std::domain_error("a number to be written is not finite");
  if (value == 0) return " 0 ";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::general, 15);
  std::string digits(buf, r.ptr);
  // "1e-10": upper-case "E" and an exponent of at least two digits.
  const std::size_t e = digits.find('e');
  if (e != std::string::npos) {
    std::string exponent = digits.substr(e + 2);
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    if (exponent.size() < 2) exponent.insert(0, "0");
    GCC_STRING_COPY_FALSE_WARNING_END
    digits = digits.substr(0, e) + "E" + digits[e + 1] + exponent;
  }
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  return (value < 0 ? "-" : " ") + digits + " ";
}

std::string LabelField(std::string_view label) {
  constexpr int kColumns = 51;
  int columns = LenAnsi(label);
  for (std::string_view marker : {"$U", "$Z"})
    for (std::size_t at = label.find(marker); at != std::string_view::npos; at = label.find(marker, at + 2))
      columns -= 2;
  std::string field(label);
  if (columns < kColumns) field.append(static_cast<std::size_t>(kColumns - columns), ' ');
  return field;
}
