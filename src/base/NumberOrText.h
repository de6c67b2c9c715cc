// A value that is a number or a text, for the few operations that return
// either (a bar name or its diameter, a weight or its formula text) and
// the formatters that accept either.
#pragma once

#include <string>
#include <string_view>
#include <variant>

class NumberOrText {
 public:
  NumberOrText() : v_(0.0) {}
  NumberOrText(double d) : v_(d) {}
  NumberOrText(int i) : v_(static_cast<double>(i)) {}
  NumberOrText(long i) : v_(static_cast<double>(i)) {}
  NumberOrText(short i) : v_(static_cast<double>(i)) {}
  NumberOrText(const char* s) : v_(std::string(s)) {}
  NumberOrText(std::string s) : v_(std::move(s)) {}
  NumberOrText(std::string_view s) : v_(std::string(s)) {}

  bool IsNumber() const { return std::holds_alternative<double>(v_); }
  bool IsText() const { return !IsNumber(); }
  // The number; a text gives 0 (use ValText to read a number from a text).
  double Number() const { return IsNumber() ? std::get<double>(v_) : 0.0; }
  // The text; empty for a number.
  const std::string& Text() const {
    static const std::string empty;
    return IsText() ? std::get<std::string>(v_) : empty;
  }
  bool operator==(const NumberOrText& o) const { return v_ == o.v_; }

 private:
  std::variant<double, std::string> v_;
};
