// Test doubles of the platform services. FakePlatform installs a full set
// on construction and the headless defaults again on destruction.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace Platform {

// Records every message box and file dialog; replays prepared answers.
// A plain OK message needs no prepared answer; any question without one
// throws UnansweredQuestion, which fails the test that asked it.
class ScriptedUi : public UserInterface {
 public:
  struct Message {
    std::string text;
    Buttons buttons;
    Icon icon;
    std::string title;
    // The answer Enter gives, where the question names one.
    std::optional<Platform::Answer> enterGives;
  };
  struct UnansweredQuestion : std::logic_error {
    using std::logic_error::logic_error;
  };

  void Answer(Platform::Answer a) { answers_.push_back(a); }
  void AnswerFileDialog(std::optional<FileDialogResult> r) { fileAnswers_.push_back(std::move(r)); }
  // The next hanging-bar dialog: OK with these diameters, or, for an empty
  // answer, OK on the preselection.
  void AnswerHangingBar(std::optional<HangingBarDiameters> d = std::nullopt) {
    hangingBarAnswers_.push_back(d);
  }
  // The next hanging-bar dialog is cancelled.
  void CancelHangingBar() { hangingBarAnswers_.push_back(kCancelled); }
  // Every hanging-bar dialog that finds no answer prepared with
  // AnswerHangingBar gets this one.
  void AnswerEveryHangingBar(std::optional<HangingBarDiameters> d = std::nullopt) {
    hasStandingHangingBar_ = true;
    standingHangingBar_ = d;
  }

  Platform::Answer MessageBox(const std::string& text, Buttons buttons, Icon icon,
                              const std::string& title) override;
  Platform::Answer Question(const std::string& text, Buttons buttons, Icon icon, const std::string& title,
                            Platform::Answer enterGives) override;
  std::optional<FileDialogResult> FileDialog(const FileDialogRequest& request) override;
  std::optional<HangingBarDiameters> HangingBarDialog(const HangingBarRequest& request) override;
  void PushBusy() override { ++busyDepth; ++busyPushes; }
  void PopBusy() override { --busyDepth; }
  void PumpEvents() override { ++pumps; }

  std::vector<std::string> Texts() const;

  // Runs when the hanging-bar dialog is shown, before its answer (what the
  // engineer or a colleague does while the dialog waits).
  std::function<void()> whileHangingBarDialog;

  std::vector<Message> messages;
  std::vector<FileDialogRequest> fileDialogs;
  std::vector<HangingBarRequest> hangingBarDialogs;
  int busyDepth = 0;
  int busyPushes = 0;
  int pumps = 0;

 private:
  // The prepared answer, or OK for a plain message.
  Platform::Answer NextAnswer(const std::string& text, Buttons buttons);
  std::deque<Platform::Answer> answers_;
  std::deque<std::optional<FileDialogResult>> fileAnswers_;
  // Diameters no dialog can confirm (-1 mm): the answer that cancels.
  static constexpr HangingBarDiameters kCancelled{-1, -1};
  std::deque<std::optional<HangingBarDiameters>> hangingBarAnswers_;
  bool hasStandingHangingBar_ = false;
  std::optional<HangingBarDiameters> standingHangingBar_;
};

// Writes the message to standard error, where death tests look for it.
class StderrFatal : public FatalStop {
 public:
  void ShowFatal(const std::string& text, const std::string& title) override;
};

class MemorySettingsStore : public SettingsStore {
 public:
  std::string Get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& fallback) override;
  void Save(const std::string& app, const std::string& section, const std::string& key,
            const std::string& value) override;
  std::map<std::string, std::string> values;  // "app/section/key" -> value
};

// Each started program reports the next scripted exit codes in turn
// (kStillActive first, as often as scripted).
class ScriptedProcesses : public ProcessRunner {
 public:
  // A file or folder as its handle gives it: which one it is.
  struct Identity {
    unsigned long long device = 0, inode = 0;
    bool operator==(const Identity&) const = default;
  };
  struct Started {
    std::string program;
    std::vector<std::string> args;
    std::string folder;
    // Of an opened program: the file and the folder its handles held when
    // it was started.
    Identity file, folderIdentity;
  };
  int Start(const std::string& program, const std::vector<std::string>& args,
            const std::string& folder) override;
  int StartOpened(const OpenedProgram& program, const std::vector<std::string>& args,
                  std::error_code& why) override;
  int ExitCode(int handle) override;
  // The identity of the file or folder path names now (not followed when
  // it is a link); nothing there: zeros.
  static Identity IdentityOf(const std::string& path);

  std::vector<Started> started;
  std::deque<int> exitCodes;  // polled in order; when empty: 0
  bool refuseStart = false;
  // The reason an opened program is refused with.
  std::error_code refusal = std::make_error_code(std::errc::permission_denied);
  // Runs when a program is about to start, after the caller looked at it
  // (a colleague's swap between the look and the start).
  std::function<void()> beforeStart;
};

class RecordingDocuments : public DocumentOpener {
 public:
  bool Open(const std::string& pathOrUrl) override {
    opened.push_back(pathOrUrl);
    return succeed;
  }
  std::vector<std::string> opened;
  bool succeed = true;
};

class FlagInstance : public SingleInstance {
 public:
  bool AnotherInstanceRunning() override { return running; }
  bool WithoutLock() const override { return withoutLock; }
  std::vector<std::string> PlacesOfOthers() const override { return others; }
  bool running = false;
  bool withoutLock = false;
  std::vector<std::string> others;
};

class FixedClock : public Clock {
 public:
  LocalTime Now() override { return time; }
  LocalTime time{2026, 12, 12, 9, 5, 7};
};

// The print server as the test sets it: the list, and for each printer
// the answers to the questions about its queue in turn (the last one
// answers every question after it). A printer not in queues is not found.
class ScriptedPrinters : public Printers {
 public:
  PrinterList List() override {
    ++listed;
    return list;
  }
  PrinterQueue Queue(const std::string& name) override;
  std::string JobRefusal() override { return refusal; }
  PrinterList list{true, "", {"事務所のプリンター"}};
  std::map<std::string, std::deque<PrinterQueue>> queues{{"事務所のプリンター", {PrinterQueue{}}}};
  std::string refusal;  // the server's words refusing the job handed over
  int listed = 0;
  std::vector<std::string> asked;  // the printers asked about, in order
};

// The machine as the test names it (a second machine that shares the
// home folder has another name); empty: the system's host name, as the
// programs a test starts see it.
class NamedMachine : public Machine {
 public:
  std::string HostName() override { return name.empty() ? SystemHostName() : name; }
  std::string name;
};

struct FakePlatform {
  FakePlatform();
  ~FakePlatform();
  ScriptedUi ui;
  StderrFatal fatal;
  MemorySettingsStore settings;
  ScriptedProcesses processes;
  RecordingDocuments documents;
  FlagInstance instance;
  FixedClock clock;
  ScriptedPrinters printers;
  NamedMachine machine;
};

}  // namespace Platform
