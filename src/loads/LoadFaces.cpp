#include "loads/LoadFaces.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Format.h"
#include "base/Rounding.h"

LoadFaceList::LoadFaceList() : faces_(kInitialSlots) {}

void LoadFaceList::Clear(double bb, double Ha, double Hb, double Hc, std::int16_t rule) {
  count_ = 0;
  bb_ = bb;
  rule_ = rule;
  Ha_ = Ha;
  Hb_ = Hb;
  Hc_ = Hc;
}

double LoadFaceList::Count() const { return static_cast<double>(count_); }

const LoadFaceList::Face& LoadFaceList::At(std::int16_t no) const {
  if (no < 0 || static_cast<std::size_t>(no) >= faces_.size())
    throw std::out_of_range("load face index out of range");
  return faces_[static_cast<std::size_t>(no)];
}

std::int16_t LoadFaceList::GetFace(std::int16_t no) const { return At(no).cc; }

void LoadFaceList::faceAdd(std::int16_t cc, double pp1, double hh1, double hh2, std::int16_t Tp) {
  // Only a face reaching above the lowest section loads the counterfort.
  if (!(hh1 > Ha_) && !(hh2 > Ha_)) return;
  if (count_ >= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
    throw std::out_of_range("too many load faces");

  Face f;
  f.cc = cc;
  f.height = std::fabs(hh1 - hh2);
  f.pp1 = pp1;
  f.Tp = Tp;
  if (cc == kConcentrated) {
    f.H0 = hh1;
  } else if (cc == kRectangle) {
    f.H0 = (hh1 + hh2) / 2;
  } else {
    // A triangle's resultant lies a third of the height from its peak side.
    f.H0 = (2 * hh1 + hh2) / 3;
  }
  // Arm above the nearest section level below the centroid. An area face
  // never has its centroid on a section level (the faces are cut there); a
  // concentrated load acting exactly on a section level is summed into that
  // section, so it takes the arm 0 there and is not carried down twice.
  const bool onLevelCounts = cc == kConcentrated;
  if (f.H0 > Hc_ || (onLevelCounts && f.H0 == Hc_)) {
    f.arm = f.H0 - Hc_;
  } else if (f.H0 > Hb_ || (onLevelCounts && f.H0 == Hb_)) {
    f.arm = f.H0 - Hb_;
  } else {
    f.arm = f.H0 - Ha_;
  }

  if (count_ < faces_.size()) {
    faces_[count_] = f;
  } else {
    faces_.push_back(f);
  }
  ++count_;
}

double LoadFaceList::h(std::int16_t no) const {
  const Face& f = At(no);
  double v = 0;
  if (f.cc == kConcentrated) {
    v = f.pp1 * bb_;
  } else if (f.cc == kRectangle) {
    v = f.pp1 * f.height * bb_;
  } else {
    v = f.pp1 * 0.5 * f.height * bb_;
  }
  return RoundResult(v, 0.001, rule_);
}

double LoadFaceList::y(std::int16_t no) const { return RoundResult(At(no).arm, 0.001, rule_); }

double LoadFaceList::H0(std::int16_t no) const { return At(no).H0; }

double LoadFaceList::Moment(std::int16_t no) const {
  return RoundResult(RoundResult(At(no).arm, 0.001, rule_) * h(no), 0.001, rule_);
}

std::string LoadFaceList::計算式(std::int16_t no) const {
  const Face& f = At(no);
  const std::string pp = FormatFixed(f.pp1, "##0.000");
  const std::string width = FormatFixed(bb_, "#0.000");
  if (f.cc == kConcentrated) return "      " + pp + " x" + width;
  const std::string head = f.cc == kRectangle ? "      " : " 1/2 x";
  return head + pp + " x" + FormatFixed(f.height, "##0.000") + " x" + width;
}

double LoadFaceList::Width(std::int16_t no) const { return At(no).pp1; }

double LoadFaceList::Height(std::int16_t no) const { return At(no).height; }

double LoadFaceList::Tp(std::int16_t no) const { return At(no).Tp; }

double LoadFaceList::Kei(std::int16_t no) const {
  const std::int16_t cc = At(no).cc;
  return (cc == kConcentrated || cc == kRectangle) ? 1.0 : 0.5;
}

double LoadFaceList::Gbf(std::int16_t no, const LoadFactors& factors) const {
  switch (At(no).Tp) {
    case 0: return factors.earth;
    case 1: return factors.residual;
    case 2: return factors.traction;
    default: return 1.0;
  }
}

double LoadFaceList::G_Sendan(std::int16_t no, const LoadFactors& factors) const {
  const Face& f = At(no);
  // A concentrated face has height 1, so its height leaves the force as is.
  return RoundResult(Kei(no) * f.pp1 * Gbf(no, factors) * f.height * bb_, 0.001, rule_);
}

double LoadFaceList::G_Moment(std::int16_t no, const LoadFactors& factors) const {
  return RoundResult(RoundResult(At(no).arm, 0.001, rule_) * G_Sendan(no, factors), 0.001, rule_);
}
