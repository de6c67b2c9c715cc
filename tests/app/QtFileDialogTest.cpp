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
  bool loaded = false;
  QObject::connect(model, &QFileSystemModel::directoryLoaded, [&] { loaded = true; });
  const QModelIndex dir = model->index(QString::fromStdString(tempDir.string()));
  // The folder is read in the background; a bound on the wait only.
  QElapsedTimer waited;
  waited.start();
  while (!loaded && waited.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  QApplication::processEvents();
  QStringList offered;
  for (int i = 0; i < model->rowCount(dir); ++i) {
    const QModelIndex f = model->index(i, 0, dir);
    if (!model->isDir(f) && (model->flags(f) & Qt::ItemIsEnabled)) offered << f.data().toString();
  }
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (QStringList{"B.VT2", "a.vt2", "c.Vt2"}));
}
