// The print folder and the files a report run writes into it. Every report
// chapter is a print description file ("PRINT01.PDT" ...), every figure a
// figure file (*.PZK); the report viewer lays them out on its page
// templates.
//
// Open files are known by number, as the chapter writers, figure procedures
// and formula symbols hand them to each other: OpenOutput and
// OpenFigureFile register the file under the lowest free number and return
// an OpenFile that closes it when it goes away. The number -99 is the
// compute-only number of CPrnGraph and never names a file.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/TextFile.h"

namespace PrnSub90 {

// An open file of the print folder under its number. Moving hands the file
// on; destruction closes it quietly. Call Close to learn of a failed write.
class OpenFile {
 public:
  OpenFile() = default;
  ~OpenFile();
  OpenFile(OpenFile&& other) noexcept;
  OpenFile& operator=(OpenFile&& other) noexcept;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // The file number; 0 when the object holds no file.
  std::int16_t No() const { return no_; }
  // Closes the file; throws TextFile::Error when a write failed.
  void Close();

 private:
  friend OpenFile OpenOutput(std::string_view fileName);
  OpenFile(std::int16_t no, std::uint64_t serial) : no_(no), serial_(serial) {}
  std::int16_t no_ = 0;
  std::uint64_t serial_ = 0;
};

// Opens the print folder's file fileName for output under a free number:
// a new file that replaces the file (or symbolic link) of that name and
// then any file whose name differs only in letter case (see the rule in
// PrnSub90.cpp). The print folder is created when it is missing.
OpenFile OpenOutput(std::string_view fileName);

// A report run: while an object lives, the files whose names differ only
// in letter case from a file OpenOutput made go when the object ends, all
// at once from one reading of the print folder, instead of after each
// file (a run writes dozens of files, and reading the folder for each of
// them took a third of the run). The last file made under a name in any
// letter case stays, as if each had gone at once. An object made while
// another lives leaves the first in charge.
class LetterCaseCleanup {
 public:
  LetterCaseCleanup();
  ~LetterCaseCleanup();
  LetterCaseCleanup(const LetterCaseCleanup&) = delete;
  LetterCaseCleanup& operator=(const LetterCaseCleanup&) = delete;

 private:
  bool inCharge_;
};

// Opens a figure file and writes its caption line and size line (width
// "00", height " 00", in size-line units of 100 figure units).
OpenFile OpenFigureFile(std::string_view fileName, std::string_view caption, std::int16_t width,
                        std::int16_t height);

// The writer of an open file; throws TextFile::Error when fileNo names no
// open file.
TextFile::Writer& WriterOf(std::int16_t fileNo);
// Writes one line to an open file; throws TextFile::Error when fileNo names
// no open file.
void WriteLine(std::int16_t fileNo, std::string_view text);
// Writes the line that build(std::string& out) appends to out, straight
// into the open file (TextFile::Writer::LineFrom).
template <typename Build>
void WriteLineFrom(std::int16_t fileNo, Build&& build) {
  WriterOf(fileNo).LineFrom(std::forward<Build>(build));
}
bool IsOpen(std::int16_t fileNo);
// The file name (without folders) of an open number, for messages;
// "ファイル番号 N" for a number that is not open.
std::string FileNameOf(std::int16_t fileNo);
// Throws CalcError naming the file of fileNo.
[[noreturn]] void ThrowNotFinite(std::int16_t fileNo);
// Throws CalcError naming the file of fileNo when any value is NaN or
// infinite (checked in line: every record and value line asks).
inline void RequireFinite(std::int16_t fileNo, std::initializer_list<double> values) {
  for (const double v : values)
    if (!std::isfinite(v)) ThrowNotFinite(fileNo);
}

// A whole-number field of a figure record: the value rounded to a whole
// number (halves away from zero) and formatted with mask ("0000", "000",
// "00", "0"); a negative value that rounds to zero is written without a
// minus sign.
std::string FigureField(double value, std::string_view mask);
// The same field appended to out.
void AppendFigureField(std::string& out, double value, std::string_view mask);
// The same field for a mask of `places` zeros, written at `at` (room for
// 8 + places characters) when its digits need no general formatter: the
// number of characters written, or 0 when the value lies near a half (or
// its magnitude reaches a million) and FigureField must write it.
std::size_t WholeField(char* at, double value, std::size_t places);

// Deletes every "*.pdt" file of the print folder (any letter case); figure
// files, templates and other files stay. The print folder is created when
// it is missing. Throws std::filesystem::filesystem_error or TextFile::Error
// when the folder cannot be made or a file not made or deleted.
void ClearPrintFiles();
// The second line of every print description file: "  yy  mm  dd  hh  mm  ss"
// padded with blanks to 32 characters, followed by the data title.
std::string GetStampLine();
// The name of the current data file without folders and without its
// ".VT2" or ".ZAV" extension (found in any letter case, first occurrence).
std::string GetDataTitle();
// The same steps on any path (the window caption uses them too).
std::string DataTitleOf(std::string_view pathName);
// Key "00  " followed by FormatFixed(Value, Mask).
void PrintValueLine(std::int16_t FileNo, std::int16_t Key, std::string_view Mask, double Value);
// Key "000 " followed by Text.
void PrintTextLine(std::int16_t FileNo, std::int16_t Key, std::string_view Text);

// Opens the print description file FileName of a report chapter and
// writes its head: Title, the stamp line, "$M0 " followed by Heading, and
// "$1  1行.pfm".
OpenFile OpenChapter(std::string_view FileName, std::string_view Title, std::string_view Heading);

// The key text of a value line: Format(Key, Mask), the mask "000 ",
// "00  " or any other.
std::string KeyText(int Key, std::string_view Mask);
// The three-digit key text of a value line: Format(Key, "000 ").
std::string Key3(int Key);
// The two-digit key text of a value line: Format(Key, "00  ").
std::string Key2(int Key);
// Key Format(Key, "00  ") followed by FormatVar(Value, Mask), checked as
// PlainText.
void PrintPlainLine(std::int16_t FileNo, int Key, std::string_view Mask, double Value);
// A judgement line: Format(Key, "00  "), four blanks and the judgement as
// stored ("OK", "OUT" or three blanks).
void PrintJudgeLine(std::int16_t FileNo, int Key, std::string_view Judge);
// FormatFixed(Value, Mask) and FormatVar(Value, Mask) for a number that goes
// into the open file FileNo: a value that is not finite throws CalcError
// naming the file.
std::string FixedText(std::int16_t FileNo, double Value, std::string_view Mask);
std::string PlainText(std::int16_t FileNo, double Value, std::string_view Mask);
// Key (a key text such as "002 " or "60  ") followed by
// FormatFixed(Value, Mask), checked as FixedText.
void PrintFixedLine(std::int16_t FileNo, std::string_view Key, std::string_view Mask, double Value);

// Closes every open file; part of the program reset.
void Reset();

}  // namespace PrnSub90
