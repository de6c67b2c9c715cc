#include <gtest/gtest.h>

#include <iconv.h>

#include <string>
#include <vector>

#include "base/Cp932.h"
#include "base/FileWrite.h"
#include "base/TextFileFixture.h"
#include "base/GccFalseWarnings.h"

namespace {

TEST(TextFileCodePage, ConvertsJapaneseAndTheVendorCharacters) {
  struct Case {
    const char* utf8;
    std::string cp932;
  } cases[] = {
      {"D19", "D19"},
      {"前壁", "\x91\x4F\x95\xC7"},
      {"①", "\x87\x40"},
      {"⑳", "\x87\x53"},
      {"ⅱ", "\xFA\x41"},  // small roman two exists only in the vendor rows
      {"－", "\x81\x7C"},
      {"ﾌｧｲﾙ", "\xCC\xA7\xB2\xD9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextFile::ToCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(TextFile::FromCp932(c.cp932), c.utf8) << c.utf8;
  }
}

TEST(TextFileCodePage, UnrepresentableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(TextFile::ToCp932("a\xF0\x9F\x98\x80" "b"), "a?b");  // an emoji
  EXPECT_EQ(TextFile::ToCp932("\xC3\xA9"), "?");                 // e acute
  EXPECT_EQ(TextFile::FromCp932("a\x81"), "a?");                  // cut lead byte
  EXPECT_EQ(TextFile::Cp932Length("前壁D19"), 7);
}

// A lead byte stands alone, as one "?", when the byte after it cannot
// follow a lead byte (below 0x40, 0x7F, above 0xFC); that byte is read as
// it is. So the comma, quote, digit or line end after a lead byte cut from
// its partner keeps the record's items apart. A byte that can follow makes
// one character with the lead byte ("?" where the code page has none).
TEST(TextFileCodePage, ALeadByteAloneKeepsTheByteAfterIt) {
  auto isLead = [](int b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); };
  auto canFollow = [](int b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; };
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!isLead(lead)) continue;
    for (int next = 0; next <= 0xFF; ++next) {
      SCOPED_TRACE(testing::Message() << std::hex << lead << " " << next);
      const std::string bytes{static_cast<char>(lead), static_cast<char>(next)};
      const std::string text = TextFile::FromCp932(bytes + ",1");
      if (next < 0x80 && !canFollow(next)) {
        GCC_STRING_COPY_FALSE_WARNING_BEGIN
        EXPECT_EQ(text, "?" + std::string(1, static_cast<char>(next)) + ",1");
        GCC_STRING_COPY_FALSE_WARNING_END
      } else if (canFollow(next)) {
        // One character, whatever it is, then the record goes on.
        ASSERT_GE(text.size(), 3u);
        EXPECT_EQ(text.substr(text.size() - 2), ",1");
        const std::string character = text.substr(0, text.size() - 2);
        EXPECT_TRUE(character == "?" || TextFile::Cp932Length(character) == 2) << character;
      } else {
        // A byte above 0xFC starts nothing either.
        EXPECT_EQ(text, "??,1");
      }
    }
  }
  // A title cut inside its last character keeps its closing quote.
  EXPECT_EQ(TextFile::FromCp932("\"\x8a\xdd\x95\"\r\n3110,1"), "\"岸?\"\r\n3110,1");
}

// ASCII passes unchanged, as the code page's own table has it.
TEST(TextFileCodePage, AsciiIsTheSameBytes) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int c = 1; c < 0x80; ++c) {
    char in[1] = {static_cast<char>(c)};
    char out[4] = {};
    char* src = in;
    char* dst = out;
    size_t srcLeft = 1, dstLeft = sizeof out;
    ASSERT_NE(iconv(cd, &src, &srcLeft, &dst, &dstLeft), static_cast<size_t>(-1)) << c;
    EXPECT_EQ(TextFile::ToCp932(std::string(1, static_cast<char>(c))), std::string(out, dst)) << c;
  }
  iconv_close(cd);
  EXPECT_EQ(TextFile::ToCp932("L 0100 -0020 0100 0250 0 01"), "L 0100 -0020 0100 0250 0 01");
  EXPECT_EQ(TextFile::Cp932Length("Pu1=-120.000 "), 13);
  EXPECT_EQ(TextFile::Cp932Length("(Ａ)"), 4);
}

// A text of ASCII of every length up to three words and more, with one
// character beyond ASCII at each place or none: the scan that reads the
// bytes eight and four at a time finds it wherever it stands, also in the
// last bytes that fill no whole word.
TEST(TextFileCodePage, ACharacterBeyondAsciiIsFoundAtEveryPlace) {
  for (std::size_t length = 0; length <= 27; ++length) {
    const std::string ascii(length, 'a');
    EXPECT_TRUE(TextFile::IsAscii(ascii)) << length;
    EXPECT_EQ(TextFile::Cp932Length(ascii), static_cast<int>(length));
    for (std::size_t at = 0; at <= length; ++at) {
      const std::string text = ascii.substr(0, at) + "地" + ascii.substr(at);
      EXPECT_FALSE(TextFile::IsAscii(text)) << length << " " << at;
      EXPECT_EQ(TextFile::ToCp932(text), ascii.substr(0, at) + "\x92\x6e" + ascii.substr(at)) << length << " " << at;
      EXPECT_EQ(TextFile::Cp932Length(text), static_cast<int>(length + 2)) << length << " " << at;
    }
  }
}

// One character converted on its own by iconv; "?" when the code page has
// no such character.
std::string CharacterByIconv(const std::string& utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  char out[16];
  char* src = const_cast<char*>(utf8.data());
  char* dst = out;
  size_t srcLeft = utf8.size(), dstLeft = sizeof out;
  const bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) && srcLeft == 0;
  iconv_close(cd);
  return ok ? std::string(out, dst) : "?";
}

// Mixed text against each of its characters converted by iconv alone, with
// every character and every cut or stray sequence at each position of an
// eight-byte word and next to each other: the runs of ASCII passed
// unchanged must not change a byte. The text read back is the text written.
TEST_F(TextFileTest, MixedTextEqualsIconvCharacterByCharacter) {
  struct Piece {
    std::string utf8;
    std::string cp932;  // empty: iconv's own
    bool readBack;
  };
  std::vector<Piece> pieces = {
      {"前", "", true},  {"表", "", true},  // trail byte 0x5C, a backslash on its own
      {"ソ", "", true},  {"①", "", true},  {"ⅱ", "", true}, {"－", "", true}, {"ｱ", "", true},
      {"\xF0\x9F\x98\x80", "?", false},  // an emoji
      {"\xC3\xA9", "?", false},            // e acute
      {"\xE5\x89", "?", false},            // the first two bytes of 前
      {"\xF0\x9F\x98", "?", false},       // an emoji cut short
      {"\x80", "?", false},                 // a continuation byte alone
      {"\xC0\x80", "?", false},             // an overlong form of NUL
      {"\xED\xA0\x80", "?", false},         // a surrogate
  };
  for (Piece& p : pieces)
    if (p.cp932.empty()) p.cp932 = CharacterByIconv(p.utf8);
  const std::string ascii = "L 0100 -0020 01";
  auto p = tempDir / "mixed.txt";
  for (size_t at = 0; at <= ascii.size(); ++at) {
    for (const Piece& a : pieces) {
      for (const Piece& b : pieces) {
        // A cut sequence and a continuation byte make a whole character.
        if (a.utf8.size() > 1 && a.cp932 == "?" && b.utf8 == "\x80") continue;
        // a at every offset, then b directly after it and again after ASCII
        const std::string head = ascii.substr(0, at), tail = ascii.substr(at);
        const std::string text = head + a.utf8 + b.utf8 + tail + b.utf8 + ascii;
        const std::string expected = head + a.cp932 + b.cp932 + tail + b.cp932 + ascii;
        ASSERT_EQ(TextFile::ToCp932(text), expected) << at << " " << text;
        ASSERT_EQ(TextFile::Cp932Length(text), static_cast<int>(expected.size())) << text;
        if (a.readBack && b.readBack) {
          ASSERT_EQ(TextFile::FromCp932(expected), text) << at << " " << text;
        }
        if (at % 5 == 0) {
          TextFile::Writer w(p, TextFile::WriteMode::Plain);
          w.Write(head);
          w.Write(a.utf8 + b.utf8);
          w.Line(tail + b.utf8 + ascii);
          w.Close();
          ASSERT_EQ(RawBytes(p), expected + "\r\n") << at << " " << text;
        }
      }
    }
  }
}

// Every character of the kana and kanji blocks, written forwards and
// backwards and next to one the code page has not ('傫', written "?"), is
// its own bytes: nothing the writer met before changes what a character
// becomes.
TEST_F(TextFileTest, EveryCharacterKeepsItsOwnBytesWhateverCameBefore) {
  // Every character of the kana and kanji blocks, in the code page or not.
  std::vector<std::string> characters;
  std::size_t inCodePage = 0;
  for (char32_t c = 0x3000; c <= 0x9FFF; ++c) {
    characters.push_back({static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                          static_cast<char>(0x80 | (c & 0x3F))});
    if (CharacterByIconv(characters.back()).size() == 2) ++inCodePage;
  }
  ASSERT_GT(inCodePage, 4096u);
  std::vector<std::string> sequence = {"こ", "傫", "こ", "傫", "前", "こ", "傫"};
  for (const std::string& c : characters) sequence.push_back(c);
  for (auto it = characters.rbegin(); it != characters.rend(); ++it)
    for (const std::string& c : {*it, std::string("こ"), *it, std::string("傫")}) sequence.push_back(c);
  // Each character a run of its own.
  std::string text, expected;
  for (const std::string& c : sequence) {
    text += c + " ";
    expected += CharacterByIconv(c) + " ";
  }
  ASSERT_EQ(CharacterByIconv("傫"), "?");
  const auto p = tempDir / "slots.txt";
  for (int pass = 0; pass < 2; ++pass) {
    TextFile::Writer w(p, TextFile::WriteMode::Plain);
    w.Line(text);
    w.Close();
    ASSERT_EQ(RawBytes(p), expected + "\r\n") << "pass " << pass;
  }
}

}  // namespace
