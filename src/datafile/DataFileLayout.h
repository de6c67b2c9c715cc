// Inside the data-file module: the layout of the data file, written once
// and used by the writer, the reader and the commit of a case read into a
// staging copy. Not for use outside src/datafile/.
//
// The layout walks the items of lines 3 to the end in file order, over the
// fields of a case (DesignCase::StoredFields()). An "IO" decides what
// happens to each item:
//   bool Text(std::string&), Int(std::int16_t&), Float(double&), Bool(bool&)
//       write the field (the writer's take const references: it walks the
//       read-only fields), read it (false when the item could not be read;
//       the field then keeps its value) or copy it;
//   bool Amount(double&)    the same for an integer item that the case keeps
//                           as read, a fraction too (a pitch or count of the
//                           allowable stress method, a count of the
//                           limit-state method): written as a float (a whole
//                           number as an integer), read as a number within
//                           the range of a 16-bit integer, never rounded,
//                           for the input check to refuse a fraction;
//   void End()              the end of a line (the writer ends it, the reader
//                           checks that the file's line ended there too);
//   std::int16_t Version()  the file version the gates test (the writer and
//                           the copies say kVersion: every gate is open);
//   bool AtEnd()            nothing left to read (never for the writer);
//   bool PullBackLines(p)   whether the two pull-back lines follow line 56
//                           for the pattern p.
#pragma once

#include <array>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "datafile/ChangeTracking.h"
#include "design/DesignCase.h"
#include "base/FileRead.h"
#include "base/FileWrite.h"
#include "base/Numerics.h"
#include "base/QuotedRecords.h"

struct FileDialogue;

// Items carried from one case to another in layout order.
class ItemQueue {
 public:
  using Item = std::variant<std::string, std::int16_t, double, bool>;
  std::vector<Item> items;
};

struct SaveRefusal;
struct TextExportValues;

struct DataFileLayout {
  // Version of the files this program writes (3110 + design-standard code
  // on line 2).
  static constexpr std::int16_t kVersion = 311;
  // The version code of line 2 of a file this program writes for a case of
  // the design standard `standard`.
  static constexpr int VersionCodeFor(int standard) { return kVersion * 10 + standard; }

  // The largest data file of any version, in bytes. The layout of this
  // version under the wave pull-back pattern is the longest any version
  // wrote (the gates of earlier versions only leave lines and items out):
  // 168 lines of 447 items, 6 of them texts (the job title, two steel
  // grades, two bar names, the carried pull-back text). A text holds at most
  // the 32767 characters of an input box, each written in at most two bytes
  // (a character of two bytes in code page 932, or a double quote, which is
  // written twice), between its two quotes. Every other item is at most 22
  // bytes long: a float of 15 significant digits with sign, point and a
  // three-digit exponent ("-1.79769313486231E+308"); an integer takes 6
  // ("-32768"), a Boolean 7 ("#FALSE#"). Each item is followed by a comma
  // or a line end, which is one byte longer: some 394 KiB in all. A larger
  // file is no data file and is not read.
  static constexpr std::size_t kLines = 168;
  static constexpr std::size_t kTextItems = 6;
  static constexpr std::size_t kOtherItems = 441;
  static constexpr std::size_t kLongestText = 32767;
  static constexpr std::size_t kWidestOtherItem = 22;
  static constexpr std::size_t kMaxFileBytes =
      kTextItems * (2 + 2 * kLongestText + 1) + kOtherItems * (kWidestOtherItem + 1) + kLines;

  // Lines 3 to the end, over the fields of a case
  // (DesignCase::StoredFields()): the writer's read-only, whose version
  // opens every gate, so that the values an older file leaves out are set
  // only where the fields may be written.
  template <class IO, class Fields>
  static void Body(IO& io, const Fields& c);
  // The fields of lines 1 and 2, for copying a case (the writer and the
  // reader handle these two lines themselves).
  template <class IO, class Fields>
  static void Header(IO& io, const Fields& c) {
    io.Text(c.業務名称);
    io.Int(c.設計基準仕様);
    io.Int(c.検討パターン);
    io.Bool(c.残留水圧考慮);
    io.Bool(c.揚圧力考慮);
  }

  // Every field the data file holds, from one case to another; the fields
  // the file does not hold are left alone.
  static void CopyFileFields(const DesignCase& from, DesignCase& to);

  // The operations of the module. Both return whether the data file was
  // written (read); a failure has shown its message and left the case, its
  // changes, and any old file, as they were. The case as saved, read or
  // imported becomes the reference of changes (ChangeTracking).
  // Save writes into the folder given, when one is (TextFile::Placement),
  // and the export beside the data file into the folder the data file's
  // name is in, with no more permission bits than the data file.
  static bool Save(const FileDialogue& dialogue, DesignCase& c, ChangeTracking& changes, std::string& pathName,
                   const TextExportValues& exported, const TextFile::Folder* folder = nullptr,
                   const TextFile::FileLook* last = nullptr, TextFile::FileLook* written = nullptr,
                   SaveRefusal* refusal = nullptr);
  // Load and Import read the file through its folder
  // (TextFile::ReadThroughFolder) and tell place, when given, the folder and
  // the file they read.
  static bool Load(const FileDialogue& dialogue, DesignCase& c, ChangeTracking& changes, const std::string& pathName,
                   TextFile::ReadPlace* place = nullptr);
  static void ConvertToSI(DesignCase& c);
  static std::string Import(const FileDialogue& dialogue, DesignCase& c, ChangeTracking& changes, const std::string& path,
                            TextFile::ReadPlace* place = nullptr);
  static void Export(DesignCase& c, const std::string& pathName, const TextExportValues& exported,
                     const TextFile::Placement& place = {});

  // The same with the file's content in memory: the text Save and Export
  // write (UTF-8, CR LF line ends), and the readers of the file path names
  // (the data file's bytes as on disk, in code page 932; the sibling file's
  // text in UTF-8). Save refuses a case FileText throws for: a
  // design-standard code line 2 cannot carry (std::range_error), or texts
  // so long that the file would pass kMaxFileBytes and not open again
  // (std::length_error).
  static std::string FileText(const DesignCase& c);
  static std::string ExportText(DesignCase& c, const TextExportValues& exported);
  // What became of the bytes given to LoadBytes: read into the case, or
  // refused, the case unchanged, as no data file (more than kMaxFileBytes,
  // or a head without a version code this program ever wrote), the file of
  // a later version, or a damaged data file: a head item missing or of the
  // wrong kind after a known version code, a title running over the end of
  // line 1, a line from line 3 on that does not hold the items of its line
  // of the layout (or a quoted text that runs over its end), a file that
  // ends before the
  // lines and items its version wrote (inside a line, or with lines
  // missing), or one with anything after them but line ends (CR LF, LF or
  // CR), blanks, DOS end-of-file marks (0x1A) and bytes of zero; the last
  // line may lack its line end. Where the end-of-file tests let a file end
  // early, before line 57, 59 or 105, it may end there when its version has
  // no later lines to read (a version before 303). Declined: the file held
  // items that could not be read, and the one asked said not to open it.
  // NotShown: a whole file of a case the pages cannot show, which they
  // would show, save and calculate otherwise than the file holds (the
  // inclined front wall with two counterforts: InputCheck::
  // ShapeCounterfortFault), refused before anything is asked; the cause
  // names the line of the count in the check's words. The caller names the
  // file.
  enum class LoadResult { Read, NotDataFile, LaterVersion, Damaged, Declined, NotShown };
  // An item of a data file that could not be read (no number where one
  // belongs, one beyond its field's range, an empty item): its line and
  // place in the line, what it held (UTF-8, control characters as "?",
  // long ones cut) and the value its field takes instead, the new case's,
  // as a message shows it ("空欄" for a number not entered).
  struct UnreadItem {
    std::size_t line = 0;
    std::size_t item = 0;
    std::string held;
    std::string takes;
  };
  // Asked, before the case changes, whether a file with such items is to
  // be opened with those values.
  using TakeUnread = std::function<bool(const std::vector<UnreadItem>&)>;
  // What LoadBytes has to say beside its result: why a damaged file is
  // refused (the line where the trouble begins and what is there), and the
  // characters of the texts of a UTF-8 file that the data file's code page
  // cannot hold (each once).
  struct LoadNotes {
    std::string cause;
    std::string unwritable;
    // The values of the case read that the input check's ranges refuse
    // (InputCheck::InputRanges), each as the check says it, after the
    // line of the file that holds it where that is found: "13 行目: 無筋
    // コンクリートの単位体積重量 92.60 kN/m3 は範囲外です（15～35）。". A
    // value not entered is none.
    std::vector<std::string> outOfRange;
  };
  // A file that reads both as UTF-8 and as code page 932, Japanese either
  // way (TextFile::FileCoding::Either): the first line that reads
  // differently, its number and its two readings (control characters as
  // "?", long ones cut). The answer is whether to read the file as UTF-8.
  struct TwoReadings {
    std::size_t line = 0;
    std::string utf8;
    std::string cp932;
  };
  using ChooseUtf8 = std::function<bool(const TwoReadings&)>;
  // A file with items that could not be read is opened only when take
  // says so; with no take it is refused as damaged, its first such item
  // the cause. A file in UTF-8 (with its byte-order mark or without) is
  // read as UTF-8: its texts come whole. One that reads both ways is read
  // as UTF-8 when chooseUtf8 says so, else (and with no chooseUtf8) as
  // code page 932, as every file this program writes is read.
  static LoadResult LoadBytes(DesignCase& c, ChangeTracking& changes, const std::string& path, std::string bytes,
                              const TakeUnread& take = {}, LoadNotes* notes = nullptr,
                              const ChooseUtf8& chooseUtf8 = {});
  static std::string ImportText(const FileDialogue& dialogue, DesignCase& c, ChangeTracking& changes,
                                const std::string& path, const std::string& content);

  // What makes the text item in read last (its bytes as they stood, quotes
  // removed: text) no text of a file this program reads, "" when it is one.
  // A text item is its quoted text and nothing else (a doubled quote in it
  // is one quote), or a text of no quote at all as a spreadsheet leaves it:
  // a byte-order mark before it, anything else before its opening quote
  // (the item unquoted, a quote in it) or after its closing quote, a
  // control character in it (NUL, tab, DEL …) and more characters than
  // kLongestText are each damage. The cause begins with where ("7 行目 1
  // 番目の") and shows what stands there; utf8: how the bytes read.
  static std::string TextItemFault(const QuotedRecords::Reader& in, std::string_view text, bool utf8,
                                   const std::string& where);
  // The part of it that looks at the text alone (a control character, the
  // length), for a text that is no item (the title line of a sibling file).
  static std::string TextContentFault(std::string_view text, bool utf8, bool quoted, const std::string& where);

  // The design-standard code and file version the reader takes from the
  // version code of line 2.
  static std::int16_t StandardOfCode(std::int16_t code);
  static std::int16_t VersionOfCode(std::int16_t code);
  // A version code that a data file of this program or of an earlier one
  // carries: design standard 0 or 1 of a version from 100 (codes 0 and 1,
  // or 1000 and 1001) to kVersion.
  static bool IsKnownVersionCode(int code);
};

template <class IO, class Fields>
void DataFileLayout::Body(IO& io, const Fields& c) {
  const std::int16_t v = io.Version();
  [[maybe_unused]] const double nv = Numerics::NoValue;

  // 3-7: levels, tides, allowable stresses, steel grades.
  io.Float(c.形状標高[0]);
  io.Float(c.形状標高[3]);
  io.Float(c.形状標高[1]);
  io.End();
  for (auto& x : c.潮位) io.Float(x);
  io.End();
  for (int k = 0; k <= 3; ++k) io.Float(c.許容応力度[k]);
  io.End();
  for (int k = 4; k <= 6; ++k) io.Float(c.許容応力度[k]);
  io.End();
  io.Text(c.鉄筋Type[0]);
  io.Text(c.鉄筋Type[1]);
  io.End();

  // 8: surcharge of keys 16, 32 and, from version 201, 64.
  io.Float(c.上載荷重[0]);
  io.Float(c.上載荷重[1]);
  if (v >= 201) io.Float(c.上載荷重[2]);
  io.End();

  // 9-12: covers 0-7 in pairs; the second counterfort layer from 301.
  for (int k = 0; k <= 4; k += 2) {
    io.Float(c.かぶり[k]);
    io.Float(c.かぶり[k + 1]);
    io.End();
  }
  io.Float(c.かぶり[6]);
  if (v >= 301) io.Float(c.かぶり[7]);
  io.End();

  // 13-15: unit weights, shape type.
  for (int k = 0; k <= 2; ++k) io.Float(c.単重[k]);
  io.End();
  io.Float(c.単重[3]);
  io.Float(c.単重[4]);
  io.End();
  io.Int(c.形状種類);
  io.End();

  // 16-20: dimensions. Before version 202 the third item of line 16 is the
  // overall depth including the footing.
  // An overall depth that cannot be read leaves 寸法(奥行長) as it is.
  double overallDepth = c.寸法[4];
  bool haveOverallDepth = false;
  io.Float(c.寸法[0]);
  io.Float(c.寸法[1]);
  if (v >= 202)
    io.Float(c.寸法[4]);
  else
    haveOverallDepth = io.Float(overallDepth);
  io.End();
  for (int k : {5, 2, 13}) io.Float(c.寸法[k]);
  io.End();
  for (int k : {12, 14, 15}) io.Float(c.寸法[k]);
  io.End();
  for (int k : {7, 8, 9}) io.Float(c.寸法[k]);
  io.End();
  io.Float(c.寸法[10]);
  io.Float(c.寸法[11]);
  io.End();
  if constexpr (Fields::kWritable) {
    if (v < 202 && haveOverallDepth)
      c.寸法[4] = (c.形状種類 == 0 || c.形状種類 == 1) ? overallDepth - c.寸法[7] : overallDepth;
  }

  // 21-30: earth pressure. Each point: level 1, normal case, the key-32
  // column, level 2, second case. Files before 302 kept the second case in
  // the key-32 column and one level for both profiles.
  // Before version 200 the file holds one count, of both profiles.
  io.Int(c.荷重土圧数[0]);
  if (v >= 200)
    io.Int(c.荷重土圧数[1]);
  else if constexpr (Fields::kWritable)
    c.荷重土圧数[1] = c.荷重土圧数[0];
  io.End();
  const bool singleProfile = v < 302 && c.検討パターン != 2;
  for (auto& p : c.荷重土圧) {
    io.Float(p[0]);
    io.Float(p[2]);
    io.Float(p[3]);
    io.Float(p[1]);
    io.Float(p[4]);
    io.End();
    if constexpr (Fields::kWritable) {
      if (singleProfile) {
        p[4] = p[3];
        p[1] = p[0];
      }
    }
  }

  // 31-32: residual water, two points of both profiles.
  for (auto& p : c.荷重残留水圧) {
    io.Float(p[0]);
    io.Float(p[5]);
    io.Float(p[1]);
    io.Float(p[6]);
    io.End();
    if constexpr (Fields::kWritable) {
      if (singleProfile) {
        p[6] = p[5];
        p[1] = p[0];
      }
    }
  }

  // 33-35: wave pull-back pressure.
  for (auto& p : c.荷重引波圧) {
    io.Float(p[0]);
    io.Float(p[5]);
    io.End();
  }

  // 36-38: ground reaction by case; the pull-back case from version 200.
  for (auto& p : c.荷重地盤反力) {
    io.Float(p[2]);
    io.Float(p[3]);
    if (v >= 200) io.Float(p[4]);
    io.End();
  }

  // 39-44: uplift, check positions, hanging-bar layout.
  io.Float(c.荷重揚圧力[0]);
  io.Float(c.荷重揚圧力[1]);
  io.End();
  for (int k = 0; k <= 3; ++k) io.Float(c.検討前壁[k]);
  io.End();
  io.Int(c.検討底盤);
  io.End();
  io.Float(c.検討扶壁[0]);
  io.End();
  io.Int(c.吊筋数);
  io.Int(c.吊筋状態);
  io.End();
  for (int k : {2, 3, 1, 0}) io.Float(c.吊筋[k]);
  io.End();

  // 45-56: allowable-stress reinforcement.
  for (int i = 0; i <= 3; ++i) {
    io.Int(c.前壁鉄筋種別[i][0]);
    io.Int(c.前壁鉄筋種別[i][1]);
    io.Amount(c.前壁鉄筋ピッチ[i]);
    io.End();
  }
  for (int i = 0; i <= 2; ++i) {
    io.Int(c.底盤鉄筋種別[i][0]);
    io.Int(c.底盤鉄筋種別[i][1]);
    io.Amount(c.底盤鉄筋ピッチ[i]);
    io.End();
  }
  io.Int(c.フーチング鉄筋種別[0]);
  io.Int(c.フーチング鉄筋種別[1]);
  io.Amount(c.フーチング鉄筋ピッチ);
  io.End();
  for (int i = 0; i <= 1; ++i) {
    io.Int(c.扶壁鉄筋種別[i][0]);
    io.Int(c.扶壁鉄筋種別[i][1]);
    io.Amount(c.扶壁鉄筋本数[i][0]);
    io.Amount(c.扶壁鉄筋本数[i][1]);
    io.End();
  }
  for (int i = 0; i <= 1; ++i) {
    io.Int(c.抜出鉄筋種別[i][0]);
    io.Int(c.抜出鉄筋種別[i][1]);
    io.Amount(c.抜出鉄筋ピッチ[i]);
    io.End();
  }

  // Two carried lines under the wave pull-back pattern.
  if (io.PullBackLines(c.検討パターン)) {
    io.Text(c.引波予備文字);
    io.End();
    io.Float(c.引波予備数値);
    io.End();
  }

  // 57-58: traction.
  if (!io.AtEnd()) {
    io.Float(c.けん引力);
    io.End();
    io.Float(c.けん引位置);
    io.End();
  }

  // 59-104: hanging-bar factors, method, materials, factor tables and the
  // limit-state bar choices of the first faces.
  if (!io.AtEnd()) {
    io.Float(c.吊筋k);
    io.End();
    io.Int(c.吊筋t);
    io.End();
    io.Int(c.吊筋Dptn);
    io.End();
    io.Float(c.吊筋Gb);
    io.End();
    io.Float(c.吊筋Alf);
    io.End();
    io.Int(c.設計手法);
    io.End();
    for (auto* x : {&c.Fck, &c.Ec, &c.Fyk1, &c.Es, &c.Fyk2, &c.Fck}) {
      io.Float(*x);
      io.End();
    }
    io.Text(c.STnm[0]);
    io.End();
    io.Text(c.STnm[1]);
    io.End();
    auto factorRow = [&io](auto& t, int kase) {
      for (int k = 0; k <= 2; ++k) io.Float(t[k][kase]);
      io.End();
    };
    factorRow(c.GmC, 0);
    factorRow(c.GmS, 0);
    if (v >= 311) {
      factorRow(c.GmC, 1);
      factorRow(c.GmS, 1);
    } else if constexpr (Fields::kWritable) {
      for (int k = 0; k <= 2; ++k) {
        c.GmC[k][1] = c.GmC[k][0];
        c.GmS[k][1] = c.GmS[k][0];
      }
    }
    for (auto* t : {&c.GfD, &c.GfS, &c.GfJ, &c.GfH, &c.GfW, &c.GbA}) {
      factorRow(*t, 0);
      factorRow(*t, 1);
    }
    for (auto& x : c.GbB) io.Float(x);
    io.End();
    for (auto* t : {&c.GbC, &c.GiA}) {
      factorRow(*t, 0);
      factorRow(*t, 1);
    }
    for (int i = 0; i <= 3; ++i) {
      io.Int(c.FrontWallBarKind1[i][0]);
      io.Int(c.FrontWallBarKind2[i][0]);
      io.Float(c.FrontWallBarPitch[i][0]);
      io.End();
    }
    for (int i = 0; i <= 2; ++i) {
      io.Int(c.BaseSlabBarKind1[i][0]);
      io.Int(c.BaseSlabBarKind2[i][0]);
      io.Float(c.BaseSlabBarPitch[i][0]);
      io.End();
    }
    io.Int(c.FootingBarKind1);
    io.Int(c.FootingBarKind2);
    io.Float(c.FootingBarPitch);
    io.End();
    for (int i = 0; i <= 1; ++i) {
      io.Int(c.CounterfortBarKind[0][i]);
      io.Int(c.CounterfortBarKind[1][i]);
      io.Amount(c.CounterfortBarCount[0][i]);
      io.Amount(c.CounterfortBarCount[1][i]);
      io.End();
    }
    io.Int(c.JointBarKind[0]);
    io.Float(c.JointBarPitch[0]);
    io.Int(c.JointBarKind[1]);
    io.Float(c.JointBarPitch[1]);
    io.End();
  }

  // 105-147: two counterforts, the second faces, the limit-state switches,
  // covers and the chloride check; fixed values when the file ends before.
  if (!io.AtEnd()) {
    io.Int(c.NCounterfort);
    io.Float(c.寸法[17]);
    io.Float(c.寸法[16]);
    io.End();
    io.Float(c.検討扶壁[1]);
    io.End();
    io.Int(c.CounterfortBe);
    io.End();
    for (int i = 0; i <= 3; ++i) {
      io.Int(c.前壁鉄筋種別海側[i][0]);
      io.Int(c.前壁鉄筋種別海側[i][1]);
      io.Amount(c.前壁鉄筋ピッチ海側[i]);
      io.End();
    }
    for (int i = 0; i <= 2; ++i) {
      io.Int(c.底盤鉄筋種別下側[i][0]);
      io.Int(c.底盤鉄筋種別下側[i][1]);
      io.Amount(c.底盤鉄筋ピッチ下側[i]);
      io.End();
    }
    io.Int(c.扶壁鉄筋種別[2][0]);
    io.Int(c.扶壁鉄筋種別[2][1]);
    io.Amount(c.扶壁鉄筋本数[2][0]);
    io.Amount(c.扶壁鉄筋本数[2][1]);
    io.End();
    for (int i = 0; i <= 3; ++i) {
      io.Int(c.FrontWallBarKind1[i][1]);
      io.Int(c.FrontWallBarKind2[i][1]);
      io.Float(c.FrontWallBarPitch[i][1]);
      io.End();
    }
    for (int i = 0; i <= 2; ++i) {
      io.Int(c.BaseSlabBarKind1[i][1]);
      io.Int(c.BaseSlabBarKind2[i][1]);
      io.Float(c.BaseSlabBarPitch[i][1]);
      io.End();
    }
    io.Int(c.CounterfortBarKind[0][2]);
    io.Int(c.CounterfortBarKind[1][2]);
    io.Amount(c.CounterfortBarCount[0][2]);
    io.Amount(c.CounterfortBarCount[1][2]);
    io.End();
    io.Int(c.SwGb);
    io.Int(c.FGaiSw);
    io.End();
    io.Int(c.DsSw);
    io.Float(c.DsLv);
    io.Float(c.DsHH);
    io.Float(c.DsKh);
    io.End();
    for (auto* t : {&c.GfK, &c.GfDs}) {
      for (int kase = 0; kase <= 1; ++kase) {
        for (int k = 0; k <= 2; ++k) io.Float((*t)[k][kase]);
        io.End();
      }
    }
    io.Int(c.FcgSsw);
    io.End();
    io.Int(c.CounterfortDsw);
    io.End();
    io.Float(c.かぶり[8]);
    io.End();
    for (int k = 9; k <= 11; ++k) io.Float(c.かぶり[k]);
    io.End();
    for (int i = 0; i <= 2; ++i) io.Int(c.CounterfortBarKind[2][i]);
    for (int i = 0; i <= 2; ++i) io.Amount(c.CounterfortBarCount[2][i]);
    io.End();
    for (int i = 0; i <= 2; ++i) io.Int(c.扶壁鉄筋種別[i][2]);
    for (int i = 0; i <= 2; ++i) io.Amount(c.扶壁鉄筋本数[i][2]);
    io.End();
    for (int kase = 0; kase <= 1; ++kase) {
      for (int k = 0; k <= 2; ++k) io.Float(c.GfF[k][kase]);
      io.End();
    }
    io.Float(c.単重[5]);
    io.Int(c.GnBaseSlab);
    io.End();
    io.Int(c.BaseSlabSt);
    io.End();
    io.Int(c.示方Sw);
    io.End();
    io.Float(c.Clim);
    io.End();
    io.Float(c.Gcl);
    io.End();
    for (auto& x : c.C0) io.Float(x);
    io.End();
    io.Float(c.T_);
    io.End();
    io.Float(c.Dk);
    io.End();
    io.Float(c.D0);
    io.End();
    io.Int(c.吊筋Gc);
    io.End();
  } else if constexpr (Fields::kWritable) {
    c.NCounterfort = 0;
    c.寸法[17] = nv;
    c.寸法[16] = nv;
    c.検討扶壁[1] = nv;
    c.CounterfortBe = 1;
    for (int i = 0; i <= 3; ++i) {
      c.前壁鉄筋種別海側[i][0] = 0;
      c.前壁鉄筋種別海側[i][1] = 0;
      c.前壁鉄筋ピッチ海側[i] = 0;
    }
    for (int i = 0; i <= 2; ++i) {
      c.底盤鉄筋種別下側[i][0] = 0;
      c.底盤鉄筋種別下側[i][1] = 0;
      c.底盤鉄筋ピッチ下側[i] = 0;
    }
    c.扶壁鉄筋種別[2][0] = 0;
    c.扶壁鉄筋種別[2][1] = 0;
    c.扶壁鉄筋本数[2][0] = 0;
    c.扶壁鉄筋本数[2][1] = 0;
    for (int i = 0; i <= 3; ++i) {
      c.FrontWallBarKind1[i][1] = 0;
      c.FrontWallBarKind2[i][1] = 0;
      c.FrontWallBarPitch[i][1] = 0;
    }
    for (int i = 0; i <= 2; ++i) {
      c.BaseSlabBarKind1[i][1] = 0;
      c.BaseSlabBarKind2[i][1] = 0;
      c.BaseSlabBarPitch[i][1] = 0;
    }
    c.CounterfortBarKind[0][2] = 0;
    c.CounterfortBarKind[1][2] = 0;
    c.CounterfortBarCount[0][2] = 0;
    c.CounterfortBarCount[1][2] = 0;
    c.SwGb = 0;
    c.FGaiSw = 0;
    c.DsSw = 0;
    c.DsLv = 0;
    c.DsHH = 0;
    c.DsKh = 0.1;
    for (int k = 0; k <= 2; ++k)
      for (int kase = 0; kase <= 1; ++kase) {
        c.GfK[k][kase] = 1.0;
        c.GfDs[k][kase] = 1.0;
      }
    c.GfK[0][0] = 1.2;
    c.FcgSsw = 0;
    c.CounterfortDsw = 0;
    c.かぶり[8] = 7;
    c.BaseSlabSt = 0;
    c.示方Sw = 1;
    c.Clim = 1.2;
    c.Gcl = 1.3;
    const double c0[6] = {0, 9, 0, 9, 9, 0};
    for (int k = 0; k < 6; ++k) c.C0[k] = c0[k];
    c.T_ = 30;
    c.Dk = 0.1;
    c.D0 = 200;
    c.吊筋Gc = 1;
  }

  // 148-155 (from version 303): rounding rule, base-slab friction and back
  // earth pressure, hanging-bar factors, two factor tables.
  if (v >= 303) {
    io.Int(c.丸めSw);
    io.End();
    io.Float(c.底版前壁摩擦力常時);
    io.Float(c.底版前壁摩擦力地震);
    if (v >= 309) io.Float(c.底版背面土圧常時);
    io.Float(c.底版背面土圧地震);
    io.End();
    io.Float(c.吊筋γf);
    io.End();
    io.Float(c.吊筋γi);
    io.End();
    for (auto* t : {&c.GfDv, &c.GfDf}) {
      for (int kase = 0; kase <= 1; ++kase) {
        for (int k = 0; k <= 2; ++k) io.Float((*t)[k][kase]);
        io.End();
      }
    }
    if constexpr (Fields::kWritable) {
      if (v <= 308) c.GfDv[0][0] = 0.9;
    }
  } else if constexpr (Fields::kWritable) {
    c.丸めSw = 1;
    c.底版前壁摩擦力常時 = 0;
    c.底版前壁摩擦力地震 = 0;
    c.底版背面土圧常時 = 0;
    c.底版背面土圧地震 = 0;
    for (int k = 0; k <= 2; ++k)
      for (int kase = 0; kase <= 1; ++kase) {
        c.GfDv[k][kase] = 1.0;
        c.GfDf[k][kase] = 1.0;
      }
    c.GfDv[0][0] = 0.9;
    c.GfDf[0][0] = 1.1;
  }

  // 156: the edition of the standard.
  if (v >= 304) {
    io.Int(c.K2007Sw);
    io.End();
  } else if constexpr (Fields::kWritable) {
    c.K2007Sw = 0;
  }

  // 157-160: backfill layers B and C.
  if (v >= 305) {
    io.Bool(c.土圧B層);
    io.Bool(c.土圧C層);
    io.End();
    io.Float(c.形状標高[4]);
    io.Float(c.形状標高[5]);
    io.End();
    for (int k = 6; k <= 8; ++k) io.Float(c.単重[k]);
    io.End();
    for (int k = 9; k <= 11; ++k) io.Float(c.単重[k]);
    io.End();
  } else if constexpr (Fields::kWritable) {
    c.土圧B層 = false;
    c.土圧C層 = false;
    c.形状標高[4] = c.形状標高[3];
    c.形状標高[5] = c.形状標高[3];
    for (int k = 0; k <= 2; ++k) {
      c.単重[6 + k] = c.単重[3 + k];
      c.単重[9 + k] = c.単重[3 + k];
    }
  }

  // 161-163.
  if (v >= 306) {
    io.Int(c.吊筋降伏強度Sw);
    io.End();
  } else if constexpr (Fields::kWritable) {
    c.吊筋降伏強度Sw = 1;
  }
  if (v >= 307) {
    io.Int(c.扶壁二枚単純ばりSw);
    io.End();
  } else if constexpr (Fields::kWritable) {
    c.扶壁二枚単純ばりSw = 0;
  }
  if (v >= 308) {
    io.Float(c.Wlim[0]);
    io.Float(c.Wlim[1]);
    io.End();
  } else if constexpr (Fields::kWritable) {
    c.Wlim[0] = 0.0035;
    c.Wlim[1] = 0.004;
  }

  // 164-166: negative uplift under the limit-state method.
  if (v >= 310) {
    io.Bool(c.限界状態揚圧力考慮);
    io.Float(c.限界状態荷重揚圧力[0]);
    io.Float(c.限界状態荷重揚圧力[1]);
    io.End();
    for (int kase = 0; kase <= 1; ++kase) {
      for (int k = 0; k <= 2; ++k) io.Float(c.GfPu[k][kase]);
      io.End();
    }
  } else if constexpr (Fields::kWritable) {
    c.限界状態揚圧力考慮 = false;
    c.限界状態荷重揚圧力[0] = 0;
    c.限界状態荷重揚圧力[1] = 0;
    for (auto& row : c.GfPu)
      for (double& x : row) x = 1.0;
  }
}
