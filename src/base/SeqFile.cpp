#include "base/SeqFile.h"

#include <cctype>
#include <charconv>
#include <system_error>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace SeqFile {

std::string NumberText(double v) {
  if (!std::isfinite(v)) throw std::domain_error("a number to be written is not finite");
  if (v == 0) return "0";
  // Locale-independent: the decimal point is always ".".
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  // Near the largest double the 15-digit form rounds up beyond it, where no
  // reader takes it back: the largest 15-digit number below it stands in.
  double back = 0;
  if (std::from_chars(buf, r.ptr, back).ec == std::errc::result_out_of_range)
    return v < 0 ? "-1.79769313486231E+308" : "1.79769313486231E+308";
  std::string s(buf, r.ptr);
  // "1e-10" or "1.5e+20": upper-case "E", no leading zeros in the exponent.
  size_t e = s.find('e');
  if (e != std::string::npos) {
    std::string mant = s.substr(0, e);
    std::string exp = s.substr(e + 1);
    char sign = exp[0];
    std::string digits = exp.substr(1);
    while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
    s = mant + "E" + (sign == '-' ? "-" : "+") + digits;
  }
  return s;
}

void Record::Sep() {
  if (!first_) line_ += ',';
  first_ = false;
}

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

bool Reader::AtEnd() {
  while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n'))
    ++pos_;
  return pos_ >= s_.size();
}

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
  // Only digits, sign, point and exponent; "inf", "nan" and hex are no numbers.
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e'))
      return false;
  // from_chars takes no leading "+" and ignores the locale.
  const char* b = t.c_str();
  const char* end = b + t.size();
  if (*b == '+') ++b;
  double v = 0;
  auto r = std::from_chars(b, end, v, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return false;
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
  if (!quoted && ParseNumber(item, v)) {
    target = v != 0;
    return true;
  }
  return false;
}

}  // namespace SeqFile
