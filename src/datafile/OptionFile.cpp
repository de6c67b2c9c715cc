#include "datafile/OptionFile.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "base/TextChars.h"
#include "base/TextFile.h"
#include "design/Session.h"
#include "base/BarTables.h"

namespace {

// The whole number at the front of the first four characters, a half to
// the even one; none when it does not fit 16 bits.
std::optional<std::int16_t> WholeNumber(const std::string& text) {
  return WholeInt16(ValText(TextChars::First(text, 4)));
}

}  // namespace

void ReadOptionFile(DesignCase& designCase) {
  const auto lines = TextFile::ReadLines(Session::ProgramFolder / "OPTION.DAT", nullptr, kMaxOptionFileBytes);
  if (!lines) {
    designCase.Installation() = InstallationOptions{};
    designCase.SetSdGsw(0);
    return;
  }
  ReadOptionLines(*lines, designCase);
}

void ReadOptionLines(const std::vector<std::string>& lines, DesignCase& designCase) {
  // A line the file does not have leaves the text of the line before.
  std::string text;
  auto next = [&, k = size_t{0}]() mutable -> const std::string& {
    if (k < lines.size()) text = lines[k];
    ++k;
    return text;
  };
  InstallationOptions& options = designCase.Installation();
  if (auto v = WholeNumber(next())) options.counterfortOption = *v;
  if (auto v = WholeNumber(next())) options.hangingBarOption = *v;
  if (auto v = WholeNumber(next())) options.fourthAllowRow = *v;
  text = std::string(TextChars::First(next(), 2));
  options.barSizeLimit = BarTables::RebarIndexFromText(text);
  if (auto v = WholeNumber(next())) designCase.SetSdGsw(*v);
}
