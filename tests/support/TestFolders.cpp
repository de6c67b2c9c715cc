/*
 * Creates each folder before its variable names it, and can run again: existing folders stay and
 * old values are overwritten.
 */
#include "support/TestFolders.h"

#include <cstdlib>
#include <filesystem>

void UseTestFolders() {
  namespace fs = std::filesystem;
  fs::create_directories(VANTOR_TEST_TMPDIR);
  setenv("TMPDIR", VANTOR_TEST_TMPDIR, 1);
  fs::create_directories(VANTOR_TEST_RUNTIME_DIR);
  // Replaces the mode outright, so group and others lose whatever the umask left them.
  fs::permissions(VANTOR_TEST_RUNTIME_DIR, fs::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", VANTOR_TEST_RUNTIME_DIR, 1);
  fs::create_directories(VANTOR_TEST_CACHE_DIR);
  setenv("XDG_CACHE_HOME", VANTOR_TEST_CACHE_DIR, 1);
  fs::create_directories(VANTOR_TEST_CONFIG_DIR);
  setenv("XDG_CONFIG_HOME", VANTOR_TEST_CONFIG_DIR, 1);
  fs::create_directories(VANTOR_TEST_DATA_DIR);
  setenv("XDG_DATA_HOME", VANTOR_TEST_DATA_DIR, 1);
}
