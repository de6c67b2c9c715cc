#include "design/Typedef.h"

#include <memory>
#include <system_error>

#include "design/CBlockInfo.h"

namespace Typedef {

std::filesystem::path ProgramFolder;
std::filesystem::path PrintFolder;
std::filesystem::path ImageFolder;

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
