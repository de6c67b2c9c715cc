/*
 * Turns a typed or held grade name into the code the report prints and checks its width. Code
 * converts, AsRead falls back on the held text where Code gives none, and Fault measures what
 * AsRead returns.
 */
#include "design/GradeNames.h"

#include <utility>

#include "base/Format.h"
#include "base/TextChars.h"
#include "base/TypedText.h"

namespace GradeNames {

std::string Trimmed(std::string_view typed) { return std::string(TextChars::TrimBlanks(typed)); }

std::optional<std::string> Code(std::string_view typed) {
  std::string code = Trimmed(TypedText::HalfWidth(typed));
  for (char& c : code) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x21 || u > 0x7E) {
      // A blank inside the name is kept, so "SD 345" stays a code; an empty text also passes, as
      // an empty code.
      if (u == ' ') continue;
      return std::nullopt;
    }
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return code;
}

std::string AsRead(std::string_view held) {
  std::optional<std::string> code = Code(held);
  return code ? std::move(*code) : std::string(held);
}

CheckRefusal Fault(const DesignCase& designCase) {
  const bool allowable = designCase.設計手法() == 0;
  static const char* const bars[2] = {"主鉄筋", "吊鉄筋"};
  for (鉄筋種類項目 item : {鉄筋種類項目::主鉄筋, 鉄筋種類項目::吊鉄筋}) {
    // i also picks the label out of bars, so both items must index to 0 or 1.
    const std::int32_t i = ItemIndex(item);
    const std::string name = allowable ? designCase.鉄筋Type(item) : designCase.STnm(item);
    if (LenAnsi(AsRead(name)) > kColumns)
      return {std::string(bars[i]) + "の材質名 " + name + " が長すぎます！（半角" + std::to_string(kColumns) +
                  "文字まで、全角文字は2文字に数えます）",
              {allowable ? "鉄筋Type" : "STnm", i}};
  }
  return {};
}

}  // namespace GradeNames
