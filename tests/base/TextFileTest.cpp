/*
 * Checks the text file layer down to its bytes: conversion between UTF-8 and code page 932,
 * writing through a Writer, lookup of names in any letter case, and splitting into lines. The
 * conversion and splitting tests work on strings alone. The fixture tests write into tempDir and
 * mostly read back with RawBytes, which bypasses TextFile, so the encoding and line ends are seen
 * as stored.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "base/TextFile.h"
#include "support/ProgramFixture.h"

namespace {

std::string RawBytes(const std::filesystem::path& p) {
  // Binary mode keeps each CR LF as two bytes; a file that cannot be opened gives an empty string.
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class TextFileTest : public ProgramFixture {};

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
  // Code page 932 gives some characters two codes, so a row must hold the one ToCp932 writes, not
  // just one that decodes.
  for (const auto& c : cases) {
    EXPECT_EQ(TextFile::ToCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(TextFile::FromCp932(c.cp932), c.utf8) << c.utf8;
  }
}

TEST(TextFileCodePage, UnrepresentableCharactersBecomeQuestionMarks) {
  // One "?" for the four bytes: replacement goes by character. The literal is split because
  // "\x80b" would take the b as a hex digit.
  EXPECT_EQ(TextFile::ToCp932("a\xF0\x9F\x98\x80" "b"), "a?b");  // an emoji
  EXPECT_EQ(TextFile::ToCp932("\xC3\xA9"), "?");                 // e acute
  EXPECT_EQ(TextFile::FromCp932("a\x81"), "a?");                  // cut lead byte
  // Two bytes for each kanji and one for each of D19: 2 + 2 + 3 = 7, against 9 in UTF-8.
  EXPECT_EQ(TextFile::Cp932Length("前壁D19"), 7);
}

TEST_F(TextFileTest, WritesCrLfAndReplacesTheWholeFile) {
  auto p = tempDir / "a.txt";
  {
    TextFile::Writer w(p);
    w.Line("一行目");
    w.Line("two");
    w.Close();
  }
  EXPECT_EQ(RawBytes(p), "\x88\xEA\x8D\x73\x96\xDA\r\ntwo\r\n");
  {
    TextFile::Writer w(p);
    w.Line("x");
    w.Close();
  }
  // The first text took 13 bytes and this one 3, so a file not emptied first would show the old
  // tail.
  EXPECT_EQ(RawBytes(p), "x\r\n");
  auto lines = TextFile::ReadLines(p);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, std::vector<std::string>{"x"});
}

TEST_F(TextFileTest, OnlyThePrintFolderModeReplacesAFileNamedInOtherLetterCase) {
  { std::ofstream(tempDir / "fig01.pzk") << "old"; }
  {
    TextFile::Writer w(tempDir / "FIG01.PZK", TextFile::WriteMode::ReplaceAnyCase);
    w.Line("new");
    w.Close();
  }
  auto found = TextFile::FindNoCase(tempDir, "fig01.pzk");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].filename(), "FIG01.PZK");

  // Two data files whose names differ in letter case are two files.
  { std::ofstream(tempDir / "case.vt2") << "other case"; }
  // This needs a file system that tells letter case apart; elsewhere both names are one file.
  for (auto mode : {TextFile::WriteMode::Plain, TextFile::WriteMode::Atomic}) {
    TextFile::Writer w(tempDir / "CASE.VT2", mode);
    w.Line("saved");
    w.Close();
    EXPECT_EQ(RawBytes(tempDir / "case.vt2"), "other case");
  }
}

TEST_F(TextFileTest, AtomicWriteKeepsTheOldFileUntilClosed) {
  auto p = tempDir / "case.vt2";
  { std::ofstream(p) << "old"; }
  {
    TextFile::Writer w(p, TextFile::WriteMode::Atomic);
    w.Line("new");
    EXPECT_EQ(RawBytes(p), "old");
    // dropped without Close: the old file stays, no temporary is left
  }
  EXPECT_EQ(RawBytes(p), "old");
  // "*" matches every name, so a leftover temporary would make two.
  EXPECT_EQ(TextFile::FindNoCase(tempDir, "*").size(), 1u);
  {
    TextFile::Writer w(p, TextFile::WriteMode::Atomic);
    w.Line("new");
    w.Close();
  }
  EXPECT_EQ(RawBytes(p), "new\r\n");
}

TEST_F(TextFileTest, WritingIntoAMissingFolderThrows) {
  EXPECT_THROW(TextFile::Writer(tempDir / "no" / "such.txt"), TextFile::Error);
  EXPECT_FALSE(TextFile::ReadAll(tempDir / "missing.txt"));
  std::filesystem::create_directory(tempDir / "dir.VT2");
  EXPECT_FALSE(TextFile::ReadAll(tempDir / "dir.VT2"));  // a folder is no file to read
}

TEST_F(TextFileTest, FindMatchesPatternsInAnyCase) {
  for (const char* n : {"PRINT01.PDT", "print02g.pdt", "dummy.Pdt", "FIG.PZK", "a.pdt.bak"})
    std::ofstream(tempDir / n) << "";
  // The pattern must cover the whole name, which leaves out a.pdt.bak.
  EXPECT_EQ(TextFile::FindNoCase(tempDir, "*.pdt").size(), 3u);
  EXPECT_EQ(TextFile::FindNoCase(tempDir, "print0?g.PDT").size(), 1u);
  EXPECT_TRUE(TextFile::HasExtension("x/CASE.vt2", ".VT2"));
  EXPECT_FALSE(TextFile::HasExtension("x/CASE.vt2.bak", ".VT2"));
}

TEST(TextFileLines, SplitsOnCrLfAndBareLf) {
  EXPECT_EQ(TextFile::SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  // A final line end closes its line and opens no empty one.
  EXPECT_EQ(TextFile::SplitLines("a\r\n"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(TextFile::SplitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
