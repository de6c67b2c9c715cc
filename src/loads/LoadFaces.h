// The loads on one counterfort as a list of load faces: strips of pressure
// (rectangles and triangles) or concentrated line loads, each acting over
// the load width bb that one counterfort carries. For each face the list
// gives its force, its centroid level, its lever arm above the nearest
// counterfort check section below the centroid, its moment, the force
// formula for the report and, for the limit-state method, the force and
// moment with the load factor of its load type.
//
// Faces are only ever appended, in the order in which the users sum and
// print them (from the top of the counterfort down). Clear resets the count
// and keeps the old face records, which stay readable by index. The list
// holds 31 face slots to begin with and grows when more faces are added, so
// a backfill with many earth-pressure layers never loses a face.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LoadFaceList {
 public:
  // Face kinds.
  static constexpr std::int16_t kTriangle = 3;
  static constexpr std::int16_t kRectangle = 4;
  static constexpr std::int16_t kConcentrated = 5;
  // The slots a new list holds (indices 0 to 30 are always readable).
  static constexpr std::int16_t kInitialSlots = 31;

  LoadFaceList();

  // Count := 0 and the width bb (m), the section levels Ha <= Hb <= Hc (m)
  // and the rounding rule of the case the faces are of (its 丸めSw, which
  // the forces and moments below round by) stored; the face records stay.
  void Clear(double bb, double Ha, double Hb, double Hc, std::int16_t rule);
  // The number of faces.
  double Count() const;
  // The kind of face no: 5 concentrated, 4 rectangle, other a triangle.
  std::int16_t GetFace(std::int16_t no) const;

  // Adds a face when hh1 or hh2 lies above Ha (the whole face, uncut).
  // cc the kind; pp1 the intensity (kN/m2; for a triangle the peak at hh1,
  // falling to 0 at hh2) or the line load of a concentrated face (kN/m, with
  // hh2 = hh1 - 1); Tp the load type (0 earth pressure, 1 residual water
  // pressure, 2 traction, other: no load factor).
  void faceAdd(std::int16_t cc, double pp1, double hh1, double hh2, std::int16_t Tp);

  // Force (kN), lever arm (m) and moment (kN·m), each rounded to 0.001.
  double h(std::int16_t no) const;
  double y(std::int16_t no) const;
  double Moment(std::int16_t no) const;
  // Level of the face's resultant (m), unrounded.
  double H0(std::int16_t no) const;
  // The force formula for the report, e.g. "       12.500 x  2.000 x 2.500".
  std::string 計算式(std::int16_t no) const;
  // pp1, the face height |hh1 - hh2| and the load type.
  double Width(std::int16_t no) const;
  double Height(std::int16_t no) const;
  double Tp(std::int16_t no) const;

  // The load factors of one limit state and case by load type
  // (CounterfortLoads::FaceLoadFactors gives the case's: GfD, GfS, GfK).
  struct LoadFactors {
    double earth = 1.0;
    double residual = 1.0;
    double traction = 1.0;
  };
  // Limit-state values: the force and moment with the load factor of the
  // face's load type.
  double G_Sendan(std::int16_t no, const LoadFactors& factors) const;
  double G_Moment(std::int16_t no, const LoadFactors& factors) const;
  // Shape factor: 1 for concentrated faces and rectangles, 0.5 for triangles.
  double Kei(std::int16_t no) const;
  // The load factor of the face's load type (earth, residual water,
  // traction; 1.0 for any other type).
  double Gbf(std::int16_t no, const LoadFactors& factors) const;

  // The stored width and section levels.
  double bb() const { return bb_; }
  double Ha() const { return Ha_; }
  double Hb() const { return Hb_; }
  double Hc() const { return Hc_; }

  // Every member taking a face index throws std::out_of_range for an index
  // outside the slots the list holds (0 to 30, or more once it has grown).

 private:
  struct Face {
    std::int16_t cc = 0;
    double pp1 = 0;
    double height = 0;
    double arm = 0;
    double H0 = 0;
    std::int16_t Tp = 0;
  };

  const Face& At(std::int16_t no) const;

  double bb_ = 0;
  std::int16_t rule_ = 0;
  double Ha_ = 0;
  double Hb_ = 0;
  double Hc_ = 0;
  std::size_t count_ = 0;
  std::vector<Face> faces_;
};
