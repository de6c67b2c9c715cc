#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "app/MainWindowFixture.h"
#include "datafile/DataFileTestSupport.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/platform/QtPlatform.h"
#include "support/NormalUser.h"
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

// A name typed into the Open dialog that cannot be looked up for a reason
// other than its absence passes the dialog, which would call it a file not
// found, and the program's open says why it cannot be read, as it does
// for a file of the recent list.
class TypedOpenTest : public MainWindowFixture {
 protected:
  // Types the name into the Open dialog started in folder (holding listed
  // entries), then opens what the dialog gives; the dialog's message and
  // the program's messages.
  void TypeIntoOpen(const std::filesystem::path& folder, const std::string& typed, int listed,
                    const std::string& file, const std::string& cause) {
    SCOPED_TRACE(typed.size() > 40 ? typed.substr(0, 40) + "…" : typed);
    Platform::FileDialogRequest r;
    r.filter = "(*.VT2)Tessaraシステム２|*.VT2|(*.ZAV)Tessaraシステム|*.ZAV|(*.RQ2)Moravel2/2007データ|*.RQ2";
    r.initialFolder = folder.string();
    const Outcome out = TypeAndOpen(r, QString::fromStdString(typed), listed);
    EXPECT_EQ(out.message, "") << "the dialog's own answer";
    ASSERT_TRUE(out.accepted);
    EXPECT_EQ(out.file, file);
    const std::string before = Session::CurrentCase().PathName();
    platform->ui.messages.clear();
    Choose(out.file);
    W().mnuOpen->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{file + " ﾌｧｲﾙを開けません。\n原因: " + file + cause});
    EXPECT_EQ(Session::CurrentCase().PathName(), before);
  }
};

TEST_F(TypedOpenTest, ALinkLoopOrAnOverlongNameIsNamedByTheProgram) {
  namespace fs = std::filesystem;
  const fs::path folder = tempDir / "DATA";
  fs::create_directories(folder);
  std::ofstream(folder / "A.VT2") << "x";  // for the dialog to list
  fs::create_symlink("loop.VT2", folder / "loop.VT2");
  const std::string loopCause = " はシンボリックリンクが循環しているか、多すぎます。";
  TypeIntoOpen(folder, "loop", 1, (folder / "loop.VT2").string(), loopCause);
  TypeIntoOpen(folder, "loop.VT2", 1, (folder / "loop.VT2").string(), loopCause);
  const std::string longName(300, 'x');
  TypeIntoOpen(folder, longName, 1, (folder / (longName + ".VT2")).string(), " は名前が長すぎます。");
  // A name that is not there is the dialog's to answer, as before.
  const fs::path missing = folder / "gone.VT2";
  Platform::FileDialogRequest r;
  r.filter = "(*.VT2)Tessaraシステム２|*.VT2";
  r.initialFolder = folder.string();
  const Outcome out = TypeAndOpen(r, "gone", 1);
  EXPECT_FALSE(out.accepted);
  EXPECT_NE(out.message.find("gone"), std::string::npos) << out.message;
}

// A case in a folder the user may not enter. The superuser enters any
// folder: as the superuser the check runs in this test binary run again
// with the rights of "nobody" (TypedPathInALockedFolder below).
TEST_F(TypedOpenTest, APathInAFolderWithoutPermissionIsNamedByTheProgram) {
  namespace fs = std::filesystem;
  const passwd* user = nullptr;
  if (!NormalUser::UserToRunAs(tempDir, user))
    GTEST_SKIP() << "no user without rights to run the check as, or the test folder is private";
  const fs::path folder = tempDir / "normal user";
  const fs::path locked = folder / "cases" / "locked";
  fs::create_directories(locked);
  std::ofstream(locked / "case.VT2") << "x";
  if (user != nullptr) {
    // The child's own folders are its; the locked folder stays the
    // superuser's alone.
    for (const fs::path& p : {folder, folder / "cases"}) ASSERT_EQ(::chown(p.c_str(), user->pw_uid, user->pw_gid), 0);
    fs::permissions(locked, fs::perms(0700));
  } else {
    fs::permissions(locked, fs::perms::none);
  }
  const int code = NormalUser::RunTestAs(user, "TypedOpenTest.TypedPathInALockedFolder", folder,
                                         {"VANTOR_TEST_LOCKED=" + locked.string()});
  EXPECT_NE(code, NormalUser::kTooLong) << "the check as a normal user did not end in time";
  EXPECT_EQ(code, 0) << "the check as a normal user (its output above)";
  fs::permissions(locked, fs::perms(0755));
  fs::remove_all(folder);
}

namespace {

// Run only by APathInAFolderWithoutPermissionIsNamedByTheProgram.
class TypedPathInALockedFolder : public TypedOpenTest {
  void TestBody() override {
    namespace fs = std::filesystem;
    const char* locked = std::getenv("VANTOR_TEST_LOCKED");
    ASSERT_TRUE(locked);
    const fs::path folder = fs::path(locked).parent_path();
    const std::string file = (fs::path(locked) / "case.VT2").string();
    const std::string cause = " を読み取る権限がありません。";
    for (const std::string& typed : {std::string("locked/case"), std::string("locked/case.VT2"), file})
      TypeIntoOpen(folder, typed, 1, file, cause);
  }
};
const bool kTypedPathInALockedFolder = NormalUser::AddChildTest([] {
  ::testing::RegisterTest("TypedOpenTest", "TypedPathInALockedFolder", nullptr, nullptr, __FILE__, __LINE__,
                          []() -> TypedOpenTest* { return new TypedPathInALockedFolder; });
});

}  // namespace

// A case copied from a Windows machine without converting its name: the
// name is in code page 932 bytes, which the list cannot show. Typed as it
// reads (any letter case, with or without the extension), the Open dialog
// gives that name, and the program opens the file by it and says in the
// status bar that the name is of the Windows era; 上書き保存 writes the case
// under the name as this system writes it, beside the old file, which
// stays as it was.
TEST_F(TypedOpenTest, AWindowsEraNameOpensByItsNameAndIsSavedUnderAValidOne) {
  namespace fs = std::filesystem;
  const fs::path folder = tempDir / "DATA";
  fs::create_directories(folder);
  std::ofstream(folder / "A.VT2") << "x";  // for the dialog to list
  // "護岸.VT2" in code page 932: 護 8CEC, 岸 8A DD.
  const fs::path legacy = folder / "\x8C\xEC\x8A\xDD.VT2";
  fs::rename(WriteCase("legacy.VT2", "旧い護岸"), legacy);
  fs::remove(tempDir / "legacy.LDW");
  const std::string before = datafile_test::ReadBytes(legacy.string());
  const fs::path named = folder / "護岸.VT2";
  for (const char* typed : {"護岸", "護岸.vt2"}) {
    SCOPED_TRACE(typed);
    Platform::FileDialogRequest r;
    r.filter = "(*.VT2)Tessaraシステム２|*.VT2";
    r.initialFolder = folder.string();
    const Outcome out = TypeAndOpen(r, QString::fromUtf8(typed), 1);
    EXPECT_EQ(out.message, "");
    ASSERT_TRUE(out.accepted);
    EXPECT_EQ(out.file, named.string());
  }
  Choose(named.string());
  W().mnuOpen->trigger();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Session::CurrentCase().業務名称(), "旧い護岸");
  EXPECT_EQ(W().windowTitle().toStdString(), Session::AppTitle + " - 護岸");
  const auto* note = W().findChild<QLabel*>("lblCaseOwner");
  ASSERT_TRUE(note);
  EXPECT_NE(note->text().toStdString().find("シフトJIS"), std::string::npos);
  ChangeCase("新しい護岸");
  W().mnuUpdate->trigger();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(datafile_test::ReadBytes(named.string()).substr(0, 14), "\"\x90V\x82\xB5\x82\xA2\x8C\xEC\x8A\xDD\"\r\n");
  EXPECT_EQ(datafile_test::ReadBytes(legacy.string()), before);
  EXPECT_TRUE(fs::exists(folder / "護岸.LDW"));
  EXPECT_FALSE(W().findChild<QLabel*>("lblCaseOwner"));
}
