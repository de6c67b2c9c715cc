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
#include "app/frmAbout.h"
#include "design/Typedef.h"
#include "platform/qt/HangingBarDialogs.h"
#include "platform/qt/QtPlatform.h"
#include "ui/CaptionChecks.h"
#include "ui/GuiSupport.h"
#include "ui/pages/frm2002.h"

namespace {

class DialogCaptions : public MainWindowFixture {};

// No caption touches the window's edge.
constexpr int kMargin = 6;

TEST_F(DialogCaptions, EveryCaptionOfEveryDialogFits) {
  Platform::HangingBarRequest wall;
  wall.form = Platform::HangingBarForm::FrontWall;
  wall.requiredMae = "99.99";
  wall.adoptedMae = 22;
  Platform::HangingBarRequest both = wall;
  both.form = Platform::HangingBarForm::Counterfort;
  both.requiredFhk = "-----";
  both.adoptedFhk = 25;
  struct Shown {
    const char* name;
    std::unique_ptr<QDialog> dialog;
  };
  std::vector<Shown> dialogs;
  dialogs.push_back({"frm2002", std::make_unique<frm2002>(&W())});
  dialogs.push_back({"frmTuri", std::make_unique<frmTuri>(&W(), wall)});
  dialogs.push_back({"frmTuri2", std::make_unique<frmTuri2>(&W(), both)});
  dialogs.push_back({"frmAbout", std::make_unique<frmAbout>(&W())});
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
    EXPECT_EQ(Platform::MsgBox(q, Platform::Buttons::YesNoCancel, Platform::Icon::Question, Typedef::AppTitle),
              Platform::Answer::Cancel);
    EXPECT_TRUE(asked) << q;
  }
  QtPlatform::SetDialogParent(nullptr);
}

}  // namespace
