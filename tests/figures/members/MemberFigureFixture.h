// A fresh program for the member figures: a figure file to draw into, its
// records read back, and the small design cases the figures are drawn for.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Plane.h"
#include "base/Numerics.h"
#include "base/TextFile.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "printfile/ReportFiles.h"
#include "support/ProgramFixture.h"

using Lines = std::vector<std::string>;

class MemberFigureFixture : public ProgramFixture {
 protected:
  static DesignCase& Block() { return Session::CurrentCase(); }

  // Opens a figure file, lets draw write into it by number and returns the
  // records (the lines after the caption and size lines).
  static Lines Draw(const std::function<void(ReportFiles::OutputFile&)>& draw) {
    auto file = ReportFiles::OpenFigureFile("F.PZK", "図", 40, 20);
    draw(file);
    file.Close();
    auto lines = TextFile::ReadLines(Session::PrintFolder / "F.PZK");
    EXPECT_TRUE(lines && lines->size() >= 2);
    if (!lines || lines->size() < 2) return {};
    return Lines(lines->begin() + 2, lines->end());
  }

  // The texts of the text records, in order.
  static Lines Texts(const Lines& records) {
    Lines texts;
    for (std::size_t i = 0; i + 1 < records.size(); ++i)
      if (records[i].starts_with("K ")) texts.push_back(records[++i]);
    return texts;
  }

  // A base slab 6.0 m long from the toe (footing 2.0, depth 4.0, front
  // wall 0.4) with its check sections at the front face 2.0, 4.0 and the
  // heel 6.0 (two sections: 2.0 and 6.0). The slab weighs nothing (concrete
  // as heavy as sea water, the residual water at 0.25 within the slab, so
  // that it is taken buoyant); soil A of 20 kN/m3 stands on it from the slab
  // top 0.5 up to a surface that rises straight from top2 at x 2.0 to top6
  // at the heel, all above the residual water; no surcharge. So the load
  // on the slab is -20 * (surface - 0.5).
  static void SlabCase(std::int16_t sections, double top2, double top6) {
    DesignCase& bi = Block();
    bi.Set設計手法(0);
    bi.Set形状種類(1);
    bi.Set寸法(寸法項目::全幅, 5.0);
    bi.Set寸法(寸法項目::全高さ, 6.0);
    bi.Set寸法(寸法項目::底版厚, 0.5);
    bi.Set寸法(寸法項目::奥行長, 4.0);
    bi.Set寸法(寸法項目::前壁厚, 0.4);
    bi.Set寸法(寸法項目::フーチング長, 2.0);
    bi.SetBaseSlabSt(1);
    bi.Set検討底盤(sections == 2 ? 0 : 1);
    bi.Set形状標高(形状標高項目::ブロック据付高, 0.0);
    bi.Set形状標高(形状標高項目::天端高, top2);
    bi.Set形状標高(形状標高項目::盛土高, top6);
    bi.Set潮位(潮位項目::RWL, 0.25);
    bi.Set単重(単重項目::鉄筋コンクリート, 10.1);
    bi.Set単重(単重項目::海水, 10.1);
    bi.Set単重(単重項目::A層湿潤, 20.0);
    bi.Set土圧B層(false);
    for (std::int32_t key : {16, 32, 64}) bi.Set上載荷重(key, 0.0);
  }

  // The ground reaction of the key: q0 at the toe, q1 at the heel (the
  // no-value marker for a triangle) and the acting width b.
  static void Reaction(std::int32_t key, double q0, double q1, double b) {
    Block().Set荷重地盤反力(地盤反力項目::前端強度, key, q0);
    Block().Set荷重地盤反力(地盤反力項目::後端強度, key, q1);
    Block().Set荷重地盤反力(地盤反力項目::接地長, key, b);
  }
};
