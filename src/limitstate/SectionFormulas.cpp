/*
 * Evaluates closed-form strength, stress, crack-width and chloride formulas, each from its
 * arguments alone and with no shared state. Callers chain them: BarAreaPitch, SteelRatio and
 * CalcMud for bending; CalcK and CalcJ before the stresses and crack widths; the beta factors and
 * CalcFvcd before CalcVcd for shear. Factors such as 1e6 or 1/10000 only convert units, so
 * changing the unit of an argument means changing them too.
 */
#include "limitstate/SectionFormulas.h"

#include <cmath>

#include "base/Numerics.h"

namespace SectionFormulas {

double CalcMud(double As, double fyd, double fcd, double p, double d, double gb) {
  // As becomes m2, fyd kN/m2 and d m, which makes the product kN·m. The bracket is the lever arm
  // over d: the block depth p·fyd·d/(0.85·fcd) is halved, hence 1.7.
  return (As / 10000) * (fyd * 1000) * (d / 100) * (1 - p * fyd / (1.7 * fcd)) / gb;
}

double BarAreaPitch(double phi1, double phi2, double pitch) {
  if (pitch < 0.000001) return 0;
  double m1 = 0, m2 = 0;
  // At a pitch of 125 with 16 and 13 mm bars, 1000/125/2 = 4 bars of each give 8.04 + 5.31 = 13.35
  // cm2.
  if (phi1 > 0 && phi2 > 0) {
    m1 = 1000 / pitch / 2;
    m2 = m1;
  } else if (phi2 <= 0.00001) {
    m1 = 1000 / pitch;
  } else {
    m2 = 1000 / pitch;
  }
  return BarArea(phi1, phi2, 0, m1, m2, 0);
}

double BarArea(double phi1, double phi2, double phi3, double m1, double m2, double m3) {
  if (!(m1 > 0) && !(m2 > 0) && !(m3 > 0)) return 0;
  auto area = [](double phi, double m) { return m * Numerics::PI * (phi / 10) * (phi / 10) / 4; };
  return area(phi1, m1) + area(phi2, m2) + area(phi3, m3);
}

double SteelRatio(double As, double b, double d) {
  if (std::fabs(b) < 1E-10 || std::fabs(d) < 1E-10) return 0;
  return As / b / d;
}

double CalcK(double n, double p) {
  const double np = n * p;
  return std::sqrt(np * np + 2 * np) - np;
}

double CalcKT(double n, double p, double t, double d) {
  const double r = t / d;
  return (n * p + r * r / 2) / (n * p + r);
}

double CalcJ(double k) { return 1 - k / 3; }

double CalcJT(double k, double t, double d) {
  const double r = t / d;
  return 1 - r / 3 * (3 * k - 2 * r) / (2 * k - r);
}

double CalcSigmaS(double M, double As, double j, double d) {
  if (As < 0.00001) return 0;
  return M * 1e6 / (As * 100) / j / (d * 10);
}

double CalcSigmaC(double M, double k, double j, double b, double d) {
  const double den = k * j * (b * 10) * (d * 10) * (d * 10);
  if (den == 0) return 0;
  return 2 * std::fabs(M) * 1e6 / den;
}

// Bar-spacing and cover term and strain term shared by both crack widths.
static double CrackTerms(double c, double cs, double phi, double sse, double Es, double ecsd) {
  // cs and phi arrive in mm and are brought to the cm of c; Es in kN/mm2 needs the 1/1000 so that
  // the steel term is a plain strain like ecsd.
  return (4 * c + 0.7 * (cs / 10 - phi / 10)) * (sse / Es / 1000 + ecsd);
}

double CalcCrackW(double k, double c, double cs, double phi, double sse, double Es, double ecsd) {
  return k * CrackTerms(c, cs, phi, sse, Es, ecsd);
}

double CalcCrackW2007(double k1, double c, double cs, double phi, double sse, double Es,
                      double ecsd, double k2, double k3) {
  return 1.1 * k1 * k2 * k3 * CrackTerms(c, cs, phi, sse, Es, ecsd);
}

double CalcWL(double sse, double EsNmm2, double ecsd) { return 3 * (sse / EsNmm2 + ecsd); }

double CalcDd(double gc, double Dk, double wl, double w, double wa, double D0) {
  return gc * Dk + (w / wa) * (w / wa) * wl * D0;
}

double CalcCd(double gcl, double C0, double c, double Dd, double T) {
  const double s = std::sqrt(Dd * T);
  const double a = 0.1 * c / (2 * s);
  const double e = Numerics::ErrorFunction(a);
  return gcl * C0 * (1 - e);
}

double CalcBetaD(double d) {
  if (d < 0) return 0;
  const double b = std::pow(100 / d, 0.25);
  // The cap governs for d below about 19.75 cm, since 1.5^4 = 5.0625 and 100/5.0625 = 19.75.
  return b > 1.5 ? 1.5 : b;
}

double CalcBetaP(double pw) {
  const double b = std::pow(100 * pw, 1.0 / 3.0);
  return b > 1.5 ? 1.5 : b;
}

double CalcBetaN(double Nd, double Md, double M0) {
  if (Nd >= 0.00001) {
    const double b = 1 + M0 / Md;
    return b > 2 ? 2 : b;
  }
  const double b = 1 + 2 * M0 / Md;
  return b < 0 ? 0 : b;
}

double CalcFvcd(double fcd) { return 0.2 * std::pow(fcd, 1.0 / 3.0); }

double CalcVcd(double bd, double bp, double bn, double fvcd, double bw, double d, double gb) {
  return bd * bp * bn * fvcd / 1000 * (bw * 10) * (d * 10) / gb;
}

double CalcNud(double As, double fyd, double gb) { return As * fyd / 10 / gb; }

double BlockDepth(double As, double fyd, double fcd, double b) {
  const double den = 0.85 * fcd * 0.8 * b;
  if (den < 0.0001) return 0;
  return As * fyd / den;
}

double BlockDepthT(double As, double fyd, double fcd, double b, double bw, double t) {
  const double den = 0.85 * fcd * 0.8 * bw;
  if (den < 0.0001) return 0;
  // The flange overhangs already carry (b - bw)·t of the compressed area, so their share is taken
  // off the depth the web would need alone.
  return As * fyd / den - (b - bw) * t / (0.8 * bw);
}

double LeverArmT(double x, double b, double bw, double t) {
  if (bw < 0.0001) return 0;
  const double web = bw * (0.8 * x - t);
  // Moments are taken about the neutral axis: the flange centroid lies x - t/2 from it, and the
  // web part between t and 0.8·x lies 0.6·x - t/2 from it. Subtracting the mean distance from x
  // gives a depth below the compression face.
  return x - (b * t * (x - t / 2) + web * (0.6 * x - t / 2)) / (b * t + web);
}

double CalcMudT(double As, double fyd, double d, double y, double gb) {
  return (As / 10000) * (fyd * 1000) * (d / 100 - y / 100) / gb;
}

}  // namespace SectionFormulas
