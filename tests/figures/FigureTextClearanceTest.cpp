// The texts of every figure a report run writes keep clear of each other:
// no two labels print over each other or run together into one word
// ("0.2000.200", "θ1θ2"). Worked out from the figure records as the
// chapters wrote them, on the sheet (one figure unit is 0.035 mm), so it
// holds for any painter: a text record's box is its size high and its code
// page 932 bytes times half its size wide, from its lower left corner,
// turned with it.
//
// What a reader notices: the boxes less a tenth of the size at the top and
// the bottom (the room above and below the glyphs of a line) meet when each
// is stretched by 0.15 of its size at both ends of its line. So two lines
// of text set one above the other touch without fault, but two labels on
// one line need a gap of a third of a character between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/Format.h"
#include "design/Session.h"
#include "printfile/ReportLayout.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "reports/WholeCases.h"
#include "support/TestLastRun.h"

namespace figure_text_clearance {

constexpr double kFigureUnitMm = ReportLayout::kFigureUnitMm / 100.0;

struct Vec {
  double x = 0, y = 0;
};

// A text of a figure as it lies on the sheet (mm), with the corners of the
// box a reader's eye takes as its own.
struct Label {
  std::string text;
  Vec at;        // the record's corner
  double size = 0;
  double turn = 0;  // degrees, counterclockwise on the page
  std::array<Vec, 4> corners;
};

// The half-width cells of the text that ink covers: its code page 932
// bytes, leading and trailing blanks not counted (but the leading ones
// move the ink), a superscript "$U…$Z" at 0.6 of the size.
void InkCells(const std::string& text, double& lead, double& cells) {
  std::string plain, raised;
  bool up = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '$' && i + 1 < text.size() && (text[i + 1] == 'U' || text[i + 1] == 'Z')) {
      up = text[i + 1] == 'U';
      ++i;
      continue;
    }
    (up ? raised : plain) += text[i];
  }
  const std::size_t first = plain.find_first_not_of(' ');
  const std::size_t last = plain.find_last_not_of(' ');
  lead = first == std::string::npos ? 0 : static_cast<double>(first);
  cells = first == std::string::npos ? 0 : LenAnsi(std::string_view(plain).substr(first, last - first + 1));
  cells += 0.6 * LenAnsi(raised);
}

bool LabelOf(const ReportLayout::FigureRecord& r, Label& l) {
  if (r.kind != 'K' || r.v.size() < 5 || r.v[2] <= 0) return false;
  double lead = 0, cells = 0;
  InkCells(r.text, lead, cells);
  if (cells <= 0) return false;
  l.text = r.text;
  l.at = {r.v[0] * kFigureUnitMm, r.v[1] * kFigureUnitMm};
  l.size = r.v[2] * kFigureUnitMm;
  l.turn = r.v[4];
  const double h = l.size;
  const double stretch = 0.15 * h, trim = 0.1 * h;
  const double x1 = lead * h / 2 - stretch, x2 = (lead + cells) * h / 2 + stretch;
  const double y1 = -trim, y2 = -(h - trim);  // upwards on the page is -y
  const double a = l.turn * 3.14159265358979 / 180;
  const double c = std::cos(a), s = std::sin(a);
  const Vec local[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  // Counterclockwise on the page, y downwards.
  for (int i = 0; i < 4; ++i)
    l.corners[i] = {l.at.x + local[i].x * c + local[i].y * s, l.at.y - local[i].x * s + local[i].y * c};
  return true;
}

// Separating axes of two convex quadrilaterals: true when they overlap
// (by more than a hundredth of a millimetre).
bool Overlap(const std::array<Vec, 4>& p, const std::array<Vec, 4>& q) {
  for (const std::array<Vec, 4>* shape : {&p, &q}) {
    for (int i = 0; i < 4; ++i) {
      const Vec a = (*shape)[i], b = (*shape)[(i + 1) % 4];
      const Vec n{-(b.y - a.y), b.x - a.x};
      const double len = std::hypot(n.x, n.y);
      if (len == 0) continue;
      double pMin = 1e300, pMax = -1e300, qMin = 1e300, qMax = -1e300;
      for (const Vec& v : p) {
        const double d = (v.x * n.x + v.y * n.y) / len;
        pMin = std::min(pMin, d);
        pMax = std::max(pMax, d);
      }
      for (const Vec& v : q) {
        const double d = (v.x * n.x + v.y * n.y) / len;
        qMin = std::min(qMin, d);
        qMax = std::max(qMax, d);
      }
      if (pMax <= qMin + 0.01 || qMax <= pMin + 0.01) return false;
    }
  }
  return true;
}

// The pairs of a figure's texts a reader would notice, each as
// "「a」 and 「b」".
std::vector<std::string> CrowdedPairs(const ReportLayout::Figure& figure) {
  std::vector<Label> labels;
  for (const ReportLayout::FigureRecord& r : figure.records) {
    Label l;
    if (LabelOf(r, l)) labels.push_back(std::move(l));
  }
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const Label& a = labels[i];
      const Label& b = labels[j];
      // The same text written twice in the same place reads as one.
      if (a.text == b.text && std::fabs(a.at.x - b.at.x) < 0.05 && std::fabs(a.at.y - b.at.y) < 0.05) continue;
      if (Overlap(a.corners, b.corners)) pairs.push_back("「" + a.text + "」 and 「" + b.text + "」");
    }
  return pairs;
}

// ------------------------------------------------------------ texts and lines

// The part of a text's box that its glyphs fill (mm, the text's own
// frame: x along its line from the record's corner, y upwards): a line
// through it crosses the letters. A fifth of the size off the top and the
// bottom of the box and a tenth off either end of the inked cells, so a
// text set on a line, under it or beside it by design keeps clear.
struct Core {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

bool CoreOf(const Label& l, Core& c) {
  double lead = 0, cells = 0;
  InkCells(l.text, lead, cells);
  const double h = l.size;
  c = {lead * h / 2 + 0.1 * h, (lead + cells) * h / 2 - 0.1 * h, 0.2 * h, 0.8 * h};
  return c.x2 > c.x1;
}

// Whether the segment from a to b (mm on the sheet) runs through the core
// of the text (Liang-Barsky clipping in the text's frame), by more than a
// hundredth of a millimetre.
bool Crosses(const Label& l, const Core& c, Vec a, Vec b) {
  const double t = l.turn * 3.14159265358979 / 180;
  const double cs = std::cos(t), sn = std::sin(t);
  // Into the text's frame: the page's y runs downwards, the frame's up.
  auto Local = [&](Vec p) {
    const double dx = p.x - l.at.x, dy = -(p.y - l.at.y);
    return Vec{dx * cs + dy * sn, -dx * sn + dy * cs};
  };
  const Vec p = Local(a), q = Local(b);
  const double e = 0.01;
  double t0 = 0, t1 = 1;
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double pp[4] = {-dx, dx, -dy, dy};
  const double qq[4] = {p.x - (c.x1 + e), (c.x2 - e) - p.x, p.y - (c.y1 + e), (c.y2 - e) - p.y};
  for (int i = 0; i < 4; ++i) {
    if (pp[i] == 0) {
      if (qq[i] < 0) return false;
      continue;
    }
    const double r = qq[i] / pp[i];
    if (pp[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

// The texts of a figure that a line (a line or an arrow record) runs
// through: the text, and "「text」 and the line …".
std::vector<std::pair<std::string, std::string>> CrossedTexts(const ReportLayout::Figure& figure) {
  std::vector<std::pair<Label, Core>> texts;
  for (const ReportLayout::FigureRecord& r : figure.records) {
    Label l;
    Core c;
    if (LabelOf(r, l) && CoreOf(l, c)) texts.emplace_back(l, c);
  }
  std::vector<std::pair<std::string, std::string>> crossed;
  for (const ReportLayout::FigureRecord& r : figure.records) {
    if ((r.kind != 'L' && r.kind != 'Y') || r.v.size() < 4) continue;
    const Vec a{r.v[0] * kFigureUnitMm, r.v[1] * kFigureUnitMm}, b{r.v[2] * kFigureUnitMm, r.v[3] * kFigureUnitMm};
    for (const auto& [l, c] : texts)
      if (Crosses(l, c, a, b)) {
        std::ostringstream s;
        s << "「" << l.text << "」 and the " << (r.kind == 'Y' ? "arrow" : "line");
        for (int v : r.v) s << ' ' << v;
        crossed.emplace_back(l.text, s.str());
      }
  }
  return crossed;
}

// A circled number ①..⑳ (U+2460..U+2473 in UTF-8).
bool IsCircledNumber(const std::string& t) {
  return t.size() == 3 && static_cast<unsigned char>(t[0]) == 0xE2 && static_cast<unsigned char>(t[1]) == 0x91 &&
         static_cast<unsigned char>(t[2]) >= 0xA0 && static_cast<unsigned char>(t[2]) <= 0xB3;
}

// ------------------------------------------------------------ the measure itself

ReportLayout::Figure FigureOf(std::initializer_list<std::pair<std::vector<int>, std::string>> texts) {
  ReportLayout::Figure f;
  for (const auto& [v, text] : texts) f.records.push_back(ReportLayout::FigureRecord{'K', v, text});
  return f;
}

TEST(FigureTextClearance, TellsRunTogetherAndOverlappingLabelsFromLabelsThatClear) {
  struct Case {
    const char* what;
    ReportLayout::Figure figure;
    std::size_t crowded;
  };
  // Size 70: a half-width character 35 units wide; "0.200" 175 units.
  const Case cases[] = {
      {"two numbers end to end on one line", FigureOf({{{1000, 1000, 70, 70, 0}, "0.200"}, {{1175, 1000, 70, 70, 0}, "0.200"}}), 1},
      {"a third of a character between them", FigureOf({{{1000, 1000, 70, 70, 0}, "0.200"}, {{1200, 1000, 70, 70, 0}, "0.200"}}), 0},
      {"θ1 ending where θ2 starts", FigureOf({{{895, 1070, 70, 70, 0}, "θ1"}, {{1000, 1070, 70, 70, 0}, "θ2"}}), 1},
      {"one line right above the other", FigureOf({{{1000, 1000, 70, 70, 0}, "+1.000"}, {{1000, 1070, 70, 70, 0}, "+1.000"}}), 0},
      {"a line half a size above the other", FigureOf({{{1000, 1000, 70, 70, 0}, "+1.000"}, {{1000, 1035, 70, 70, 0}, "+1.000RWL"}}), 1},
      {"the same text twice in one place", FigureOf({{{1000, 1000, 70, 70, 0}, "12.5"}, {{1000, 1000, 70, 70, 0}, "12.5"}}), 0},
      {"leading blanks move the ink", FigureOf({{{1000, 1000, 70, 70, 0}, "1.0"}, {{1000, 1000, 70, 70, 0}, "      2.0"}}), 0},
      {"a turned text across a level one", FigureOf({{{1100, 1100, 70, 70, 90}, "2.500"}, {{1000, 1000, 70, 70, 0}, "10.000"}}), 1},
      {"turned texts side by side", FigureOf({{{1000, 1000, 70, 70, 90}, "2.500"}, {{1070, 1000, 70, 70, 90}, "2.500"}}), 0},
      {"blanks only", FigureOf({{{1000, 1000, 70, 70, 0}, "   "}, {{1000, 1000, 70, 70, 0}, "1.0"}}), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CrowdedPairs(c.figure).size(), c.crowded) << c.what;
}

TEST(FigureTextClearance, TellsALineThroughATextFromALineBesideIt) {
  struct Case {
    const char* what;
    std::vector<int> line;  // x1 y1 x2 y2
    std::size_t crossed;
  };
  // "0.200" of size 70 at (1000, 1000): its box from x 1000 to 1175, y 930
  // to 1000; its letters from x 1007 to 1168, y 944 to 986.
  const Case cases[] = {
      {"an extension line through the middle", {1080, 900, 1080, 1100}, 1},
      {"an extension line running 20 past a line the text stands on", {1080, 1020, 1080, 980}, 1},
      {"the line the text stands on", {900, 1000, 1300, 1000}, 0},
      {"an underline", {1000, 1000, 1175, 1000}, 0},
      {"a line along the top of the box", {900, 930, 1300, 930}, 0},
      {"an extension line beside its end", {1178, 900, 1178, 1100}, 0},
      {"an extension line at the first letter's edge", {1005, 900, 1005, 1100}, 0},
      {"a slanted outline through it", {950, 900, 1250, 1100}, 1},
      {"a slanted outline passing below it", {950, 1010, 1250, 1050}, 0},
  };
  for (const Case& c : cases) {
    ReportLayout::Figure f = FigureOf({{{1000, 1000, 70, 70, 0}, "0.200"}});
    f.records.push_back(ReportLayout::FigureRecord{'L', {c.line[0], c.line[1], c.line[2], c.line[3], 0, 1}, ""});
    EXPECT_EQ(CrossedTexts(f).size(), c.crossed) << c.what;
  }
  // Turned a quarter: the text reads upwards from (1000, 1000), its tops to
  // the left; its letters from y 993 up to 832, x 944 to 986.
  ReportLayout::Figure turned = FigureOf({{{1000, 1000, 70, 70, 90}, "0.200"}});
  turned.records.push_back(ReportLayout::FigureRecord{'L', {900, 900, 1100, 900, 0, 1}, ""});
  EXPECT_EQ(CrossedTexts(turned).size(), 1u) << "a level line across a turned text";
}

// ------------------------------------------------------------ every figure of the reports

class FigureTextClearanceReports : public ReportFixture {
 protected:
  // Runs the report of the case and notes every crowded pair of every
  // figure file it wrote, by the file.
  void Run(const std::string& label) {
    DisownResults();
    TestReportState().writtenRevision = 0;
    const ReportRun::Outcome o = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState());
    ASSERT_EQ(o.step, ReportRun::Outcome::Step::Written) << label;
    ++runs_;
    for (const std::string& name : AllFiles()) {
      const std::string upper = [&] {
        std::string u = name;
        for (char& ch : u) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return u;
      }();
      if (!upper.ends_with(".PZK")) continue;
      const ReportLayout::Figure figure = ReportLayout::ReadFigure(PrintPath(name));
      EXPECT_TRUE(figure.fault.empty()) << label << ": " << figure.fault;
      for (const std::string& pair : CrowdedPairs(figure)) {
        auto& seen = crowded_[upper + " (" + figure.caption + ") " + pair];
        if (seen.second++ == 0) seen.first = label;
        ++pairs_;
      }
      // The general drawing and the counterfort load figures' circled
      // numbers keep lines out of their letters wherever a place is free;
      // in every figure a line leaves off at the letters of every text.
      // Counted apart: the general drawing, the circled numbers, the load
      // figures of the front wall, the base slab, the footing and the
      // counterfort's heights, and every other text of every other figure.
      const bool general = upper == "VT_108.PZK";
      const bool counterfort = upper.starts_with("VT_502") || upper.starts_with("LG_502");
      const bool load = upper.starts_with("VT_202") || upper.starts_with("VT_302") || upper.starts_with("VT_402") ||
                        upper == "VT_527.PZK";
      for (const auto& [text, crossing] : CrossedTexts(figure)) {
        const bool number = counterfort && IsCircledNumber(text);
        auto& found = general || number ? crossed_ : load ? loadCrossed_ : otherCrossed_;
        auto& seen = found[upper + " (" + figure.caption + ") " + crossing];
        if (seen.second++ == 0) seen.first = label;
        ++(general ? generalCrossings_ : number ? numberCrossings_ : load ? loadCrossings_ : otherCrossings_);
      }
    }
  }

  static std::string Listing(const std::map<std::string, std::pair<std::string, int>>& found) {
    std::ostringstream out;
    for (const auto& [what, seen] : found)
      out << "  " << what << " (" << seen.second << " reports; first: " << seen.first << ")\n";
    return out.str();
  }

  int runs_ = 0;
  int pairs_ = 0;
  int generalCrossings_ = 0;
  int numberCrossings_ = 0;
  int loadCrossings_ = 0;
  int otherCrossings_ = 0;
  std::map<std::string, std::pair<std::string, int>> crowded_;
  std::map<std::string, std::pair<std::string, int>> crossed_;
  std::map<std::string, std::pair<std::string, int>> loadCrossed_;
  std::map<std::string, std::pair<std::string, int>> otherCrossed_;
};

TEST_F(FigureTextClearanceReports, NoTwoTextsOfAnyFigureOfTheWholeCasesPrintOverEachOther) {
  for (const WholeCases::Row& row : WholeCases::kRows)
    for (std::int16_t pattern : {0, 1, 2})
      for (std::int16_t method : {0, 1}) {
        WholeCases::Set(row, pattern, method);
        Run(std::string(row.name) + " pattern " + std::to_string(pattern) + " method " + std::to_string(method));
      }
  for (std::int16_t shape = 0; shape <= 3; ++shape)
    for (std::int16_t nfhk = 0; nfhk <= 1; ++nfhk)
      for (std::int16_t pattern : {0, 1, 2})
        for (std::int16_t method : {0, 1}) {
          // The inclined wall takes one counterfort: the check refuses two.
          if (shape == 2 && nfhk == 1) continue;
          Block().FileNew();
          MakeValidCase({shape, nfhk, pattern, method});
          Run("report fixture shape " + std::to_string(shape) + " nfhk " + std::to_string(nfhk) + " pattern " +
              std::to_string(pattern) + " method " + std::to_string(method));
        }
  // A block as tall and wide as real quays take (8 m by 8 m, 6 m deep, the
  // counterforts 5 m apart): at the general drawing's smaller scale its
  // haunches and counterforts are narrower than their texts. (The
  // inclined wall's own dimensions do not fit this block.)
  for (std::int16_t shape : {0, 1, 3})
    for (std::int16_t nfhk = 0; nfhk <= 1; ++nfhk)
      for (std::int16_t pattern : {0, 1, 2})
        for (std::int16_t method : {0, 1}) {
          Block().FileNew();
          MakeValidCase({shape, nfhk, pattern, method});
          DesignCase& b = Block();
          b.Set寸法(寸法項目::全幅, 8.0);
          b.Set寸法(寸法項目::全高さ, 8.0);
          b.Set寸法(寸法項目::奥行長, 6.0);
          b.Set寸法(寸法項目::扶壁間長, 5.0);
          b.Set寸法(寸法項目::張出長, 1.5);
          b.Set形状標高(形状標高項目::ブロック据付高, -6.5);  // the top stays at the crown
          Run("8 m block shape " + std::to_string(shape) + " nfhk " + std::to_string(nfhk) + " pattern " +
              std::to_string(pattern) + " method " + std::to_string(method));
        }
  EXPECT_EQ(runs_, 126);
  EXPECT_EQ(pairs_, 0) << crowded_.size() << " crowded pairs of texts:\n" << Listing(crowded_);
  // Texts that a line runs through. Every line and arrow leaves off at the
  // letters of every text of its figure, whichever was drawn first; a
  // dimension's text, or a label set among given places, that a line or
  // arrow written after it would run through whole (the next span of a
  // short chain, 0.500 between two haunches on the general drawing, the
  // counterfort's heights, the centroid figure's chains; the front wall's
  // PE labels under its check heights' dimension line) takes another of
  // its places when the figure is finished. The front wall's and the base
  // slab's load labels stand beside their arrows clear of the level
  // dimensions and the widths' line, the footing's p3 and p6 far enough
  // below the load's arrow heads for them to keep their heads; the
  // centroid figure's slanted dimension of the inclined wall's back face
  // stands off that face on the counterfort's side, not inside the wall
  // under its thickness and a piece's number (an arrow whose head would be
  // left under letters is drawn whole, so none may end under a text).
  // Before texts cut lines drawn before them: 372 on the general drawing,
  // 3692 on the load figures, 9095 on the others, 198 circled numbers;
  // before the texts moved when the figure is finished: 60, 168 and 276;
  // before the slanted dimension stood off the wall: 12 on the others.
  EXPECT_EQ(generalCrossings_, 0) << "general drawing; " << crossed_.size() << " texts crossed by a line:\n"
                                  << Listing(crossed_);
  EXPECT_EQ(loadCrossings_, 0) << "load figures; " << loadCrossed_.size() << " texts crossed by a line:\n"
                                << Listing(loadCrossed_);
  EXPECT_EQ(otherCrossings_, 0) << "other figures; " << otherCrossed_.size() << " texts crossed by a line:\n"
                                  << Listing(otherCrossed_);
  EXPECT_EQ(numberCrossings_, 0) << "circled numbers; " << crossed_.size() << " texts crossed by a line:\n"
                                 << Listing(crossed_);
}

}  // namespace figure_text_clearance
