// The text of the program's files: Windows code page 932 (Shift_JIS with
// the vendor extensions) on disk, UTF-8 in memory. The characters below
// 0x80 are the same bytes in both and are copied as they stand; only the
// others go through the system's converter.
#pragma once

#include <cstddef>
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

// The text of a file written by another program, which may be UTF-8 (an
// editor's choice) as well as code page 932: UTF-8 when it begins with the
// byte-order mark (EF BB BF) or, without one, when its bytes are UTF-8 and
// not all below 0x80. A text of code page 932 with a character of two
// bytes is never UTF-8 by accident (its kanji and kana start with a byte
// that no UTF-8 character starts with, or are followed by one that no
// UTF-8 character holds), save a few short runs of half-width kana such
// as "ﾃｱ" that are letters of UTF-8 too.
bool IsUtf8File(std::string_view bytes);
// The length of the byte-order mark at the start of bytes: 3 or 0.
std::size_t Utf8MarkLength(std::string_view bytes);
// The file's text in UTF-8, without a byte-order mark: as it stands when
// IsUtf8File, else from code page 932.
std::string FileTextAsUtf8(std::string_view bytes);

// The characters of a UTF-8 text that code page 932 cannot hold, each
// once, in the order they first stand ("" when it holds them all).
std::string NotInCp932(std::string_view utf8);

// For the writer, which converts its text in place: true when every byte
// of s is below 0x80 (the text is its own code page 932 bytes), and ToCp932
// appended to out.
bool IsAscii(std::string_view s);
void AppendUtf8AsCp932(std::string& out, std::string_view in);

}  // namespace TextFile
