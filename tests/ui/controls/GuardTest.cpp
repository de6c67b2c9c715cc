#include <gtest/gtest.h>

#include <QObject>
#include <stdexcept>

#include "design/Typedef.h"
#include "platform/Fakes.h"
#include "ui/controls/Guard.h"

class Emitter : public QObject {
 public:
  using QObject::QObject;
};

TEST(Guard, ShowsTheErrorAndTheProgramGoesOn) {
  Platform::FakePlatform platform;
  Guard::ResetCaught();
  int after = 0;
  // A handler that throws, run directly and from a connected signal.
  EXPECT_FALSE(Guard::Run([] { throw std::runtime_error("PRINT03.PDT: not a number"); }));
  QObject sender;
  Guard::On(&sender, &QObject::objectNameChanged, &sender,
            [](const QString&) { throw std::logic_error("second"); });
  sender.setObjectName("x");
  EXPECT_TRUE(Guard::Run([&] { ++after; }));

  EXPECT_EQ(after, 1);
  EXPECT_EQ(Guard::Caught(), 2);
  EXPECT_EQ(Guard::LastError(), "second");
  ASSERT_EQ(platform.ui.messages.size(), 2u);
  EXPECT_EQ(platform.ui.messages[0].text, "PRINT03.PDT: not a number");
  EXPECT_EQ(platform.ui.messages[0].buttons, Platform::Buttons::OK);
  EXPECT_EQ(platform.ui.messages[0].icon, Platform::Icon::Critical);
  EXPECT_EQ(platform.ui.messages[0].title, Typedef::AppTitle);
  Guard::ResetCaught();
}
