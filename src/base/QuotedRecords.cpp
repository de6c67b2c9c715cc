// Beside the procedures of the header: the 15-digit number form and the
// shortcut that finds most numbers' digits without a conversion, and the
// reading of a whole item as a number.
#include "base/QuotedRecords.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "base/Digits.h"
#include "base/Rounding.h"
#include "base/TextChars.h"

namespace QuotedRecords {

namespace {

// The form printf's "%.15g" gives, with "E" and no leading zeros in the
// exponent, for a number of the sign, significant digits (at most 15, the
// first not 0) and decimal exponent given.
void AppendGeneralForm(std::string& text, bool negative, const char* digits, int count, int exp) {
  char out[48];
  char* o = out;
  if (negative) *o++ = '-';
  // Trailing zeros are no significant digits of the form.
  while (count > 1 && digits[count - 1] == '0') --count;
  if (exp < -4 || exp >= 15) {
    *o++ = digits[0];
    if (count > 1) {
      *o++ = '.';
      for (int i = 1; i < count; ++i) *o++ = digits[i];
    }
    *o++ = 'E';
    *o++ = exp < 0 ? '-' : '+';
    o = std::to_chars(o, out + sizeof out, exp < 0 ? -exp : exp).ptr;
  } else if (exp < 0) {
    // "0.", the zeros after the point, the digits.
    *o++ = '0';
    *o++ = '.';
    const std::size_t zeros = exp < -1 && exp > -16 ? static_cast<std::size_t>(-1 - exp) : 0;
    std::memset(o, '0', zeros);
    o += zeros;
    const auto all = static_cast<std::size_t>(std::max(count, 1));
    std::memcpy(o, digits, all);
    o += all;
  } else {
    // The exp + 1 integer digits (zeros where the digits end), then the
    // point and the rest of the digits, if any.
    const auto whole = static_cast<std::size_t>(exp) + 1;  // 15 at most
    const auto all = static_cast<std::size_t>(std::max(count, 1));
    if (all >= whole) {
      std::memcpy(o, digits, whole);
      o += whole;
    } else {
      std::memcpy(o, digits, all);
      o += all;
      const std::size_t zeros = std::min<std::size_t>(whole - all, 15);
      std::memset(o, '0', zeros);
      o += zeros;
    }
    if (all > whole) {
      *o++ = '.';
      std::memcpy(o, digits + whole, all - whole);
      o += all - whole;
    }
  }
  text.append(out, static_cast<std::size_t>(o - out));
}

// Sign, significant digits and exponent of to_chars' scientific form
// "-d.ddde+XX" in buf.
int SplitScientific(const char* buf, const char* end, bool& negative, char (&digits)[24], int& exp) {
  const char* p = buf;
  negative = *p == '-';
  if (negative) ++p;
  int count = 0;
  for (; p < end && *p != 'e'; ++p)
    if (*p != '.' && count < 24) digits[count++] = *p;
  exp = 0;
  if (p < end) std::from_chars(p + 1 + (p[1] == '+'), end, exp);
  return count;
}

// The 15 significant digits of m (1e-4 <= m < 1e15, no other) and its
// decimal exponent, the short way: m times the power of ten that brings
// its 15-digit form to a whole number. The power is exact; the product is
// the exact value rounded to a multiple of the product's ulp (1/64 to 1/8
// below 1e15, so a half is such a multiple too) and off by at most half an
// ulp. A product not on a half is a whole ulp or more from it, farther than
// the exact value can be from the product: both lie on the same side of
// the half, and inside the range of 15-digit whole numbers both round to
// the same one. A product on a half may come from either side or be a tie:
// false then, and the caller converts.
bool FifteenDigits(double m, char (&digits)[24], int& exp) {
  if (!(m >= 1e-4 && m < 1e15)) return false;
  // The decimal exponent, found on doubles (the product checks it): the
  // largest e up to 14 with m at least 10^e, or -4.
  const int e = std::clamp(Digits::DecimalExponent(m), -4, 14);
  const double scaled = m * Digits::kExactTens[14 - e];
  if (!(scaled >= 1e14 + 1 && scaled < 1e15 - 1)) return false;
  const auto below = static_cast<std::int64_t>(scaled);
  const double fraction = scaled - static_cast<double>(below);
  if (fraction == 0.5) return false;
  auto units = static_cast<std::uint64_t>(below) + (fraction > 0.5 ? 1 : 0);
  Digits::PutDigits(digits, units, 15);
  exp = e;
  return true;
}

// The digits and decimal exponent of m (1e-4 <= m < 1e11, no other) when
// m times 10, 100, 1000 or 10000 is a whole number n: most numbers a report
// writes have a few decimals. m lies within a part in 2^53 of n / 10^k (the
// product is rounded once, the power is exact), and half a unit of the
// fifteenth digit is at least 5e-16 of any number: n / 10^k, which has at
// most 15 digits, is its 15-digit form. False for any other m.
bool ShortDecimal(double m, char (&digits)[24], int& count, int& exp) {
  if (!(m >= 1e-4 && m < 1e11)) return false;
  for (int k = 1; k <= 4; ++k) {
    const double scaled = m * Digits::kExactTens[k];
    if (scaled != std::trunc(scaled)) continue;
    const auto n = static_cast<std::uint64_t>(scaled);
    count = static_cast<int>(Digits::PutDigits(digits, n) - digits);
    exp = count - 1 - k;
    return true;
  }
  return false;
}

}  // namespace

// The number is written in its 15-digit form, the trailing zeros dropped
// (AppendGeneralForm), always with "." whatever the locale. For a normal
// number that is the shortest form whenever that has at most 15 digits: the
// number lies within half an ulp (at most 1.12e-16 of it) of its shortest
// form, and that form is a point of the 15-digit grid, whose points lie at
// least 1e-15 of the number apart; so rounding to 15 digits finds it. A
// number whose shortest form is longer is rounded to 15 digits anyway, and
// one below the normal range is written with its 15-digit form too.
//
// The 15 digits come from the standard conversion; a whole number, one of
// up to four decimals (ShortDecimal) and most others (FifteenDigits) take a
// shorter way to the same digits.
void AppendNumberText(std::string& out, double v) {
  if (!std::isfinite(v)) throw std::domain_error("a number to be written is not finite");
  if (v == 0) {
    out += '0';
    return;
  }
  // A whole number of up to 15 digits is its own 15-digit form.
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v)).ptr);
    return;
  }
  bool negative = v < 0;
  char digits[24];
  int exp;
  if (int count = 0; ShortDecimal(std::fabs(v), digits, count, exp)) {
    AppendGeneralForm(out, negative, digits, count, exp);
    return;
  }
  if (FifteenDigits(std::fabs(v), digits, exp)) {
    AppendGeneralForm(out, negative, digits, 15, exp);
    return;
  }
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  const int count = SplitScientific(buf, r.ptr, negative, digits, exp);
  // Near the largest double the 15-digit form rounds up beyond it, where
  // no reader takes it back: the largest 15-digit number below it stands
  // in.
  if (exp == 308 && std::string_view(digits, 15) > "179769313486231") std::memcpy(digits, "179769313486231", 15);
  AppendGeneralForm(out, negative, digits, count, exp);
}

std::string NumberText(double v) {
  std::string text;
  AppendNumberText(text, v);
  return text;
}

void JoinDoubledCarriageReturns(std::string& text) {
  if (text.find("\r\r") == std::string::npos) return;
  std::size_t out = 0;
  for (std::size_t in = 0; in < text.size();) {
    if (text[in] == '\r') {
      std::size_t run = in;
      while (run < text.size() && text[run] == '\r') ++run;
      // CRs before a line feed: one CR, then the line feed is copied.
      if (run < text.size() && text[run] == '\n') {
        text[out++] = '\r';
        in = run;
        continue;
      }
    }
    text[out++] = text[in++];
  }
  text.resize(out);
}

void TurnReversedLineEnds(std::string& text) {
  if (text.find("\n\r") == std::string::npos) return;
  // Every line end, read from the start, is LF CR (the last may be a LF
  // alone): otherwise the text is left as it is.
  for (std::size_t k = text.find_first_of("\r\n"); k != std::string::npos; k = text.find_first_of("\r\n", k)) {
    if (text[k] == '\r') return;
    if (k + 1 < text.size() && text[k + 1] != '\r') return;
    k += 2;
    if (k >= text.size()) break;
  }
  for (std::size_t k = 0; (k = text.find("\n\r", k)) != std::string::npos; k += 2) {
    text[k] = '\r';
    text[k + 1] = '\n';
  }
}

void Record::Sep() {
  if (!first_) line_ += ',';
  first_ = false;
}

Record& Record::Text(std::string_view s) {
  Sep();
  line_ += '"';
  // Each double quote inside is doubled.
  for (size_t q; (q = s.find('"')) != std::string_view::npos; s.remove_prefix(q + 1)) {
    line_ += s.substr(0, q + 1);
    line_ += '"';
  }
  line_ += s;
  line_ += '"';
  return *this;
}

Record& Record::Int(long v) {
  Sep();
  line_ += std::to_string(v);
  return *this;
}

Record& Record::Float(double v) {
  Sep();
  AppendNumberText(line_, v);
  return *this;
}

Record& Record::Bool(bool b) {
  Sep();
  line_ += b ? "#TRUE#" : "#FALSE#";
  return *this;
}

namespace {
// A byte of the tail a file may carry after its last item: a blank, a line
// end, a DOS end-of-file mark or a byte of zero.
bool IsTailByte(char b) { return TextChars::IsBlankByte(b) || b == '\x1A' || b == '\0'; }
}  // namespace

Reader::Reader(std::string content) : s_(std::move(content)), tailStart_(s_.size()) {
  while (tailStart_ > 0 && IsTailByte(s_[tailStart_ - 1])) --tailStart_;
}

bool Reader::AtEnd() {
  if (pos_ >= tailStart_) {
    pos_ = s_.size();
    return true;
  }
  while (pos_ < s_.size() && TextChars::IsBlankByte(s_[pos_])) ++pos_;
  return false;
}

std::string_view Reader::RestOfLine() const {
  const size_t end = s_.find_first_of("\r\n", pos_);
  return std::string_view(s_).substr(pos_, (end == std::string::npos ? s_.size() : end) - pos_);
}

std::string_view Reader::LineText(std::size_t line) const {
  std::size_t begin = 0;
  for (std::size_t n = 1; n < line; ++n) {
    const std::size_t end = s_.find_first_of("\r\n", begin);
    if (end == std::string::npos) return {};
    begin = end + (s_[end] == '\r' && end + 1 < s_.size() && s_[end + 1] == '\n' ? 2 : 1);
  }
  const std::size_t end = std::min(s_.find_first_of("\r\n", begin), s_.size());
  return std::string_view(s_).substr(begin, end - begin);
}

std::size_t Reader::LineAt(std::size_t pos) {
  for (; linesTo_ < pos && linesTo_ < s_.size(); ++linesTo_) {
    const char b = s_[linesTo_];
    // CR LF ends one line: its CR counted it.
    if (b == '\r' || (b == '\n' && (linesTo_ == 0 || s_[linesTo_ - 1] != '\r'))) ++line_;
  }
  return line_;
}

size_t Reader::SeparatorAt(size_t from) {
  static constexpr char kSeparators[3] = {',', '\r', '\n'};
  size_t nearest = s_.size();
  for (int k = 0; k < 3; ++k) {
    if (!searched_ || (next_[k] < from && next_[k] < s_.size())) {
      const void* hit = std::memchr(s_.data() + from, kSeparators[k], s_.size() - from);
      next_[k] = hit ? static_cast<size_t>(static_cast<const char*>(hit) - s_.data()) : s_.size();
    }
    nearest = std::min(nearest, next_[k]);
  }
  searched_ = true;
  return nearest;
}

bool Reader::NextItem(std::string_view& item, bool& quoted) {
  const size_t size = s_.size();
  // Blanks, and a line end left over from the previous item's line.
  while (pos_ < size && TextChars::IsBlankByte(s_[pos_])) ++pos_;
  if (pos_ >= tailStart_) {
    pos_ = size;
    ranOut_ = true;
    return false;
  }
  // The place of the item: the first of its line, or the next on the line
  // where the item before ended.
  const std::size_t line = LineAt(pos_);
  lastPlace_ = {line, line == lastEndLine_ ? lastEndItem_ + 1 : 1};
  quoted = s_[pos_] == '"';
  if (quoted) {
    quoted_.clear();
    ++pos_;
    // Runs of text up to each quote; a doubled quote is one quote of the
    // text, a single one closes it.
    for (;;) {
      const size_t q = s_.find('"', pos_);
      if (q == std::string::npos) {
        quoted_.append(s_, pos_, size - pos_);
        pos_ = size;
        break;
      }
      quoted_.append(s_, pos_, q - pos_);
      pos_ = q + 1;
      if (pos_ < size && s_[pos_] == '"') {
        quoted_ += '"';
        ++pos_;
        continue;
      }
      break;
    }
    // Anything up to the separator after the closing quote is no part of
    // the text: it is kept aside for the caller to refuse.
    const size_t closed = pos_;
    pos_ = SeparatorAt(pos_);
    size_t first = closed, last = std::max(closed, std::min(pos_, tailStart_));
    while (first < last && TextChars::IsBlankByte(s_[first])) ++first;
    while (last > first && TextChars::IsBlankByte(s_[last - 1])) --last;
    lastAfterQuote_ = std::string_view(s_).substr(first, last - first);
    item = quoted_;
  } else {
    lastAfterQuote_ = {};
    const size_t end = std::min(SeparatorAt(pos_), tailStart_);
    size_t last = end;
    while (last > pos_ && TextChars::IsBlankByte(s_[last - 1])) --last;
    item = std::string_view(s_).substr(pos_, last - pos_);
    pos_ = end;
  }
  lastItem_ = item;
  lastQuoted_ = quoted;
  lastEndLine_ = LineAt(pos_);
  // A text over line ends is the first item of the line it ends on.
  lastEndItem_ = lastEndLine_ == line ? lastPlace_.item : 1;
  lastClosedByComma_ = pos_ < size && s_[pos_] == ',';
  lastClosedByLineEnd_ = pos_ < size && (s_[pos_] == '\r' || s_[pos_] == '\n');
  if (lastClosedByComma_) {
    ++pos_;
  } else if (pos_ < size && s_[pos_] == '\r') {
    // CR LF, or CR alone, ends the line.
    ++pos_;
    if (pos_ < size && s_[pos_] == '\n') ++pos_;
  } else if (pos_ < size && s_[pos_] == '\n') {
    ++pos_;
  }
  return true;
}

bool Reader::ReadText(std::string& target) {
  bool quoted;
  return ReadItem(target, quoted);
}

bool Reader::ReadItem(std::string& target, bool& quoted) {
  std::string_view item;
  if (!NextItem(item, quoted)) return false;
  target.assign(item);
  return true;
}

namespace {
// A whole item as a number: sign, digits, one ".", exponent (E or D); an
// empty item reads as 0. Anything else (text after the number, "inf",
// "nan", hexadecimal) is no number, and neither is one out of a double's
// range ("1E400").
bool ParseNumber(std::string_view item, double& out) {
  if (item.empty()) {
    out = 0;
    return true;
  }
  // A whole number of up to 15 digits, as most items are, is read at once:
  // its digits fit a 64-bit integer, and the double holds that exactly.
  if (item.size() <= 15) {
    const bool minus = item[0] == '-';
    size_t i = (minus || item[0] == '+') ? 1 : 0;
    long long whole = 0;
    const size_t first = i;
    for (; i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i) whole = whole * 10 + (item[i] - '0');
    if (i == item.size() && i > first) {
      out = minus ? -static_cast<double>(whole) : static_cast<double>(whole);
      return true;
    }
  }
  // Only digits, sign, point and exponent letters may stand in the item;
  // the standard reader then takes it whole or not at all.
  bool exponentD = false;
  for (char c : item) {
    if (c >= '0' && c <= '9') continue;
    switch (c) {
      case '+': case '-': case '.': case 'E': case 'e':
        break;
      case 'D': case 'd':
        exponentD = true;
        break;
      default:
        return false;
    }
  }
  std::string withE;
  std::string_view t = item;
  if (exponentD) {
    withE.assign(item);
    for (char& c : withE)
      if (c == 'D' || c == 'd') c = 'E';
    t = withE;
  }
  // from_chars takes no leading "+" and ignores the locale.
  if (t.front() == '+') t.remove_prefix(1);
  double v = 0;
  const char* end = t.data() + t.size();
  auto r = std::from_chars(t.data(), end, v, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return false;
  out = v;
  return true;
}
}  // namespace

bool Reader::ReadDouble(double& target) {
  std::string_view item;
  bool quoted;
  if (!NextItem(item, quoted)) return false;
  double v;
  if (quoted || !ParseNumber(item, v)) return false;
  target = v;
  return true;
}

bool Reader::ReadInt16(std::int16_t& target) {
  std::string_view item;
  bool quoted;
  if (!NextItem(item, quoted)) return false;
  double v;
  if (quoted || !ParseNumber(item, v)) return false;
  // Whole numbers round half to even, as an integer item is read.
  const std::optional<std::int16_t> whole = WholeInt16(v);
  if (!whole) return false;
  target = *whole;
  return true;
}

bool Reader::ReadBool(bool& target) {
  std::string_view item;
  bool quoted;
  if (!NextItem(item, quoted)) return false;
  if (item == "#TRUE#") {
    target = true;
    return true;
  }
  if (item == "#FALSE#") {
    target = false;
    return true;
  }
  double v;
  if (!quoted && ParseNumber(item, v)) {
    target = v != 0;
    return true;
  }
  return false;
}

}  // namespace QuotedRecords
