#include "base/Format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "base/Math01.h"
#include "base/SeqFile.h"
#include "base/TextFile.h"

namespace {

// ---------------------------------------------------------------- UTF-8 characters

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CharCount(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

// The last n characters of s (all of s when it is shorter).
std::string LastChars(std::string_view s, std::size_t n) {
  std::size_t count = 0;
  std::size_t i = s.size();
  while (i > 0 && count < n) {
    --i;
    while (i > 0 && IsContinuation(s[i])) --i;
    ++count;
  }
  return std::string(s.substr(i));
}

bool IsBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string_view TrimBlanks(std::string_view s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

// ---------------------------------------------------------------- decimal form

// The magnitude of v in its decimal form of 15 significant digits, rounded
// half away from zero to the given number of decimals: the integer digits
// without leading zeros (empty for 0) and exactly `decimals` fraction digits.
void DecimalDigits(double v, int decimals, std::string& whole, std::string& fraction) {
  whole.clear();
  fraction.clear();
  const double m = std::fabs(v);
  std::string digits;
  int pointPos = 0;  // digits before the decimal point
  if (m != 0) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, m, std::chars_format::scientific, 14);
    const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));  // d.ddddddddddddddde±x
    const auto e = sci.find('e');
    digits.push_back(sci[0]);
    digits.append(sci.substr(2, e - 2));
    int exponent = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
    pointPos = exponent + 1;
  }
  if (pointPos <= 0) {
    fraction = std::string(static_cast<std::size_t>(-pointPos), '0') + digits;
  } else if (static_cast<std::size_t>(pointPos) >= digits.size()) {
    whole = digits + std::string(static_cast<std::size_t>(pointPos) - digits.size(), '0');
  } else {
    whole = digits.substr(0, static_cast<std::size_t>(pointPos));
    fraction = digits.substr(static_cast<std::size_t>(pointPos));
  }

  const auto dec = static_cast<std::size_t>(decimals);
  if (fraction.size() > dec) {
    const bool up = fraction[dec] >= '5';
    fraction.resize(dec);
    if (up) {
      // Carry through the fraction, then the integer digits.
      bool carry = true;
      for (std::size_t i = fraction.size(); carry && i > 0; --i) {
        if (fraction[i - 1] == '9') {
          fraction[i - 1] = '0';
        } else {
          ++fraction[i - 1];
          carry = false;
        }
      }
      for (std::size_t i = whole.size(); carry && i > 0; --i) {
        if (whole[i - 1] == '9') {
          whole[i - 1] = '0';
        } else {
          ++whole[i - 1];
          carry = false;
        }
      }
      if (carry) whole.insert(whole.begin(), '1');
    }
  }
  fraction.resize(dec, '0');
  const auto first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? std::string() : whole.substr(first);
}

// ---------------------------------------------------------------- reading numbers

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an "&H" or "&O" integer at s[i] (after the "&"'s letter); 16-bit
// values wrap as the platform's integers do ("&HFFFF" is -1).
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

}  // namespace

namespace {

// A number formatted with a mask, in three pieces: the literal characters
// before the number (what is left of them), the number itself (sign,
// digits, point and the literals of its fraction part) and the literal
// characters after it. The number's own field is its digit places and
// point, and the "+" that stands for its sign.
struct MaskedNumber {
  std::string lead;
  std::string number;
  std::string trail;
  std::size_t field = 0;  // characters of the number's own field in the mask
};

// Formats a finite value with a non-empty mask. A leading "+" of the mask
// shows only before a positive number; for any other it counts as a "#"
// place. The sign and the digits always stand together: literal
// characters among the integer places go before the number.
MaskedNumber FormatMasked(double value, std::string_view mask) {
  MaskedNumber r;
  const bool plus = mask[0] == '+' && value > 0;
  const bool plusPlace = mask[0] == '+' && !plus;  // the "+" as a "#" place
  const auto isPlace = [](char c) { return c == '#' || c == '0' || c == '.'; };

  // The number's part of the mask: from its first place to its last.
  std::size_t first = std::string_view::npos, last = std::string_view::npos;
  for (std::size_t k = (mask[0] == '+') ? 1 : 0; k < mask.size(); ++k)
    if (isPlace(mask[k])) {
      if (first == std::string_view::npos) first = k;
      last = k;
    }
  if (mask[0] == '+') {
    first = 0;  // the sign's place opens the number's field
    if (last == std::string_view::npos) last = 0;
  }
  if (first == std::string_view::npos) {
    // No place at all: the mask's literals only.
    r.lead.assign(mask);
    return r;
  }
  r.lead.assign(mask.substr(0, first));
  r.trail.assign(mask.substr(last + 1));
  const std::string_view body = mask.substr(first, last - first + 1);

  const auto point = body.find('.');
  const std::string_view intMask = body.substr(0, point);
  const std::string_view fracMask = point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
  int intPlaces = 0, fracPlaces = 0, firstZero = -1;
  std::string innerLiterals;  // literals among the integer places
  for (std::size_t k = 0; k < intMask.size(); ++k) {
    const char c = intMask[k];
    if (k == 0 && mask[0] == '+') {
      if (plusPlace) ++intPlaces;
      continue;
    }
    if (c == '0' && firstZero < 0) firstZero = intPlaces;
    if (c == '#' || c == '0') ++intPlaces;
    else innerLiterals.push_back(c);
  }
  for (char c : fracMask)
    if (c == '#' || c == '0') ++fracPlaces;

  std::string whole, fraction;
  DecimalDigits(value, fracPlaces, whole, fraction);

  // Integer digits: "0" places from the first one on are always filled.
  const int required = firstZero < 0 ? 0 : intPlaces - firstZero;
  if (static_cast<int>(whole.size()) < required)
    whole.insert(0, static_cast<std::size_t>(required) - whole.size(), '0');

  // Fraction digits: "#" places drop trailing zeros.
  int significant = static_cast<int>(fraction.size());
  while (significant > 0 && fraction[static_cast<std::size_t>(significant) - 1] == '0') --significant;

  std::string digits = whole;
  bool anyDigit = !whole.empty();
  if (point != std::string_view::npos) {
    digits.push_back('.');
    int fracIndex = 0;
    for (char c : fracMask) {
      if (c == '#' || c == '0') {
        if (c == '0' || fracIndex < significant) {
          digits.push_back(fraction[static_cast<std::size_t>(fracIndex)]);
          anyDigit = true;
        }
        ++fracIndex;
      } else {
        digits.push_back(c);
      }
    }
  }
  // A sign only before a digit: a number that shows no digit shows no sign.
  if (anyDigit && value < 0) r.number.push_back('-');
  else if (anyDigit && plus) r.number.push_back('+');
  r.number += digits;
  r.lead += innerLiterals;
  r.field = CharCount(body) - CharCount(innerLiterals);
  return r;
}

}  // namespace

std::string FormatNumber(double value, std::string_view mask) {
  if (!std::isfinite(value)) throw std::domain_error("a number to be shown is not finite");
  if (mask.empty()) return SeqFile::NumberText(value);
  MaskedNumber m = FormatMasked(value, mask);
  return m.lead + m.number + m.trail;
}

bool ReadsAsNumber(std::string_view text, double& value) {
  const std::string_view t = TrimBlanks(text);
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

std::string FormatText(const Var& value, std::string_view mask) {
  if (value.IsNumber()) return FormatNumber(value.Number(), mask);
  double v = 0;
  if (ReadsAsNumber(value.Text(), v)) return FormatNumber(v, mask);
  return value.Text();
}

std::string FormatFixed(const Var& value, std::string_view mask) {
  const std::size_t width = CharCount(mask);
  double v = 0;
  const bool isNumber = value.IsNumber() ? (v = value.Number(), true) : ReadsAsNumber(value.Text(), v);
  if (isNumber) {
    if (v == Math01::NoValue) return std::string(width, ' ');
    if (!std::isfinite(v)) throw std::domain_error("a number to be shown is not finite");
    if (mask.empty()) {
      const std::string text = SeqFile::NumberText(v);
      const std::size_t n = CharCount(text);
      return n >= width ? text : std::string(width - n, ' ') + text;
    }
    // A leading "0" place counts as "#" (the "+" is handled by the mask
    // formatting itself).
    std::string m(mask);
    if (m[0] == '0') m[0] = '#';
    MaskedNumber parts = FormatMasked(v, m);
    // The number stands right-aligned in its field. Digits beyond the
    // field take the place of the blanks before it, from the right; only
    // a number wider than those too widens the field.
    const std::size_t n = CharCount(parts.number);
    while (n > parts.field && !parts.lead.empty() && parts.lead.back() == ' ') {
      parts.lead.pop_back();
      ++parts.field;
    }
    if (n < parts.field) parts.lead.append(parts.field - n, ' ');
    std::string text = parts.lead + parts.number + parts.trail;
    const std::size_t len = CharCount(text);
    if (len >= width) return text;
    return std::string(width - len, ' ') + text;
  }
  if (IsBlank(value.Text())) return std::string(width, ' ');
  // Never cut: a wider text is written whole and its field widens.
  const std::string& text = value.Text();
  if (CharCount(text) >= width) return text;
  return LastChars(std::string(width, ' ') + text, width);
}

Var FormatVar(const Var& value, std::string_view mask) { return Var(FormatText(value, mask)); }

std::string FormatNumberWidth(std::int16_t width, std::int16_t decimals, const Var& value) {
  std::string mask;
  if (decimals == 0)
    mask = "0";
  else if (decimals >= 1 && decimals <= 9)
    mask = "0." + std::string(static_cast<std::size_t>(decimals), '0');
  else
    mask = "0." + std::string(10, '0');
  const std::string text = FormatText(value, mask);
  const std::size_t len = CharCount(text);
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
  const std::string_view t = TrimBlanks(text);
  if (t.empty()) return Math01::NoValue;
  return ValText(t);
}

double ValText(std::string_view text) {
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
    if (exponent.size() < 2) exponent.insert(0, "0");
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
