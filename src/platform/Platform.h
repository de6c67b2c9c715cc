// The services the program needs from its surroundings: message boxes and
// file dialogs, ending the program after a fatal message, the per-user
// settings store, child programs, the desktop's document handler, the
// single-instance test, the clock and the print server's queues. The core reaches them only through
// the accessor at the bottom; main() installs the Qt side, tests install
// the fakes of Fakes.h.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Platform {

// The program's title: the title of a message box that names none and of
// the fatal stop (Session::AppTitle, for the windows, is this text).
inline const std::string AppTitle = "Vantor2 L型ブロック設計計算";

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Answer { OK, Cancel, Yes, No };

struct FileDialogRequest {
  bool save = false;            // false: Open, true: Save As
  std::string title;
  std::string filter;           // "label|*.VT2|label|*.ZAV" as the pages give it
  int filterIndex = 1;
  // The folder the dialog starts in; empty, or a folder that is not there:
  // the user's documents folder (the home folder when there is none).
  std::string initialFolder;
  std::string fileName;         // proposed name, full path or bare name
};

struct FileDialogResult {
  std::string fileName;         // full path
  std::string fileTitle;        // the name without folders
};

// The hanging-bar diameter dialog ("吊筋径設定") that stops the calculate
// command once in the hanging-bar chapter: one adopted diameter for the
// bars of the front-wall pattern (FrontWall), or one for the front-wall
// bars and one for the counterfort bars (Counterfort).
enum class HangingBarForm { FrontWall, Counterfort };

struct HangingBarRequest {
  HangingBarForm form = HangingBarForm::FrontWall;
  // The required diameters as their labels show them: mm with one decimal
  // ("10.3"), or "-----" when the design has none. requiredCounterfort belongs to
  // the counterfort bars (Counterfort only).
  std::string requiredFrontWall;
  std::string requiredCounterfort;
  // The preselected adopted diameters, mm (adoptedCounterfort: Counterfort only).
  std::int16_t adoptedFrontWall = 0;
  std::int16_t adoptedCounterfort = 0;
};

// The adopted diameters, mm.
struct HangingBarDiameters {
  std::int16_t frontWall = 0;
  std::int16_t counterfort = 0;
  bool operator==(const HangingBarDiameters&) const = default;
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  virtual Answer MessageBox(const std::string& text, Buttons buttons, Icon icon,
                            const std::string& title) = 0;
  // Empty when the engineer cancels.
  virtual std::optional<FileDialogResult> FileDialog(const FileDialogRequest& request) = 0;
  // Shows the hanging-bar diameter dialog modally over the main window and
  // returns the diameters confirmed with OK; nothing when the engineer
  // cancels (the calculation stops).
  virtual std::optional<HangingBarDiameters> HangingBarDialog(const HangingBarRequest& request) = 0;
  // Hourglass pointer while a command runs; calls nest.
  // A question whose Enter (its default button) gives enterGives: one
  // whose first answer would lose what a key typed ahead confirms. Without
  // a default button of its own, the plain message box.
  virtual Answer Question(const std::string& text, Buttons buttons, Icon icon, const std::string& title,
                          Answer enterGives) {
    (void)enterGives;
    return MessageBox(text, buttons, icon, title);
  }
  virtual void PushBusy() = 0;
  virtual void PopBusy() = 0;
  // Lets the window system run while the program waits for a child program.
  virtual void PumpEvents() = 0;
};

class FatalStop {
 public:
  virtual ~FatalStop() = default;
  // Shows the message; the caller ends the program right after.
  virtual void ShowFatal(const std::string& text, const std::string& title) = 0;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string Get(const std::string& app, const std::string& section,
                          const std::string& key, const std::string& fallback) = 0;
  virtual void Save(const std::string& app, const std::string& section,
                    const std::string& key, const std::string& value) = 0;
};

// A program the caller has opened and checked, with the folder it is to
// run in, opened as well: the program started is the file looked at, in
// the folder looked at, whatever has their names by the time it starts.
struct OpenedProgram {
  int file = -1;       // a handle of the program file (opened O_PATH or to read)
  std::string path;    // its path: its name to the program and in messages
  int folder = -1;     // a handle of the folder it runs in
  std::string folderPath;
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  static constexpr int kStillActive = 259;
  // Starts program with arguments in folder; returns a handle, or -1 when it
  // cannot be started. The program is never run through a shell.
  virtual int Start(const std::string& program, const std::vector<std::string>& args,
                    const std::string& folder) = 0;
  // Starts the opened program with arguments in its opened folder, never
  // through a shell; returns a handle, or -1 with the system's reason in
  // why when it cannot be started.
  virtual int StartOpened(const OpenedProgram& program, const std::vector<std::string>& args,
                          std::error_code& why) = 0;
  // Exit code of a started program, kStillActive while it runs.
  virtual int ExitCode(int handle) = 0;
};

class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  // Opens a file or address with the desktop's handler; false when none.
  virtual bool Open(const std::string& pathOrUrl) = 0;
};

class SingleInstance {
 public:
  virtual ~SingleInstance() = default;
  virtual bool AnotherInstanceRunning() = 0;
  // True once AnotherInstanceRunning has found no place for a lock at all:
  // the program runs without one, and a second start is not refused.
  virtual bool WithoutLock() const { return false; }
  // The places of the lock that the check passed over because another user
  // holds them (his folder, file or link there): the engineer is told.
  virtual std::vector<std::string> PlacesOfOthers() const { return {}; }
};

struct LocalTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() = 0;
};

// The printers of the machine as the print server lists them.
struct PrinterList {
  // Whether the print server answered; when it did not, why (its words).
  bool reached = true;
  std::string cause;
  std::vector<std::string> names;
};

// A printer's queue as the print server says it stands.
struct PrinterQueue {
  enum class Reach {
    Reached,   // the server answered about the printer
    NoServer,  // no print server answered
    NotFound,  // the server has no printer of that name
  };
  Reach reach = Reach::Reached;
  bool accepting = true;  // it takes new jobs
  bool stopped = false;   // it prints nothing: its jobs wait until it is started again
  // What the server or its administrator says of the state (may be
  // empty); where it was not reached, why.
  std::string message;
};

class Printers {
 public:
  virtual ~Printers() = default;
  virtual PrinterList List() = 0;
  // Asked afresh each time, never from a copy kept.
  virtual PrinterQueue Queue(const std::string& name) = 0;
  // Asked right after a job was handed to the print server (by the
  // printer's driver, in this thread): why the server refused it, in its
  // words; empty when it took it.
  virtual std::string JobRefusal() = 0;
};

// The machine the program runs on, as the system names it.
class Machine {
 public:
  virtual ~Machine() = default;
  // The host name as the system gives it; empty when it gives none.
  virtual std::string HostName() = 0;
};

struct Services {
  UserInterface* ui = nullptr;
  FatalStop* fatal = nullptr;
  SettingsStore* settings = nullptr;
  ProcessRunner* processes = nullptr;
  DocumentOpener* documents = nullptr;
  SingleInstance* instance = nullptr;
  Clock* clock = nullptr;
  Printers* printers = nullptr;
  Machine* machine = nullptr;
};

// The current services. Any slot left empty falls back to a headless
// default: messages go to standard error and answer OK, dialogs cancel,
// settings are kept in memory, nothing can be started, the clock is the
// system clock, there are no printers.
Services& Current();
void Install(const Services& services);

// The user's home folder: HOME when it is set and not empty, otherwise the
// home folder of the password database's entry of the user who runs the
// program; empty when there is neither. The one answer for the dialogs,
// the user's folders.
std::string UserHome();
// The home folder of the password database's entry of the user who runs
// the program, whatever HOME says (the one-instance lock, which every
// start must find in one place); empty when there is none.
std::string RecordedHome();

// The name of this machine as the single-instance lock and the user's print
// folder carry it: the host name (the machine port's), each character but an ASCII letter or
// digit, "-", "." and "_" made "_" (so it is one plain name of a file);
// "localhost" when the machine has none.
std::string MachineName();
// The host name the system gives (the machine port's default); empty
// when it gives none.
std::string SystemHostName();

// Shortcuts used all over the core.
Answer MsgBox(const std::string& text, Buttons buttons = Buttons::OK,
              Icon icon = Icon::None, const std::string& title = "");
// The message box with the answer Enter gives (UserInterface::Question).
Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title, Answer enterGives);
LocalTime Now();
// Shows the message of a guard against a programming error (OK button, no
// icon, the application's title) and ends the program at once: no save
// question, no further event, no clean-up.
[[noreturn]] void Stop(const std::string& text);

// A guard's stop met on a thread that works for another (a report chapter
// written beside the others) cannot show its message there: within a
// CarriedStop on that thread, Stop keeps its text and throws
// CarriedStop::Thrown instead, and the thread that waits for the work
// stops with the text (StopIfMet) once it comes to that piece.
class CarriedStop {
 public:
  struct Thrown {};
  CarriedStop();
  ~CarriedStop();
  CarriedStop(const CarriedStop&) = delete;
  CarriedStop& operator=(const CarriedStop&) = delete;
  // The text of the stop met within the scope; none when none was met.
  const std::optional<std::string>& Text() const { return text_; }

 private:
  friend void Stop(const std::string& text);
  CarriedStop* outer_;
  std::optional<std::string> text_;
};
// Stops the program with the stop's text (Stop), where one was met.
void StopIfMet(const std::optional<std::string>& text);

}  // namespace Platform
