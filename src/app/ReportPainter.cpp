#include "app/ReportPainter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <map>
#include <vector>

#include "base/Cp932.h"

namespace ReportPainter {
namespace {

namespace RL = ReportLayout;

// Inside, the painter works in hundredths of a millimetre: font pixel
// sizes are whole numbers, and 3.5 mm is 350 of them.
constexpr double kUnit = 100.0;
constexpr double kEm = RL::kFigureUnitMm * kUnit;          // the body's em, 3.5 mm
constexpr double kColumn = RL::kColumnMm * kUnit;          // 1.75 mm
constexpr double kLine = RL::kLineMm * kUnit;              // 4.375 mm
constexpr double kFigureUnit = RL::kFigureUnitMm * kUnit / 100.0;  // one figure unit, 0.035 mm
// Where a character's em box lies on its baseline: from 0.12 em below to
// 0.88 em above (the ideographic em box of the font).
constexpr double kDescent = 0.12;
constexpr double kAscent = 0.88;
// A superscript: 0.6 of the text's em, its baseline 0.35 em higher.
constexpr double kSuperscriptSize = 0.6;
constexpr double kSuperscriptRise = 0.35;
// The header's baseline and rule, and the foot's baseline, from the
// sheet's top (mm).
constexpr double kHeaderBaselineMm = 15.0;
constexpr double kHeaderRuleMm = 17.0;
constexpr double kFootBaselineMm = 282.0;
constexpr double kBodyRightMm = RL::kLeftMarginMm + RL::kColumns * RL::kColumnMm;

const QColor kFaultColour(200, 0, 0);

// The fonts by pixel size and weight, made once.
const QFont& CachedFont(int pixelSize, bool bold) {
  static std::map<std::pair<int, bool>, QFont> fonts;
  auto it = fonts.find({pixelSize, bold});
  if (it == fonts.end()) it = fonts.emplace(std::make_pair(pixelSize, bold), Font(pixelSize, bold)).first;
  return it->second;
}

// The columns a character takes: its bytes in code page 932 (a character
// the code page cannot hold is printed as the one byte "?").
int Cells(char32_t c) {
  static QHash<char32_t, int> cells;
  auto it = cells.constFind(c);
  if (it != cells.constEnd()) return *it;
  const QString s = QString::fromUcs4(&c, 1);
  const int n = std::clamp(TextFile::Cp932Length(s.toStdString()), 1, 2);
  cells.insert(c, n);
  return n;
}

// A character's advance in the font, as a fraction of the em.
double EmAdvance(char32_t c) {
  static QHash<char32_t, double> advances;
  auto it = advances.constFind(c);
  if (it != advances.constEnd()) return *it;
  const QFont& f = CachedFont(1000, false);
  const double a = QFontMetricsF(f).horizontalAdvance(QString::fromUcs4(&c, 1)) / 1000.0;
  advances.insert(c, a);
  return a;
}

// Draws plain text in the font of em size em (units) from x on the
// baseline y, each character in its columns of width cell (half the em of
// the grid it stands on). Runs of characters whose advance in the font is
// their columns' width go out as one text; any other character is
// centred in its columns, so the grid holds whatever the font does.
// Returns x after the text.
double DrawCells(QPainter& p, const QString& text, double em, bool bold, double x, double y, double cell) {
  // A size beyond any paper (a damaged record) is drawn at the largest a
  // font takes.
  const QFont& font = CachedFont(static_cast<int>(std::lround(std::clamp(em, 1.0, 100000.0))), bold);
  // Setting the same font again costs the PDF writer a change of state.
  if (p.font() != font) p.setFont(font);
  // Runs of characters on the grid go out whole: [runStart, i) of text.
  qsizetype runStart = 0;
  double runX = x;
  const auto flush = [&](qsizetype end) {
    if (end > runStart) p.drawText(QPointF(runX, y), text.mid(runStart, end - runStart));
  };
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype at = i;
    char32_t c = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    ++i;
    const int n = Cells(c);
    const double want = n * cell;
    const double advance = EmAdvance(c) * em;
    if (std::fabs(advance - want) > 0.02 * cell) {
      // Off the grid: centred in its columns, on its own.
      flush(at);
      if (c != U' ' && c != U'\u3000') p.drawText(QPointF(x + (want - advance) / 2, y), text.mid(at, i - at));
      runStart = i;
      runX = x + want;
    }
    x += want;
  }
  flush(text.size());
  return x;
}

struct Piece {
  QString text;
  bool superscript = false;
};

// The text split at its superscript markers: "$U" starts a superscript,
// "$Z" ends it; a marker out of turn (a second "$U", a "$Z" with no "$U")
// changes nothing and is not printed either.
std::vector<Piece> Pieces(const std::string& text) {
  std::vector<Piece> pieces;
  std::size_t at = 0;
  bool super = false;
  for (;;) {
    std::size_t mark = text.find('$', at);
    while (mark != std::string::npos && (mark + 1 >= text.size() || (text[mark + 1] != 'U' && text[mark + 1] != 'Z')))
      mark = text.find('$', mark + 1);
    const std::size_t end = mark == std::string::npos ? text.size() : mark;
    if (end > at) pieces.push_back({QString::fromUtf8(text.data() + at, static_cast<qsizetype>(end - at)), super});
    if (mark == std::string::npos) break;
    super = text[mark + 1] == 'U';
    at = mark + 2;
  }
  return pieces;
}

// Draws a text with its markup at em size em from x on the baseline y; a
// superscript takes the columns of its characters, set smaller and
// raised. Returns x after the text.
double DrawMarked(QPainter& p, const std::string& text, double em, bool bold, double x, double y) {
  const double cell = em / 2;
  for (const Piece& piece : Pieces(text)) {
    if (piece.superscript)
      x = DrawCells(p, piece.text, em * kSuperscriptSize, bold, x, y - em * kSuperscriptRise, cell);
    else
      x = DrawCells(p, piece.text, em, bold, x, y, cell);
  }
  return x;
}

int CellsOf(const std::string& text) {
  int n = 0;
  for (const Piece& piece : Pieces(text))
    for (const char32_t c : piece.text.toUcs4()) n += Cells(c);
  return n;
}

// ------------------------------------------------------------ figures

double PenWidth(int width) {
  static const double kWidthsMm[] = {0.18, 0.25, 0.35, 0.5, 0.7};
  return kWidthsMm[std::clamp(width, 1, 5) - 1] * kUnit;
}

QPen LinePen(int type, int width, const QColor& colour) {
  QPen pen(colour, PenWidth(width), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  // Dash patterns in millimetres, made multiples of the pen's width.
  const auto pattern = [&](std::initializer_list<double> mm) {
    QList<qreal> dashes;
    for (double d : mm) dashes << d * kUnit / pen.widthF();
    pen.setDashPattern(dashes);
  };
  switch (type) {
    case 1: pattern({2.0, 1.0}); break;
    case 2: pattern({0.35, 0.7}); break;
    case 3: pattern({3.0, 0.8, 0.35, 0.8}); break;
    default: break;
  }
  return pen;
}

// An arrowhead with its tip at tip, lying towards back (a unit vector),
// length long and base width wide; filled or two strokes.
void Head(QPainter& p, QPointF tip, QPointF back, double length, double width, bool filled) {
  const QPointF normal(-back.y(), back.x());
  const QPointF base = tip + back * length;
  const QPointF a = base + normal * (width / 2), b = base - normal * (width / 2);
  if (filled) {
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF{tip, a, b});
    p.setBrush(Qt::NoBrush);
  } else {
    p.drawLine(a, tip);
    p.drawLine(tip, b);
  }
}

void Arrow(QPainter& p, QPointF from, QPointF to, double length, double width, int type) {
  const QPointF d = to - from;
  const double n = std::hypot(d.x(), d.y());
  if (n <= 0) return;
  const QPointF u = d / n;
  p.drawLine(from, to);
  switch (type) {
    case 0: Head(p, to, -u, length, width, true); break;
    case 1: Head(p, to, -u, length, width, false); break;
    case 3:
      Head(p, from, -u, length, width, true);
      Head(p, to, u, length, width, true);
      break;
    default:  // 2, and any other
      Head(p, from, u, length, width, true);
      Head(p, to, -u, length, width, true);
      break;
  }
}

void Arc(QPainter& p, QPointF start, QPointF centre, QPointF end) {
  const double r = std::hypot(start.x() - centre.x(), start.y() - centre.y());
  if (r <= 0) return;
  // Angles as seen on the page, counterclockwise: y grows downwards.
  const double a1 = qRadiansToDegrees(std::atan2(-(start.y() - centre.y()), start.x() - centre.x()));
  const double a2 = qRadiansToDegrees(std::atan2(-(end.y() - centre.y()), end.x() - centre.x()));
  double sweep = a2 - a1;
  while (sweep <= 0) sweep += 360;
  QPainterPath path(start);
  path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), a1, sweep);
  p.drawPath(path);
}

bool Has(const RL::FigureRecord& r, std::size_t n) { return r.v.size() >= n; }

// faultSaid: the sheet prints the figure's fault at its place already.
void PaintFigureUnits(QPainter& p, const RL::Figure& figure, QPointF origin, bool faultSaid = false) {
  const bool faulty = !figure.fault.empty();
  const auto at = [&](int x, int y) { return origin + QPointF(x * kFigureUnit, y * kFigureUnit); };
  p.setBrush(Qt::NoBrush);
  for (const RL::FigureRecord& r : figure.records) {
    switch (r.kind) {
      case 'L':
        if (!Has(r, 6)) break;
        p.setPen(LinePen(r.v[4], r.v[5], Qt::black));
        p.drawLine(at(r.v[0], r.v[1]), at(r.v[2], r.v[3]));
        break;
      case 'Y':
        if (!Has(r, 7)) break;
        p.setPen(LinePen(0, 1, Qt::black));
        Arrow(p, at(r.v[0], r.v[1]), at(r.v[2], r.v[3]), r.v[4] * kFigureUnit, r.v[5] * kFigureUnit, r.v[6]);
        break;
      case 'A':
        if (!Has(r, 4)) break;
        p.setPen(LinePen(0, r.v[3], Qt::black));
        p.drawEllipse(at(r.v[0], r.v[1]), r.v[2] * kFigureUnit, r.v[2] * kFigureUnit);
        break;
      case 'P':
        if (!Has(r, 7)) break;
        p.setPen(LinePen(0, r.v[6], Qt::black));
        Arc(p, at(r.v[0], r.v[1]), at(r.v[2], r.v[3]), at(r.v[4], r.v[5]));
        break;
      case 'K': {
        if (!Has(r, 5) || r.v[2] <= 0) break;
        const double em = r.v[2] * kFigureUnit;
        p.save();
        p.setPen(Qt::black);
        p.translate(at(r.v[0], r.v[1]));
        p.rotate(-r.v[4]);
        DrawMarked(p, r.text, em, false, 0, -kDescent * em);
        p.restore();
        break;
      }
      default:
        break;
    }
  }
  if (faulty) {
    const QRectF box(origin, QSizeF(figure.width * RL::kFigureUnitMm * kUnit, figure.height * RL::kFigureUnitMm * kUnit));
    QPen pen(kFaultColour, 0.25 * kUnit, Qt::DashLine);
    p.setPen(pen);
    if (!box.isEmpty()) p.drawRect(box);
    if (!faultSaid) {
      p.setPen(kFaultColour);
      DrawMarked(p, figure.fault, kEm, false, origin.x(), origin.y() + (kLine - kEm) / 2 + kAscent * kEm);
    }
  }
}

}  // namespace

QFont Font(int pixelSize, bool bold) {
  QFont f(QString::fromLatin1(ReportFont::kFamily));
  f.setPixelSize(std::max(1, pixelSize));
  f.setBold(bold);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferOutline);
  return f;
}

void PinShapingLanguage() {
  const char* now = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = now ? now : "C";
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C");
  // The first text laid out: the shaper reads its default language now and
  // keeps it, for every font. Laid out in the application's font, which the
  // first window draws its texts in anyway: the report's font is loaded
  // only once a report is laid out.
  QTextLayout layout(QStringLiteral("'"), QFont());
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::setlocale(LC_CTYPE, saved.c_str());
}

QTransform SheetTransform(const QPaintDevice& device) {
  const double x = device.logicalDpiX() / 25.4, y = device.logicalDpiY() / 25.4;
  return QTransform::fromScale(x, y);
}

std::string PaperText(const std::string& text) {
  std::string out;
  for (const Piece& piece : Pieces(text)) out += piece.text.toStdString();
  return out;
}

std::string PageNumberText(int number) { return "- " + std::to_string(number) + " -"; }

void PaintFigure(QPainter& painter, const ReportLayout::Figure& figure, QPointF topLeft) {
  painter.save();
  painter.scale(1 / kUnit, 1 / kUnit);
  PaintFigureUnits(painter, figure, topLeft * kUnit);
  painter.restore();
}

void PaintSheet(QPainter& p, const ReportLayout::Sheet& sheet) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.scale(1 / kUnit, 1 / kUnit);
  const double left = RL::kLeftMarginMm * kUnit;
  const double top = RL::kTopMarginMm * kUnit;
  const double right = kBodyRightMm * kUnit;

  // The header: the chapter's title, the case's name and the date, a rule.
  p.setPen(Qt::black);
  const double headerY = kHeaderBaselineMm * kUnit;
  DrawMarked(p, sheet.chapterTitle, kEm, false, left, headerY);
  std::string stamp = sheet.caseName;
  if (!stamp.empty() && !sheet.date.empty()) stamp += "  ";
  stamp += sheet.date;
  DrawMarked(p, stamp, kEm, false, right - CellsOf(stamp) * kColumn, headerY);
  p.setPen(QPen(Qt::black, 0.3 * kUnit, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(left, kHeaderRuleMm * kUnit), QPointF(right, kHeaderRuleMm * kUnit));

  // The body.
  p.setPen(QPen(Qt::black, 0.2 * kUnit, Qt::SolidLine, Qt::FlatCap));
  for (const RL::Rule& r : sheet.rules)
    p.drawLine(QPointF(left + r.col1 * kColumn, top + r.line1 * kLine),
               QPointF(left + r.col2 * kColumn, top + r.line2 * kLine));
  for (const RL::FigureBox& box : sheet.figures) {
    // The layout may print a figure's fault as a text at its place (its
    // first line, when it wraps, begins it): then it is not printed twice.
    const bool said = !box.figure.fault.empty() &&
                      std::any_of(sheet.texts.begin(), sheet.texts.end(), [&](const RL::Text& t) {
                        return t.style == RL::Text::Style::Fault && t.line == box.line && !t.text.empty() &&
                               box.figure.fault.starts_with(t.text);
                      });
    PaintFigureUnits(p, box.figure, QPointF(left + box.col * kColumn, top + box.line * kLine), said);
  }
  p.setPen(Qt::black);
  bool red = false;
  for (const RL::Text& t : sheet.texts) {
    const bool fault = t.style == RL::Text::Style::Fault;
    const bool bold = t.style == RL::Text::Style::ChapterHeading || t.style == RL::Text::Style::SectionHeading;
    if (fault != red) p.setPen(fault ? kFaultColour : QColor(Qt::black));
    red = fault;
    const double baseline = top + t.line * kLine + (kLine - kEm) / 2 + kAscent * kEm;
    DrawMarked(p, t.text, kEm, bold, left + t.col * kColumn, baseline);
  }

  // The foot: the page number, running through the report.
  if (sheet.number > 0) {
    p.setPen(Qt::black);
    const std::string number = PageNumberText(sheet.number);
    const double width = CellsOf(number) * kColumn;
    DrawMarked(p, number, kEm, false, (RL::kSheetWidthMm * kUnit - width) / 2, kFootBaselineMm * kUnit);
  }
  p.restore();
}

}  // namespace ReportPainter
