// The PDF of the largest standard report (the full case of the report
// benchmarks) under each method (argument 0 the allowable stress method, 1
// the limit-state method): the print folder laid out on the page templates
// and painted into a PDF in memory, as the tool and PDF保存 make it,
// against its floor timed in the same rounds: a QPdfWriter painting the
// same texts (every text of the sheets: the templates' own with the values
// put in, headings, contents, the header of each sheet) and the same figure
// records, taken from a layout before the timing, with plain QPainter
// calls, one text a line, 56 lines a page, each figure on a page of its
// own: no reading, no layout, no grid. Within 2 times the floor ("x_floor" below
// "x_floor_limit"); "layout_ms" is the layout's share of the run, "sheets"
// and "faults" what it made.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "../FullCase.h"
#include "app/ReportPainter.h"
#include "app/ReportPdf.h"
#include "design/Session.h"
#include "platform/Fakes.h"
#include "printfile/ReportLayout.h"
#include "program/ProgramState.h"
#include "reports/ReportRun.h"
#include "support/TestLastRun.h"

namespace {

namespace fs = std::filesystem;
namespace RL = ReportLayout;
using Clock = std::chrono::steady_clock;


// What the floor paints: every text of the sheets (the templates' own text
// with the values put in, the headings, the contents) and the records of
// every figure, as the layout gave them.
struct Content {
  std::vector<QString> texts;
  std::vector<RL::Figure> figures;
};

Content Read(const RL::Report& report) {
  Content c;
  for (const RL::Sheet& sheet : report.sheets) {
    c.texts.push_back(QString::fromStdString(sheet.chapterTitle + "  " + sheet.caseName + "  " + sheet.date));
    for (const RL::Text& t : sheet.texts) c.texts.push_back(QString::fromStdString(ReportPainter::PaperText(t.text)));
    for (const RL::FigureBox& box : sheet.figures) c.figures.push_back(box.figure);
  }
  return c;
}

// The floor: the same texts and records painted as they come.
QByteArray PaintFloor(const Content& c) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(1200);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter p(&pdf);
  p.setTransform(ReportPainter::SheetTransform(pdf));
  p.scale(0.01, 0.01);
  const QFont font = ReportPainter::Font(350);
  p.setFont(font);
  int line = 0;
  for (const QString& t : c.texts) {
    if (line == RL::kLines) {
      pdf.newPage();
      line = 0;
    }
    p.drawText(QPointF(2500, 2200 + line * 437.5 + 350), t);
    ++line;
  }
  const double k = 3.5;
  for (const RL::Figure& f : c.figures) {
    pdf.newPage();
    p.save();
    p.translate(2500, 2200);
    for (const RL::FigureRecord& r : f.records) {
      if (r.kind == 'K' && r.v.size() >= 5) {
        p.save();
        p.translate(r.v[0] * k, r.v[1] * k);
        p.rotate(-r.v[4]);
        QFont small = font;
        small.setPixelSize(std::max(1, static_cast<int>(r.v[2] * k)));
        p.setFont(small);
        p.drawText(QPointF(0, 0), QString::fromStdString(r.text));
        p.restore();
      } else if ((r.kind == 'L' || r.kind == 'Y') && r.v.size() >= 4) {
        p.drawLine(QPointF(r.v[0] * k, r.v[1] * k), QPointF(r.v[2] * k, r.v[3] * k));
      } else if (r.kind == 'A' && r.v.size() >= 3) {
        p.drawEllipse(QPointF(r.v[0] * k, r.v[1] * k), r.v[2] * k, r.v[2] * k);
      } else if (r.kind == 'P' && r.v.size() >= 6) {
        const double rr = std::hypot(r.v[0] - r.v[2], r.v[1] - r.v[3]) * k;
        p.drawArc(QRectF(r.v[2] * k - rr, r.v[3] * k - rr, 2 * rr, 2 * rr), 0, 90 * 16);
      }
    }
    p.restore();
  }
  p.end();
  return bytes;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_ReportPdf(benchmark::State& state) {
  BenchFolder folder("report_pdf_bench");
  Platform::FakePlatform fake;
  ProgramState::ResetProgram();
  Session::SetProgramFolder(folder.path);
  fake.ui.AnswerEveryHangingBar();
  if (!MakeFullCase(static_cast<std::int16_t>(state.range(0))) ||
      ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState()).step != ReportRun::Outcome::Step::Written)
    return state.SkipWithError("the report run failed");
  const Content content = Read(RL::LayOut(Session::PrintFolder, ReportPdf::TemplateFolder()));
  std::vector<double> runs, floors, layouts;
  std::size_t sheets = 0, faults = 0;
  qsizetype kbytes = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    const RL::Report report = RL::LayOut(Session::PrintFolder, ReportPdf::TemplateFolder());
    layouts.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    const QByteArray pdf = ReportPdf::Make(report.sheets);
    const double run = std::chrono::duration<double>(Clock::now() - start).count();
    start = Clock::now();
    const QByteArray floor = PaintFloor(content);
    const double painted = std::chrono::duration<double>(Clock::now() - start).count();
    benchmark::DoNotOptimize(floor.size());
    state.SetIterationTime(run);
    runs.push_back(run);
    floors.push_back(painted);
    sheets = report.sheets.size();
    faults = report.faults.size();
    kbytes = pdf.size() / 1024;
  }
  const double run = Median(runs), painted = Median(floors);
  state.counters["sheets"] = static_cast<double>(sheets);
  state.counters["faults"] = static_cast<double>(faults);
  state.counters["kbytes"] = static_cast<double>(kbytes);
  state.counters["run_ms"] = run * 1000;
  state.counters["layout_ms"] = Median(layouts) * 1000;
  state.counters["floor_ms"] = painted * 1000;
  state.counters["x_floor"] = run / painted;
  state.counters["x_floor_limit"] = 2;
  ProgramState::ResetProgram();
}
BENCHMARK(BM_ReportPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
