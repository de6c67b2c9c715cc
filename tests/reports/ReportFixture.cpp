#include "reports/ReportFixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "base/TextFile.h"
#include "design/Session.h"
#include "reports/RunRecord.h"
#include "limitstate/DesignMaterial.h"
#include "support/ValidCase.h"
#include "support/TestLastRun.h"
#include "support/CaseCheck.h"

void ReportFixture::SetUp() {
  ProgramFixture::SetUp();
  platform->ui.AnswerEveryHangingBar();
}

DesignCase& ReportFixture::Block() { return Session::CurrentCase(); }

void ReportFixture::MakeValidCase(const CaseShape& c) {
  DesignCase& b = Block();
  b.Set形状種類(c.shape);
  b.SetNCounterfort(c.nfhk);
  b.Set検討パターン(c.pattern);
  b.Set設計手法(c.method);
  b.Set寸法(寸法項目::全幅, 4.0);    // B
  b.Set寸法(寸法項目::全高さ, 5.0);    // H
  b.Set寸法(寸法項目::底版厚, 0.5);    // Tt
  b.Set寸法(寸法項目::奥行長, 4.0);    // L
  b.Set寸法(寸法項目::前壁厚, 0.4);    // Tz
  b.Set寸法(寸法項目::フーチング長, 1.0);    // footing length
  b.Set寸法(寸法項目::フーチング厚, 0.5);    // footing thickness
  b.Set寸法(寸法項目::フーチングハンチ, 0.2);    // footing haunch
  b.Set寸法(寸法項目::前壁水平距離, 0.5);   // inclined wall: horizontal run
  b.Set寸法(寸法項目::前壁鉛直部高, 1.0);   // inclined wall: vertical part
  b.Set寸法(寸法項目::扶壁厚, 0.4);   // Tf
  b.Set寸法(寸法項目::ハンチ厚, 0.2);   // Sh
  b.Set寸法(寸法項目::扶壁頂長さ, 0.5);   // counterfort top length
  b.Set寸法(寸法項目::扶壁背面高さ, 0.5);   // counterfort back height
  b.Set寸法(寸法項目::扶壁間長, 2.4);   // counterfort spacing (two counterforts)
  b.Set寸法(寸法項目::張出長, 0.8);   // overhang to a counterfort's centre (two counterforts: B = Bb + 2 Ba)
  b.Set形状標高(形状標高項目::天端高, 1.5);
  b.Set形状標高(形状標高項目::盛土高, 1.5);
  b.Set形状標高(形状標高項目::ブロック据付高, -3.5);
  b.Set潮位(潮位項目::HWL, 1.2);
  // L.W.L 1.0 m below R.W.L, whose head the residual water's 10 kN/m2
  // below it is (the water in front balances the rest).
  b.Set潮位(潮位項目::LWL, -0.6);
  b.Set潮位(潮位項目::RWL, 0.4);
  const double level[4] = {1.5, -0.5, -0.5, -3.0};
  const double normal[4] = {0.0, 12.0, 12.0, 30.0};
  const double second[4] = {0.0, 18.0, 18.0, 40.0};
  b.Set荷重土圧数(0, 4);
  b.Set荷重土圧数(1, 4);
  for (std::int16_t i = 0; i < 4; ++i) {
    b.Set荷重土圧(i, 1, level[i]);
    b.Set荷重土圧(i, 16, normal[i]);
    b.Set荷重土圧(i, 2, level[i]);
    b.Set荷重土圧(i, 64, second[i]);
  }
  for (std::int32_t levelKey : {1, 2}) {
    b.Set荷重残留水圧(0, levelKey, 0.4);
    b.Set荷重残留水圧(1, levelKey, -3.0);
  }
  for (std::int32_t key : {128, 256}) {
    b.Set荷重残留水圧(0, key, 0.0);  // at R.W.L
    b.Set荷重残留水圧(1, key, 10.0);
  }
  for (std::int32_t key : {16, 32, 64}) {
    b.Set荷重地盤反力(地盤反力項目::前端強度, key, 120.0);
    b.Set荷重地盤反力(地盤反力項目::後端強度, key, 60.0);
  }
  const double pullLevel[3] = {1.2, 0.0, -3.0};
  const double pull[3] = {0.0, 8.0, 8.0};
  for (std::int16_t i = 0; i < 3; ++i) {
    b.Set荷重引波圧(i, 1, pullLevel[i]);
    b.Set荷重引波圧(i, 128, pull[i]);
  }
  b.Set検討前壁(0, 0.5);
  b.Set検討前壁(1, 2.0);
  b.Set吊筋(吊筋項目::扶壁側設置幅, 1.0);
  b.Set吊筋(吊筋項目::吊筋間隔大, 2.0);
  b.Set吊筋(吊筋項目::吊点立上り高, 1.5);
  b.Set吊筋(吊筋項目::扶壁側設置高, 0.5);
  // Every section a chapter checks has its bars.
  ValidBars(b);

  platform->ui.messages.clear();
  // The inclined wall with two counterforts is refused for its count alone
  // (the engine's and the chapters' tests still run it; the report run
  // refuses it).
  if (!RefusedForTheInclinedWallsCountAlone(b)) {
    ASSERT_EQ(DataCheck(b), 0);
    ASSERT_TRUE(CheckPasses(b));
  }
  ASSERT_TRUE(platform->ui.Texts().empty()) << platform->ui.Texts().front();
  changes.TakeReference(b);
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
}

std::filesystem::path ReportFixture::PrintPath(const std::string& name) const {
  return Session::PrintFolder / name;
}

std::vector<std::string> ReportFixture::Lines(const std::string& name) const {
  auto lines = TextFile::ReadLines(PrintPath(name));
  return lines ? *lines : std::vector<std::string>{};
}

std::string ReportFixture::Bytes(const std::string& name) const {
  std::ifstream in(PrintPath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> ReportFixture::PdtFiles() const {
  std::set<std::string> names;
  for (const auto& p : TextFile::FindNoCase(Session::PrintFolder, "*.pdt")) names.insert(p.filename().string());
  return names;
}

std::set<std::string> ReportFixture::AllFiles() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Session::PrintFolder))
    if (entry.path().filename() != RunRecord::kName) names.insert(entry.path().filename().string());
  return names;
}

std::vector<std::string> LinesAfter(const std::vector<std::string>& lines, const std::string& head) {
  auto it = std::find(lines.begin(), lines.end(), head);
  if (it == lines.end()) return {};
  return std::vector<std::string>(it + 1, lines.end());
}

bool HasNonFinite(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}
