#include "platform/Platform.h"

#include "base/GuardStop.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <iostream>
#include <cstdlib>
#include <cerrno>
#include <map>
#include <vector>

namespace Platform {

std::string UserHome() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  return RecordedHome();
}

std::string RecordedHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it knows no limit, so the size is only a first guess.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // ERANGE means the entry did not fit. From 16384 bytes, six doublings reach 1 MiB, which is
  // still tried once before the loop gives up.
  while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  // A failed lookup and a missing entry both leave found null; a relative folder counts as none.
  if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') return {};
  // pw_dir points into buffer, so the text has to be copied out before the return.
  return found->pw_dir;
}

std::string SystemHostName() {
  char buffer[256] = {};
  // The byte held back stays zero, so even a cut-off name is terminated.
  if (::gethostname(buffer, sizeof buffer - 1) == 0) return buffer;
  return {};
}

std::string MachineName() {
  std::string host = Current().machine->HostName();
  for (char& c : host) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_';
    // Works byte by byte: a letter of two bytes in UTF-8 becomes two underscores, and different
    // host names can end up the same.
    if (!plain) c = '_';
  }
  // Never a name that means a folder of its own.
  if (host.empty() || host == "." || host == "..") host = "localhost";
  return host;
}

namespace {

class HeadlessUi : public UserInterface {
 public:
  Answer MessageBox(const std::string& text, Buttons buttons, Icon, const std::string&) override {
    std::cerr << text << '\n';
    switch (buttons) {
      case Buttons::OK:
      case Buttons::OKCancel: return Answer::OK;
      // Questions with a Yes and a No are declined, as nobody is there to agree.
      default: return Answer::No;
    }
  }
  std::optional<FileDialogResult> FileDialog(const FileDialogRequest&) override { return {}; }
  std::optional<HangingBarDiameters> HangingBarDialog(const HangingBarRequest& r) override {
    // Confirms the preselected diameters instead of cancelling, so a calculation can go on
    // unattended.
    return HangingBarDiameters{r.adoptedFrontWall, r.adoptedCounterfort};
  }
  void PushBusy() override {}
  void PopBusy() override {}
  void PumpEvents() override {}
};

class HeadlessFatal : public FatalStop {
 public:
  void ShowFatal(const std::string& text, const std::string&) override { std::cerr << text << std::endl; }
};

class MemorySettings : public SettingsStore {
 public:
  std::string Get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& fallback) override {
    // The newline keeps the parts apart: "a" with "bc" and "ab" with "c" give different keys.
    auto it = values_.find(app + '\n' + section + '\n' + key);
    return it == values_.end() ? fallback : it->second;
  }
  void Save(const std::string& app, const std::string& section, const std::string& key,
            const std::string& value) override {
    values_[app + '\n' + section + '\n' + key] = value;
  }

 private:
  std::map<std::string, std::string> values_;
};

class NoProcesses : public ProcessRunner {
 public:
  int Start(const std::string&, const std::vector<std::string>&, const std::string&) override { return -1; }
  int StartOpened(const OpenedProgram&, const std::vector<std::string>&, std::error_code& why) override {
    why = std::make_error_code(std::errc::function_not_supported);
    return -1;
  }
  // Anything but kStillActive, so a caller polling for the end does not wait forever.
  int ExitCode(int) override { return 0; }
};

class NoDocuments : public DocumentOpener {
 public:
  bool Open(const std::string&) override { return false; }
};

class NoOtherInstance : public SingleInstance {
 public:
  bool AnotherInstanceRunning() override { return false; }
};

class SystemClock : public Clock {
 public:
  LocalTime Now() override {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }
};

class SystemMachine : public Machine {
 public:
  std::string HostName() override { return SystemHostName(); }
};

class NoPrinters : public Printers {
 public:
  PrinterList List() override { return {}; }
  PrinterQueue Queue(const std::string&) override {
    PrinterQueue q;
    // Must be set, since a fresh PrinterQueue says Reached.
    q.reach = PrinterQueue::Reach::NotFound;
    return q;
  }
  std::string JobRefusal() override { return {}; }
};

Services& Installed() {
  // A local static exists from its first use, even when that comes during another file's static
  // initialisation.
  static Services s;
  return s;
}

Services& Defaults() {
  static HeadlessUi ui;
  static HeadlessFatal fatal;
  static MemorySettings settings;
  static NoProcesses processes;
  static NoDocuments documents;
  static NoOtherInstance instance;
  static SystemClock clock;
  static NoPrinters printers;
  static SystemMachine machine;
  // Filled by position: the order must match the fields of Services.
  static Services s{&ui, &fatal, &settings, &processes, &documents, &instance, &clock, &printers, &machine};
  return s;
}

}  // namespace

Services& Current() {
  Services& s = Installed();
  const Services& d = Defaults();
  if (!s.ui) s.ui = d.ui;
  if (!s.fatal) s.fatal = d.fatal;
  if (!s.settings) s.settings = d.settings;
  if (!s.processes) s.processes = d.processes;
  if (!s.documents) s.documents = d.documents;
  if (!s.instance) s.instance = d.instance;
  if (!s.clock) s.clock = d.clock;
  if (!s.printers) s.printers = d.printers;
  if (!s.machine) s.machine = d.machine;
  return s;
}

// Only pointers are copied, so the installed objects must outlive their use. A null slot returns
// to its default at the next Current.
void Install(const Services& services) { Installed() = services; }

Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
  return Current().ui->MessageBox(text, buttons, icon, title.empty() ? AppTitle : title);
}

Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title, Answer enterGives) {
  return Current().ui->Question(text, buttons, icon, title.empty() ? AppTitle : title, enterGives);
}

LocalTime Now() { return Current().clock->Now(); }

namespace {
// The innermost scope of this thread; other threads have their own.
thread_local CarriedStop* carried = nullptr;
}  // namespace

// outer_ must take the old scope before carried is overwritten. Scopes therefore nest and have to
// end in reverse order, on the thread that made them.
CarriedStop::CarriedStop() : outer_(carried) { carried = this; }

CarriedStop::~CarriedStop() { carried = outer_; }

void StopIfMet(const std::optional<std::string>& text) {
  // If the waiting thread is itself within a CarriedStop, this throws again and hands the text one
  // scope outward.
  if (text) Stop(*text);
}

void Stop(const std::string& text) {
  if (CarriedStop* scope = carried) {
    // The first stop of the scope is the one the program ends with.
    if (!scope->text_) scope->text_ = text;
    // Unwinds to whoever catches Thrown; the text stays in the scope object, which must outlive
    // the catch to be read.
    throw CarriedStop::Thrown{};
  }
  Current().fatal->ShowFatal(text, AppTitle);
  std::cerr.flush();
  // Skips static destructors and atexit handlers.
  std::_Exit(1);
}

namespace {
// The guards of the base library end the program through the same stop.
[[maybe_unused]] const bool kGuardStopInstalled = (GuardStop::SetHandler(&Stop), true);
}  // namespace

}  // namespace Platform
