// Import of a data file of the sibling gravity quay-wall program: the
// cross-section, levels, tides, surcharge, unit weights and load tables
// that both programs share go into a new case.
#include <cmath>
#include <vector>

#include "datafile/DataFile.h"
#include "datafile/DataFileLayout.h"
#include "base/QuotedRecords.h"
#include "base/TextFile.h"
#include "design/InputCheck.h"
#include "design/Session.h"
#include "platform/Platform.h"

namespace {

// "12 行目 3 番目の項目"
std::string Where(const QuotedRecords::Reader::Place& place) {
  return std::to_string(place.line) + " 行目 " + std::to_string(place.item) + " 番目の項目";
}

// The items after the title line; any item that cannot be read ends the
// import, its cause naming where it stands in the file (the title is line
// 1).
//
// The sibling program writes each count, switch and code on a line of its
// own and each point of a table on a line of its own. A file whose design
// standard (its first item) ends its line is held to that around its
// counts and switches: a count that shares its line, or a point whose line
// holds more or fewer items than a point has, is a line too many or too
// few, and the import stops there instead of reading every later item one
// place off.
class Items {
 public:
  explicit Items(std::string rest) : in_(std::move(rest)) {}
  double Number() {
    double d = 0;
    if (!in_.ReadDouble(d)) Missing("数値");
    return d;
  }
  // A count, switch or code: a whole number within 16 bits, named in the
  // cause when it is none (a count read from a point's "0.3" is never
  // rounded to 0). In the lined form it ends its line.
  std::int16_t Integer(const char* name, bool ownLine = true) {
    double d = 0;
    if (!in_.ReadDouble(d) || d < -32768 || d > 32767) Missing("整数");
    if (d != std::trunc(d))
      throw ImportError(Last() + "「" + TextFile::ShownName(in_.LastItem()) + "」は、" + name +
                        "として読めません（整数ではありません）。");
    if (first_) {
      first_ = false;
      lined_ = in_.LastClosedByLineEnd();
    } else if (lined_ && ownLine && in_.LastClosedByComma()) {
      ItemsOnLine(name, 1);
    }
    return static_cast<std::int16_t>(d);
  }
  // A point of a table of n numbers (a group on a line of its own in the
  // lined form), read into the numbers given.
  template <class... Targets>
  void Point(const char* name, Targets&... targets) {
    constexpr std::size_t n = sizeof...(Targets);
    std::size_t k = 0;
    auto one = [&](double& target) {
      target = Number();
      ++k;
      if (!lined_) return;
      if (k < n && in_.LastClosedByLineEnd()) ItemsOnLine(name, n);
      if (k == n && in_.LastClosedByComma()) ItemsOnLine(name, n);
    };
    (one(targets), ...);
  }
  // A quoted text ends on the line it begins on: one that runs over a line
  // end (its closing quote lost) would put a line break into the case,
  // which no data file can carry. Anything before or after its quotes, a
  // control character or a text longer than an input box takes is damage
  // as in a data file.
  std::string Text() {
    std::string s;
    if (!in_.ReadText(s)) Missing("文字列");
    if (in_.LastQuoted() && in_.LastEndLine() != in_.LastPlace().line) {
      const std::string begun = s.substr(0, s.find_first_of("\r\n"));
      throw ImportError(Last() + "「\"" + TextFile::ShownName(begun) + "」で始まる文字列は、閉じる「\"」がないまま行末を越えています。");
    }
    const auto place = Line1Below(in_.LastPlace());
    const std::string where = std::to_string(place.line) + " 行目 " + std::to_string(place.item) + " 番目の";
    if (std::string fault = DataFileLayout::TextItemFault(in_, s, true, where); !fault.empty()) throw ImportError(fault);
    return s;
  }
  // In the lined form, the item read last (the first of a line of n items)
  // may not end its line: the rest of the line's items follow on it.
  void SharesItsLine(const char* name, std::size_t n) {
    if (lined_ && in_.LastClosedByLineEnd()) ItemsOnLine(name, n);
  }
  // In the lined form, whether the item read last ended its line.
  bool EndedItsLine() const { return lined_ && in_.LastClosedByLineEnd(); }
  // A number on a line of its own in the lined form.
  double OwnLineNumber(const char* name) {
    const double d = Number();
    if (lined_ && in_.LastClosedByComma()) ItemsOnLine(name, 1);
    return d;
  }
  bool AtEnd() { return in_.AtEnd(); }
  // After AtEnd() said false: what stands after the last item.
  [[noreturn]] void Extra() {
    throw ImportError(std::to_string(in_.RestLine() + 1) + " 行目に、最後の項目の後の余分なデータ「" +
                      TextFile::ShownName(in_.RestOfLine()) + "」があります。");
  }
  // Where the last item read stands.
  std::string Last() const { return Where(Line1Below(in_.LastPlace())); }

 private:
  static QuotedRecords::Reader::Place Line1Below(QuotedRecords::Reader::Place p) { return {p.line + 1, p.item}; }
  [[noreturn]] void Missing(const char* kind) {
    if (in_.RanOut())
      throw ImportError(std::to_string(in_.MissingFromLine() + 1) + " 行目から後の項目がなく、ファイルが途中で終わっています。");
    const std::string quote = in_.LastQuoted() ? "\"" : "";
    throw ImportError(Last() + "「" + quote + TextFile::ShownName(in_.LastItem()) + quote + "」は" + kind +
                      "として読めません。");
  }
  // The line of the last item read holds another number of items than
  // the n of what it should hold.
  [[noreturn]] void ItemsOnLine(const char* name, std::size_t n) {
    const std::string_view line = in_.LineText(in_.LastPlace().line);
    std::size_t held = 1;
    bool inQuotes = false;
    for (char b : line) {
      if (b == '"') inQuotes = !inQuotes;
      if (b == ',' && !inQuotes) ++held;
    }
    throw ImportError(std::to_string(in_.LastPlace().line + 1) + " 行目には" + name + "の項目が " + std::to_string(n) +
                      " 個あるはずですが、" + std::to_string(held) + " 個" + (held < n ? "しかありません" : "あります") +
                      "（「" + TextFile::ShownName(line) + "」）。");
  }
  QuotedRecords::Reader in_;
  bool first_ = true;
  bool lined_ = false;
};

struct LevelAndIntensity {
  double level;
  double intensity;
};

// A residual-water block: point 0 takes the first pair, point 1 the
// strongest of the others (a later pair only when stronger by more than
// 0.0001).
void ResidualWater(const std::vector<LevelAndIntensity>& pairs, double (&points)[2][8], int levelCol,
                   int intensityCol) {
  points[0][levelCol] = pairs[0].level;
  points[0][intensityCol] = pairs[0].intensity;
  points[1][levelCol] = pairs[1].level;
  points[1][intensityCol] = pairs[1].intensity;
  for (size_t k = 2; k < pairs.size(); ++k) {
    if (pairs[k].intensity > points[1][intensityCol] + 0.0001) {
      points[1][levelCol] = pairs[k].level;
      points[1][intensityCol] = pairs[k].intensity;
    }
  }
}

// The pairs of a residual-water block, of which there must be two or more
// (count is the count's own item, as the file holds it).
std::vector<LevelAndIntensity> ReadPairs(Items& in, std::int16_t count) {
  std::vector<LevelAndIntensity> pairs;
  for (int k = 0; k < count; ++k) {
    LevelAndIntensity pair{};
    in.Point("残留水圧の点", pair.level, pair.intensity);
    pairs.push_back(pair);
  }
  return pairs;
}

}  // namespace

std::string DataFileLayout::Import(const FileDialogue& dialogue, DesignCase& live, ChangeTracking& changes,
                                   const std::string& path, TextFile::ReadPlace* place) {
  // Every failure names the file once, here, with its cause on the next
  // line. The file is the one named, blanks and all.
  std::error_code why;
  // A sibling file holds fewer items than a data file, and no longer
  // texts: one larger than the largest data file is refused as too large
  // before it is read. It is read through its folder, which the imported
  // case keeps.
  std::string bytes;
  TextFile::ReadPlace read_place;
  switch (TextFile::ReadThroughFolder(path, kMaxFileBytes, bytes, why, read_place, dialogue.atReadStep)) {
    case TextFile::ReadOutcome::Read:
      break;
    case TextFile::ReadOutcome::TooLarge:
      why = std::make_error_code(std::errc::file_too_large);
      [[fallthrough]];
    case TextFile::ReadOutcome::Failed:
      ShowCannotOpen(dialogue, path, why);
      throw ImportError("cannot open " + path);
  }
  std::string imported;
  try {
    // In UTF-8 when an editor saved it so, else in code page 932.
    imported = ImportText(dialogue, live, changes, path, TextFile::FileTextAsUtf8(bytes));
  } catch (const ImportError& e) {
    ShowCannotOpen(dialogue, path, e.what());
    throw;
  }
  if (TextFile::IsUtf8File(bytes))
    ShowNotInCp932(dialogue, path, TextFile::NotInCp932(live.業務名称() + live.StoredFields().引波予備文字));
  if (place) *place = std::move(read_place);
  return imported;
}

namespace {

// The title, line 1 whole (ended by CR LF, LF or CR alone, without a
// byte-order mark), into f; the items after it.
Items TitleAndItems(const std::string& content, const DesignCase::FileFields& f) {
  // Line 1, whole, is the title: ended by CR LF, LF or CR alone, and
  // without a byte-order mark.
  std::string joined = content.substr(TextFile::Utf8MarkLength(content));
  QuotedRecords::JoinDoubledCarriageReturns(joined);
  QuotedRecords::TurnReversedLineEnds(joined);
  const std::string_view text = joined;
  const size_t end = text.find_first_of("\r\n");
  std::string title(text.substr(0, end));
  size_t next = end == std::string_view::npos ? text.size() : end + 1;
  if (end != std::string_view::npos && text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
  if (std::string fault = DataFileLayout::TextContentFault(title, true, false, "1 行目の業務名称の"); !fault.empty())
    throw ImportError(fault);
  f.業務名称 = title;
  return Items(std::string(text.substr(next)));
}

// The design standard, the levels, tides, surcharges, unit weights, the
// shape and the dimensions.
void ImportSite(Items& in, const DesignCase::FileFields& f) {
  // The sibling program's standards 1 and 2 are this program's 0 and 1.
  // Any other code has no meaning here, and a case holding it could not
  // be saved as it reads: the file is refused.
  const std::int16_t standard = in.Integer("設計基準の番号");
  if (standard != 1 && standard != 2)
    throw ImportError(in.Last() + ": 設計基準の番号 " + std::to_string(standard) + " は、1 か 2 でなければなりません。");
  f.設計基準仕様 = static_cast<std::int16_t>(standard - 1);
  for (int k : {0, 3, 1}) f.形状標高[k] = in.Number();
  for (int k : {0, 1, 2}) f.潮位[k] = in.Number();
  for (double& x : f.上載荷重) x = in.Number();
  for (int k : {2, 3, 4}) f.単重[k] = in.Number();
  const std::int16_t shape = in.Integer("形状の種類");
  f.形状種類 = shape == 3 ? 2 : shape == 1 ? 1 : 0;
  for (int k : {4, 1, 0, 5, 2, 12, 14, 15, 13, 7, 8, 9, 10, 11}) f.寸法[k] = in.Number();
}

// The earth pressure of both profiles; the count of the second profile's
// points as the file gives it (0: the first profile's for both).
std::int16_t ImportEarthPressure(const FileDialogue& dialogue, Items& in, const DesignCase::FileFields& f) {
  // Earth pressure: up to eight points per profile.
  auto& earth = f.荷重土圧;
  // A count below zero is no table the sibling program writes; stored,
  // it would not reopen as imported.
  const std::int16_t e1 = in.Integer("土圧の点の数");
  if (e1 < 0) throw ImportError(in.Last() + ": 土圧の点の数 " + std::to_string(e1) + " が負の数です。");
  if (e1 >= 9) {
    dialogue.tell("土層数の制限(4)を超えたため、土圧が正しく読み込めませんでした｡ ", Platform::Icon::None);
    for (int k = 0; k < e1; ++k) {
      double level, first, second;
      in.Point("土圧の点", level, first, second);
    }
  } else {
    for (int i = 0; i < e1; ++i) in.Point("土圧の点", earth[i][0], earth[i][2], earth[i][3]);
  }
  f.荷重土圧数[0] = (e1 == 0 || e1 >= 9) ? 2 : e1;
  const std::int16_t e2 = in.Integer("土圧の点の数");
  if (e2 < 0) throw ImportError(in.Last() + ": 土圧の点の数 " + std::to_string(e2) + " が負の数です。");
  if (e2 >= 9) {
    for (int k = 0; k < e2; ++k) {
      double level, intensity;
      in.Point("土圧の点", level, intensity);
    }
  } else {
    for (int i = 0; i < e2; ++i) in.Point("土圧の点", earth[i][1], earth[i][4]);
  }
  f.荷重土圧数[1] = (e2 == 0 || e2 >= 9) ? 2 : e2;
  if (e2 == 0) {
    f.荷重土圧数[1] = f.荷重土圧数[0];
    for (int i = 0; i < f.荷重土圧数[0]; ++i) {
      earth[i][1] = earth[i][0];
      earth[i][4] = earth[i][3];
    }
  }
  // A level repeated by the next point marks no change there.
  for (int profile = 0; profile <= 1; ++profile) {
    for (int i = 1; i < f.荷重土圧数[profile]; ++i)
      if (earth[i][profile] == earth[i - 1][profile]) earth[i][profile] = Numerics::NoValue;
  }
  return e2;
}

// The residual water of both profiles (secondCount: the earth pressure's
// count of the second profile; 0: the first profile's for both).
void ImportResidualWater(Items& in, const DesignCase::FileFields& f, std::int16_t secondCount) {
  // Residual water, reduced to two points per profile.
  // Each block, when there is one, holds two points or more.
  auto tooFew = [&in](std::int16_t count) {
    return ImportError(in.Last() + ": 残留水圧の点の数が " + std::to_string(count) +
                       " です。残留水圧は 2 点以上で与えてください。");
  };
  const std::int16_t w1 = in.Integer("残留水圧の点の数");
  if (w1 < 2) throw tooFew(w1);
  const auto pairs1 = ReadPairs(in, w1);
  ResidualWater(pairs1, f.荷重残留水圧, 0, 5);
  const std::int16_t w2 = in.Integer("残留水圧の点の数");
  if (w2 > 0) {
    if (w2 < 2) throw tooFew(w2);
    const auto pairs2 = ReadPairs(in, w2);
    ResidualWater(pairs2, f.荷重残留水圧, 1, 6);
  }
  if (secondCount == 0) {
    for (auto& p : f.荷重残留水圧) {
      p[1] = p[0];
      p[6] = p[5];
    }
  }
}

// The ground reaction, the pull-back pressure, the uplift and the
// switches and texts after them.
void ImportLoads(Items& in, const DesignCase::FileFields& f) {
  // Ground reaction by case.
  for (int col : {2, 3, 4})
    for (auto& p : f.荷重地盤反力) p[col] = in.Number();

  // Wave pull-back pressure, up to three points.
  const std::int16_t pullBack = in.Integer("引波圧の点の数");
  if (pullBack > 3)
    throw ImportError(in.Last() + ": 引波圧の点の数が " + std::to_string(pullBack) + " です。引波圧は 3 点までです。");
  for (int i = 0; i < pullBack; ++i) in.Point("引波圧の点", f.荷重引波圧[i][0], f.荷重引波圧[i][5]);

  const std::int16_t uplift = in.Integer("揚圧力考慮");
  f.揚圧力考慮 = uplift != 0;
  if (uplift != 0) in.Point("揚圧力", f.荷重揚圧力[0], f.荷重揚圧力[1]);
  f.残留水圧考慮 = in.Integer("残留水圧考慮") != 0;
  in.Integer("整数");  // not used here
  f.引波予備文字 = in.Text();
  f.引波予備数値 = in.Number();
}

// Where the count stands (nothing where the file ends before it).
std::string ImportCounterforts(Items& in, const DesignCase::FileFields& f) {
  // Counterforts: one, or two at the spacing given.
  std::int16_t counterforts = 1;
  double spacing = 0;
  std::string where;
  if (!in.AtEnd()) {
    // The count and the spacing share their line, or the spacing of two
    // counterforts follows on a line of its own: the items after the
    // title are one sequence. Any other count that ends its line (the
    // line before it read twice: a carried number of 0) has lost its
    // spacing, and is refused there.
    counterforts = in.Integer("扶壁の数", false);
    where = in.Last();
    if (counterforts == 2 && in.EndedItsLine()) {
      spacing = in.OwnLineNumber("扶壁の間隔");
    } else if (counterforts != 1) {
      in.SharesItsLine("扶壁の数と間隔", 2);
      spacing = in.Number();
    }
    // Nothing follows the last item: a line too many is no later item.
    if (!in.AtEnd()) in.Extra();
  }
  if (counterforts == 1) {
    f.NCounterfort = 0;
    f.寸法[16] = 0;
    f.寸法[17] = 0;
  } else {
    f.NCounterfort = 1;
    f.寸法[16] = spacing;
    f.寸法[17] = f.寸法[0] / 2 - spacing / 2;  // halves first: no overflow
  }
  return where;
}

// A shape with counterforts the shape page cannot show (the inclined
// front wall with two) would be shown and saved with one: the file is
// refused, naming the count's place in the check's words.
void RefuseShapeNotShown(const DesignCase& c, const std::string& where) {
  if (CheckRefusal r = InputCheck::ShapeCounterfortFault(c); !r.message.empty()) throw ImportError(where + ": " + r.message);
}

}  // namespace

std::string DataFileLayout::ImportText(const FileDialogue& dialogue, DesignCase& live, ChangeTracking& changes,
                                       const std::string& path, const std::string& content) {
  // The import builds a new case beside the open one and replaces it only
  // when the whole file could be read.
  DesignCase c = live;
  c.FileNew();
  const DesignCase::FileFields f = c.StoredFields();
  Items in = TitleAndItems(content, f);
  ImportSite(in, f);
  const std::int16_t secondCount = ImportEarthPressure(dialogue, in, f);
  ImportResidualWater(in, f, secondCount);
  ImportLoads(in, f);
  RefuseShapeNotShown(c, ImportCounterforts(in, f));

  // The case as imported is the one later changes are measured against.
  changes.TakeReference(c);
  // An inclined front wall has no footing: the lengths read for one are
  // none (the reference above keeps them as read).
  c.DropFootingLengthsOfShapeWithout();
  c.NewRevision();
  c.SetPathName(TextFile::HasExtension(path, ".RQ2") ? TextFile::WithExtension(path, ".VT2") : path);
  live = c;
  return live.PathName();
}

std::string ImportSiblingFile(const FileDialogue& dialogue, DesignCase& c, ChangeTracking& changes,
                              const std::string& path, TextFile::ReadPlace* place) {
  return DataFileLayout::Import(dialogue, c, changes, path, place);
}
