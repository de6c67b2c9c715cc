// The drawing object of the on-screen sketches: one frame of a picture box
// with the data window mapped onto it (the frame and scale arithmetic of
// GraphFrame, shared with the figure files), and lines, polylines with a
// flood fill, and texts placed by an anchor, turned and underlined.
//
// Operations ending in D take data coordinates and map them with
// GraphPoint; those ending in G take the picture box's scale units. Every
// operation draws on the surface passed to it.
//
// Line types: 0 solid, 1 dotted, 2 dashed, 3 dash-dot, 4 dash-dot-dot,
// any other solid. Line colours below 6 are grey levels c drawn as red =
// green = blue = 50 c; from 6 on colour values. A paint colour of -1 means
// no fill.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Plane.h"
#include "printfile/GraphFrame.h"
#include "ui/sketch/FloodFill.h"
#include "ui/sketch/TurnedText.h"
#include "ui/sketch/SketchCanvas.h"

class ScreenGraph : public GraphFrame {
 public:
  // Declared with the scales; nothing reads or writes it.
  double ScaleXY = 0;

  // Keeps the picture box the graph belongs to; the drawing operations
  // draw on the surface they are given.
  void SetPicBox(SketchCanvas& qPicBox) { picBox_ = &qPicBox; }
  // A label size for the callers' own texts (9 as created).
  std::int16_t FontSize() const { return fontSize_; }
  void SetFontSize(std::int16_t v) { fontSize_ = v; }

  // The dotted frame of GraphRect in grey 5, clockwise from the upper-left
  // corner, when flag is set.
  void Drawframe(SketchCanvas& pic, bool flag);

  void LineG(SketchCanvas& pic, const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t lineType,
             std::int32_t lineColour);
  void LineG2(SketchCanvas& pic, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              std::int32_t lineType, std::int32_t lineColour);
  void LineD(SketchCanvas& pic, const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t lineType,
             std::int32_t lineColour);
  void LineD2(SketchCanvas& pic, double x1, double y1, double x2, double y2, std::int32_t lineType,
              std::int32_t lineColour);

  // Lines between consecutive points; with closed also back to the first
  // point, and then, with a paint colour other than -1, a flood fill in
  // that colour up to the outline, from the mean of the points. The fill is
  // left out (the outline stays) when that mean is not well inside the
  // polygon, since a flood from there would run over the sketch.
  void PolylineG(SketchCanvas& pic, const PlanePoint* corners, std::int16_t cornerCount, bool closed,
                 std::int32_t lineType, std::int32_t lineColour, std::int32_t paintColour);
  // Converts every point first, as many as given, then PolylineG.
  void PolylineD(SketchCanvas& pic, const PlanePoint* corners, std::int16_t cornerCount, bool closed,
                 std::int32_t lineType, std::int32_t lineColour, std::int32_t paintColour);

  // A text in white at size TxtSize (points). vPosType names the point of
  // the text box on vPoint: 0 centre, 1 lower left, 2 left middle, 3 upper
  // left, 4 top middle, 5 upper right, 6 right middle, 7 lower right, 8
  // bottom middle, any other as 1. The box turns about vPoint by vRotate
  // degrees counter-clockwise; a text with an angle other than 0 is drawn
  // turned by the angle rounded to whole degrees. The underline runs along
  // the bottom of the box in grey 5.
  void TextG(SketchCanvas& pic, std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType, double vRotate,
             std::int16_t TxtSize, bool UnderLine);
  // TextG at the mapped point moved OffX scale units to the right.
  void TextD(SketchCanvas& pic, std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType,
             double vRotate, std::int16_t TxtSize, bool UnderLine, double OffX);

  // The circle operations convert their arguments (the radius by the
  // geometric mean of the two scale magnitudes) and draw nothing.
  void CircleD(SketchCanvas& pic, const PlanePoint& CenterPoint, double Radius, std::int32_t lineColour);
  void CircleG(SketchCanvas& pic, const PlanePoint& CenterPoint, double Radius, std::int32_t lineColour);
  void CircularD(SketchCanvas& pic, const PlanePoint& StartPoint, const PlanePoint& CenterPoint, const PlanePoint& EndPoint,
                 std::int32_t lineColour);
  void CircularG(SketchCanvas& pic, const PlanePoint& StartPoint, const PlanePoint& CenterPoint, const PlanePoint& EndPoint,
                 std::int32_t lineColour);

  // The colour value a line colour stands for.
  static std::int32_t LineColour(std::int32_t lineColour);

 private:
  SketchCanvas* picBox_ = nullptr;
  std::int16_t fontSize_ = 9;
  FloodFillPainter paint_;
  TurnedText rotator_;
};
