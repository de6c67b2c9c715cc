// Beside the procedures of the header: the glibc iconv converters and the
// way text goes through them (only the characters beyond ASCII).
#include "base/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/FileCauses.h"
#include "base/TextChars.h"

namespace TextFile {
namespace {

// A glibc iconv conversion from one encoding to another.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw Error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }

  // Converts in, appending to out; an input sequence that cannot be
  // converted is skipped by skip(in, pos) bytes and written as "?".
  template <typename Skip>
  void Run(std::string_view in, Skip skip, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[4096];
    while (srcLeft > 0) {
      char* dst = buf;
      size_t dstLeft = sizeof buf;
      size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buf, dst - buf);
      if (r == static_cast<size_t>(-1)) {
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (a cut sequence at the end): one "?" for it.
        size_t n = skip(std::string_view(src, srcLeft));
        if (n == 0 || n > srcLeft) n = 1;
        src += n;
        srcLeft -= n;
        out.push_back('?');
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
  }

 private:
  iconv_t cd_;
};

// The length in bytes of the UTF-8 character (or of the sequence that is
// none) that starts s: what the converter skips, as one "?", when it cannot
// convert it.
size_t Utf8Length(std::string_view s) { return TextChars::Decode(s).length; }

// A lead byte of code page 932 starts a character of two bytes only when
// the next byte can follow it (0x40 to 0xFC but 0x7F). Otherwise it stands
// alone, as one "?", and the next byte starts a character of its own: a
// comma, a quote or a line end after a lead byte cut from its partner
// stays what it is.
size_t Cp932SequenceLength(std::string_view s) {
  const unsigned char c = static_cast<unsigned char>(s[0]);
  const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
  if (!lead || s.size() < 2) return 1;
  const unsigned char next = static_cast<unsigned char>(s[1]);
  return next >= 0x40 && next <= 0xFC && next != 0x7F ? 2 : 1;
}

// Where the run of bytes below 0x80 that starts at i ends. Eight bytes are
// read at a time, and the first of them with its top bit set ends the run;
// of the bytes after the last whole eight, four are read at once where
// there are as many, and the rest are looked at one by one.
size_t AsciiRunEnd(std::string_view in, size_t i) {
  for (std::uint64_t word; i + 8 <= in.size(); i += 8) {
    std::memcpy(&word, in.data() + i, 8);
    // The first byte with its top bit set, in the order of the bytes in
    // memory: the word's lowest byte first on a little-endian machine.
    if (const std::uint64_t high = word & 0x8080808080808080u) {
      if constexpr (std::endian::native == std::endian::little)
        return i + static_cast<size_t>(std::countr_zero(high)) / 8;
      else
        return i + static_cast<size_t>(std::countl_zero(high)) / 8;
    }
  }
  if (i + 4 <= in.size()) {
    std::uint32_t word;
    std::memcpy(&word, in.data() + i, 4);
    if ((word & 0x80808080u) == 0) i += 4;
  }
  while (i < in.size() && static_cast<unsigned char>(in[i]) < 0x80) ++i;
  return i;
}

}  // namespace

// The characters below 0x80 are the same bytes in both encodings.
bool IsAscii(std::string_view s) { return AsciiRunEnd(s, 0) == s.size(); }

namespace {

// Appends the run of characters below 0x80 that starts at i and returns
// where it ends.
size_t AppendAsciiRun(std::string& out, std::string_view in, size_t i) {
  const size_t end = AsciiRunEnd(in, i);
  out.append(in.substr(i, end - i));
  return end;
}

// One converter for each direction and thread (an iconv descriptor keeps
// state and is not shared), made when first needed.
Converter& ToCp932Converter() {
  thread_local Converter c("CP932", "UTF-8");
  return c;
}

Converter& FromCp932Converter() {
  thread_local Converter c("UTF-8", "CP932");
  return c;
}

// The code page 932 bytes of the characters of the Basic Multilingual
// Plane met so far by this thread, by code point: 0 for one not met yet,
// otherwise one byte (below 0x100) or two (the lead byte high). A
// character the code page lacks has the "?" the converter writes for it.
// The converter keeps no state from one character to the next, so a
// character's bytes are the same wherever it stands.
using Cp932Table = std::array<std::uint16_t, 0x10000>;

Cp932Table& Cp932Of() {
  thread_local const std::unique_ptr<Cp932Table> table = std::make_unique<Cp932Table>();
  return *table;
}

// One character or sequence the table does not give: a sequence that is no
// character of the plane goes to the converter alone, which writes "?" for
// it as it would in a run; a character met for the first time is converted
// and its bytes kept in the table.
void AppendByConverter(std::string& out, std::string_view sequence, char32_t c) {
  if (c == 0) {
    ToCp932Converter().Run(sequence, Utf8Length, out);
    return;
  }
  std::uint16_t& bytes = Cp932Of()[c];
  std::string one;
  ToCp932Converter().Run(sequence, Utf8Length, one);
  if (one.size() == 1)
    bytes = static_cast<unsigned char>(one[0]);
  else if (one.size() == 2)
    bytes = static_cast<std::uint16_t>(static_cast<unsigned char>(one[0]) << 8 | static_cast<unsigned char>(one[1]));
  out.append(one);  // more than two bytes never for this code page; not kept
}

}  // namespace

// UTF-8 to code page 932, appended to out: the characters below 0x80 as
// they stand, every other one by the table, which the converter fills the
// first time a character is met (AppendByConverter). The bytes are set
// straight into room made at the end of out as long as the table gives
// them: a character there never takes more bytes in code page 932 than in
// UTF-8 (one byte for one, one or two for two or three).
void AppendUtf8AsCp932(std::string& out, std::string_view in) {
  const Cp932Table& table = Cp932Of();
  std::size_t used = out.size();
  out.resize(used + in.size());
  char* w = out.data() + used;
  size_t i = 0;
  while (i < in.size()) {
    const size_t end = AsciiRunEnd(in, i);
    std::memcpy(w, in.data() + i, end - i);
    w += end - i;
    i = end;
    while (i < in.size() && static_cast<unsigned char>(in[i]) >= 0x80) {
      const std::string_view rest = in.substr(i);
      // A character of the Basic Multilingual Plane goes by the table; any
      // other character, and a sequence that is none, to the converter
      // (c = 0).
      const TextChars::Char ch = TextChars::Decode(rest);
      const size_t n = ch.length;
      const char32_t c = ch.code < 0x10000 ? ch.code : 0;
      const std::uint16_t bytes = c == 0 ? 0 : table[c];
      if (bytes > 0xFF) {
        w[0] = static_cast<char>(bytes >> 8);
        w[1] = static_cast<char>(bytes & 0xFF);
        w += 2;
      } else if (bytes != 0) {
        *w++ = static_cast<char>(bytes);
      } else {
        // The long way, at the end of what is set so far; then room again
        // for the rest.
        out.resize(static_cast<std::size_t>(w - out.data()));
        AppendByConverter(out, rest.substr(0, n), c);
        used = out.size();
        out.resize(used + (rest.size() - n));
        w = out.data() + used;
      }
      i += n;
    }
  }
  out.resize(static_cast<std::size_t>(w - out.data()));
}

std::string ToCp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  AppendUtf8AsCp932(out, utf8);
  return out;
}

// The characters below 0x80 are copied as they stand and only the runs of
// other characters go through the converter, a character it cannot
// convert as "?". A character that is not below 0x80 starts with a byte of
// 0x80 or above and is Cp932SequenceLength bytes long (its trail byte may
// lie below 0x80, so a run steps over whole characters).
std::string FromCp932(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  size_t i = 0;
  while (i < bytes.size()) {
    i = AppendAsciiRun(out, bytes, i);
    const size_t start = i;
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x80)
      i += std::min(Cp932SequenceLength(bytes.substr(i)), bytes.size() - i);
    if (i > start) FromCp932Converter().Run(bytes.substr(start, i - start), Cp932SequenceLength, out);
  }
  return out;
}

Cp932Gap FirstNotCp932(std::string_view bytes) {
  for (size_t i = AsciiRunEnd(bytes, 0); i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const size_t n = std::min(Cp932SequenceLength(bytes.substr(i)), bytes.size() - i);
    // A character beyond ASCII never converts to the "?" of ASCII: that
    // "?" is the converter's mark of a sequence it cannot read.
    std::string one;
    FromCp932Converter().Run(bytes.substr(i, n), Cp932SequenceLength, one);
    if (one == "?") return {i, n};
    i += n;
  }
  return {};
}

int Cp932Length(std::string_view utf8) {
  if (IsAscii(utf8)) return static_cast<int>(utf8.size());
  // Converted into a text kept for the purpose, so that counting takes no
  // new memory each time.
  thread_local std::string converted;
  converted.clear();
  AppendUtf8AsCp932(converted, utf8);
  return static_cast<int>(converted.size());
}

std::size_t Utf8MarkLength(std::string_view bytes) { return bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0; }

namespace {

// Whether every byte of bytes reads as UTF-8; japanese tells whether a
// character of three bytes or more (Japanese text) stands among them.
bool ReadsAsUtf8(std::string_view bytes, bool& japanese) {
  japanese = false;
  while (!bytes.empty()) {
    if (static_cast<unsigned char>(bytes[0]) < 0x80) {
      bytes.remove_prefix(1);
      continue;
    }
    const TextChars::Char c = TextChars::Decode(bytes);
    if (c.code == TextChars::kNotAChar) return false;
    if (c.length >= 3) japanese = true;
    bytes.remove_prefix(c.length);
  }
  return true;
}

// Whether the text read as code page 932 holds a character of two bytes
// whose first byte is 0xE0 or above: a kanji of the second level's upper
// block, or a character of a vendor's or the user's rows. Japanese in
// UTF-8 read as code page 932 is made of such kanji (every UTF-8 character
// of three bytes begins with 0xE0 to 0xEF), among half-width katakana and
// other kanji: 「護岸」 reads 「隴ｷ蟯ｸ」. Text of code page 932 that is
// also valid UTF-8 is rare, and made of such characters too.
bool HoldsUpperKanji(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n = Cp932SequenceLength(bytes.substr(i));
    if (n == 2 && static_cast<unsigned char>(bytes[i]) >= 0xE0) return true;
    i += n;
  }
  return false;
}

}  // namespace

FileCoding CodingOf(std::string_view bytes) {
  const bool marked = Utf8MarkLength(bytes) != 0;
  bytes.remove_prefix(Utf8MarkLength(bytes));
  // Japanese text in UTF-8 is made of three-byte sequences. Pairs of
  // half-width katakana in code page 932 can form valid two-byte
  // sequences (「ﾃｽ」 is C3 BD, "ý"), so a file with no three-byte (or
  // longer) sequence is taken as code page 932.
  bool japanese = false;
  // A file with the mark whose bytes after it are no UTF-8 was marked by
  // a tool that did not convert it: it is code page 932.
  if (!ReadsAsUtf8(bytes, japanese)) return FileCoding::Cp932;
  if (marked) return FileCoding::Utf8;
  // Code page 932 text of a level-2 kanji followed by a half-width
  // katakana can form such sequences too. A file that does not read as
  // code page 932 text that writes back to the same bytes is UTF-8, also
  // one of characters of two bytes only (「H=3.0m×2」, whose "×" is
  // followed by a byte that no character of code page 932 ends with).
  if (ToCp932(FromCp932(bytes)) != bytes) return FileCoding::Utf8;
  if (!japanese) return FileCoding::Cp932;
  // One that does reads both ways; it is Japanese both ways when the UTF-8
  // reading holds characters of three bytes (kana, kanji or a Japanese
  // symbol such as 「※」, 「Ⅱ」 or 「㎡」) and only characters the data
  // file's code page holds, while the code page 932 reading holds kanji of
  // the upper block of the second level (「断面A」 in UTF-8 is 「譁ｭ髱｢A」,
  // 「Case Ⅱ」 is 「Case 竇｡」 in code page 932). Every file this program
  // writes reads as code page 932.
  if (NotInCp932(bytes).empty() && HoldsUpperKanji(bytes)) return FileCoding::Either;
  return FileCoding::Cp932;
}

bool ReadsAsUtf8BeyondAscii(std::string_view bytes) {
  bytes.remove_prefix(Utf8MarkLength(bytes));
  bool japanese = false;
  if (IsAscii(bytes) || !ReadsAsUtf8(bytes, japanese)) return false;
  // A control character of the second set (U+0080 to U+009F) is no text
  // an editor writes: such bytes are code page 932 ("ﾂもｱｲ" is C2 82 E0 B1
  // B2).
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == '\xC2' && static_cast<unsigned char>(bytes[i + 1]) <= 0x9F) return false;
  return true;
}

bool IsUtf8File(std::string_view bytes) { return CodingOf(bytes) == FileCoding::Utf8; }

std::string FileTextAsUtf8(std::string_view bytes) {
  const bool utf8 = IsUtf8File(bytes);
  bytes.remove_prefix(Utf8MarkLength(bytes));
  return utf8 ? std::string(bytes) : FromCp932(bytes);
}

std::string NotInCp932(std::string_view utf8) {
  std::string bad;
  if (IsAscii(utf8)) return bad;
  while (!utf8.empty()) {
    const TextChars::Char ch = TextChars::Decode(utf8);
    const std::string_view one = utf8.substr(0, ch.length);
    utf8.remove_prefix(ch.length);
    if (one != "?" && ToCp932(one) == "?" && bad.find(one) == std::string::npos) bad += one;
  }
  return bad;
}

}  // namespace TextFile
