#include "reports/ReportRun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/Format.h"
#include "base/TextFile.h"
#include "base/WorkCrew.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/EngineError.h"
#include "limitstate/EngineRun.h"
#include "limitstate/LimitStateResults.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Counterfort.h"
#include "base/CalcError.h"
#include "platform/Platform.h"
#include "printfile/ReportChapters.h"
#include "printfile/ReportFiles.h"
#include "printfile/ReportLayout.h"
#include "reports/CounterfortTrace.h"
#include "reports/ConditionsChapter.h"
#include "reports/FrontWallChapter.h"
#include "reports/FrontWallChapterLimitState.h"
#include "reports/BaseSlabChapter.h"
#include "reports/BaseSlabChapterLimitState.h"
#include "reports/FootingChapter.h"
#include "reports/FootingChapterLimitState.h"
#include "reports/CounterfortChapter.h"
#include "reports/CounterfortChapterLimitState.h"
#include "reports/PullOutChapter.h"
#include "reports/PullOutChapterLimitState.h"
#include "reports/HangingBarChapter.h"
#include "reports/QuantitiesChapter.h"
#include "reports/InputListChapter.h"
#include "reports/RunRecord.h"

namespace ReportRun {

namespace {

// A chapter's writer: the run it writes its files in, the case and, under
// the limit-state method, the engine's results (none under the
// allowable-stress method).
using ChapterWriter =
    std::function<void(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults* results)>;

// The writers of the chapters of either method.
template <void (*Print)(ReportFiles::Run&, const DesignCase&)>
void OfCase(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults*) {
  Print(run, bi);
}
template <void (*Print)(ReportFiles::Run&, const DesignCase&, const LimitStateResults&)>
void OfResults(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults* results) {
  Print(run, bi, *results);
}

// The number of the hanging-bar chapter, which hands the bars it designed
// to the caller.
constexpr int kHangingBarChapter = 7;

struct Chapter {
  // The chapter's number in the report's chapter list.
  int number;
  const char* step;
  // The chapter's print description file: named in a failure that names
  // no file of its own.
  const char* file;
  ChapterWriter write;
};

const char* const kClearStep = "印刷ファイルの削除";
const char* const kFolderStep = "印刷フォルダーの確認";
const char* const kEngineStep = "限界状態設計法の計算";

// Thrown where the engineer cancelled the hanging-bar dialog before the
// run: the run stops at the chapter that needs the answer, with nothing to
// say.
struct RunCancelled {};

// The design strengths of the hanging bars that the engine's run found;
// none without its results (the allowable-stress method).
std::optional<HangingBarDesign::Strengths> StrengthsOf(const LimitStateResults* results) {
  if (results == nullptr) return std::nullopt;
  return HangingBarDesign::Strengths{results->materials.FykHang, results->materials.FykHangShear};
}

// The hanging-bar design of the case, with the diameters the engineer
// adopted before the run (Prepared), or, without an answer, the bars the
// design proposes; where the design gets that far (not without a lifting
// height, nor where it fails before; the chapter then ends with its
// error). A dialog cancelled stops the run (RunCancelled).
HangingBarDesign::Values DesignHangingBars(const DesignCase& bi, const LimitStateResults* results,
                                           const Prepared& prepared) {
  if (bi.吊筋(吊筋項目::吊点立上り高) < 0.001) return {};
  HangingBarDesign::Values design = HangingBarDesign::Run(bi, StrengthsOf(results), nullptr);
  if (!design.Asks()) return design;
  if (prepared.cancelled) throw RunCancelled{};
  const Platform::HangingBarDiameters adopted =
      prepared.adoptedHangingBars ? *prepared.adoptedHangingBars
                                  : Platform::HangingBarDiameters{design.question.adoptedFrontWall, design.question.adoptedCounterfort};
  return HangingBarDesign::Run(bi, StrengthsOf(results), &adopted);
}

// The chapters in the order they are written (the report's chapter
// list), each with its writer under the case's method; the hanging-bar
// chapter hands the bars it designed to hangingBars, when given.
std::vector<Chapter> ChapterOrder(const DesignCase& bi, HangingBarResult* hangingBars = nullptr,
                                  const Prepared* prepared = nullptr) {
  const bool limitState = bi.設計手法() != 0;
  const bool withFooting = bi.形状種類() < 2;
  const ChapterWriter hangingBar = [hangingBars, prepared](ReportFiles::Run& run, const DesignCase& bi,
                                                          const LimitStateResults* results) {
    static const Prepared kProposed;
    const HangingBarResult designed =
        HangingBarChapter::PrintHangingBar(run, bi, DesignHangingBars(bi, results, prepared ? *prepared : kProposed));
    if (hangingBars) *hangingBars = designed;
  };
  // Each chapter's writers, by its number: under the allowable-stress
  // method and under the limit-state method.
  struct Writers {
    ChapterWriter allowable, limitState;
  };
  const std::array<Writers, ReportChapters::kChapters.size()> writers{{
      {OfCase<ConditionsChapter::PrintDesignConditions>, OfCase<ConditionsChapter::PrintDesignConditions>},
      {OfCase<FrontWallChapter::PrintFrontWall>, OfResults<FrontWallChapterLimitState::PrintFrontWallLimitState>},
      {OfCase<BaseSlabChapter::PrintBaseSlab>, OfResults<BaseSlabChapterLimitState::PrintBaseSlabLimitState>},
      {OfCase<FootingChapter::PrintFooting>, OfResults<FootingChapterLimitState::PrintFootingLimitState>},
      {[](ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults*) {
         CounterfortChapter::PrintCounterfort(run, bi);
       },
       OfResults<CounterfortChapterLimitState::PrintCounterfortLimitState>},
      {OfCase<PullOutChapter::PrintPullOut>, OfResults<PullOutChapterLimitState::PrintPullOutLimitState>},
      {hangingBar, hangingBar},
      {OfCase<QuantitiesChapter::PrintQuantities>, OfCase<QuantitiesChapter::PrintQuantities>},
      {OfCase<InputListChapter::PrintInputCheck>, OfCase<InputListChapter::PrintInputCheck>},
  }};
  std::vector<Chapter> order;
  for (const ReportChapters::Chapter& c : ReportChapters::kChapters) {
    if (c.footingOnly && !withFooting) continue;
    const Writers& w = writers[static_cast<std::size_t>(c.number - 1)];
    order.push_back({c.number, c.title, ReportChapters::FileOf(c, limitState), limitState ? w.limitState : w.allowable});
  }
  return order;
}

// The chapters' places in order, those with the most figures first, so
// that the longest is begun at once and the short ones fill in beside it.
std::vector<std::size_t> LongestFirst(const std::vector<Chapter>& chapters) {
  // Chapter numbers from the most work to the least, as timed one after
  // the other for a two-counterfort case under the limit-state method:
  // counterforts, base slab, front wall, hanging bars, input check, design
  // conditions, footing, quantities, pull-out. The input check, begun
  // among the last, was the chapter the run most often waited for.
  static constexpr int kRank[] = {5, 3, 2, 7, 9, 1, 4, 8, 6};
  std::vector<std::size_t> order(chapters.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto rank = [](int number) {
    return std::find(std::begin(kRank), std::end(kRank), number) - std::begin(kRank);
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return rank(chapters[a].number) < rank(chapters[b].number); });
  return order;
}

std::string NameOf(const std::filesystem::path& path) { return path.filename().string(); }

// What a step of the run met on a thread of the crew, for the thread that
// waits for it: the error it threw, and a guard's stop, with which the
// program ends once the run comes to that step (Platform::StopIfMet), as
// a run one step after the other would.
struct Met {
  std::exception_ptr failure;
  std::optional<std::string> stop;
  explicit operator bool() const { return failure || stop; }
};

template <typename Step>
Met Carry(const Step& step) {
  Met met;
  Platform::CarriedStop stop;
  try {
    step();
  } catch (...) {
    met.failure = std::current_exception();
  }
  met.stop = stop.Text();
  return met;
}

using WrittenReport = RunRecord::Record;

// The report an earlier program wrote, from its record in the print
// folder: only where the record is the user's own, of this very print
// folder, and every file it names is still as that run left it (nothing
// else that could be taken for the report added); else none, without a
// word.
// The counterfort trace is written by every force stage, the
// reinforcement page's too, and nothing reads it: it is no file of the
// report, whose being in place it would otherwise tie to the pages looked
// at since.
bool IsTrace(const std::string& name) { return TextFile::EqualsNoCase(name, CounterfortTrace::kFileName); }

std::optional<WrittenReport> RecordedReport() {
  try {
    if (Session::PrintFolder.empty()) return std::nullopt;
    TextFile::WalkFailure failure;
    const TextFile::Folder folder = TextFile::OpenFolder(Session::PrintFolder, failure);
    struct stat st {};
    if (!folder.IsOpen() || ::fstat(folder.Fd(), &st) != 0 || st.st_uid != ::geteuid()) return std::nullopt;
    std::optional<WrittenReport> recorded = RunRecord::Read(folder);
    // A record of an earlier version may name the trace.
    if (recorded) std::erase_if(recorded->run.files, [](const ReportLayout::RunFile& f) { return IsTrace(f.name); });
    if (!recorded || recorded->folder != Session::PrintFolder ||
        !ReportLayout::ChangesSinceRun(folder, recorded->run).empty())
      return std::nullopt;
    return recorded;
  } catch (...) {
    return std::nullopt;
  }
}

// The last report of report, looked for in the print folder's record on
// first use.
std::optional<WrittenReport>& LastReport(State& report) {
  if (!report.looked) {
    report.looked = true;
    report.last = RecordedReport();
  }
  return report.last;
}

// Puts the last report into its record in the print folder it went into,
// while that is the print folder.
void KeepRecord(const WrittenReport& report) {
  if (report.folder != Session::PrintFolder) return;
  TextFile::WalkFailure failure;
  const TextFile::Folder folder = TextFile::OpenFolder(report.folder, failure);
  struct stat st {};
  if (folder.IsOpen() && ::fstat(folder.Fd(), &st) == 0 && st.st_uid == ::geteuid()) RunRecord::Write(folder, report);
}

// The failure of the step that threw the current exception; fallbackFile
// when the error names no file.
Failure Describe(const std::string& step, const std::string& fallbackFile) {
  Failure f{step, fallbackFile, ""};
  // A file's error in the words of every file message.
  if (auto failure = TextFile::CurrentFileFailure({})) {
    if (!failure->path.empty()) f.file = NameOf(failure->path);
    f.cause = failure->cause;
    return f;
  }
  try {
    throw;
  } catch (const EngineError& e) {
    // The engine's message, in the engineer's words: the member, its
    // section and check, what failed and the inputs to look at.
    f.cause = e.what();
  } catch (const CalcError& e) {
    f.file = e.FileName();
    // A writer's error without a cause of its own is the finite test of
    // the numbers it writes.
    f.cause = e.Cause().empty() ? kNotFiniteCause : e.Cause();
  } catch (const TextFile::Error& e) {
    // One that names no file says what it is itself.
    f.cause = e.what();
  } catch (const std::domain_error&) {
    // A number formatter met a number that is not finite.
    f.cause = kNotFiniteCause;
  } catch (const std::exception& e) {
    f.cause = e.what();
  } catch (...) {
    f.cause = "不明なエラーが発生しました。";
  }
  return f;
}

// The failure of the step whose error failure holds.
Failure DescribeFailure(const std::string& step, const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (...) {
    return Describe(step, "");
  }
}

}  // namespace

std::string Failure::Message() const {
  std::string text = "計算・帳票作成を中断しました。\n\n" + step + "\n";
  if (!file.empty()) text += "ファイル: " + TextFile::ShownName(file) + "\n";
  return text + "原因: " + cause;
}

Prepared Prepare(const DesignCase& bi, const LastRun& lastRun) {
  Prepared prepared;
  if (bi.吊筋(吊筋項目::吊点立上り高) < 0.001) return prepared;
  try {
    const LimitStateResults* results = nullptr;
    if (bi.設計手法() != 0) {
      results = lastRun.Of(bi);
      if (results == nullptr) {
        EngineRun::Run run = EngineRun::RunAll(bi);
        // A failed run: the report run meets its error itself.
        if (run.failure) return prepared;
        prepared.engineRun = std::move(run.results);
        prepared.revision = bi.Revision();
        results = prepared.engineRun.get();
      }
    }
    HangingBarDesign::Values design = HangingBarDesign::Run(bi, StrengthsOf(results), nullptr);
    if (design.Asks()) prepared.hangingBarQuestion = design.question;
  } catch (...) {
    // The chapter meets the same error in the run and names it there.
  }
  return prepared;
}

std::optional<Failure> WriteReport(const Session::PrintFolderChoice& printFolder, DesignCase& bi, LastRun& lastRun,
                                   State& report, HangingBarResult& hangingBars, Prepared prepared,
                                   std::vector<std::string>* notices) {
  report.last.reset();
  report.looked = true;
  // The report this run replaces is no case's from here on; the run marks
  // its own when it completes.
  report.writtenRevision = 0;
  // No bars until the hanging-bar chapter has designed them.
  hangingBars = {};
  // Every file of the run goes through output, made with the case's
  // rights: the print folder is opened once for the whole run, here; the
  // files of another letter case go once, when the run ends, also when a
  // step fails.
  ReportFiles::Run output(printFolder, report.rights);
  // A print folder that cannot be had (made, or reached past a link of
  // another user) is the folder's step, not the clearing's.
  try {
    output.OpenFolder();
  } catch (...) {
    // The cause names the folder (or the link in its way); no file is at
    // fault.
    Failure failure = Describe(kFolderStep, "");
    failure.file.clear();
    return failure;
  }
  // The record of the report this run replaces goes first: a run that
  // stops leaves none, as it leaves no report current.
  RunRecord::Remove(output.Folder());
  // The engine's run, where the case needs one: the one Prepare made for
  // the case as it stands, which completed, or one made now, beside the
  // clearing of the print folder (the engine reads the case alone, the
  // clearing the folder alone). A failed clearing still stops the run
  // first, and the engine's results then go unused.
  const bool engineNeeded = bi.設計手法() != 0 && !lastRun.Of(bi);
  EngineRun::Run run;
  const bool madeByPrepare = engineNeeded && prepared.engineRun && prepared.revision == bi.Revision();
  if (madeByPrepare) run.results = std::move(prepared.engineRun);
  Met cleared, engine;
  const auto clear = [&] { cleared = Carry([&] { ReportFiles::ClearPrintFiles(output); }); };
  const auto runEngine = [&] { engine = Carry([&] { run = EngineRun::RunAll(bi); }); };
  if (engineNeeded && !madeByPrepare)
    WorkCrew::RunAll(2, [&](std::size_t k) { k == 0 ? clear() : runEngine(); });
  else
    clear();
  Platform::StopIfMet(cleared.stop);
  if (cleared.failure) return DescribeFailure(kClearStep, cleared.failure);
  Platform::StopIfMet(engine.stop);
  if (engine.failure) return DescribeFailure(kEngineStep, engine.failure);
  if (engineNeeded) {
    try {
      // Its trace goes into the print folder at once, also when a step
      // after the counterfort forces failed (a run that stopped before them
      // has none).
      if (std::string notice = CounterfortTrace::Write(output, run.results->counterforts.CounterfortTrace);
          notices && !notice.empty())
        notices->push_back(std::move(notice));
    } catch (...) {
      return Describe(kEngineStep, "");
    }
    // The step that stopped the run names the failure; the results count as
    // the case's only once the run has completed.
    if (run.failure) return DescribeFailure(kEngineStep, run.failure);
    lastRun.Keep(std::move(run.results), bi);
  }
  // The chapters of the limit-state method read the results of the run
  // above or of the reinforcement page's, which count as the case's.
  const LimitStateResults* results = bi.設計手法() != 0 ? lastRun.Of(bi) : nullptr;
  // The chapters are written side by side, each into files of its own;
  // a run that stops names the first chapter, in the report's order, that
  // failed.
  const std::vector<Chapter> chapters = ChapterOrder(bi, &hangingBars, &prepared);
  std::vector<Met> met(chapters.size());
  const std::vector<std::size_t> order = LongestFirst(chapters);
  WorkCrew::RunAll(chapters.size(), [&](std::size_t k) {
    const std::size_t i = order[k];
    met[i] = Carry([&] {
      const ReportFiles::Run::Piece piece(output, i);
      chapters[i].write(output, bi, results);
    });
  });
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    if (!met[i]) continue;
    // What the chapters after it wrote goes, and the hanging bars they
    // designed with it: a run that stops ends there.
    output.RemoveMadeAfter(i);
    if (chapters[i].number < kHangingBarChapter) hangingBars = {};
    Platform::StopIfMet(met[i].stop);
    try {
      std::rethrow_exception(met[i].failure);
    } catch (const RunCancelled&) {
      Failure cancelled{chapters[i].step, chapters[i].file, ""};
      cancelled.cancelled = true;
      return cancelled;
    } catch (...) {
      return Describe(chapters[i].step, chapters[i].file);
    }
  }
  // The report went whole into the folder the run opened; one that is no
  // longer at the print folder's path is not where the viewer looks.
  try {
    output.ConfirmFolder();
  } catch (...) {
    // The cause names the folder; no file is at fault.
    Failure failure = Describe(kFolderStep, "");
    failure.file.clear();
    return failure;
  }
  report.WrittenFor(bi);
  // The report is its chapters (also those that wrote nothing this time:
  // one that appears later is not this report's) and every figure the run
  // wrote, each as the run left it in the folder it wrote into; not the
  // counterfort trace (IsTrace).
  WrittenReport written{output.PrintFolder().path, {ChapterFiles(bi), {}}, bi.PathName(), std::nullopt};
  std::vector<std::string> files = written.run.chapters;
  for (std::string& name : output.Made()) {
    const bool chapter = std::any_of(files.begin(), files.end(),
                                     [&](const std::string& c) { return TextFile::EqualsNoCase(c, name); });
    if (!chapter && !IsTrace(name)) files.push_back(std::move(name));
  }
  const TextFile::Folder& folder = output.Folder();
  for (const std::string& name : files) written.run.files.push_back(ReportLayout::LookAt(folder, name));
  // Kept for a program started later too, in the folder the run wrote.
  RunRecord::Write(folder, written);
  report.last = std::move(written);
  return std::nullopt;
}

std::vector<std::string> ChapterFiles(const DesignCase& bi) {
  std::vector<std::string> files;
  for (const Chapter& chapter : ChapterOrder(bi)) files.emplace_back(chapter.file);
  return files;
}

const ReportLayout::RunFiles* LastRunFiles(State& report) {
  const auto& last = LastReport(report);
  return last && last->folder == Session::PrintFolder ? &last->run : nullptr;
}

std::vector<std::string> ChangesSinceRun(State& report) {
  const auto& last = LastReport(report);
  if (!last) return {};
  const std::string shown = TextFile::ShownName(last->folder.string());
  if (last->folder != Session::PrintFolder)
    return {"計算で帳票を作成した印刷フォルダー「" + shown + "」は、現在の印刷フォルダーではありません。"};
  // The print folder beside the program is reached by the program
  // folder's path: after that folder was swapped, what stands there now
  // is said, not a print folder missing.
  if (last->folder == Session::ProgramPrintFolder())
    if (std::string replaced = Session::ProgramFolderReplaced(); !replaced.empty()) return {replaced};
  TextFile::WalkFailure failure;
  const TextFile::Folder folder = TextFile::OpenFolder(last->folder, failure);
  if (!folder.IsOpen())
    return {TextFile::CauseText(failure.code, failure.at.empty() ? last->folder : failure.at, TextFile::Operation::Read)};
  return ReportLayout::ChangesSinceRun(folder, last->run);
}

bool ReportInPlace(State& report) { return ChangesSinceRun(report).empty(); }

void KeepCaseFile(State& report, const TextFile::FileLook& file, const std::string& pathName) {
  auto& last = LastReport(report);
  if (!last || last->caseName != pathName) return;
  last->caseFile = file;
  KeepRecord(*last);
}

bool IsReportOf(State& report, const TextFile::FileLook& file, const std::string& pathName) {
  const auto& last = LastReport(report);
  if (!last || !last->caseFile || last->caseName != pathName) return false;
  const TextFile::FileLook& kept = *last->caseFile;
  return kept.dev == file.dev && kept.ino == file.ino && kept.size == file.size &&
         kept.written.tv_sec == file.written.tv_sec && kept.written.tv_nsec == file.written.tv_nsec &&
         ReportInPlace(report);
}

}  // namespace ReportRun
