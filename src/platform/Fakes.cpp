/*
 * Answers platform calls from values a test queued beforehand and keeps what was asked, so the
 * test can check it afterwards. The dialog methods record the request first and then take the
 * front of their queue, so a request that ends in UnansweredQuestion is still on record. Program
 * starts are kept in a list whose length doubles as the handle. FakePlatform owns one object per
 * service and registers their addresses for its own lifetime.
 */
#include "platform/Fakes.h"

#include <sys/stat.h>

#include <iostream>

namespace Platform {

Answer ScriptedUi::MessageBox(const std::string& text, Buttons buttons, Icon icon,
                              const std::string& title) {
  messages.push_back({text, buttons, icon, title, std::nullopt});
  return NextAnswer(text, buttons);
}

Answer ScriptedUi::Question(const std::string& text, Buttons buttons, Icon icon, const std::string& title,
                            Platform::Answer enterGives) {
  messages.push_back({text, buttons, icon, title, enterGives});
  return NextAnswer(text, buttons);
}

// Both kinds of message box draw on one queue, so answers must be prepared in the order the boxes
// appear. A plain OK box also uses up a waiting answer; the OK default applies just when the queue
// is empty.
Answer ScriptedUi::NextAnswer(const std::string& text, Buttons buttons) {
  if (!answers_.empty()) {
    Platform::Answer a = answers_.front();
    answers_.pop_front();
    return a;
  }
  if (buttons == Buttons::OK) return Platform::Answer::OK;
  throw UnansweredQuestion("message box asked without a prepared answer: " + text);
}

std::optional<FileDialogResult> ScriptedUi::FileDialog(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  if (fileAnswers_.empty()) throw UnansweredQuestion("file dialog without a prepared answer");
  auto r = fileAnswers_.front();
  fileAnswers_.pop_front();
  return r;
}

std::optional<HangingBarDiameters> ScriptedUi::HangingBarDialog(const HangingBarRequest& request) {
  hangingBarDialogs.push_back(request);
  // Runs before the answers are looked at, so the callback can still prepare the one this dialog
  // takes.
  if (whileHangingBarDialog) whileHangingBarDialog();
  std::optional<HangingBarDiameters> answer = standingHangingBar_;
  if (!hangingBarAnswers_.empty()) {
    answer = hangingBarAnswers_.front();
    hangingBarAnswers_.pop_front();
  } else if (!hasStandingHangingBar_) {
    throw UnansweredQuestion("hanging-bar dialog without a prepared answer");
  }
  // An empty optional never equals kCancelled, so "OK on the preselection" passes this test and
  // the next and ends at the adopted diameters.
  if (answer == kCancelled) return std::nullopt;
  if (answer) return *answer;
  return HangingBarDiameters{request.adoptedFrontWall, request.adoptedCounterfort};
}

std::vector<std::string> ScriptedUi::Texts() const {
  std::vector<std::string> t;
  for (const auto& m : messages) t.push_back(m.text);
  return t;
}

void StderrFatal::ShowFatal(const std::string& text, const std::string&) {
  std::cerr << text << std::endl;
}

std::string MemorySettingsStore::Get(const std::string& app, const std::string& section,
                                     const std::string& key, const std::string& fallback) {
  auto it = values.find(app + "/" + section + "/" + key);
  // A stored empty string counts as a value and is returned, not the fallback.
  return it == values.end() ? fallback : it->second;
}

void MemorySettingsStore::Save(const std::string& app, const std::string& section,
                               const std::string& key, const std::string& value) {
  values[app + "/" + section + "/" + key] = value;
}

int ScriptedProcesses::Start(const std::string& program, const std::vector<std::string>& args,
                             const std::string& folder) {
  if (refuseStart) return -1;
  started.push_back({program, args, folder, {}, {}});
  // Handles are one-based: the first start gives 1, its record being started[0], so none collides
  // with the -1 of a refusal.
  return static_cast<int>(started.size());
}

namespace {
ScriptedProcesses::Identity IdentityOfHandle(int fd) {
  struct stat st {};
  // Asking the open handle identifies the file it holds even if its path names another by now.
  if (fd < 0 || ::fstat(fd, &st) != 0) return {};
  return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}
}  // namespace

ScriptedProcesses::Identity ScriptedProcesses::IdentityOf(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

int ScriptedProcesses::StartOpened(const OpenedProgram& program, const std::vector<std::string>& args,
                                   std::error_code& why) {
  // Comes before the refusal check and the identities, so the hook can set refuseStart or swap
  // files on disk and this same start sees it.
  if (beforeStart) beforeStart();
  if (refuseStart) {
    why = refusal;
    return -1;
  }
  started.push_back({program.path, args, program.folderPath, IdentityOfHandle(program.file),
                     IdentityOfHandle(program.folder)});
  return static_cast<int>(started.size());
}

// The handle is ignored: all programs share one queue of codes.
int ScriptedProcesses::ExitCode(int) {
  if (exitCodes.empty()) return 0;
  int c = exitCodes.front();
  exitCodes.pop_front();
  return c;
}

PrinterQueue ScriptedPrinters::Queue(const std::string& name) {
  asked.push_back(name);
  const auto it = queues.find(name);
  if (it == queues.end() || it->second.empty()) {
    PrinterQueue none;
    none.reach = PrinterQueue::Reach::NotFound;
    return none;
  }
  PrinterQueue q = it->second.front();
  // The last answer stays queued: with two prepared, the first call gets the first and all later
  // ones the second.
  if (it->second.size() > 1) it->second.pop_front();
  return q;
}

FakePlatform::FakePlatform() {
  Install({&ui, &fatal, &settings, &processes, &documents, &instance, &clock, &printers, &machine});
}

// Runs before the members are destroyed, so no registered pointer outlives its object.
FakePlatform::~FakePlatform() { Install({}); }

}  // namespace Platform
