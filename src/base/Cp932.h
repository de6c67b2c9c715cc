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
// The first sequence of bytes that is no character of code page 932: a
// lead byte cut from its partner, a pair or a byte the code page does not
// define (85 40, EF 40, 80, A0, FD). Its place and length in bytes
// (length 0 when every byte belongs to a character), what FromCp932 would
// write as "?".
struct Cp932Gap {
  std::size_t at = 0;
  std::size_t length = 0;
};
Cp932Gap FirstNotCp932(std::string_view bytes);
// Number of code page 932 bytes of a UTF-8 text.
int Cp932Length(std::string_view utf8);

// How the text of a file written by another program, which may be UTF-8
// (an editor's choice) as well as code page 932, reads: UTF-8 when it
// begins with the byte-order mark (EF BB BF) and its bytes after it are
// UTF-8, or, without the mark, when its bytes are UTF-8 and do not read as
// code page 932 that writes back to the same bytes. Either: they do, and
// the UTF-8 reading is Japanese (characters of three bytes: kana, kanji or
// symbols such as 「※」 or 「Ⅱ」, all of them in code page 932) while the
// code page 932 reading holds kanji of the upper block of the second
// level, as Japanese in UTF-8 read as code page 932 does (「断面A」 reads
// 「譁ｭ髱｢A」): a short UTF-8 title, or a code page 932 text of such kanji
// among half-width katakana. Any other file (also UTF-8 of characters of
// two bytes only that reads as code page 932 too, as pairs of half-width
// katakana do) is code page 932. A text of code page 932 with a character of two bytes is
// seldom UTF-8 by accident (its kanji and kana start with a byte that no
// UTF-8 character starts with, or are followed by one that no UTF-8
// character holds).
enum class FileCoding { Cp932, Utf8, Either };
FileCoding CodingOf(std::string_view bytes);
// Whether every byte of bytes (after a byte-order mark) reads as UTF-8
// and one of them is no ASCII, without a control character of the second
// set (U+0080 to U+009F): a text an editor may have written in UTF-8
// however it reads in code page 932.
bool ReadsAsUtf8BeyondAscii(std::string_view bytes);
// CodingOf(bytes) is Utf8: a file that reads both ways is taken as code
// page 932, as every file this program writes reads.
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
