// Chapter 5 "扶壁の設計" under the allowable stress method, first section:
// per load case the load figure of one counterfort and its load faces, the
// shear force and bending moment summed down the faces to the check
// sections Ｃ, Ｂ and Ａ, which the chapter keeps for the checks of its
// later sections, and the comparison of the two cases.
// The effective height and width and the stress calculation follow in
// CounterfortChapterSections.cpp.
#include "reports/CounterfortChapter.h"

#include <cstdint>
#include <string>

#include "allowable/AllowableIncrease.h"
#include "allowable/CounterfortGridForces.h"
#include "base/Plane.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "design/DesignCase.h"
#include "design/CompareSign.h"
#include "design/Session.h"
#include "figures/members/CounterfortLoadFigure.h"
#include "loads/LoadFaces.h"
#include "loads/CounterfortLoads.h"
#include "printfile/ReportFiles.h"
#include "reports/FrontWallChapter.h"

namespace CounterfortChapter {

using ReportFiles::PrintFixedLine;
using ReportFiles::WriteLine;

namespace {

constexpr const char* kForce = "###0.000";

// The walk of one case down its load faces, writing the face rows and the
// section summaries as it goes.
class CaseWalk {
 public:
  CaseWalk(const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t j, const LoadFaceList& list,
           const CounterfortLoads::SectionLevels& sections, CounterfortGridForces::CounterfortGridForces& forces)
      : bi_(bi), f_(f), j_(j), list_(list), sections_(sections), forces_(forces) {}

  void Run() {
    WriteLine(f_, "$0  VT_510.PFM");
    CounterfortLoads::WalkFaces(
        list_, sections_, [&](std::int16_t i) { Face(i); },
        [&](CounterfortLoads::Section k, std::int16_t) {
          if (k == CounterfortLoads::kSectionA) SectionA();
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
    if (list_.GetFace(i) == LoadFaceList::kConcentrated) {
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

  // Keeps the forces of section k with the dynamic water pressure above
  // its level in the seismic case; true when that pressure was added (its
  // row written).
  bool Store(CounterfortLoads::Section k) {
    const DesignCase& bi = bi_;
    const double level = sections_.level[k];
    bool dynamic = false;
    double S = S_;
    double M = M_;
    if (j_ == 1 && bi.検討パターン() == 1 && bi.DsSw() == 1) {
      double Pdw = 0, Hdw = 0, bb = 0, Gy = 0, Mdw = 0;
      bi.動水圧合力(level, Pdw, Hdw, bb, Gy, Mdw, 1.0);
      if (Pdw > 0.001) {
        dynamic = true;
        RowPage(false);
        WriteLine(f_, "001 Ｐdw");
        WriteLine(f_, "002       " + ReportFiles::FixedText(f_, Pdw, "##0.000") + " x " +
                          ReportFiles::FixedText(f_, bb, "#0.000"));
        PrintFixedLine(f_, "003 ", kForce, Hdw);
        PrintFixedLine(f_, "004 ", kForce, Gy);
        PrintFixedLine(f_, "005 ", kForce, Mdw);
        // Pdw worked out under its row.
        WriteLine(f_, "$0  VT_517.PFM");
        PrintFixedLine(f_, "001 ", "#0.000", bi.DsKh());
        PrintFixedLine(f_, "002 ", "#0.00", bi.単重(単重項目::海水));
        PrintFixedLine(f_, "003 ", "##0.000", bi.DsHH());
        PrintFixedLine(f_, "004 ", "##0.000", bi.DsLv() - level);
        PrintFixedLine(f_, "005 ", "##0.000", Pdw);
        M += Mdw;
        S += Hdw;
      }
    }
    forces_.moment[j_][CounterfortGridForces::StoredSection(k)] = M;
    forces_.shear[j_][CounterfortGridForces::StoredSection(k)] = S;
    return dynamic;
  }

  // Section Ｃ or Ｂ: its forces, then the moment carried on to the next
  // section below through the lever arm of the resultant.
  void Section(CounterfortLoads::Section k) {
    const std::int16_t s = CounterfortGridForces::StoredSection(k);
    if (Store(k)) {
      WriteLine(f_, "$0  VT_516.PFM");
      PrintFixedLine(f_, "007 ", kForce, forces_.shear[j_][s]);
      PrintFixedLine(f_, "008 ", kForce, forces_.moment[j_][s]);
    } else {
      WriteLine(f_, "$0  VT_512.PFM");
    }
    WriteLine(f_, k == CounterfortLoads::kSectionC ? "000 Ｃ " : "000 Ｂ ");
    PrintFixedLine(f_, "001 ", kForce, S_);
    PrintFixedLine(f_, "003 ", kForce, M_);
    // The arm of the resultant and the moment carried down are rounded to
    // 0.001 as the page prints them, and the walk goes on with the printed
    // moment: the section forces of this chapter, on which its checks
    // stand, follow from its own lines. The result grid's walk
    // (allowable/CounterfortGridForces.cpp) rounds neither, so the grid's
    // Ｂ and Ａ may differ from these in the last digits. As there, a
    // section without shear passes no moment on.
    const double y = S_ == 0 ? 0.0 : RoundResult(M_ / S_, 0.001, bi_.丸めSw());
    PrintFixedLine(f_, "002 ", kForce, y);
    const double e = sections_.CarriedArm(k, y);
    const double carried = RoundResult(e * S_, 0.001, bi_.丸めSw());
    PrintFixedLine(f_, "005 ", kForce, e);
    PrintFixedLine(f_, "006 ", kForce, carried);
    M_ = carried;
    newPage_ = true;
  }

  void SectionA() {
    Store(CounterfortLoads::kSectionA);
    const std::int16_t s = CounterfortGridForces::StoredSection(CounterfortLoads::kSectionA);
    WriteLine(f_, "$0  VT_513.PFM");
    PrintFixedLine(f_, "001 ", kForce, forces_.shear[j_][s]);
    PrintFixedLine(f_, "002 ", kForce, forces_.moment[j_][s]);
  }

  const DesignCase& bi_;
  ReportFiles::OutputFile& f_;
  std::int16_t j_;
  const LoadFaceList& list_;
  const CounterfortLoads::SectionLevels& sections_;
  CounterfortGridForces::CounterfortGridForces& forces_;
  double S_ = 0;
  double M_ = 0;
  int number_ = 0;
  bool newPage_ = true;
};

void LoadCase(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t j, LoadFaceList& list,
              CounterfortGridForces::CounterfortGridForces& forces) {
  ReportFiles::OutputFile fig;
  if (j == 0) {
    WriteLine(f, "$0  VT_502.PFM      VT_502a.PZK");
    fig = ReportFiles::OpenFigureFile(run, "VT_502a.PZK", "扶壁の設計 設計荷重 常時", 40, 21);
    WriteLine(f, "001 ａ）常時");
  } else {
    WriteLine(f, "$1  VT_502.PFM      VT_502b.PZK");
    fig = ReportFiles::OpenFigureFile(run, "VT_502b.PZK", std::string("扶壁の設計 設計荷重 ") + bi.第二ケース名(), 40, 21);
    WriteLine(f, std::string("001 ") + (bi.検討パターン() == 2 ? "ｂ）引き波時" : "ｂ）地震時"));
  }
  const std::int32_t key = bi.Target荷重(j);
  const PlaneRect rect(0, bi.標高Max(key) - bi.据付高(), FrontWallChapter::LoadFigureReach(bi), bi.標高Min(key) - bi.据付高());
  const CounterfortLoads::CaseFaces faces = CounterfortLoads::BuildFaces(bi, list, j);
  CounterfortLoadFigure::DrawCounterfortLoads(bi, fig, faces, PlanePoint{1000, 500}, 2500, 1500, rect, j);
  fig.Close();
  CaseWalk(bi, f, j, list, faces.sections, forces).Run();
}

// The normal case against the second case divided by its allowable
// increase, section by section from Ａ up.
void Comparison(const DesignCase& bi, const CounterfortGridForces::CounterfortGridForces& forces,
                ReportFiles::OutputFile& f) {
  const bool seismic = bi.検討パターン() == 1;
  WriteLine(f, seismic ? "$1  VT_520.PFM" : "$1  VT_523.PFM");
  WriteLine(f, "001  常  時 ");
  static const char* const kNames[] = {" Ａ断面", " Ｂ断面", " Ｃ断面"};
  for (std::int16_t i = 0; i < bi.検討扶壁数(); ++i) {
    const std::int16_t s = CounterfortGridForces::StoredSection(static_cast<CounterfortLoads::Section>(i));
    const double m0 = forces.moment[0][s];
    const double m1 = forces.moment[1][s];
    WriteLine(f, seismic ? "$0  VT_521.PFM" : "$0  VT_524.PFM");
    const double m1r = RoundResult(m1 / AllowableIncrease(bi.検討パターン()), 0.001, bi.丸めSw());
    WriteLine(f, std::string("001 ") + kNames[i]);
    PrintFixedLine(f, "002 ", kForce, m0);
    ReportFiles::RequireFinite(f, {m1r});
    WriteLine(f, "003 " + CompareSign(bi, m0, m1r));
    PrintFixedLine(f, "004 ", kForce, m1);
    PrintFixedLine(f, "005 ", kForce, m1r);
  }
  WriteLine(f, "$0  VT_522.PFM");
}

}  // namespace

CounterfortGridForces::CounterfortGridForces PrintCounterfort(ReportFiles::Run& run, const DesignCase& bi) {
  ReportFiles::OutputFile chapter = ReportFiles::OpenChapter(run, bi, "PRINT05.PDT", "扶壁の設計", "扶壁の設計");
  ReportFiles::OutputFile& f = chapter;
  WriteLine(f, "$M1 設計荷重、曲げモーメント及びせん断力");
  WriteLine(f, "$0  0行.pfm");

  // Every section starts at 0: a section this run does not reach reads 0.
  CounterfortGridForces::CounterfortGridForces forces;
  LoadFaceList list;
  const std::int16_t last = bi.検討パターン() == 0 ? 0 : 1;
  for (std::int16_t j = 0; j <= last; ++j) LoadCase(run, bi, f, j, list, forces);
  if (bi.検討パターン() > 0) Comparison(bi, forces, f);

  EffectiveHeight(run, bi, forces, f);
  EffectiveWidth(run, bi, forces, f);
  StressCalculation(run, bi, forces, chapter);
  return forces;
}

}  // namespace CounterfortChapter
