// The full case of the report benchmarks: the largest standard report.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include <unistd.h>

#include "design/DesignCase.h"
#include "design/InputCheck.h"
#include "design/InputFindings.h"
#include "design/Session.h"

// A folder of one benchmark program under the temporary folder, removed at
// the end.
struct BenchFolder {
  explicit BenchFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  std::filesystem::path path;
};

// Shape type 0 with two counterforts, the seismic pattern with dynamic
// water, four front-wall positions, three base-slab and three counterfort
// sections, six hanging bars in the front wall and the counterforts, bars
// in every member; under the limit-state method the chloride check and the
// rules of the newer standard.
inline bool MakeFullCase(std::int16_t method) {
  DesignCase& b = Session::CurrentCase();
  b.Set業務名称("ベンチマーク 岸壁");
  b.Set形状種類(0);
  b.SetNCounterfort(1);
  b.Set検討パターン(1);
  b.Set設計手法(method);
  if (method == 0) {
    // Bars at every place a chapter of the allowable method checks.
    for (std::int16_t i = 0; i <= 3; ++i) {
      b.Set前壁鉄筋種別(i, 0, 5);
      b.Set前壁鉄筋ピッチ(i, 150);
      b.Set前壁鉄筋種別海側(i, 0, 5);
      b.Set前壁鉄筋ピッチ海側(i, 150);
    }
    for (std::int16_t i = 0; i <= 2; ++i) {
      b.Set底盤鉄筋種別(i, 0, 6);
      b.Set底盤鉄筋ピッチ(i, 125);
      b.Set底盤鉄筋種別下側(i, 0, 6);
      b.Set底盤鉄筋ピッチ下側(i, 125);
      b.Set扶壁鉄筋種別(i, 0, 8);
      b.Set扶壁鉄筋本数(i, 0, 4);
    }
    b.Setフーチング鉄筋種別(0, 6);
    b.Setフーチング鉄筋ピッチ(125);
    for (std::int16_t i = 0; i <= 1; ++i) {
      b.Set抜出鉄筋種別(i, 0, 5);
      b.Set抜出鉄筋ピッチ(i, 200);
    }
  } else {
    b.Set示方Sw(1);
    b.SetK2007Sw(1);
    for (std::int32_t item = 0; item < 6; ++item) b.SetC0(static_cast<C0項目>(item), 2.0);
    for (int p = 0; p <= 3; ++p)
      for (int s = 0; s <= 1; ++s) {
        Session::CurrentCase().FrontWallBarKind1[p][s] = 5;
        Session::CurrentCase().FrontWallBarKind2[p][s] = 6;
        Session::CurrentCase().FrontWallBarPitch[p][s] = 150;
        Session::CurrentCase().BaseSlabBarKind1[p][s] = 6;
        Session::CurrentCase().BaseSlabBarPitch[p][s] = 125;
      }
    Session::CurrentCase().FootingBarKind1 = 6;
    Session::CurrentCase().FootingBarPitch = 125;
    for (int k = 0; k <= 2; ++k) {
      Session::CurrentCase().CounterfortBarKind[0][k] = 8;
      Session::CurrentCase().CounterfortBarCount[0][k] = 4;
      Session::CurrentCase().CounterfortBarKind[1][k] = 8;
      Session::CurrentCase().CounterfortBarCount[1][k] = 2;
    }
    for (int j = 0; j <= 1; ++j) {
      Session::CurrentCase().JointBarKind[j] = 5;
      Session::CurrentCase().JointBarPitch[j] = 200;
    }
  }
  const std::pair<int, double> dims[] = {{0, 6.0},  {1, 5.5},  {2, 0.6},  {4, 4.5},  {5, 0.5},  {7, 1.2},
                                         {8, 0.6},  {9, 0.3},  {12, 0.4}, {13, 0.25}, {14, 0.6}, {15, 0.6},
                                         {16, 3.6}, {17, 1.2}};
  for (const auto& [item, value] : dims) b.Set寸法(static_cast<寸法項目>(item), value);
  b.Set形状標高(形状標高項目::天端高, 2.0);
  b.Set形状標高(形状標高項目::盛土高, 2.0);
  b.Set形状標高(形状標高項目::ブロック据付高, -3.5);
  b.Set潮位(潮位項目::HWL, 1.6);
  b.Set潮位(潮位項目::LWL, 0.0);
  b.Set潮位(潮位項目::RWL, 0.5);
  b.Set上載荷重(16, 10.0);
  b.Set上載荷重(32, 5.0);
  const double level[4] = {2.0, -0.5, -0.5, -3.5};
  const double normal[4] = {0.0, 14.0, 14.0, 32.0};
  const double seismic[4] = {0.0, 21.0, 21.0, 45.0};
  b.Set荷重土圧数(0, 4);
  b.Set荷重土圧数(1, 4);
  for (std::int16_t i = 0; i < 4; ++i) {
    b.Set荷重土圧(i, 1, level[i]);
    b.Set荷重土圧(i, 16, normal[i]);
    b.Set荷重土圧(i, 2, level[i]);
    b.Set荷重土圧(i, 64, seismic[i]);
  }
  for (std::int32_t levelKey : {1, 2}) {
    b.Set荷重残留水圧(0, levelKey, 0.5);
    b.Set荷重残留水圧(1, levelKey, -3.5);
  }
  // The residual water from 0 at R.W.L to γw (R.W.L − L.W.L) below L.W.L.
  for (std::int32_t key : {128, 256}) {
    b.Set荷重残留水圧(0, key, 0.0);
    b.Set荷重残留水圧(1, key, 5.0);
  }
  for (std::int32_t key : {16, 32, 64}) {
    b.Set荷重地盤反力(地盤反力項目::前端強度, key, 140.0);
    b.Set荷重地盤反力(地盤反力項目::後端強度, key, 70.0);
  }
  b.SetDsSw(1);
  b.SetDsLv(0.5);
  b.SetDsHH(8.0);
  b.SetDsKh(0.15);
  const double frontWall[4] = {0.3, 1.5, 2.7, 3.9};
  for (std::int16_t i = 0; i < 4; ++i) b.Set検討前壁(i, frontWall[i]);
  b.Set検討底盤(1);
  b.Set検討扶壁(0, 1.5);
  b.Set検討扶壁(1, 3.0);
  b.Set吊筋数(2);
  b.Set吊筋Dptn(1);
  b.Set吊筋(吊筋項目::扶壁側設置幅, 1.0);
  b.Set吊筋(吊筋項目::吊筋間隔大, 3.0);
  b.Set吊筋(吊筋項目::吊点立上り高, 2.0);
  b.Set吊筋(吊筋項目::扶壁側設置高, 0.6);
  return InputFindings::Check(b).Passed();
}

// The full case grown to the largest block the input check accepts: 15 m
// high, wide and deep, its members 0.4 m thick (the most stressed), the
// counterforts 11 m apart, the heaviest unit weights, the largest surcharge
// and seismic coefficient with the dynamic water, the tides 10 m apart;
// the loads of the full case set at the same places of the taller wall.
// Empty when the check accepts it, else the check's refusal.
inline std::string MakeLargestBlock(std::int16_t method) {
  if (!MakeFullCase(method)) return "the full case does not pass the check";
  DesignCase& b = Session::CurrentCase();
  const double H = 15.0;
  const std::pair<int, double> dims[] = {{0, 15.0}, {1, H},    {2, 0.4},  {4, 15.0}, {5, 0.4},  {7, 7.5},
                                         {8, 0.4},  {9, 0.2},  {12, 0.4}, {13, 0.2}, {14, 14.6}, {15, 14.6},
                                         {16, 11.0}, {17, 2.0}};
  for (const auto& [item, value] : dims) b.Set寸法(static_cast<寸法項目>(item), value);
  b.Set形状標高(形状標高項目::天端高, 1.5);
  b.Set形状標高(形状標高項目::盛土高, 1.5);
  b.Set形状標高(形状標高項目::ブロック据付高, 1.5 - H);
  b.Set単重(単重項目::無筋コンクリート, 35.0);
  b.Set単重(単重項目::鉄筋コンクリート, 35.0);
  b.Set単重(単重項目::海水, 12.0);
  for (int layer = 0; layer < 3; ++layer) {
    b.Set単重(土砂単重(layer, 土砂状態::湿潤), 30.0);
    b.Set単重(土砂単重(layer, 土砂状態::水中), 20.0);
    b.Set単重(土砂単重(layer, 土砂状態::飽和), 30.0);
  }
  b.Set潮位(潮位項目::HWL, 1.5);
  b.Set潮位(潮位項目::RWL, 1.5);
  b.Set潮位(潮位項目::LWL, -8.5);
  for (std::int32_t key : {16, 32, 64}) b.Set上載荷重(key, 80.0);
  const double level[4] = {1.5, -6.0, -6.0, 1.5 - H};
  const double normal[4] = {20.0, 60.0, 60.0, 100.0};
  for (std::int16_t i = 0; i < 4; ++i)
    for (std::int32_t key : {1, 2}) b.Set荷重土圧(i, key, level[i]);
  for (std::int16_t i = 0; i < 4; ++i)
    for (std::int32_t key : {16, 64}) b.Set荷重土圧(i, key, normal[i]);
  for (std::int32_t key : {1, 2}) {
    b.Set荷重残留水圧(0, key, 1.5);
    b.Set荷重残留水圧(1, key, -8.5);
  }
  for (std::int32_t key : {128, 256}) {
    b.Set荷重残留水圧(0, key, 0.0);
    b.Set荷重残留水圧(1, key, 100.0);
  }
  for (std::int32_t key : {16, 32, 64}) {
    b.Set荷重地盤反力(地盤反力項目::前端強度, key, 400.0);
    b.Set荷重地盤反力(地盤反力項目::後端強度, key, 400.0);
  }
  b.SetDsLv(1.5);
  b.SetDsHH(25.0);
  b.SetDsKh(0.5);
  const double frontWall[4] = {1.0, 4.0, 8.0, 12.0};
  for (std::int16_t i = 0; i < 4; ++i) b.Set検討前壁(i, frontWall[i]);
  b.Set検討扶壁(0, 5.0);
  b.Set検討扶壁(1, 10.0);
  b.Set吊筋(吊筋項目::扶壁側設置幅, 5.0);
  b.Set吊筋(吊筋項目::吊筋間隔大, 10.0);
  b.Set吊筋(吊筋項目::吊点立上り高, 10.0);
  b.Set吊筋(吊筋項目::扶壁側設置高, 5.0);
  if (!InputFindings::Check(b).Passed()) {
    const std::string why = InputCheck::Check(b).refusal.message;
    return why.empty() ? "the check refuses the largest block" : why;
  }
  return {};
}
