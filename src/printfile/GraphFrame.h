// The coordinate state of a drawing: a frame in figure (or screen)
// coordinates, the window of the caller's data that maps onto it and the
// two scales between them. The figure file writer FigureWriter and the
// on-screen sketches share it, so a view is scaled and placed the same way
// on paper and on screen.
#pragma once

#include <cstdint>

#include "base/Plane.h"

class GraphFrame {
 public:
  // Figure units per data unit; negative when the data window's left (top)
  // edge has the larger x (y), which is how data y upwards becomes figure y
  // downwards.
  double ScaleX = 0;
  double ScaleY = 0;
  // The frame in figure coordinates.
  PlaneRect GraphRect;
  // The data window; its left and top edges map onto the frame's left and
  // top edges.
  PlaneRect DataRect;

  // Places the frame; the scales are not recomputed (set the frame first,
  // then the data window).
  void SetFrame(const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight);
  // Sets the data window and recomputes both scales.
  void SetDataRect(double qLeft, double qTop, double qRight, double qBottom);
  // Independent scales of the two axes; an axis whose data extent is
  // exactly 0 gets the scale 1.
  void CompScale();
  // One scale for both axes (vScale when not 0, otherwise the smaller
  // magnitude of the two, so the whole window fits) and the data window
  // re-fitted to the frame at the corner or centre BasePos names
  // (1 lower left, 2 upper left, 3 upper right, 4 lower right, 5 centre,
  // any other: window unchanged). Returns |ScaleX|. A frame of zero width
  // or height with vScale 0 keeps the scales and the window as CompScale
  // left them.
  double ScaleAdjust(std::int32_t BasePos, double vScale = 0);
  // ScaleAdjust as vAdjustType asks: 0 nothing; otherwise its low three
  // bits (vAdjustType & 7) are BasePos, and with the bit of value 8 set the
  // scale rScale is imposed, with it clear the window is fitted and rScale
  // receives the common scale.
  void GraphFrameAdjust(std::int32_t vAdjustType, double& rScale);

  // Maps a data point into figure coordinates (no clipping).
  void GraphPoint(const PlanePoint& vDataPoint, PlanePoint& rtnPoint) const;
  // A data length in figure units, with the sign of the scale.
  double GraphX(double vData) const { return vData * ScaleX; }
  double GraphY(double vData) const { return vData * ScaleY; }
};
