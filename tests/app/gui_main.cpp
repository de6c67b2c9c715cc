#include <gtest/gtest.h>

#include "ui/controls/GuardedApplication.h"

int main(int argc, char** argv) {
  // The offscreen platform unless the test command chose another (the
  // screenshot test runs on a virtual display).
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  GuardedApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
