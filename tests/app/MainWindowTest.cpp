#include <gtest/gtest.h>

#include "app/MainWindow.h"
#include "design/Typedef.h"

TEST(MainWindow, OpensWithTheApplicationTitle) {
  MainWindow w;
  w.show();
  EXPECT_EQ(w.windowTitle().toStdString(), Typedef::AppTitle);
}
