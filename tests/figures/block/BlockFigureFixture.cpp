/*
 * Puts a test block into the session's current case, has a view drawn into a figure file, and
 * takes that file apart again as lines of text. The setters and the drawing share that one case,
 * so a test sets what its view needs before it calls Draw. The free functions then pick texts,
 * records of one kind or number fields out of the lines, relying on a "K " record being followed
 * by its text on the next line.
 */
#include "figures/block/BlockFigureFixture.h"

#include <fstream>
#include <sstream>

#include "base/Rounding.h"
#include "base/TextFile.h"
#include "design/Session.h"
#include "printfile/ReportFiles.h"

DesignCase& BlockFigureFixture::Block() { return Session::CurrentCase(); }

void BlockFigureFixture::SetBlock(const BlockDims& d) {
  DesignCase& b = Block();
  b.Set形状種類(d.shape);
  b.SetNCounterfort(d.nfhk);
  b.Set寸法(寸法項目::全幅, d.B);
  b.Set寸法(寸法項目::全高さ, d.H);
  b.Set寸法(寸法項目::底版厚, d.Tt);
  b.Set寸法(寸法項目::奥行長, d.L);
  b.Set寸法(寸法項目::前壁厚, d.Tz);
  b.Set寸法(寸法項目::フーチング長, d.footing);
  b.Set寸法(寸法項目::フーチング厚, d.footingT);
  b.Set寸法(寸法項目::フーチングハンチ, d.footingHaunch);
  b.Set寸法(寸法項目::前壁水平距離, d.Lz);
  b.Set寸法(寸法項目::前壁鉛直部高, d.Ha);
  b.Set寸法(寸法項目::扶壁厚, d.Tf);
  b.Set寸法(寸法項目::ハンチ厚, d.Sh);
  b.Set寸法(寸法項目::扶壁頂長さ, d.cfTop);
  b.Set寸法(寸法項目::扶壁背面高さ, d.cfBack);
  b.Set寸法(寸法項目::扶壁間長, d.Bb);
  b.Set寸法(寸法項目::張出長, d.Ba);
}

void BlockFigureFixture::SetLevels() {
  DesignCase& b = Block();
  b.Set形状標高(形状標高項目::天端高, 2.0);
  b.Set形状標高(形状標高項目::盛土高, 1.5);
  b.Set形状標高(形状標高項目::ブロック据付高, -3.0);
  b.Set形状標高(形状標高項目::裏込土境界線1, -0.5);
  b.Set形状標高(形状標高項目::裏込土境界線2, -1.5);
  b.Set潮位(潮位項目::RWL, 0.4);
}

void BlockFigureFixture::SetBars(double l, double b, double h1, double h2) {
  DesignCase& c = Block();
  c.Set吊筋(吊筋項目::扶壁側設置幅, l);
  c.Set吊筋(吊筋項目::吊筋間隔大, b);
  c.Set吊筋(吊筋項目::吊点立上り高, h1);
  c.Set吊筋(吊筋項目::扶壁側設置高, h2);
}

void BlockFigureFixture::StoreCentreOfGravity() {
  DesignCase& b = Block();
  double volume = 0, moment = 0;
  for (std::int16_t part = 1; part <= 14; ++part) {
    // Parts without a positive volume add neither volume nor moment; the volumes and moments must
    // already be in the case.
    if (b.comp重心(part, 1).Number() > 0) {
      volume += b.comp重心(part, 1).Number();
      moment += b.comp重心(part, 4).Number();
    }
  }
  b.Set吊筋(吊筋項目::重心位置, RoundResult(moment / volume, 0.001, b.丸めSw()));
}

Records BlockFigureFixture::Draw(const std::function<void(ReportFiles::OutputFile&)>& draw, const std::string& name) {
  auto file = ReportFiles::OpenFigureFile(name, "試験", 40, 58);
  draw(file);
  // Closed first, since the records are read back from the file on disk.
  file.Close();
  return FileRecords(name);
}

Records BlockFigureFixture::FileRecords(const std::string& name) const {
  auto lines = TextFile::ReadLines(Session::PrintFolder / name);
  // An unreadable file gives the same empty list as a figure without records.
  if (!lines || lines->size() < 2) return {};
  return Records(lines->begin() + 2, lines->end());
}

std::vector<std::string> WorkedLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Texts(const Records& records) {
  std::vector<std::string> texts;
  for (size_t i = 0; i + 1 < records.size(); ++i) {
    if (records[i].rfind("K ", 0) == 0) {
      texts.push_back(records[i + 1]);
      // Steps over the text, so that one starting with "K " is not taken for a record.
      ++i;
    }
  }
  return texts;
}

Records OfKind(const Records& records, char kind) {
  Records out;
  for (size_t i = 0; i < records.size(); ++i) {
    const std::string& r = records[i];
    const bool isText = r.rfind("K ", 0) == 0;
    if (!r.empty() && r[0] == kind && r.size() > 1 && r[1] == ' ') out.push_back(r);
    if (isText) ++i;  // skip the text line
  }
  return out;
}

std::vector<long> Fields(const std::string& record) {
  // Drops the kind letter, so the record must not be empty. The stream reads decimal, so "0300"
  // gives 300, not an octal value.
  std::istringstream in(record.substr(1));
  std::vector<long> v;
  long n = 0;
  while (in >> n) v.push_back(n);
  return v;
}

Records LinesOf(const Records& records, const std::string& typeAndWidth) {
  Records out;
  for (const std::string& r : OfKind(records, 'L')) {
    // A plain comparison of endings: "0 05" would also match a type of 10, " 0 05" would not.
    if (r.size() >= typeAndWidth.size() && r.compare(r.size() - typeAndWidth.size(), typeAndWidth.size(), typeAndWidth) == 0)
      out.push_back(r);
  }
  return out;
}
