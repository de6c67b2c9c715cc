#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <fstream>

#include "platform/qt/QtPlatform.h"
#include "support/ProgramFixture.h"
#include "ui/GuiSupport.h"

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

namespace {

struct Outcome {
  bool accepted = false;
  std::string file;     // the file the dialog gives
  std::string message;  // a message the dialog showed
};

// Runs the dialog of the request as the engineer does: once the folder is
// listed, types the text into the name box and presses Enter. A message
// the dialog shows is noted and closed, and the dialog is then cancelled.
Outcome TypeAndOpen(const Platform::FileDialogRequest& r, const QString& typed, int listed) {
  const auto dlg = QtPlatform::MakeFileDialog(nullptr, r);
  Outcome out;
  QTimer boxes;
  boxes.setInterval(10);
  QObject::connect(&boxes, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      out.message = box->text().toStdString();
      box->reject();
    }
  });
  QTimer typing;
  typing.setInterval(10);
  QObject::connect(&typing, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != dlg.get()) return;
    typing.stop();
    auto* model = dlg->findChild<QFileSystemModel*>();
    const QModelIndex dir = model->index(dlg->directory().absolutePath());
    // The folder is read in the background; a bound on the wait only.
    QElapsedTimer waited;
    waited.start();
    while (model->rowCount(dir) < listed && waited.elapsed() < 10000)
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    // A person types once the dialog is the active window and the name box
    // has the focus. Keys sent to the box before then meet a dialog that
    // takes a box without focus for one the list fills: each selection the
    // typing makes on its way puts its name into the box and stays. The
    // window is activated in the background; a bound on the wait only.
    auto* edit = dlg->findChild<QLineEdit*>("fileNameEdit");
    edit->setFocus();
    while (!edit->hasFocus() && waited.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(edit->hasFocus());
    GuiSupport::Type(edit, typed);
    GuiSupport::Key(edit, Qt::Key_Return);
    if (dlg->isVisible()) dlg->reject();
  });
  boxes.start();
  typing.start();
  out.accepted = dlg->exec() == QDialog::Accepted;
  if (out.accepted) out.file = dlg->selectedFiles().value(0).toStdString();
  return out;
}

}  // namespace

// Every form of a name the engineer may type into the Open dialog's name
// box opens the file it names: a bare name, a path relative to the folder
// shown, a full path into that folder or another one, with or without the
// extension of the chosen filter, in any letter case; a name with dots of
// its own, as Save As keeps it, with the extension added.
TEST_F(QtFileDialogTest, EveryFormOfATypedNameOpensTheFileItNames) {
  const auto shown = tempDir / "DATA";
  const auto other = tempDir / "Other";
  std::filesystem::create_directories(shown / "Sub");
  std::filesystem::create_directories(other);
  for (const auto& f : {shown / "CASE2A.VT2", shown / "CASE2B.VT2", shown / "OLD.ZAV", shown / "Sub" / "SUB.VT2",
                        other / "OTHER.VT2", shown / "護岸H=2.5.VT2", shown / "Ver1.2.VT2"})
    std::ofstream(f) << "x";
  const std::string s = shown.string(), o = other.string();
  const std::string case2a = (shown / "CASE2A.VT2").string();
  struct Case {
    std::string typed;
    int filterIndex;   // the filter chosen (0: the first)
    std::string file;  // the file opened; empty: refused
  } cases[] = {
      {"CASE2A.VT2", 0, case2a},
      {"case2a.vt2", 0, case2a},
      {"CASE2A", 0, case2a},
      {"Case2a", 0, case2a},
      {s + "/CASE2A.VT2", 0, case2a},
      {s + "/case2a.Vt2", 0, case2a},
      {s + "/CASE2A", 0, case2a},
      {tempDir.string() + "/data/case2a", 0, case2a},
      {s + "/../DATA/CASE2A.VT2", 0, case2a},
      {o + "/OTHER.VT2", 0, (other / "OTHER.VT2").string()},
      {tempDir.string() + "/OTHER/other", 0, (other / "OTHER.VT2").string()},
      {"../Other/OTHER.VT2", 0, (other / "OTHER.VT2").string()},
      {"../other/other", 0, (other / "OTHER.VT2").string()},
      {"Sub/SUB.VT2", 0, (shown / "Sub" / "SUB.VT2").string()},
      {"sub/sub", 0, (shown / "Sub" / "SUB.VT2").string()},
      {"old", 2, (shown / "OLD.ZAV").string()},
      {"OLD.ZAV", 0, (shown / "OLD.ZAV").string()},
      {"護岸H=2.5", 0, (shown / "護岸H=2.5.VT2").string()},
      {"ver1.2", 0, (shown / "Ver1.2.VT2").string()},
      {"Ver1.3", 0, ""},
      {"CASE2C.VT2", 0, ""},
      {"CASE2C", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Platform::FileDialogRequest r;
    r.filter = "(*.VT2)Tessaraシステム２|*.VT2|(*.ZAV)Tessaraシステム|*.ZAV";
    r.filterIndex = c.filterIndex;
    r.initialFolder = s + "/";
    const Outcome out = TypeAndOpen(r, QString::fromStdString(c.typed), c.filterIndex == 2 ? 2 : 3);
    EXPECT_EQ(out.accepted, !c.file.empty());
    EXPECT_EQ(out.file, c.file);
    if (c.file.empty()) {
      EXPECT_NE(out.message.find(c.typed), std::string::npos) << out.message;
    } else {
      EXPECT_EQ(out.message, "");
    }
  }
}
