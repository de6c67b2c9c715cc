#include "datafile/OptionFile.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "base/Format.h"
#include "base/QuotedRecords.h"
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

// The lines of the file's text as the data file's reader counts them: each
// ends at CR LF, LF or CR alone (a run of CRs before a LF is one line end).
std::vector<std::string> LinesOf(std::string text) {
  QuotedRecords::JoinDoubledCarriageReturns(text);
  std::vector<std::string> lines;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
    lines.push_back(text.substr(begin, end - begin));
    begin = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace

void ReadOptionFile(DesignCase& designCase) {
  std::string bytes;
  std::error_code why;
  if (TextFile::ReadBytes(Session::ProgramFolder / "OPTION.DAT", kMaxOptionFileBytes, bytes, why) !=
      TextFile::ReadOutcome::Read) {
    designCase.Installation() = InstallationOptions{};
    designCase.SetSdGsw(0);
    return;
  }
  // In code page 932, or in UTF-8 as an editor may save it, its byte-order
  // mark left out, as a data file is read.
  ReadOptionLines(LinesOf(TextFile::FileTextAsUtf8(bytes)), designCase);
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
