// The text of the program's files: Windows code page 932 (Shift_JIS with
// the vendor extensions) on disk, UTF-8 in memory. The characters below
// 0x80 are the same bytes in both and are copied as they stand; only the
// others go through the system's converter.
#pragma once

#include <string>
#include <string_view>

namespace TextFile {

// UTF-8 to code page 932; a character the code page cannot hold becomes "?".
std::string ToCp932(std::string_view utf8);
// Code page 932 to UTF-8; a byte sequence that is not code page 932 becomes
// "?". A lead byte that the next byte cannot follow is one "?" alone, and
// the next byte is read as it is.
std::string FromCp932(std::string_view bytes);
// Number of code page 932 bytes of a UTF-8 text.
int Cp932Length(std::string_view utf8);

// For the writer, which converts its text in place: true when every byte
// of s is below 0x80 (the text is its own code page 932 bytes), and ToCp932
// appended to out.
bool IsAscii(std::string_view s);
void AppendUtf8AsCp932(std::string& out, std::string_view in);

}  // namespace TextFile
