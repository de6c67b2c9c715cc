#include "datafile/OptionFile.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "design/CBlockInfo.h"
#include "base/Format.h"
#include "base/Marume.h"
#include "base/TextChars.h"
#include "base/TextFile.h"
#include "design/Typedef.h"
#include "base/Typedef1.h"

namespace {

// The whole number at the front of the first four characters, a half to
// the even one; none when it does not fit 16 bits.
std::optional<std::int16_t> WholeNumber(const std::string& text) {
  return WholeInt16(ValText(TextChars::First(text, 4)));
}

}  // namespace

void ReadOptionFile() {
  const auto lines = TextFile::ReadLines(Typedef::ProgramFolder / "OPTION.DAT", nullptr, kMaxOptionFileBytes);
  if (!lines) {
    Typedef::CounterfortOption = 0;
    Typedef::HangingBarOption = 0;
    Typedef::FourthAllowRow = 0;
    Typedef::BarSizeLimit = Typedef1::RebarIndexFromText("19");
    Typedef::BlockInfo().SetSdGsw(0);
    return;
  }
  ReadOptionLines(*lines);
}

void ReadOptionLines(const std::vector<std::string>& lines) {
  // A line the file does not have leaves the text of the line before.
  std::string text;
  auto next = [&, k = size_t{0}]() mutable -> const std::string& {
    if (k < lines.size()) text = lines[k];
    ++k;
    return text;
  };
  if (auto v = WholeNumber(next())) Typedef::CounterfortOption = *v;
  if (auto v = WholeNumber(next())) Typedef::HangingBarOption = *v;
  if (auto v = WholeNumber(next())) Typedef::FourthAllowRow = *v;
  text = std::string(TextChars::First(next(), 2));
  Typedef::BarSizeLimit = Typedef1::RebarIndexFromText(text);
  if (auto v = WholeNumber(next())) Typedef::BlockInfo().SetSdGsw(*v);
}
