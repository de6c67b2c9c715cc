#include "printfile/GraphFrame.h"

#include <cmath>

namespace {
// +1 for a positive scale, -1 otherwise (0 included).
double SignOf(double v) { return v > 0 ? 1.0 : -1.0; }
}  // namespace

void GraphFrame::SetFrame(const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight) {
  GraphRect = PlaneRect(OffsetPoint.x, OffsetPoint.y, OffsetPoint.x + FrameWidth, OffsetPoint.y + FrameHeight);
}

void GraphFrame::SetDataRect(double qLeft, double qTop, double qRight, double qBottom) {
  DataRect = PlaneRect(qLeft, qTop, qRight, qBottom);
  CompScale();
}

void GraphFrame::CompScale() {
  ScaleX = DataRect.Width() == 0 ? 1.0 : GraphRect.Width() / DataRect.Width();
  ScaleY = DataRect.Height() == 0 ? 1.0 : GraphRect.Height() / DataRect.Height();
}

double GraphFrame::ScaleAdjust(std::int32_t BasePos, double vScale) {
  CompScale();
  // A frame without width or height has no common scale to fit: the
  // smaller magnitude would be 0 and the window below would be cut by
  // dividing by it. Such a frame keeps the scales and the window as they are.
  if (vScale == 0 && (GraphRect.Width() == 0 || GraphRect.Height() == 0)) return std::fabs(ScaleX);
  if (vScale != 0) {
    ScaleX = SignOf(ScaleX) * std::fabs(vScale);
    ScaleY = SignOf(ScaleY) * std::fabs(vScale);
  } else if (std::fabs(ScaleY) >= std::fabs(ScaleX)) {
    ScaleY = SignOf(ScaleY) * std::fabs(ScaleX);
  } else {
    ScaleX = SignOf(ScaleX) * std::fabs(ScaleY);
  }

  const double gw = GraphRect.Width() / ScaleX;
  const double gh = GraphRect.Height() / ScaleY;
  const double dW = DataRect.Width() - gw;
  const double dH = DataRect.Height() - gh;
  PlaneRect& d = DataRect;
  switch (BasePos) {
    case 1:  // lower left
      d.right = d.left + gw;
      d.top = d.bottom - gh;
      break;
    case 2:  // upper left
      d.right = d.left + gw;
      d.bottom = d.top + gh;
      break;
    case 3:  // upper right
      d.left = d.right - gw;
      d.bottom = d.top + gh;
      break;
    case 4:  // lower right
      d.left = d.right - gw;
      d.top = d.bottom - gh;
      break;
    case 5:  // centred
      d.left = d.left + dW / 2;
      d.right = d.right - dW / 2;
      d.top = d.top + dH / 2;
      d.bottom = d.bottom - dH / 2;
      break;
    default:
      break;
  }
  return std::fabs(ScaleX);
}

void GraphFrame::GraphFrameAdjust(std::int32_t vAdjustType, double& rScale) {
  if (vAdjustType == 0) return;
  const std::int32_t anchor = vAdjustType & 7;
  if ((vAdjustType & 8) != 0) {
    ScaleAdjust(anchor, rScale);
  } else {
    rScale = ScaleAdjust(anchor, 0);
  }
}

void GraphFrame::GraphPoint(const PlanePoint& vDataPoint, PlanePoint& rtnPoint) const {
  // Read both coordinates first: the result may be the argument itself.
  const double x = (vDataPoint.x - DataRect.left) * ScaleX + GraphRect.left;
  const double y = (vDataPoint.y - DataRect.top) * ScaleY + GraphRect.top;
  rtnPoint.x = x;
  rtnPoint.y = y;
}
