/*
 * Words the messages and the status line around a print job from what the platform's printer port
 * reports. PrintersOrFileWanted decides whether the print dialog is worth opening; HandOver checks
 * the queue, runs the painting and checks again. Both build their causes with the same small
 * helpers. WhyNot gives an empty text when nothing stands in the way, and HandOver branches on
 * that before and after painting.
 */
#include "app/PrintJob.h"

#include "platform/Platform.h"

namespace PrintJob {

namespace {

using Platform::PrinterQueue;

const char* const kFileOnly = "印刷ダイアログでは「PDF ファイルに出力」だけを選べます。印刷ダイアログを開きますか？";

// "<cause>（<the server's words>）。"
std::string Cause(const std::string& cause, const std::string& words) {
  // Without words from the server the brackets go too, leaving the cause and its full stop.
  return cause + (words.empty() ? "" : "（" + words + "）") + "。";
}

// No print server answered: its words where one gave any, else in the
// program's own (the port gives none where no server was reached at all).
std::string NoServer(const std::string& words) {
  return Cause("印刷サーバーに接続できません", words.empty() ? "印刷サーバーが起動していないか、応答しません" : words);
}

// Why a job for the queue cannot be printed; empty when it can (also when
// the queue is stopped: the job waits there).
std::string WhyNot(const PrinterQueue& q) {
  // The accepting flag counts only once the server has answered for this queue; until then the
  // missing server or unknown printer is the cause given.
  switch (q.reach) {
    case PrinterQueue::Reach::NoServer: return NoServer(q.message);
    case PrinterQueue::Reach::NotFound: return Cause("印刷サーバーにこのプリンターがありません", q.message);
    case PrinterQueue::Reach::Reached: break;
  }
  if (!q.accepting) return Cause("プリンターが印刷を受け付けていません", q.message);
  return {};
}

std::string Printer(const std::string& name) { return "プリンター「" + name + "」"; }

}  // namespace

bool PrintersOrFileWanted() {
  const Platform::PrinterList list = Platform::Current().printers->List();
  if (list.reached && !list.names.empty()) return true;
  const std::string text =
      list.reached ? std::string("このコンピューターにはプリンターがありません。\n") + kFileOnly
                   : "印刷サーバーに接続できないため、プリンターで印刷できません。\n原因: " + NoServer(list.cause) + "\n" +
                         kFileOnly;
  // Any answer other than OK gives false.
  return Platform::MsgBox(text, Platform::Buttons::OKCancel, Platform::Icon::Exclamation, "") ==
         Platform::Answer::OK;
}

std::string HandOver(const Job& job, const std::function<bool()>& paint) {
  Platform::Printers& printers = *Platform::Current().printers;
  const std::string printer = Printer(job.printer);
  if (const std::string why = WhyNot(printers.Queue(job.printer)); !why.empty()) {
    Platform::MsgBox(printer + "で印刷できません。\n原因: " + why, Platform::Buttons::OK, Platform::Icon::Exclamation);
    return {};
  }
  // 12 sheets in 2 copies read "12 枚 × 2 部"; a single copy reads "12 枚".
  std::string count = std::to_string(job.sheets) + " 枚";
  if (job.copies > 1) count += " × " + std::to_string(job.copies) + " 部";
  if (!paint()) {
    Platform::MsgBox(printer + "に印刷（" + count + "）を渡せませんでした。", Platform::Buttons::OK,
                     Platform::Icon::Exclamation);
    return {};
  }
  // Comes after paint, since it concerns the job just handed over: paint can succeed and the
  // server still refuse.
  if (const std::string refusal = printers.JobRefusal(); !refusal.empty()) {
    Platform::MsgBox(printer + "で印刷できません。印刷（" + count + "）は印刷サーバーに受け付けられませんでした。\n原因: " +
                         Cause("印刷サーバーが印刷を拒否しました", refusal),
                     Platform::Buttons::OK, Platform::Icon::Exclamation);
    return {};
  }
  std::string line = printer + "に " + count + "の印刷を渡しました。";
  const PrinterQueue after = printers.Queue(job.printer);
  // The job has left the program by now, so trouble found here only warns and the line is still
  // returned. A stopped queue is mentioned only when WhyNot finds nothing worse.
  if (const std::string why = WhyNot(after); !why.empty()) {
    Platform::MsgBox(printer + "に印刷（" + count + "）を渡しましたが、印刷されていないおそれがあります。\n原因: " + why +
                         "\n印刷されたかどうかを、プリンターで確かめてください。",
                     Platform::Buttons::OK, Platform::Icon::Exclamation);
  } else if (after.stopped) {
    Platform::MsgBox(printer + "は停止しています" + (after.message.empty() ? "" : "（" + after.message + "）") +
                         "。\n印刷（" + count + "）は、プリンターが再開されるまで待ち行列で待ちます。",
                     Platform::Buttons::OK, Platform::Icon::Information);
    line += "（プリンターは停止中で、印刷は待っています）";
  }
  return line;
}

}  // namespace PrintJob
