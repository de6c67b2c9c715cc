// The file dialogs' columns speak Japanese on a machine without a Japanese
// locale: the test runs again as a program of its own in the C locale (no
// LC_ALL, no LC_ variables, no LANGUAGE, LANG=C), which sets its locale as
// the program does before its application object exists, and reads what
// the Open dialog's detail list shows: the sizes, kinds and dates of a data
// file, a larger one and a folder, and the headings, each column wide
// enough for its texts.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>
#include <QRegularExpression>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <string>

#include "ui/platform/QtPlatform.h"
#include "support/ProgramFixture.h"
#include "ui/GuiSupport.h"

namespace {

// Set in the environment of the test run again in the C locale.
constexpr const char* kInTheCLocale = "VANTOR_TEST_IN_THE_C_LOCALE";

class FileDialogColumns : public ProgramFixture {};

// An English word in a column's text: Latin letters other than a data
// size's unit ("KiB") and the extension that names a file's kind.
bool English(QString text, const QString& extension) {
  text.remove(QRegularExpression(R"(\b[KMGTPE]iB\b)"));
  if (!extension.isEmpty()) text.remove(extension.toUpper() + " ");
  return text.contains(QRegularExpression("[A-Za-z]"));
}

// Qt's dialog starts with the column widths an earlier dialog left in
// Qt's settings; narrower than any text instead, the columns are as wide
// as the dialog itself makes them.
void NarrowColumns(QTreeView* view) {
  for (int c = 1; c < view->header()->count(); ++c) view->setColumnWidth(c, 8);
}

TEST_F(FileDialogColumns, SizesKindsAndDatesInJapaneseInTheCLocale) {
  if (qEnvironmentVariableIsEmpty(kInTheCLocale)) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The C locale; and the one test, whatever shard of the tests this run is.
    for (const QString& name : env.keys())
      if (name.startsWith("LC_") || name == "LANGUAGE" || name.startsWith("GTEST_")) env.remove(name);
    env.insert("LANG", "C");
    env.insert(kInTheCLocale, "1");
    QProcess again;
    again.setProcessEnvironment(env);
    again.setProcessChannelMode(QProcess::MergedChannels);
    again.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=FileDialogColumns.SizesKindsAndDatesInJapaneseInTheCLocale"});
    ASSERT_TRUE(again.waitForFinished(120000));
    const std::string said = again.readAll().toStdString();
    EXPECT_EQ(again.exitCode(), 0) << said;
    EXPECT_NE(said.find("[  PASSED  ] 1 test"), std::string::npos) << said;
    return;
  }

  // Qt's own texts of the dialog in Japanese, as the program installs them.
  const auto translator = QtPlatform::InstallQtTranslations();
  ASSERT_TRUE(translator);
  std::ofstream(tempDir / "CASE.VT2", std::ios::binary) << std::string(38, 'x');
  std::ofstream(tempDir / "LARGE.VT2", std::ios::binary) << std::string(20000, 'x');
  std::filesystem::create_directory(tempDir / "SUB");
  Platform::FileDialogRequest r;
  r.filter = "(*.VT2)Tessaraシステム２|*.VT2|(*.ZAV)Tessaraシステム|*.ZAV";
  r.initialFolder = tempDir.string();
  const auto dlg = QtPlatform::MakeFileDialog(nullptr, r);
  dlg->setViewMode(QFileDialog::Detail);
  dlg->show();
  auto* view = dlg->findChild<QTreeView*>("treeView");
  ASSERT_NE(view, nullptr);
  NarrowColumns(view);
  auto* model = dlg->findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  // The folder is read in the background; a bound on the wait only.
  QElapsedTimer waited;
  waited.start();
  const auto row = [&](const QString& name, int column) {
    const QModelIndex at = model->index(QString::fromStdString((tempDir / name.toStdString()).string()), column);
    return view->model()->data(at).toString().toStdString();
  };
  const auto listed = [&] {
    for (const char* name : {"CASE.VT2", "LARGE.VT2", "SUB"})
      if (row(name, 3).empty()) return false;
    return true;
  };
  while (!listed() && waited.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(listed());
  QApplication::processEvents();

  // The size, kind and date of a data file as a Japanese desktop shows
  // them.
  const QDateTime modified = QFileInfo(QString::fromStdString((tempDir / "CASE.VT2").string())).lastModified();
  EXPECT_EQ(row("CASE.VT2", 1), "38 バイト");
  EXPECT_EQ(row("CASE.VT2", 2), "VT2 ファイル");
  EXPECT_EQ(row("CASE.VT2", 3),
            QLocale(QLocale::Japanese, QLocale::Japan).toString(modified, QLocale::ShortFormat).toStdString());
  EXPECT_EQ(row("SUB", 2), "フォルダー");

  const QFontMetrics fm(view->font());
  int columns = 0;
  for (int c = 1; c < view->model()->columnCount(view->rootIndex()); ++c) {
    if (view->isColumnHidden(c)) continue;
    ++columns;
    const QString heading = view->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_FALSE(English(heading, {})) << heading.toStdString();
    EXPECT_GE(view->columnWidth(c), fm.horizontalAdvance(heading)) << heading.toStdString() << ": too narrow";
    for (const char* name : {"CASE.VT2", "LARGE.VT2", "SUB"}) {
      const QString text = QString::fromStdString(row(name, c));
      const std::string what = std::string(name) + " column " + std::to_string(c) + " \"" + text.toStdString() + "\"";
      EXPECT_FALSE(English(text, QFileInfo(name).suffix())) << what;
      EXPECT_GE(view->columnWidth(c), fm.horizontalAdvance(text)) << what << ": a column too narrow";
    }
  }
  EXPECT_EQ(columns, 3);
  // Every column in view.
  int total = 0;
  for (int c = 0; c < view->header()->count(); ++c)
    if (!view->isColumnHidden(c)) total += view->columnWidth(c);
  EXPECT_LE(total, view->viewport()->width());
  dlg->reject();
}

// A folder the dialog has read before the engineer enters it (the name
// box's completion reads the folder whose path is typed into it) is shown
// with its columns as wide as what they show, as a folder read on entering
// it is.
TEST_F(FileDialogColumns, WideInAFolderReadBeforeItIsEntered) {
  const auto empty = tempDir / "EMPTY";
  const auto cases = tempDir / "CASES";
  std::filesystem::create_directory(empty);
  std::filesystem::create_directory(cases);
  std::ofstream(cases / "CASE.VT2", std::ios::binary) << "x";
  Platform::FileDialogRequest r;
  r.filter = "(*.VT2)Tessaraシステム２|*.VT2|(*.ZAV)Tessaraシステム|*.ZAV";
  r.initialFolder = empty.string();
  const auto dlg = QtPlatform::MakeFileDialog(nullptr, r);
  dlg->setViewMode(QFileDialog::Detail);
  GuiSupport::ShowActive(*dlg);
  auto* view = dlg->findChild<QTreeView*>("treeView");
  auto* model = dlg->findChild<QFileSystemModel*>();
  auto* edit = dlg->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_TRUE(view && model && edit);
  NarrowColumns(view);
  const QString folder = QString::fromStdString(cases.string());
  bool read = false;
  QObject::connect(model, &QFileSystemModel::directoryLoaded, dlg.get(), [&](const QString& path) {
    if (path == folder) read = true;
  });
  // Folders are read in the background; bounds on the waits only.
  QElapsedTimer waited;
  waited.start();
  edit->setFocus();
  while (!edit->hasFocus() && waited.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  GuiSupport::Type(edit, folder + "/");
  while (!read && waited.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(read) << "the completion did not read the folder";
  GuiSupport::Key(edit, Qt::Key_Return);
  const QModelIndex file = model->index(folder + "/CASE.VT2", 2);
  const auto shown = [&] { return view->rootIndex() == model->index(folder) && !file.data().toString().isEmpty(); };
  while (!shown() && waited.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(shown());
  GuiSupport::ProcessEvents();
  const QFontMetrics fm(view->font());
  for (int c = 1; c <= 3; ++c) {
    const QString text = model->index(folder + "/CASE.VT2", c).data().toString();
    EXPECT_GE(view->columnWidth(c), fm.horizontalAdvance(text)) << "column " << c << " \"" << text.toStdString()
                                                                << "\": too narrow";
  }
  dlg->reject();
}

}  // namespace
