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
  std::filesystem::path p(pathName);
  // The data file's extension in any letter case gives the export's in the
  // same case, letter for letter ("W" after "T", the digit having none):
  // "a.vt2" and "a.VT2" are two cases on this file system, and each keeps
  // an export of its own.
  const std::string ext = p.extension().string();
  std::string exportExt = ".LDW";
  if (TextFile::HasExtension(p, ".VT2")) {
    const auto lower = [](char ch) { return ch >= 'a' && ch <= 'z'; };
    exportExt = {'.', lower(ext[1]) ? 'l' : 'L', lower(ext[2]) ? 'd' : 'D', lower(ext[2]) ? 'w' : 'W'};
  }
  p.replace_extension(exportExt);
  return p.string();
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

}  // namespace

std::string DataFileLayout::ExportText(DesignCase& c, const TextExportValues& exported) {
  const DesignCase::ConstFileFields f = std::as_const(c).StoredFields();
  std::string text;
  auto put = [&text](std::string_view s) {
    text += s;
    text += "\r\n";
  };
  auto line = [&put](const Record& r) { put(r.Str()); };
  // One record for the lines built in place, its room taken once.
  Record rec;
  auto next = [&rec]() -> Record& {
    rec.Clear();
    return rec;
  };
  auto header = [&put, &next](const char* title) { put(next().Text(title).Str()); };
  const bool limitState = f.設計手法 != 0;

  line(next().Int(1));
  header("形状寸法-----------------------------------------------------");
  line(next().Int(f.形状種類).Text("形状種類"));
  line(next().Int(f.NCounterfort).Text("扶壁枚数"));
  const struct {
    int item;
    const char* label;
  } dims[] = {{1, "全高さ H"},       {0, "全幅 B"},         {2, "底版厚"},       {12, "扶壁厚"},
              {4, "奥行長"},         {5, "前壁厚"},         {13, "ハンチ厚"},    {14, "扶壁頂長さ"},
              {15, "扶壁背面高さ"},  {7, "フーチング長"},   {8, "フーチング厚"}, {9, "フーチングハンチ"},
              {16, "扶壁間長"},      {17, "張出長"}};
  for (const auto& d : dims) line(next().Float(f.寸法[d.item]).Text(d.label));

  // Hanging-bar layout: a code for the counterforts and bars, and the
  // placement values it uses (the stored items 3 h2, 0 l and 1 b).
  header("吊筋設置位置-------------------------------------------------");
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
  line(next().Int(code).Text(
      "吊本数 0:扶壁1枚3本、1:扶壁1枚4本、2:扶壁2枚3本、3:扶壁2枚4本、4:扶壁2枚6本"));
  line(next()
           .Float(place[0])
           .Float(place[1])
           .Float(place[2])
           .Float(place[3])
           .Text("扶壁側設置高、扶壁側設置幅、吊筋間隔大、小"));

  header("吊筋情報-----------------------------------------------------");
  const HangingBarResult& bars = exported.hangingBars;
  line(next().Float(bars.diameter[0]).Float(bars.embedment[0]).Text("前壁側－径、埋込長(cm)"));
  line(next().Float(bars.diameter[1]).Float(bars.embedment[1]).Text("扶壁側－径、埋込長(cm)"));

  // Allowable stresses only under the allowable stress method; the steel
  // names of the method.
  header("鉄筋諸元-----------------------------------------------------");
  if (limitState) {
    put("," + next().Text("許容付着応力度").Str());
    put("," + next().Text("許容引張応力度").Str());
  } else {
    line(next().Float(f.許容応力度[3]).Text("許容付着応力度"));
    line(next().Float(f.許容応力度[4]).Text("許容引張応力度"));
  }
  line(next().Text(limitState ? f.STnm[0] : f.鉄筋Type[0]).Text("主鉄筋名"));
  line(next().Text(limitState ? f.STnm[1] : f.鉄筋Type[1]).Text("吊鉄筋名"));

  header("かぶり(cm)-------------------------------------------------------");
  const struct {
    int item;
    const char* label;
  } covers[] = {{0, "前壁外（純）"},       {1, "前壁内（純）"},       {2, "底盤上（純）"},
                {3, "底盤下（純）"},       {4, "フーチング上（純）"}, {5, "フーチング下（純）"},
                {6, "扶壁１段目（有効）"}, {7, "扶壁２段目（有効）"}, {9, "扶壁３段目（有効）"}};
  for (const auto& cv : covers) line(next().Float(f.かぶり[cv.item]).Text(cv.label));

  // Check positions as heights above the underside: the stored heights
  // above the base slab plus its thickness. A case saved before its
  // calculation may hold blank positions between entered ones: the export
  // lists them, and their bars, as the calculation numbers them (the
  // entered ones moved up over the blank ones).
  header("検討位置-------------------------------------------------------");
  const double slab = f.寸法[2];
  const DesignCase::CalculatedPositions positions = c.PositionsAsCalculated();
  // The bars of front-wall position i are those of item front[i], of
  // counterfort section k those of section cf[k].
  const std::array<int, 4>& front = positions.front;
  const std::array<int, 3>& cf = positions.counterfort;
  {
    Record r;
    r.Int(static_cast<std::int16_t>(positions.frontCount));
    for (int i = 0; i < positions.frontCount; ++i) r.Float(positions.frontHeight[i] + slab);
    line(r.Text("前壁"));
  }
  {
    // Section Ａ at the foot, at the slab's top.
    Record r;
    r.Int(static_cast<std::int16_t>(positions.counterfortCount));
    for (int k = 0; k < positions.counterfortCount; ++k) r.Float(positions.counterfortHeight[k] + slab);
    line(r.Text("扶壁"));
  }
  line(next().Int(f.検討底盤).Text("底版検討個所  0:２箇所検討  1:３箇所検討"));

  header("配筋情報-------------------------------------------------------");
  auto rows = [&](const char* label, const BarRow* r, int count) {
    header(label);
    for (int i = 0; i < count; ++i) line(next().Int(r[i].k1).Int(r[i].k2).Float(r[i].pitch));
  };

  // Front wall, land side (face 0) and sea side (face 1).
  BarRow inner[4], outer[4];
  for (int row = 0; row <= 3; ++row) {
    const int i = front[row];
    if (limitState) {
      inner[row] = {Bar(c.FrontWallBarKind1[i][0]), Bar(c.FrontWallBarKind2[i][0]), c.FrontWallBarPitch[i][0]};
      outer[row] = {Bar(c.FrontWallBarKind1[i][1]), Bar(c.FrontWallBarKind2[i][1]), c.FrontWallBarPitch[i][1]};
    } else {
      inner[row] = {Bar(f.前壁鉄筋種別[i][0]), Bar(f.前壁鉄筋種別[i][1]), f.前壁鉄筋ピッチ[i]};
      outer[row] = {Bar(f.前壁鉄筋種別海側[i][0]), Bar(f.前壁鉄筋種別海側[i][1]), f.前壁鉄筋ピッチ海側[i]};
    }
  }
  rows("前壁内側水平", inner, 4);
  rows("前壁外側水平", outer, 4);

  // Base slab. With two counterforts both faces as entered; with one only
  // the upper bars, in the block of the face that the moment puts in
  // tension (a positive moment: the lower face).
  BarRow upper[3], lower[3];
  for (int i = 0; i <= 2; ++i) {
    if (f.NCounterfort != 0) {
      if (limitState) {
        upper[i] = {Bar(c.BaseSlabBarKind1[i][0]), Bar(c.BaseSlabBarKind2[i][0]), c.BaseSlabBarPitch[i][0]};
        lower[i] = {Bar(c.BaseSlabBarKind1[i][1]), Bar(c.BaseSlabBarKind2[i][1]), c.BaseSlabBarPitch[i][1]};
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
  rows("底版上側法平", upper, 3);
  rows("底版下側法平", lower, 3);

  BarRow footing[1];
  if (limitState)
    footing[0] = {Bar(c.FootingBarKind1), Bar(c.FootingBarKind2), c.FootingBarPitch};
  else
    footing[0] = {Bar(f.フーチング鉄筋種別[0]), Bar(f.フーチング鉄筋種別[1]), f.フーチング鉄筋ピッチ};
  rows("フーチング下側法直", footing, 1);

  // Counterfort: kind and count of the three layers per section.
  header("扶壁斜め筋");
  for (int section = 0; section <= 2; ++section) {
    const int i = cf[section];
    Record r;
    for (int layer = 0; layer <= 2; ++layer) {
      if (limitState)
        r.Int(Bar(c.CounterfortBarKind[layer][i])).Float(c.CounterfortBarCount[layer][i]);
      else
        r.Int(Bar(f.扶壁鉄筋種別[i][layer])).Float(f.扶壁鉄筋本数[i][layer]);
    }
    line(r);
  }

  // Joint bars: 0 front wall / counterfort (horizontal), 1 base slab /
  // counterfort (vertical).
  const char* joints[] = {"扶壁水平筋", "扶壁鉛直筋"};
  for (int j = 0; j <= 1; ++j) {
    header(joints[j]);
    if (limitState)
      line(next().Int(Bar(c.JointBarKind[j])).Float(c.JointBarPitch[j]));
    else
      line(next().Int(Bar(f.抜出鉄筋種別[j][0])).Float(f.抜出鉄筋ピッチ[j]));
  }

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
