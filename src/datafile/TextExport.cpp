// The labelled text export written beside the data file on every save:
// shape, hanging bars, bar grades, covers, check positions and the
// reinforcement. The program never reads it.
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <utility>

#include "datafile/DataFile.h"
#include "datafile/DataFileLayout.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "base/QuotedRecords.h"
#include "base/TextFile.h"
#include "base/BarTables.h"

std::string TextExportPath(const std::string& pathName) {
  // The data file's extension in any letter case gives the export's in the
  // same case, letter for letter ("W" after "T", the digit having none):
  // "a.vt2" and "a.VT2" are two cases on this file system, and each keeps
  // an export of its own; so do "a.VT2" and "a.VT2 ", whose spaces stay
  // after the export's extension.
  const std::string ext = TextFile::ExtensionOf(pathName);
  std::string exportExt = ".LDW";
  if (TextFile::HasExtension(pathName, ".VT2")) {
    const auto lower = [](char ch) { return ch >= 'a' && ch <= 'z'; };
    exportExt = {'.', lower(ext[1]) ? 'l' : 'L', lower(ext[2]) ? 'd' : 'D', lower(ext[2]) ? 'w' : 'W'};
  }
  return TextFile::WithExtension(pathName, exportExt);
}

namespace {

using QuotedRecords::Record;

// The bar number (6 ... 41, 0 for no bar) of a bar kind.
long Bar(std::int16_t kind) { return BarTables::RebarNumber(kind); }

// A pitch in mm to a whole number, a half to the even one.
long WholePitch(double pitch) {
  const std::optional<std::int16_t> whole = WholeInt16(pitch);
  if (!whole) throw std::range_error("a bar pitch is out of range");
  return *whole;
}

// One row of a reinforcement block: two bar numbers and the pitch.
struct BarRow {
  long k1 = 0;
  long k2 = 0;
  double pitch = 0;  // whole numbers print without a decimal point
};

// The export's lines as they are written: CR LF after each, one record
// for the lines built in place (its room taken once).
class ExportLines {
 public:
  explicit ExportLines(std::string& text) : text_(text) {}
  void Put(std::string_view s) {
    text_ += s;
    text_ += "\r\n";
  }
  void Line(const Record& r) { Put(r.Str()); }
  Record& Next() {
    rec_.Clear();
    return rec_;
  }
  void Header(const char* title) { Put(Next().Text(title).Str()); }
  // A block of bar rows under its label: the two bar numbers and the pitch
  // of each.
  void Rows(const char* label, const BarRow* r, int count) {
    Header(label);
    for (int i = 0; i < count; ++i) Line(Next().Int(r[i].k1).Int(r[i].k2).Float(r[i].pitch));
  }

 private:
  std::string& text_;
  Record rec_;
};

using Fields = DesignCase::ConstFileFields;

// The row of the limit-state method's bar tables (first and second bar
// kind, pitch; each by item and face) of item i, face face.
template <typename Kinds, typename Pitches>
BarRow LimitStateRow(const Kinds& kind1, const Kinds& kind2, const Pitches& pitch, int i, int face) {
  return {Bar(kind1[i][face]), Bar(kind2[i][face]), pitch[i][face]};
}

// The shape type, the counterforts and the dimensions.
void ShapeBlock(ExportLines& out, const Fields& f) {
  out.Line(out.Next().Int(1));
  out.Header("形状寸法-----------------------------------------------------");
  out.Line(out.Next().Int(f.形状種類).Text("形状種類"));
  out.Line(out.Next().Int(f.NCounterfort).Text("扶壁枚数"));
  const struct {
    int item;
    const char* label;
  } dims[] = {{1, "全高さ H"},       {0, "全幅 B"},         {2, "底版厚"},       {12, "扶壁厚"},
              {4, "奥行長"},         {5, "前壁厚"},         {13, "ハンチ厚"},    {14, "扶壁頂長さ"},
              {15, "扶壁背面高さ"},  {7, "フーチング長"},   {8, "フーチング厚"}, {9, "フーチングハンチ"},
              {16, "扶壁間長"},      {17, "張出長"}};
  for (const auto& d : dims) out.Line(out.Next().Float(f.寸法[d.item]).Text(d.label));
}

// Hanging-bar layout: a code for the counterforts and bars, and the
// placement values it uses (the stored items 3 h2, 0 l and 1 b).
void HangingBarPlaceBlock(ExportLines& out, const Fields& f) {
  out.Header("吊筋設置位置-------------------------------------------------");
  const double h2 = f.吊筋[3], l = f.吊筋[0], bLarge = f.吊筋[1];
  long code;
  double place[4];
  if (f.NCounterfort == 0) {
    if (f.吊筋数 == 0) {
      code = 0;
      place[0] = h2, place[1] = 0, place[2] = bLarge, place[3] = 0;
    } else {
      code = 1;
      place[0] = 0, place[1] = l, place[2] = bLarge, place[3] = 0;
    }
  } else if (f.吊筋数 == 0) {
    code = 2;
    place[0] = 0, place[1] = l, place[2] = bLarge, place[3] = 0;
  } else if (f.吊筋数 == 1) {
    code = 3;
    place[0] = h2, place[1] = 0, place[2] = bLarge, place[3] = 0;
  } else {
    code = 4;
    place[0] = h2, place[1] = 0, place[2] = bLarge, place[3] = l;
  }
  out.Line(out.Next().Int(code).Text(
      "吊本数 0:扶壁1枚3本、1:扶壁1枚4本、2:扶壁2枚3本、3:扶壁2枚4本、4:扶壁2枚6本"));
  out.Line(out.Next()
               .Float(place[0])
               .Float(place[1])
               .Float(place[2])
               .Float(place[3])
               .Text("扶壁側設置高、扶壁側設置幅、吊筋間隔大、小"));
}

// The hanging bars the last report run designed.
void HangingBarBlock(ExportLines& out, const HangingBarResult& bars) {
  out.Header("吊筋情報-----------------------------------------------------");
  out.Line(out.Next().Float(bars.diameter[0]).Float(bars.embedment[0]).Text("前壁側－径、埋込長(cm)"));
  out.Line(out.Next().Float(bars.diameter[1]).Float(bars.embedment[1]).Text("扶壁側－径、埋込長(cm)"));
}

// Allowable stresses only under the allowable stress method; the steel
// names of the method.
void SteelBlock(ExportLines& out, const Fields& f, bool limitState) {
  out.Header("鉄筋諸元-----------------------------------------------------");
  if (limitState) {
    out.Put("," + out.Next().Text("許容付着応力度").Str());
    out.Put("," + out.Next().Text("許容引張応力度").Str());
  } else {
    out.Line(out.Next().Float(f.許容応力度[3]).Text("許容付着応力度"));
    out.Line(out.Next().Float(f.許容応力度[4]).Text("許容引張応力度"));
  }
  out.Line(out.Next().Text(limitState ? f.STnm[0] : f.鉄筋Type[0]).Text("主鉄筋名"));
  out.Line(out.Next().Text(limitState ? f.STnm[1] : f.鉄筋Type[1]).Text("吊鉄筋名"));
}

void CoverBlock(ExportLines& out, const Fields& f) {
  out.Header("かぶり(cm)-------------------------------------------------------");
  const struct {
    int item;
    const char* label;
  } covers[] = {{0, "前壁外（純）"},       {1, "前壁内（純）"},       {2, "底盤上（純）"},
                {3, "底盤下（純）"},       {4, "フーチング上（純）"}, {5, "フーチング下（純）"},
                {6, "扶壁１段目（有効）"}, {7, "扶壁２段目（有効）"}, {9, "扶壁３段目（有効）"}};
  for (const auto& cv : covers) out.Line(out.Next().Float(f.かぶり[cv.item]).Text(cv.label));
}

// Check positions as heights above the underside: the stored heights
// above the base slab plus its thickness. A case saved before its
// calculation may hold blank positions between entered ones: the export
// lists them, and their bars, as the calculation numbers them (the
// entered ones moved up over the blank ones).
void PositionBlock(ExportLines& out, const Fields& f, const DesignCase::CalculatedPositions& positions) {
  out.Header("検討位置-------------------------------------------------------");
  const double slab = f.寸法[2];
  {
    Record r;
    r.Int(static_cast<std::int16_t>(positions.frontCount));
    for (int i = 0; i < positions.frontCount; ++i) r.Float(positions.frontHeight[i] + slab);
    out.Line(r.Text("前壁"));
  }
  {
    // Section Ａ at the foot, at the slab's top.
    Record r;
    r.Int(static_cast<std::int16_t>(positions.counterfortCount));
    for (int k = 0; k < positions.counterfortCount; ++k) r.Float(positions.counterfortHeight[k] + slab);
    out.Line(r.Text("扶壁"));
  }
  out.Line(out.Next().Int(f.検討底盤).Text("底版検討個所  0:２箇所検討  1:３箇所検討"));
}

// Front wall, land side (face 0) and sea side (face 1); the bars of
// position row are those of item front[row].
void FrontWallBars(ExportLines& out, const DesignCase& c, const Fields& f, bool limitState,
                   const std::array<int, 4>& front) {
  BarRow inner[4], outer[4];
  for (int row = 0; row <= 3; ++row) {
    const int i = front[row];
    if (limitState) {
      inner[row] = LimitStateRow(c.FrontWallBarKind1, c.FrontWallBarKind2, c.FrontWallBarPitch, i, 0);
      outer[row] = LimitStateRow(c.FrontWallBarKind1, c.FrontWallBarKind2, c.FrontWallBarPitch, i, 1);
    } else {
      inner[row] = {Bar(f.前壁鉄筋種別[i][0]), Bar(f.前壁鉄筋種別[i][1]), f.前壁鉄筋ピッチ[i]};
      outer[row] = {Bar(f.前壁鉄筋種別海側[i][0]), Bar(f.前壁鉄筋種別海側[i][1]), f.前壁鉄筋ピッチ海側[i]};
    }
  }
  out.Rows("前壁内側水平", inner, 4);
  out.Rows("前壁外側水平", outer, 4);
}

// Base slab. With two counterforts both faces as entered; with one only
// the upper bars, in the block of the face that the moment puts in
// tension (a positive moment: the lower face).
void BaseSlabBars(ExportLines& out, const DesignCase& c, const Fields& f, bool limitState,
                  const TextExportValues& exported) {
  BarRow upper[3], lower[3];
  for (int i = 0; i <= 2; ++i) {
    if (f.NCounterfort != 0) {
      if (limitState) {
        upper[i] = LimitStateRow(c.BaseSlabBarKind1, c.BaseSlabBarKind2, c.BaseSlabBarPitch, i, 0);
        lower[i] = LimitStateRow(c.BaseSlabBarKind1, c.BaseSlabBarKind2, c.BaseSlabBarPitch, i, 1);
      } else {
        upper[i] = {Bar(f.底盤鉄筋種別[i][0]), Bar(f.底盤鉄筋種別[i][1]), f.底盤鉄筋ピッチ[i]};
        lower[i] = {Bar(f.底盤鉄筋種別下側[i][0]), Bar(f.底盤鉄筋種別下側[i][1]), f.底盤鉄筋ピッチ下側[i]};
      }
    } else {
      BarRow row;
      if (limitState)
        row = {Bar(c.BaseSlabBarKind1[i][0]), Bar(c.BaseSlabBarKind2[i][0]), double(WholePitch(c.BaseSlabBarPitch[i][0]))};
      else
        row = {Bar(f.底盤鉄筋種別[i][0]), Bar(f.底盤鉄筋種別[i][1]), f.底盤鉄筋ピッチ[i]};
      (exported.baseSlabMoments[i] > 0 ? lower : upper)[i] = row;
    }
  }
  out.Rows("底版上側法平", upper, 3);
  out.Rows("底版下側法平", lower, 3);
}

void FootingBars(ExportLines& out, const DesignCase& c, const Fields& f, bool limitState) {
  BarRow footing[1];
  if (limitState)
    footing[0] = {Bar(c.FootingBarKind1), Bar(c.FootingBarKind2), c.FootingBarPitch};
  else
    footing[0] = {Bar(f.フーチング鉄筋種別[0]), Bar(f.フーチング鉄筋種別[1]), f.フーチング鉄筋ピッチ};
  out.Rows("フーチング下側法直", footing, 1);
}

// Counterfort: kind and count of the three layers per section; the bars
// of section k are those of section cf[k].
void CounterfortBars(ExportLines& out, const DesignCase& c, const Fields& f, bool limitState,
                     const std::array<int, 3>& cf) {
  out.Header("扶壁斜め筋");
  for (int section = 0; section <= 2; ++section) {
    const int i = cf[section];
    Record r;
    for (int layer = 0; layer <= 2; ++layer) {
      if (limitState)
        r.Int(Bar(c.CounterfortBarKind[layer][i])).Float(c.CounterfortBarCount[layer][i]);
      else
        r.Int(Bar(f.扶壁鉄筋種別[i][layer])).Float(f.扶壁鉄筋本数[i][layer]);
    }
    out.Line(r);
  }
}

// Joint bars: 0 front wall / counterfort (horizontal), 1 base slab /
// counterfort (vertical).
void JointBars(ExportLines& out, const DesignCase& c, const Fields& f, bool limitState) {
  const char* joints[] = {"扶壁水平筋", "扶壁鉛直筋"};
  for (int j = 0; j <= 1; ++j) {
    out.Header(joints[j]);
    if (limitState)
      out.Line(out.Next().Int(Bar(c.JointBarKind[j])).Float(c.JointBarPitch[j]));
    else
      out.Line(out.Next().Int(Bar(f.抜出鉄筋種別[j][0])).Float(f.抜出鉄筋ピッチ[j]));
  }
}

}  // namespace

std::string DataFileLayout::ExportText(DesignCase& c, const TextExportValues& exported) {
  const DesignCase::ConstFileFields f = std::as_const(c).StoredFields();
  const bool limitState = f.設計手法 != 0;
  std::string text;
  ExportLines out(text);
  ShapeBlock(out, f);
  HangingBarPlaceBlock(out, f);
  HangingBarBlock(out, exported.hangingBars);
  SteelBlock(out, f, limitState);
  CoverBlock(out, f);
  const DesignCase::CalculatedPositions positions = c.PositionsAsCalculated();
  PositionBlock(out, f, positions);
  out.Header("配筋情報-------------------------------------------------------");
  FrontWallBars(out, c, f, limitState, positions.front);
  BaseSlabBars(out, c, f, limitState, exported);
  FootingBars(out, c, f, limitState);
  CounterfortBars(out, c, f, limitState, positions.counterfort);
  JointBars(out, c, f, limitState);
  return text;
}

void DataFileLayout::Export(DesignCase& c, const std::string& pathName, const TextExportValues& exported,
                            const TextFile::Placement& place) {
  const std::string text = ExportText(c, exported);
  // The export goes with the data file; nobody chose its name. A link
  // another user put under that name is replaced, never followed.
  TextFile::Writer out(TextExportPath(pathName), TextFile::WriteMode::AtomicReplacingOthersLinks, place);
  out.Write(text);
  out.Close();
}
