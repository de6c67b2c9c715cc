/*
 * Writes and reads comma-separated items: text in quotes, numbers, and booleans as #TRUE# or
 * #FALSE#. Record appends items to one line, while Reader walks its text with a position that only
 * moves forward. The typed reads take their item from NextItem, which has already stepped past it
 * when a conversion fails, so a failed read consumes the item but leaves the target unchanged.
 * Items must therefore be read in the order they were written.
 */
#include "design/SeqFile.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace SeqFile {

// Keeps 15 significant digits, so 0.1 + 0.2 is written as 0.3; infinity and NaN throw.
std::string NumberText(double v) {
  if (!std::isfinite(v)) throw std::domain_error("a number to be written is not finite");
  // Also catches negative zero, which would print as "-0".
  if (v == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", v);
  std::string s = buf;
  // "%G" gives "1E-10" or "1.5E+20": drop the exponent's "+" and leading zeros.
  size_t e = s.find('E');
  if (e != std::string::npos) {
    std::string mant = s.substr(0, e);
    std::string exp = s.substr(e + 1);
    char sign = exp[0];
    std::string digits = exp.substr(1);
    while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
    // The sign stays in both directions: 1E-05 becomes 1E-5, and 1.5E+20 is unchanged.
    s = mant + "E" + (sign == '-' ? "-" : "+") + digits;
  }
  return s;
}

// Puts the comma before every item but the first, so a line never ends in a separator.
void Record::Sep() {
  if (!first_) line_ += ',';
  first_ = false;
}

// An inner quote is doubled, a"b becoming "a""b", which NextItem turns back into one.
Record& Record::Text(std::string_view s) {
  Sep();
  line_ += '"';
  for (char c : s) {
    if (c == '"') line_ += '"';
    line_ += c;
  }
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
  line_ += NumberText(v);
  return *this;
}

Record& Record::Bool(bool b) {
  Sep();
  line_ += b ? "#TRUE#" : "#FALSE#";
  return *this;
}

// Moves the position past blanks and line ends, but not past a comma: an empty field still counts
// as data.
bool Reader::AtEnd() {
  while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n'))
    ++pos_;
  return pos_ >= s_.size();
}

// Returns false only when nothing but blanks and line ends is left; an empty field between commas
// is an item.
bool Reader::NextItem(std::string& item, bool& quoted) {
  while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  // A line end left over from the previous item's line.
  while (pos_ < s_.size() && (s_[pos_] == '\r' || s_[pos_] == '\n')) {
    ++pos_;
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  }
  if (pos_ >= s_.size()) return false;
  item.clear();
  quoted = false;
  if (s_[pos_] == '"') {
    quoted = true;
    ++pos_;
    while (pos_ < s_.size()) {
      char c = s_[pos_++];
      // Two quotes in a row stand for one; a single quote closes the item. Commas and line ends
      // before it belong to the text.
      if (c == '"') {
        if (pos_ < s_.size() && s_[pos_] == '"') {
          item += '"';
          ++pos_;
          continue;
        }
        break;
      }
      item += c;
    }
    // Anything up to the separator after the closing quote is dropped.
    while (pos_ < s_.size() && s_[pos_] != ',' && s_[pos_] != '\n' && s_[pos_] != '\r') ++pos_;
  } else {
    while (pos_ < s_.size() && s_[pos_] != ',' && s_[pos_] != '\n' && s_[pos_] != '\r') item += s_[pos_++];
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
  }
  // Exactly one separator is consumed, so 1,,2 gives three items, the middle one empty.
  if (pos_ < s_.size() && s_[pos_] == ',') {
    ++pos_;
  } else if (pos_ < s_.size() && s_[pos_] == '\r') {
    ++pos_;
    if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
  } else if (pos_ < s_.size() && s_[pos_] == '\n') {
    ++pos_;
  }
  return true;
}

bool Reader::ReadText(std::string& target) {
  std::string item;
  bool quoted;
  if (!NextItem(item, quoted)) return false;
  target = item;
  return true;
}

namespace {
// A whole item as a number: sign, digits, one ".", exponent (E or D).
bool ParseNumber(const std::string& item, double& out) {
  if (item.empty()) {  // an empty field reads as 0
    out = 0;
    return true;
  }
  std::string t = item;
  for (char& c : t)
    if (c == 'D' || c == 'd') c = 'E';
  const char* b = t.c_str();
  char* end = nullptr;
  // strtod would accept "inf", "nan" and hex: refuse anything but digits.
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e'))
      return false;
  double v = std::strtod(b, &end);
  // Requiring the whole item to be used refuses 1-2; a value that overflows, such as 1E999, is
  // refused as infinite.
  if (end == b || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}
}  // namespace

bool Reader::ReadDouble(double& target) {
  std::string item;
  bool quoted;
  if (!NextItem(item, quoted)) return false;
  double v;
  if (quoted || !ParseNumber(item, v)) return false;
  target = v;
  return true;
}

bool Reader::ReadInt16(std::int16_t& target) {
  std::string item;
  bool quoted;
  if (!NextItem(item, quoted)) return false;
  double v;
  if (quoted || !ParseNumber(item, v)) return false;
  // Whole numbers round half to even, as an integer item is read.
  double r = std::nearbyint(v);
  // Checked after rounding and before the cast: 32767.4 is accepted as 32767, while 32767.5 rounds
  // to 32768 and is refused.
  if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max()) return false;
  target = static_cast<std::int16_t>(r);
  return true;
}

bool Reader::ReadBool(bool& target) {
  std::string item;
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
  // An unquoted number also serves, nonzero meaning true; an empty field parses as 0 and so reads
  // as false.
  if (!quoted && ParseNumber(item, v)) {
    target = v != 0;
    return true;
  }
  return false;
}

}  // namespace SeqFile
