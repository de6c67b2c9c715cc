#include "design/Typedef.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "base/TextFile.h"
#include "design/CBlockInfo.h"

namespace Typedef {

std::filesystem::path ProgramFolder;
std::filesystem::path PrintFolder;
std::filesystem::path ImageFolder;
PrintFolderReason PrintFolderWhy = PrintFolderReason::BesideTheProgram;

std::int16_t CounterfortOption = 0;
std::int16_t HangingBarOption = 0;
std::int16_t FourthAllowRow = 0;
std::int16_t BarSizeLimit = 0;

void ResetOptions() {
  CounterfortOption = 0;
  HangingBarOption = 0;
  FourthAllowRow = 0;
  BarSizeLimit = 0;
}

double OffsetX = 0;
std::int16_t OffsetXOn = 0;

void ResetOffsetX() {
  OffsetX = 0;
  OffsetXOn = 0;
}

void ComputeOffsetX() {
  CBlockInfo& b = BlockInfo();
  const double a = b.寸法(3) - b.寸法(7) - b.寸法(5) - b.寸法(14);
  const double h = b.寸法(1) - b.寸法(2) - b.寸法(15);
  const double c = b.寸法(13) - b.寸法(15);
  if (c > 0.00001 && h != 0) {
    OffsetX = (a / h) * c;
    OffsetXOn = 1;
  } else {
    OffsetX = 0;
    OffsetXOn = 0;
  }
}

namespace {
// Creates folder when it is missing; true when a new file can be made in it.
bool Writable(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return !ec && TextFile::CanCreateFiles(folder);
}

// Whether the report files may go into "print" beside the program in
// folder, which is made when it is missing. Only in an installation of the
// user's own: a program folder that another user owns (root's
// installation, a folder a group shares) would give its users one print
// folder, where the report of one engineer's case would be mixed with
// another's. And only into a real folder of the user's: "print" is looked
// at without following a link, so that a link someone put in its place
// (in a folder others may write) never sends the clearing of the old
// report and the new files into a folder the user never chose.
PrintFolderReason BesideTheProgram(const std::filesystem::path& folder) {
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return PrintFolderReason::ProgramFolderNotWritable;
  if (st.st_uid != ::geteuid()) return PrintFolderReason::ProgramFolderNotTheUsers;
  const std::filesystem::path print = folder / "print";
  // mkdir makes nothing where a link (also one that leads nowhere) stands.
  if (::mkdir(print.c_str(), 0777) != 0 && errno != EEXIST) return PrintFolderReason::ProgramFolderNotWritable;
  if (::lstat(print.c_str(), &st) != 0) return PrintFolderReason::ProgramFolderNotWritable;
  if (S_ISLNK(st.st_mode) || (S_ISDIR(st.st_mode) && st.st_uid != ::geteuid()))
    return PrintFolderReason::PrintFolderNotTheUsers;
  if (!S_ISDIR(st.st_mode) || !TextFile::CanCreateFiles(print)) return PrintFolderReason::ProgramFolderNotWritable;
  return PrintFolderReason::BesideTheProgram;
}
}  // namespace

std::filesystem::path ProgramPrintFolder() { return ProgramFolder / "print"; }

std::filesystem::path UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && std::filesystem::path(data).is_absolute()) return std::filesystem::path(data) / AppName;
  const std::string home = Platform::UserHome();
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / AppName;
  return {};
}

std::filesystem::path UserPrintFolder() {
  const std::filesystem::path data = UserDataFolder();
  if (data.empty()) return {};
  return data / "print" / Platform::MachineName();
}

void SetProgramFolder(const std::filesystem::path& folder) {
  ProgramFolder = folder;
  ImageFolder = folder / "images";
  PrintFolder = ProgramPrintFolder();
  // A program folder that is not there yet (one a test names) is made as
  // the print folder in it would be, and so is the user's.
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) std::filesystem::create_directories(folder, ec);
  PrintFolderWhy = BesideTheProgram(folder);
  if (PrintFolderWhy == PrintFolderReason::BesideTheProgram) return;
  // The user's folder is the one tried last: where it cannot be written
  // either, the calculate command names it and its cause, never the
  // installation's folder, which the user was not meant to write.
  const std::filesystem::path user = UserPrintFolder();
  if (!user.empty()) {
    PrintFolder = user;
    Writable(PrintFolder);
  }
}

void ConfirmPrintFolder() {
  if (PrintFolder != ProgramPrintFolder()) return;
  // Only a folder that is no longer the user's own is left: one that
  // cannot be written now fails the report, which names it and the cause.
  const PrintFolderReason why = BesideTheProgram(ProgramFolder);
  if (why != PrintFolderReason::PrintFolderNotTheUsers) return;
  const std::filesystem::path user = UserPrintFolder();
  if (user.empty()) return;
  PrintFolderWhy = why;
  PrintFolder = user;
  Writable(PrintFolder);
}

namespace {
std::unique_ptr<CBlockInfo>& Instance() {
  static auto* instance = new std::unique_ptr<CBlockInfo>();  // lives until the program ends
  return *instance;
}
}  // namespace

CBlockInfo& detail::MakeBlockInfo() {
  auto& p = Instance();
  if (!p) p = std::make_unique<CBlockInfo>();
  detail::currentBlockInfo = p.get();
  return *p;
}

void DiscardBlockInfo() {
  detail::currentBlockInfo = nullptr;
  Instance().reset();
}

}  // namespace Typedef
