// Every caption of the program's dialogs is shown whole, as the captions of
// the pages are: the chloride-detail dialog, the two hanging-bar diameter
// dialogs, the version window and the questions the program asks.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindowFixture.h"
#include "app/AboutWindow.h"
#include "design/Session.h"
#include "ui/platform/HangingBarDialogs.h"
#include "ui/platform/QtPlatform.h"
#include "ui/CaptionChecks.h"
#include "ui/GuiSupport.h"
#include "ui/pages/ChlorideDialog.h"

namespace {

class DialogCaptions : public MainWindowFixture {};

// No caption touches the window's edge.
constexpr int kMargin = 6;

TEST_F(DialogCaptions, EveryCaptionOfEveryDialogFits) {
  Platform::HangingBarRequest wall;
  wall.form = Platform::HangingBarForm::FrontWall;
  wall.requiredFrontWall = "99.99";
  wall.adoptedFrontWall = 22;
  Platform::HangingBarRequest both = wall;
  both.form = Platform::HangingBarForm::Counterfort;
  both.requiredCounterfort = "-----";
  both.adoptedCounterfort = 25;
  struct Shown {
    const char* name;
    std::unique_ptr<QDialog> dialog;
  };
  std::vector<Shown> dialogs;
  dialogs.push_back({"ChlorideDialog", std::make_unique<ChlorideDialog>(&W(), W().Case())});
  dialogs.push_back({"FrontWallHangingBarDialog", std::make_unique<FrontWallHangingBarDialog>(&W(), wall)});
  dialogs.push_back({"CounterfortHangingBarDialog", std::make_unique<CounterfortHangingBarDialog>(&W(), both)});
  dialogs.push_back({"AboutWindow", std::make_unique<AboutWindow>(&W())});
  for (Shown& s : dialogs) {
    GuiSupport::ShowActive(*s.dialog);
    CaptionChecks::ExpectCaptionsFit(s.dialog.get(), s.name, kMargin);
    s.dialog->close();
  }
}

// The questions, as the program's platform shows them.
TEST_F(DialogCaptions, TheQuestionsShowTheirCaptionsWhole) {
  QtPlatform::Install();
  QtPlatform::SetDialogParent(&W());
  const char* const questions[] = {"データは変更されています。保存しますか",
                                   "既存の [L型ブロック擁壁　標準断面　検討ケース１] に上書きしますか？"};
  for (const char* q : questions) {
    bool asked = false;
    GuiSupport::OnModal<QMessageBox>([&](QMessageBox* box) {
      asked = true;
      CaptionChecks::ExpectCaptionsFit(box, q, kMargin);
      box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(Platform::MsgBox(q, Platform::Buttons::YesNoCancel, Platform::Icon::Question, Session::AppTitle),
              Platform::Answer::Cancel);
    EXPECT_TRUE(asked) << q;
  }
  QtPlatform::SetDialogParent(nullptr);
}

}  // namespace
