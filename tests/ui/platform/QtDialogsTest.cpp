// The message boxes and file dialogs of the Qt side as the engineer sees
// them: Qt's own texts in Japanese when its catalogue is there (in English
// when it is not), each filter pattern shown once, and a first folder that
// is always there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QRegularExpression>
#include <QToolButton>
#include <QTranslator>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "ui/platform/QtPlatform.h"
#include "support/ProgramFixture.h"
#include "support/ScopedEnv.h"
#include "ui/GuiSupport.h"

namespace {

const char* const kOpenFilter =
    "(*.VT2)Tessaraシステム２|*.VT2|(*.ZAV)Tessaraシステム|*.ZAV|(*.RQ2)Moravel2/2007データ|*.RQ2";

// A Latin letter outside a mnemonic such as "(&Y)": an English word. "OK"
// is the Japanese button's own text.
bool HasEnglish(QString text) {
  static const QRegularExpression mnemonic(R"(\(&[A-Za-z]\))");
  text.remove(mnemonic);
  if (text == "OK") return false;
  static const QRegularExpression latin("[A-Za-z]");
  return text.contains(latin);
}

class QtDialogs : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    QtPlatform::Install();
  }
  // The texts of the buttons of the next message box, which is answered
  // with the button of role answer.
  QStringList AskAndRead(Platform::Buttons buttons, QMessageBox::StandardButton answer,
                         Platform::Answer* given = nullptr) {
    QStringList texts;
    GuiSupport::OnModal<QMessageBox>([&](QMessageBox* box) {
      for (QAbstractButton* b : box->buttons()) texts << b->text();
      box->button(answer)->click();
    });
    const Platform::Answer a = Platform::MsgBox("データは変更されています。保存しますか", buttons);
    if (given) *given = a;
    return texts;
  }
};

TEST_F(QtDialogs, WithQtsJapaneseCatalogueTheMessageBoxesAndFileDialogsSpeakJapanese) {
  const auto translator = QtPlatform::InstallQtTranslations();
  ASSERT_TRUE(translator) << "qtbase_ja in " << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();

  Platform::Answer given{};
  const QStringList yesNoCancel =
      AskAndRead(Platform::Buttons::YesNoCancel, QMessageBox::No, &given);
  EXPECT_EQ(given, Platform::Answer::No);
  ASSERT_EQ(yesNoCancel.size(), 3);
  EXPECT_TRUE(yesNoCancel.join(' ').contains("はい")) << yesNoCancel.join(' ').toStdString();
  EXPECT_TRUE(yesNoCancel.join(' ').contains("いいえ")) << yesNoCancel.join(' ').toStdString();
  EXPECT_TRUE(yesNoCancel.join(' ').contains("キャンセル")) << yesNoCancel.join(' ').toStdString();
  const QStringList ok = AskAndRead(Platform::Buttons::OK, QMessageBox::Ok);
  for (const QString& t : yesNoCancel + ok) EXPECT_FALSE(HasEnglish(t)) << t.toStdString();

  // The Open and the Save As dialog: their titles, labels, buttons and
  // column headings; the file types show the program's labels, each
  // pattern once. A name typed into Open that is not there brings Qt's
  // "file not found" message, in Japanese too.
  const struct {
    bool save;
    const char* filter;
    const char* title;
    QStringList types;
  } dialogs[] = {
      {false, kOpenFilter, "開く", {"(*.VT2)Tessaraシステム２", "(*.ZAV)Tessaraシステム", "(*.RQ2)Moravel2/2007データ"}},
      {true, "Tessaraシステム２ (*.VT2)|*.VT2", "名前を付けて保存", {"Tessaraシステム２ (*.VT2)"}},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.save ? "Save As" : "Open");
    QStringList texts, types, notFound;
    GuiSupport::OnModal<QFileDialog>([&](QFileDialog* dlg) {
      texts << dlg->windowTitle();
      for (QLabel* l : dlg->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) texts << l->text();
      for (QPushButton* b : dlg->findChildren<QPushButton*>())
        if (b->isVisible()) texts << b->text();
      for (QToolButton* b : dlg->findChildren<QToolButton*>())
        if (b->isVisible() && !b->toolTip().isEmpty()) texts << b->toolTip();
      if (auto* model = dlg->findChild<QFileSystemModel*>())
        for (int c = 0; c < model->columnCount(); ++c) texts << model->headerData(c, Qt::Horizontal).toString();
      auto* combo = dlg->findChild<QComboBox*>("fileTypeCombo");
      for (int i = 0; combo && i < combo->count(); ++i) types << combo->itemText(i);
      if (!d.save) {
        GuiSupport::OnModal<QMessageBox>([&](QMessageBox* box) {
          notFound << box->windowTitle() << box->text();
          for (QAbstractButton* b : box->buttons()) notFound << b->text();
          box->button(QMessageBox::Ok)->click();
        });
        dlg->findChild<QLineEdit*>("fileNameEdit")->setText("gone.VT2");
        // The dialog's own confirmation of the typed name (its Open button
        // stays disabled while the name is not in the folder).
        QMetaObject::invokeMethod(dlg, "accept");
      }
      dlg->reject();
    });
    Platform::FileDialogRequest r;
    r.save = d.save;
    r.filter = d.filter;
    r.initialFolder = tempDir.string();
    EXPECT_FALSE(Platform::Current().ui->FileDialog(r));
    EXPECT_GE(texts.size(), 5) << texts.join('|').toStdString();
    for (const QString& t : texts) EXPECT_FALSE(HasEnglish(t)) << t.toStdString();
    EXPECT_EQ(texts.value(0), d.title);
    EXPECT_EQ(types, d.types);
    if (!d.save) {
      ASSERT_GE(notFound.size(), 3) << "the message that the file is not there";
      for (QString t : notFound) EXPECT_FALSE(HasEnglish(t.remove("gone.VT2"))) << t.toStdString();
    }
  }
}

TEST_F(QtDialogs, WithoutTheCatalogueQtsPartsStayInEnglish) {
  EXPECT_FALSE(QtPlatform::InstallQtTranslations(QString::fromStdString(tempDir.string())));
  const QStringList texts = AskAndRead(Platform::Buttons::YesNoCancel, QMessageBox::Cancel);
  EXPECT_TRUE(texts.contains("&Yes")) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains("&No")) << texts.join('|').toStdString();
}

// A question that names the answer Enter gives has that button as its
// default: Enter in the box gives it; the plain box keeps Qt's own.
TEST_F(QtDialogs, EnterGivesTheAnswerTheQuestionNames) {
  for (Platform::Answer enterGives : {Platform::Answer::Cancel, Platform::Answer::No, Platform::Answer::Yes}) {
    GuiSupport::OnModal<QMessageBox>([](QMessageBox* box) {
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(box, &enter);
    });
    EXPECT_EQ(Platform::MsgBox("データは変更されています。保存しますか", Platform::Buttons::YesNoCancel,
                               Platform::Icon::None, "", enterGives),
              enterGives);
  }
}

// Escape on a yes-or-no question answers No, whichever answer Enter gives:
// a question left with Escape never accepts.
TEST_F(QtDialogs, EscapeOnAYesNoQuestionAnswersNo) {
  for (Platform::Answer enterGives : {Platform::Answer::No, Platform::Answer::Yes}) {
    GuiSupport::OnModal<QMessageBox>([](QMessageBox* box) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(box, &escape);
    });
    EXPECT_EQ(Platform::MsgBox("「採用値」 20 mm は必要鉄筋径 31.0 mm より小さくなっています。", Platform::Buttons::YesNo,
                               Platform::Icon::Question, "", enterGives),
              Platform::Answer::No);
  }
}

// A message that names a long path (a name as long as a file system takes,
// without a blank to break it at) fits the screen: the box is no wider
// than the screen, and its text breaks the path where it must, each part
// of it shown: as many lines as the path's width needs at the text's
// width. The box keeps the text as given (a copy of it is the path as it
// stands).
TEST_F(QtDialogs, AMessageNamingALongPathFitsTheScreen) {
  const std::string path = "/home/engineer/cases/" + std::string(240, 'a') + ".VT2";
  const std::string text = path + " ﾌｧｲﾙに保存できません。\n原因: " + path + " は名前が長すぎます。";
  int boxWidth = 0, screenWidth = 0, textWidth = 0, textHeight = 0, needed = 0;
  QString kept;
  GuiSupport::OnModal<QMessageBox>([&](QMessageBox* box) {
    screenWidth = box->screen()->availableGeometry().width();
    boxWidth = box->frameGeometry().width();
    kept = box->text();
    if (const auto* shown = box->findChild<QWidget*>("messageText"); shown && shown->isVisible()) {
      textWidth = shown->width();
      textHeight = shown->height();
      const QFontMetrics metrics(shown->font());
      // The path alone, broken to the text's width, on each of the two
      // lines that name it.
      const int pathLines = (metrics.horizontalAdvance(QString::fromStdString(path)) + textWidth - 1) / textWidth;
      needed = 2 * pathLines * metrics.lineSpacing();
    }
    box->button(QMessageBox::Ok)->click();
  });
  Platform::MsgBox(text, Platform::Buttons::OK, Platform::Icon::Exclamation);
  EXPECT_GT(screenWidth, 0);
  EXPECT_LE(boxWidth, screenWidth);
  ASSERT_GT(textWidth, 0) << "the text is shown";
  EXPECT_GE(textHeight, needed);
  EXPECT_EQ(kept.toStdString(), text);
}

// A short message stays on one line: the text is as wide as its line
// needs, to the fraction of a pixel, so no character of it moves to a
// second line.
TEST_F(QtDialogs, AShortMessageStaysOnOneLine) {
  for (const char* text : {"このアプリケーションは既に起動しています。", "天端高が未入力です！", "計算終了",
                           "L.W.L 1.700 m がH.W.Lより高くなっています！"}) {
    SCOPED_TRACE(text);
    int height = 0, lineSpacing = 0;
    GuiSupport::OnModal<QMessageBox>([&](QMessageBox* box) {
      if (const auto* shown = box->findChild<QWidget*>("messageText"); shown && shown->isVisible()) {
        height = shown->heightForWidth(shown->width());
        lineSpacing = QFontMetrics(shown->font()).lineSpacing();
      }
      box->button(QMessageBox::Ok)->click();
    });
    Platform::MsgBox(text, Platform::Buttons::OK, Platform::Icon::Exclamation);
    ASSERT_GT(lineSpacing, 0) << "the text is shown";
    EXPECT_LT(height, 2 * lineSpacing);
  }
}

// The save dialog shows its one label once; a filter whose label does not
// name its pattern keeps the pattern in view.
TEST_F(QtDialogs, EachPatternIsShownOnce) {
  struct Case {
    const char* filter;
    QStringList shown;
  } cases[] = {
      {"Tessaraシステム２ (*.VT2)|*.VT2", {"Tessaraシステム２ (*.VT2)"}},
      {"(*.VT2)Tessaraシステム２|*.VT2", {"(*.VT2)Tessaraシステム２"}},
      {"データ|*.VT2", {"データ (*.VT2)"}},
  };
  for (const Case& c : cases) {
    Platform::FileDialogRequest r;
    r.save = true;
    r.filter = c.filter;
    r.initialFolder = tempDir.string();
    QFileDialog dlg;
    QtPlatform::ConfigureFileDialog(dlg, r);
    auto* combo = dlg.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_TRUE(combo);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    EXPECT_EQ(shown, c.shown) << c.filter;
    // The patterns that filter the names stay those of the filter.
    EXPECT_EQ(dlg.nameFilters().size(), 1);
    EXPECT_TRUE(dlg.nameFilters()[0].endsWith("(*.VT2)")) << c.filter;
  }
}

// A first folder that is not there gives way to the user's documents
// folder, or to the home folder when that is missing too; never the folder
// the program was started from.
TEST_F(QtDialogs, AFirstFolderThatIsNotThereGivesWayToTheDocumentsOrTheHomeFolder) {
  namespace fs = std::filesystem;
  const fs::path user = tempDir / "home";
  fs::create_directories(user);
  // Qt fixes the user's settings folder for the whole process when settings
  // are first opened; opened first under this test's home, the dialogs' and
  // later tests' settings would be written into this test's folder after it
  // is gone.
  QSettings(QSettings::UserScope, "QtProject").sync();
  // The same for the fonts: the font configuration is read once, when the
  // first font is looked up (by the dialog below when the test runs alone).
  // Read under this test's home and configuration folders, the font
  // library keeps memory it never frees, which the leak check reports.
  QFontDatabase::families();
  const ScopedEnv home("HOME", user.string());
  const ScopedEnv config("XDG_CONFIG_HOME", (user / ".config").string());  // no user-dirs file: Documents under home
  const auto firstFolder = [&](const fs::path& asked) {
    Platform::FileDialogRequest r;
    r.filter = kOpenFilter;
    r.initialFolder = asked.string();
    QFileDialog dlg;
    QtPlatform::ConfigureFileDialog(dlg, r);
    return fs::path(dlg.directory().absolutePath().toStdString());
  };
  fs::create_directories(tempDir / "DATA");
  EXPECT_EQ(firstFolder(tempDir / "DATA"), tempDir / "DATA");
  EXPECT_EQ(firstFolder(tempDir / "gone"), user);
  fs::create_directories(user / "Documents");
  EXPECT_EQ(firstFolder(tempDir / "gone"), user / "Documents");
  EXPECT_EQ(firstFolder(""), user / "Documents");
}

}  // namespace
