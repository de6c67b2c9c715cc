// The steel grade names of a case (鉄筋Type of the allowable stress method,
// STnm of the limit-state method): free text the engineer types ("SD345"),
// printed in the report's material tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "design/InputCheck.h"

namespace GradeNames {

// The widest grade name the report's fields hold, in code page 932 bytes
// (LenAnsi: a full-width character takes two).
constexpr std::int16_t kColumns = 10;

// A grade name as the case holds it: the text without the blanks around
// it (TextChars::TrimBlanks), which are no part of a grade ("SD345 " is
// "SD345"). The case's setters and the data file reader take it so.
std::string Trimmed(std::string_view typed);

// A grade name typed into its box as the report reads it, a code: in half
// width (TypedText::HalfWidth: the input method's "ｓｄ３４５"), its letters
// in upper case, without the blanks around it: "SD345". Empty for a text
// that is no code, one with a character other than the printable ASCII
// ones once in half width (kana, kanji: "ＳＤさんよんご").
std::optional<std::string> Code(std::string_view typed);

// A grade name the case holds as the report prints it and the input check
// measures it: its code (ｓｄ３４５ of an older data file is printed SD345,
// as if typed so), the name as held when it is no code. The case and its
// data file keep the name as it was given.
std::string AsRead(std::string_view held);

// The input check of the grade names of the method in use: the first one
// wider than kColumns as read (AsRead), named as held, named as the page labels it; none, an empty
// message.
CheckRefusal Fault(const DesignCase& designCase);

}  // namespace GradeNames
