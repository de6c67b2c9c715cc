// main of the core tests (the GUI tests have their own, which starts Qt).
#include <gtest/gtest.h>

#include "support/TestFolders.h"

int main(int argc, char** argv) {
  UseTestFolders();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
