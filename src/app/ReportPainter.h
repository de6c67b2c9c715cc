// Drawing the report's sheets (ReportLayout) through a QPainter: one painter
// for the preview, the printout and the PDF, so that what the engineer sees
// is what is printed.
//
// The painter given is in millimetres of the A4 sheet, (0, 0) its top left
// corner (SheetTransform makes it so for a device). Every text of the sheet
// is set in the report's monospace font (Font) on the layout's grid: a
// half-width character one column (1.75 mm), a full-width character two, an
// em of 3.5 mm, a line of 4.375 mm; "$U…$Z" is set as a superscript and its
// markers never reach the paper.
//
// Figure records, one figure unit being 1/100 of the size line's unit
// (3.5 mm), origin at the box's top left corner, y down:
//   L line   type 0 solid, 1 dashed, 2 dotted, 3 dash-dot; width 1 to 5 is
//            0.18, 0.25, 0.35, 0.5 and 0.7 mm (nearer the range otherwise)
//   Y arrow  the shaft as a thin solid line; the head is the record's two
//            fixed fields long and wide (30 and 20 figure units):
//              0 a filled head at the end point
//              1 an open head (two strokes) at the end point
//              2 filled heads at both ends, pointing outwards (a
//                dimension line between its extension lines; also any
//                other type)
//              3 filled heads at both ends, outside the line and pointing
//                inwards onto its ends (a dimension too short for heads
//                between them)
//   K text   size s is an em of s figure units: a full-width character
//            s wide, a half-width s/2; (x, y) is the lower left corner of
//            the text box after the rotation, counterclockwise degrees
//   A circle centre, radius, width as a line's
//   P arc    from the start point counterclockwise (as seen on the page)
//            about the centre to the end point's direction, at the start
//            point's radius
// A figure that could not be read whole (Figure::fault) draws the records
// read, its box's outline and the fault in red at its top left corner
// (unless the sheet prints that fault there as a text of its own).
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <string>

#include "printfile/ReportFont.h"
#include "printfile/ReportLayout.h"

class QPainter;
class QPaintDevice;

namespace ReportPainter {

// The report's font at a size (pixels of the painter it is drawn with):
// ReportFont::kFamily, no kerning and no hinting, so that every glyph keeps the
// advance of its outline, whatever the device.
QFont Font(int pixelSize, bool bold = false);

// Fixes the language the text shaper picks glyph forms by to the neutral
// one, whatever the locale. The shaper otherwise takes it from LC_CTYPE the
// first time it lays out a text, and under a Japanese locale swaps glyphs
// of the report's font (the prime ' among them) for their Japanese forms, which
// the font's character map does not name: a PDF then draws them a little
// aside and its text layer drops them. Called once, right after the
// application object is made and before any text is laid out, so that the
// sheets on screen, PDF保存, 印刷 and vantor2-pdf are the same under every
// locale.
void PinShapingLanguage();

// The transform that makes one unit of a painter on device a millimetre of
// the sheet, for a device whose logical page is the A4 sheet (a QPdfWriter
// or a full-page QPrinter) at its own resolution.
QTransform SheetTransform(const QPaintDevice& device);

// Draws the whole sheet: the header (chapter title at the left, case name
// and date at the right, a rule below), the body's texts, rules and
// figures, and the page number at the foot (none on the contents sheet,
// number 0). The painter is in millimetres (see above); its state is kept.
void PaintSheet(QPainter& painter, const ReportLayout::Sheet& sheet);

// Draws one figure with its box's top left corner at topLeft (millimetres).
void PaintFigure(QPainter& painter, const ReportLayout::Figure& figure, QPointF topLeft);

// The text as it reaches the paper: the superscript markers taken out.
std::string PaperText(const std::string& text);

// The page number as the foot of a sheet prints it.
std::string PageNumberText(int number);

}  // namespace ReportPainter
