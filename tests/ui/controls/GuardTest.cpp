#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <stdexcept>

#include "design/Session.h"
#include "platform/Fakes.h"
#include "ui/GuiSupport.h"
#include "ui/controls/Guard.h"
#include "ui/controls/GuardedApplication.h"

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
  EXPECT_EQ(platform.ui.messages[0].title, Session::AppTitle);
  Guard::ResetCaught();
}

// A modal window that closes gives the activation back as a desktop does,
// also where no window manager would (offscreen here, a bare X display):
// a message box over a dialog to the dialog, the dialog to the window it
// was shown over. A window left inactive would take the focus without
// focus events, and a field left by a click would not be asked.
TEST(GuardedApplication, AClosedModalWindowGivesTheActivationBack) {
  ASSERT_NE(dynamic_cast<GuardedApplication*>(QApplication::instance()), nullptr);
  QWidget window;
  window.resize(300, 200);
  GuiSupport::ShowActive(window);
  ASSERT_EQ(QApplication::activeWindow(), &window);
  QDialog dialog(&window);
  QWidget* activeInDialog = nullptr;
  QWidget* activeAfterBox = nullptr;
  QTimer::singleShot(0, &dialog, [&] {
    GuiSupport::ProcessEvents();
    activeInDialog = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, "t", "x", QMessageBox::Ok, &dialog);
    QTimer::singleShot(0, &box, [&] {
      GuiSupport::ProcessEvents();
      box.accept();
    });
    box.exec();
    GuiSupport::ProcessEvents();
    activeAfterBox = QApplication::activeWindow();
    dialog.accept();
  });
  dialog.exec();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(activeInDialog, &dialog);
  EXPECT_EQ(activeAfterBox, &dialog);
  EXPECT_EQ(QApplication::activeWindow(), &window);
}
