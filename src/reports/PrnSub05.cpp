// Chapter 5 "扶壁の設計" under the allowable stress method, first section:
// per load case the load figure of one counterfort and its load faces, the
// shear force and bending moment summed down the faces to the check
// sections Ｃ, Ｂ and Ａ, which the chapter stores in the design case for
// the checks of its later sections, and the comparison of the two cases.
// The effective height and width and the stress calculation follow in
// PrnSub05_Sections.cpp.
#include "reports/PrnSub05.h"

#include <cstdint>
#include <string>

#include "allowable/Comp05.h"
#include "base/CPoint.h"
#include "base/Format.h"
#include "base/Marume.h"
#include "design/CBlockInfo.h"
#include "design/CompareSign.h"
#include "design/Typedef.h"
#include "figures/members/Figure51.h"
#include "loads/CFaceList.h"
#include "loads/FhkLoads.h"
#include "printfile/PrnSub90.h"
#include "reports/PrnSub02.h"

namespace PrnSub05 {

using PrnSub90::PrintFixedLine;
using PrnSub90::WriteLine;

namespace {

constexpr const char* kForce = "###0.000";

// The walk of one case down its load faces, writing the face rows and the
// section summaries as it goes.
class CaseWalk {
 public:
  CaseWalk(CBlockInfo& bi, PrnSub90::OutputFile& f, std::int16_t j, const CFaceList& list,
           const FhkLoads::SectionLevels& sections)
      : bi_(bi), f_(f), j_(j), list_(list), sections_(sections) {}

  void Run() {
    WriteLine(f_, "$0  VT_510.PFM");
    FhkLoads::WalkFaces(
        list_, sections_, [&](std::int16_t i) { Face(i); },
        [&](FhkLoads::Section k, std::int16_t) {
          if (k == FhkLoads::kSectionA) SectionA();
          else Section(k);
        });
    WriteLine(f_, "$H");
  }

 private:
  // The page line of a face row: a new page for every row of a short list,
  // else for the first row after each summary.
  void RowPage(bool clearFlag) {
    if (list_.Count() < 13 || newPage_) {
      WriteLine(f_, "$0  VT_511.PFM");
      if (clearFlag) newPage_ = false;
    } else {
      WriteLine(f_, "$0  VT_515.PFM");
    }
  }

  void Face(std::int16_t i) {
    RowPage(true);
    if (list_.GetFace(i) == CFaceList::kConcentrated) {
      WriteLine(f_, "001  Ｐ");
    } else {
      WriteLine(f_, "001  " + FormatFixed(number_ + 1, "#0"));
      ++number_;
    }
    WriteLine(f_, "002 " + list_.計算式(i));
    PrintFixedLine(f_, "003 ", kForce, list_.h(i));
    PrintFixedLine(f_, "004 ", kForce, list_.y(i));
    PrintFixedLine(f_, "005 ", kForce, list_.Moment(i));
    S_ += list_.h(i);
    M_ += list_.Moment(i);
  }

  // Stores the forces of section k with the dynamic water pressure above
  // its level in the seismic case; true when that pressure was added (its
  // row written).
  bool Store(FhkLoads::Section k) {
    CBlockInfo& bi = bi_;
    const double level = sections_.level[k];
    bool dynamic = false;
    double S = S_;
    double M = M_;
    if (j_ == 1 && bi.検討パターン() == 1 && bi.DsSw() == 1) {
      double Pdw = 0, Hdw = 0, bb = 0, Gy = 0, Mdw = 0;
      bi.Dousui(level, Pdw, Hdw, bb, Gy, Mdw, 1.0);
      if (Pdw > 0.001) {
        dynamic = true;
        RowPage(false);
        WriteLine(f_, "001 Ｐdw");
        WriteLine(f_, "002       " + PrnSub90::FixedText(f_, Pdw, "##0.000") + " x " +
                          PrnSub90::FixedText(f_, bb, "#0.000"));
        PrintFixedLine(f_, "003 ", kForce, Hdw);
        PrintFixedLine(f_, "004 ", kForce, Gy);
        PrintFixedLine(f_, "005 ", kForce, Mdw);
        M += Mdw;
        S += Hdw;
      }
    }
    bi.Set扶壁モーメント(j_, Comp05::StoredSection(k), M);
    bi.Set扶壁せん断(j_, Comp05::StoredSection(k), S);
    return dynamic;
  }

  // Section Ｃ or Ｂ: its forces, then the moment carried on to the next
  // section below through the lever arm of the resultant.
  void Section(FhkLoads::Section k) {
    CBlockInfo& bi = bi_;
    const std::int16_t s = Comp05::StoredSection(k);
    if (Store(k)) {
      WriteLine(f_, "$0  VT_516.PFM");
      PrintFixedLine(f_, "007 ", kForce, bi.扶壁せん断(j_, s));
      PrintFixedLine(f_, "008 ", kForce, bi.扶壁モーメント(j_, s));
    } else {
      WriteLine(f_, "$0  VT_512.PFM");
    }
    WriteLine(f_, k == FhkLoads::kSectionC ? "000 Ｃ " : "000 Ｂ ");
    PrintFixedLine(f_, "001 ", kForce, S_);
    PrintFixedLine(f_, "003 ", kForce, M_);
    const double y = S_ == 0 ? 0.0 : RoundResult(M_ / S_, 0.001);
    PrintFixedLine(f_, "002 ", kForce, y);
    const double e = sections_.CarriedArm(k, y);
    const double carried = RoundResult(e * S_, 0.001);
    PrintFixedLine(f_, "005 ", kForce, e);
    PrintFixedLine(f_, "006 ", kForce, carried);
    M_ = carried;
    newPage_ = true;
  }

  void SectionA() {
    CBlockInfo& bi = bi_;
    Store(FhkLoads::kSectionA);
    const std::int16_t s = Comp05::StoredSection(FhkLoads::kSectionA);
    WriteLine(f_, "$0  VT_513.PFM");
    PrintFixedLine(f_, "001 ", kForce, bi.扶壁せん断(j_, s));
    PrintFixedLine(f_, "002 ", kForce, bi.扶壁モーメント(j_, s));
  }

  CBlockInfo& bi_;
  PrnSub90::OutputFile& f_;
  std::int16_t j_;
  const CFaceList& list_;
  const FhkLoads::SectionLevels& sections_;
  double S_ = 0;
  double M_ = 0;
  int number_ = 0;
  bool newPage_ = true;
};

void LoadCase(CBlockInfo& bi, PrnSub90::OutputFile& f, std::int16_t j, CFaceList& list) {
  PrnSub90::OutputFile fig;
  if (j == 0) {
    WriteLine(f, "$0  VT_502.PFM      VT_502a.PZK");
    fig = PrnSub90::OpenFigureFile("VT_502a.PZK", "扶壁の設計 設計荷重 常時", 40, 21);
    WriteLine(f, "001 ａ）常時");
  } else {
    WriteLine(f, "$1  VT_502.PFM      VT_502b.PZK");
    fig = PrnSub90::OpenFigureFile("VT_502b.PZK", "扶壁の設計 設計荷重 地震時", 40, 21);
    WriteLine(f, std::string("001 ") + (bi.検討パターン() == 2 ? "ｂ）引き波時" : "ｂ）地震時"));
  }
  const std::int32_t key = bi.Target荷重(j);
  const CRect rect(0, bi.標高Max(key) - bi.据付高(), PrnSub02::LoadFigureReach(bi), bi.標高Min(key) - bi.据付高());
  const FhkLoads::CaseFaces faces = FhkLoads::BuildFaces(bi, list, j);
  Figure51::DrawFhkLoads(bi, fig, faces, CPoint{1000, 500}, 2500, 1500, rect, j);
  fig.Close();
  CaseWalk(bi, f, j, list, faces.sections).Run();
}

// The normal case against the second case divided by its factor, section
// by section from Ａ up.
void Comparison(CBlockInfo& bi, PrnSub90::OutputFile& f) {
  const bool seismic = bi.検討パターン() == 1;
  WriteLine(f, seismic ? "$1  VT_520.PFM" : "$1  VT_523.PFM");
  WriteLine(f, "001  常  時 ");
  static const char* const kNames[] = {" Ａ断面", " Ｂ断面", " Ｃ断面"};
  for (std::int16_t i = 0; i < bi.検討扶壁数(); ++i) {
    const std::int16_t s = Comp05::StoredSection(static_cast<FhkLoads::Section>(i));
    const double m0 = bi.扶壁モーメント(0, s);
    const double m1 = bi.扶壁モーメント(1, s);
    WriteLine(f, seismic ? "$0  VT_521.PFM" : "$0  VT_524.PFM");
    const double m1r = RoundResult(seismic ? m1 / 1.5 : m1, 0.001);
    WriteLine(f, std::string("001 ") + kNames[i]);
    PrintFixedLine(f, "002 ", kForce, m0);
    PrnSub90::RequireFinite(f, {m1r});
    WriteLine(f, "003 " + CompareSign(m0, m1r));
    PrintFixedLine(f, "004 ", kForce, m1);
    PrintFixedLine(f, "005 ", kForce, m1r);
  }
  WriteLine(f, "$0  VT_522.PFM");
}

}  // namespace

void PrintCounterfort(CBlockInfo& bi) {
  PrnSub90::OutputFile chapter = PrnSub90::OpenChapter(bi, "PRINT05.PDT", "扶壁の設計", "扶壁の設計");
  PrnSub90::OutputFile& f = chapter;
  WriteLine(f, "$M1 設計荷重、曲げモーメント及びせん断力");
  WriteLine(f, "$0  0行.pfm");

  // Every section of both cases is stored anew below; nothing of an
  // earlier case or run may stand in for a section this run does not reach.
  for (std::int16_t c = 0; c <= 1; ++c) {
    for (std::int16_t s = 0; s <= 2; ++s) {
      bi.Set扶壁せん断(c, s, 0);
      bi.Set扶壁モーメント(c, s, 0);
    }
  }
  CFaceList list;
  const std::int16_t last = bi.検討パターン() == 0 ? 0 : 1;
  for (std::int16_t j = 0; j <= last; ++j) LoadCase(bi, f, j, list);
  if (bi.検討パターン() > 0) Comparison(bi, f);

  EffectiveHeight(bi, f);
  EffectiveWidth(bi, f);
  StressCalculation(bi, chapter);
}

}  // namespace PrnSub05
