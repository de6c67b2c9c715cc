// Any bytes as a data file and as a sibling data file, read into a freshly
// started program. Reading must neither crash nor read outside its arrays;
// what was read must save and pass through the input check; and a saved
// case must read back to the same file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "datafile/DataFile.h"
#include "design/CBlockInfo.h"
#include "program/ProgramState.h"
#include "design/Typedef.h"
#include "platform/Fakes.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto f = std::filesystem::temp_directory_path() / ("datafile_fuzz_" + std::to_string(getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Saves the case; a data file that cannot be saved is a finding. (The text
// export may refuse a value it cannot write, such as a bar pitch beyond 16
// bits; it says so and the data file stands.)
std::string SaveOrTrap(Platform::FakePlatform& fake, const char* name) {
  fake.ui.messages.clear();
  std::string path = (Folder() / name).string();
  Typedef::BlockInfo().FileSave(path);
  for (const auto& m : fake.ui.messages) {
    if (m.text.rfind(path + " ", 0) == 0) {
      std::fprintf(stderr, "%s\n", m.text.c_str());
      __builtin_trap();
    }
  }
  return ReadBytes(path);
}

// A guard that would end the program is a finding: trap, so that the
// fuzzer keeps the input.
class TrappingFatal : public Platform::FatalStop {
 public:
  void ShowFatal(const std::string& text, const std::string&) override {
    std::fprintf(stderr, "%s\n", text.c_str());
    __builtin_trap();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Platform::FakePlatform fake;
  TrappingFatal trap;
  Platform::Current().fatal = &trap;
  ProgramState::ResetProgram();
  Typedef::SetProgramFolder(Folder());
  const auto input = Folder() / "input.VT2";
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  Typedef::BlockInfo().FileLoad(input.string());
  const std::string first = SaveOrTrap(fake, "first.VT2");
  // The version code holds the design-standard code as one digit; a file
  // that read another value cannot keep it.
  const std::int16_t standard = Typedef::BlockInfo().設計基準仕様();
  if (standard >= 0 && standard <= 9) {
    ProgramState::ResetProgram();
    Typedef::BlockInfo().FileLoad((Folder() / "first.VT2").string());
    if (SaveOrTrap(fake, "second.VT2") != first) __builtin_trap();
  }

  ProgramState::ResetProgram();
  try {
    Typedef::BlockInfo().FileLoad2(input.string());
  } catch (const ImportError&) {
  }
  SaveOrTrap(fake, "import.VT2");
  // The window checks every case it shows, silently, and the calculate
  // command with messages: neither may end the program.
  Typedef::BlockInfo().DataCheck(false);
  Typedef::BlockInfo().DataCheck(true);

  ProgramState::ResetProgram();
  Typedef::BlockInfo().FileLoad(input.string());
  Typedef::BlockInfo().DataCheck(false);
  Typedef::BlockInfo().DataCheck(true);

  ProgramState::ResetProgram();
  return 0;
}
