#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <algorithm>
#include <fstream>

#include "platform/qt/QtPlatform.h"
#include "support/ProgramFixture.h"

class QtFileDialogTest : public ProgramFixture {};

// The Open dialog's patterns take names in any letter case, and the Save
// dialog leaves the question about an existing file to the program.
TEST_F(QtFileDialogTest, PatternsMatchAnyLetterCaseAndNoOverwriteQuestion) {
  for (const char* name : {"a.vt2", "B.VT2", "c.Vt2", "d.txt", "e.zav"}) std::ofstream(tempDir / name) << "x";
  Platform::FileDialogRequest r;
  r.filter = "(*.VT2)Tessaraシステム２|*.VT2|(*.ZAV)Tessaraシステム|*.ZAV";
  r.initialFolder = tempDir.string();
  QFileDialog dlg;
  QtPlatform::ConfigureFileDialog(dlg, r);
  EXPECT_TRUE(dlg.testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_FALSE(dlg.filter() & QDir::CaseSensitive);
  EXPECT_EQ(dlg.nameFilters(), (QStringList{"(*.VT2)Tessaraシステム２ (*.VT2)", "(*.ZAV)Tessaraシステム (*.ZAV)"}));

  auto* model = dlg.findChild<QFileSystemModel*>();
  ASSERT_TRUE(model);
  const QModelIndex dir = model->index(QString::fromStdString(tempDir.string()));
  const auto offeredNow = [&] {
    QStringList offered;
    for (int i = 0; i < model->rowCount(dir); ++i) {
      const QModelIndex f = model->index(i, 0, dir);
      if (!model->isDir(f) && (model->flags(f) & Qt::ItemIsEnabled)) offered << f.data().toString();
    }
    std::sort(offered.begin(), offered.end());
    return offered;
  };
  // The folder is read and filtered in the background; a bound on the wait only.
  const QStringList expected{"B.VT2", "a.vt2", "c.Vt2"};
  QStringList offered = offeredNow();
  QElapsedTimer waited;
  waited.start();
  while (offered != expected && waited.elapsed() < 10000) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    offered = offeredNow();
  }
  EXPECT_EQ(offered, expected);
}
