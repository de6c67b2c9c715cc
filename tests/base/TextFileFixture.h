// What the tests of the text files share: a file's bytes as they stand on
// disk, and a fresh program with an empty folder of the test's own.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ProgramFixture.h"

inline std::string RawBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class TextFileTest : public ProgramFixture {
 protected:
  // An empty folder of the test's own (the program folder holds the print
  // folder).
  std::filesystem::path Folder() {
    const auto dir = tempDir / "files";
    std::filesystem::create_directory(dir);
    return dir;
  }
};
