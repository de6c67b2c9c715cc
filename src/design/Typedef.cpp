#include "design/Typedef.h"

#include <memory>
#include <system_error>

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

void SetProgramFolder(const std::filesystem::path& folder) {
  ProgramFolder = folder;
  PrintFolder = folder / "print";
  ImageFolder = folder / "images";
  std::error_code ec;
  std::filesystem::create_directories(PrintFolder, ec);
}

namespace {
std::unique_ptr<CBlockInfo>& Instance() {
  static auto* instance = new std::unique_ptr<CBlockInfo>();  // lives until the program ends
  return *instance;
}
}  // namespace

CBlockInfo& BlockInfo() {
  auto& p = Instance();
  if (!p) p = std::make_unique<CBlockInfo>();
  return *p;
}

void DiscardBlockInfo() { Instance().reset(); }

}  // namespace Typedef
