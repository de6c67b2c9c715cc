#include "design/Typedef.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <system_error>

#include "base/TextFile.h"
#include "design/CBlockInfo.h"

namespace Typedef {

std::filesystem::path ProgramFolder;
std::filesystem::path PrintFolder;
std::filesystem::path ImageFolder;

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

// True when the user who runs the program owns folder (a folder, not a
// link to one elsewhere).
bool OwnedByTheUser(const std::filesystem::path& folder) {
  struct stat st;
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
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

void SetProgramFolder(const std::filesystem::path& folder) {
  ProgramFolder = folder;
  ImageFolder = folder / "images";
  PrintFolder = ProgramPrintFolder();
  // A program folder that is not there yet (one a test names) is made as
  // the print folder in it would be, and so is the user's.
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) std::filesystem::create_directories(folder, ec);
  // Beside the program only in an installation of the user's own: a
  // program folder that another user owns (root's installation, a folder a
  // group shares) would give its users one print folder, where the report
  // of one engineer's case would be mixed with another's.
  if (OwnedByTheUser(folder) && Writable(PrintFolder)) return;
  // The user's folder is the one tried last: where it cannot be written
  // either, the calculate command names it and its cause, never the
  // installation's folder, which the user was not meant to write.
  const std::filesystem::path user = UserDataFolder();
  if (!user.empty()) {
    PrintFolder = user / "print";
    Writable(PrintFolder);
  }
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
