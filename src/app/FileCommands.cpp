#include "app/FileCommands.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "app/MainWindow.h"
#include "app/RecentFiles.h"
#include "base/OwnersRights.h"
#include "base/TextFile.h"
#include "datafile/DataFile.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/InputPages.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/TypedInput.h"
#include "program/TextExportInputs.h"
#include "base/GccFalseWarnings.h"

namespace FileCommands {

FileDialogue Dialogue() {
  return {[](const std::string& text, Platform::Icon icon) {
            Platform::MsgBox(text, Platform::Buttons::OK, icon, Session::AppTitle);
          },
          [](const std::string& text, Platform::Icon icon) {
            return Platform::MsgBox(text, Platform::Buttons::YesNo, icon, Session::AppTitle) == Platform::Answer::Yes;
          }};
}

namespace {

const char* const kUntitled = "無題";
const char* const kOpenFilter =
    "(*.VT2)Tessaraシステム２|*.VT2|(*.ZAV)Tessaraシステム|*.ZAV|(*.RQ2)Moravel2/2007データ|*.RQ2";
const char* const kSaveFilter = "Tessaraシステム２ (*.VT2)|*.VT2";

// Whether "DATA" in the program folder (as it was opened at the start) is
// a folder, not a link, of the installer (the program folder's owner) that
// neither the group nor others may write, in a program folder where nobody
// else may rename it (one that only its owner may write, or one with the
// sticky bit): in an installation others may write, a member could move
// DATA aside and put a folder of his own in its place, where the
// engineer's new cases would land; the dialog names the folder by its
// path, so that he could do it also while the dialog shows it.
bool DataFolderIsTheInstallers() {
  const TextFile::Folder& program = Session::ProgramFolderOpen();
  struct stat folder {}, data {};
  return program.IsOpen() && ::fstat(program.Fd(), &folder) == 0 &&
         ((folder.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (folder.st_mode & S_ISVTX) != 0) &&
         ::fstatat(program.Fd(), "DATA", &data, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(data.st_mode) &&
         data.st_uid == folder.st_uid && (data.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The folder the dialogs start in when they hold no name with a folder:
// "DATA" under the program folder while it is the installer's alone and
// the user may create files there; none otherwise (an installation owned
// by another user, a read-only or missing folder, a folder others may
// write or another user's), so that the dialog starts in the user's own
// folder.
std::string StartFolder() {
  std::string folder, name;
  SplitPath("", folder, name);
  return DataFolderIsTheInstallers() && TextFile::CanCreateFiles(folder) ? folder : std::string();
}

// A dialog's first folder: the folder of the name it last held, or the
// start folder when that name has none.
std::string DialogFolder(const std::string& lastName) {
  std::string folder, name;
  if (!lastName.empty()) SplitPath(lastName, folder, name);
  return folder.empty() ? StartFolder() : folder;
}

std::string NameOf(const std::string& path) {
  std::string folder, name;
  SplitPath(path, folder, name);
  return name;
}

// The name without its last four characters (the extension).
std::string WithoutExtension(const std::string& name) {
  return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

// True when something has the name path: a file, a folder, or a symbolic
// link, looked at itself (also one that names nothing yet).
bool NameTaken(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The overwrite question for the data file written: "既存の [<name without
// extension>] に上書きしますか？".
Platform::Answer AskOverwrite(const std::string& written) {
  return Platform::MsgBox("既存の [" + TextFile::ShownName(WithoutExtension(NameOf(written))) + "] に上書きしますか？",
                          Platform::Buttons::YesNoCancel, Platform::Icon::Exclamation, "CHECK");
}

// The file's name is the case's name on every report's title line, which
// is written in the data file's code page, one line to a line: a name
// with a line feed, a tab or another control character, or with a
// character the code page cannot hold (it would print as "?"), is named
// with those characters, as a text box names them, and is not taken.
bool NamePrintable(const std::string& written) {
  const std::string name = NameOf(written);
  if (TextFile::HasControlCharacter(name)) {
    Platform::MsgBox("ファイル名「" + TextFile::ShownName(WithoutExtension(name)) +
                         "」には改行やタブなどの制御文字があるため、帳票に印字できません。\n別の名前を付けてください。",
                     Platform::Buttons::OK, Platform::Icon::Exclamation, Session::AppTitle);
    return false;
  }
  const QString bad = TypedInput::Unwritable(QString::fromStdString(name));
  if (bad.isEmpty()) return true;
  Platform::MsgBox("ファイル名「" + WithoutExtension(name) + "」の「" + bad.toStdString() +
                       "」は帳票に印字できません。\n別の文字で名前を付けてください。",
                   Platform::Buttons::OK, Platform::Icon::Exclamation, Session::AppTitle);
  return false;
}

// The save dialog, asked again while the engineer declines to replace an
// existing file or gives a name the reports cannot print. The chosen path, or nothing when the engineer cancels.
std::optional<std::string> AskSaveName(MainWindow& w, std::string proposed, std::string folder) {
  Platform::UserInterface& ui = *Platform::Current().ui;
  for (;;) {
    Platform::FileDialogRequest r;
    r.save = true;
    r.filter = kSaveFilter;
    r.initialFolder = folder;
    r.fileName = proposed;
    w.dlgFileName = proposed;
    auto chosen = ui.FileDialog(r);
    if (!chosen) return std::nullopt;
    w.dlgFileName = chosen->fileName;
    // The file that saving this name writes (".VT2" added or put in place
    // of ".ZAV"), and whether anything has its name already, a link too.
    const std::string written = DataFilePathForSave(chosen->fileName);
    // Asked again, the dialog proposes the name chosen, in its folder.
    proposed = WithoutExtension(NameOf(written));
    folder = DialogFolder(chosen->fileName);
    if (!NamePrintable(written)) continue;
    if (!NameTaken(written)) return chosen->fileName;
    switch (AskOverwrite(written)) {
      case Platform::Answer::Yes:
        return chosen->fileName;
      case Platform::Answer::No:
        break;
      default:
        return std::nullopt;
    }
  }
}

// The texts of the case are written in the data file's code page: a text
// with a character the code page cannot hold (it would be written as "?")
// is named with its characters and nothing is saved.
bool TextsWritable(MainWindow& w) {
  const DesignCase& c = w.Case();
  PageConditions& p = *w.Pages().conditions;
  // The box is reached only to name it: a tab never shown is not built
  // for a text that can be written.
  using Box = TextBox* (*)(PageConditions&);
  const std::pair<std::string, Box> texts[] = {
      {c.業務名称(), [](PageConditions& p) { return p.txt業務名称; }},
      {c.鉄筋Type(鉄筋種類項目::主鉄筋), [](PageConditions& p) { return p.tab2->txt鉄筋[0]; }},
      {c.鉄筋Type(鉄筋種類項目::吊鉄筋), [](PageConditions& p) { return p.tab2->txt鉄筋[1]; }},
      {c.STnm(鉄筋種類項目::主鉄筋), [](PageConditions& p) { return p.tab2->txtTokusei[2]; }},
      {c.STnm(鉄筋種類項目::吊鉄筋), [](PageConditions& p) { return p.tab2->txtTokusei[5]; }}};
  for (const auto& [text, box] : texts) {
    const QString bad = TypedInput::Unwritable(QString::fromStdString(text));
    if (bad.isEmpty()) continue;
    Platform::MsgBox(TypedInput::UnwritableMessage(TypedInput::BoxName(box(p)), bad).toStdString(),
                     Platform::Buttons::OK, Platform::Icon::Exclamation, Session::AppTitle);
    return false;
  }
  return true;
}

// The folder of the file path, walked to and open (FileWalk.h), known by
// the folder part of path; not open when it cannot be had.
TextFile::Folder FolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  TextFile::WalkFailure failure;
  TextFile::Folder folder = TextFile::OpenFolder(parent.empty() ? std::filesystem::path(".") : parent, failure);
  return TextFile::Folder(folder.Release(), parent);
}

// What the status bar says of a case read from place: the file of another
// user (named by the system's account, else by number), a symbolic link
// of another user on its path (through which no save goes), and a file
// name in code page 932 bytes; empty for a case that is the user's own all
// the way, under a name of this system.
std::string OwnerNote(const TextFile::ReadPlace& place, bool ofTheFile) {
  std::string note;
  if (ofTheFile && place.owner != ::geteuid()) {
    const passwd* owner = ::getpwuid(place.owner);
    note = "このデータファイルは他のユーザー（" +
           (owner && owner->pw_name ? TextFile::ShownName(owner->pw_name) : std::to_string(place.owner)) +
           "）のものです。";
  }
  if (!place.othersLink.empty())
    note += TextFile::ShownName(place.othersLink.string()) + " は他のユーザーのシンボリックリンクです。";
  // A name of the Windows era: the case is saved under its name as this
  // system writes names, beside the old file.
  if (!place.cp932Name.empty())
    note += "ファイル名が Windows の文字コード（シフトJIS）で書かれています。保存すると、この名前の新しいファイルに保存します。";
  return note;
}

// The link of another user a case was read through and the file it led
// to (place), kept until the engineer saves the case; none when place is
// null (a new case, a case saved).
void KeepReadPlace(MainWindow& w, const TextFile::ReadPlace* place) {
  w.caseOthersLink = place ? place->othersLink : std::filesystem::path();
  w.caseLinkTarget = place && !place->othersLink.empty() ? place->file : std::filesystem::path();
}

// The name of the file read for path: path, or for a name of the Windows
// era the name as it stands in the folder (code page 932 bytes), which no
// save writes, so that the first save asks before it replaces a file under
// the name as this system writes it.
std::string ReadFileName(const std::string& path, const TextFile::ReadPlace& place) {
  if (place.cp932Name.empty()) return path;
  return (std::filesystem::path(path).parent_path() / place.cp932Name).string();
}

// Before a case is saved for the first time under its data file's name (a
// case read from another file: a sibling program's, one of the previous
// edition, one named in code page 932 bytes, or one read through another
// user's link): whatever has that name was never this case's, and a link
// of another user led the case to a file elsewhere. Asks, naming the link
// and the file it led to, and then whether to replace what has the name.
// Yes saves, No opens the save dialog, Cancel saves nothing.
Platform::Answer AskBeforeSavingAnew(const MainWindow& w, const std::string& written) {
  if (!w.caseOthersLink.empty()) {
    const Platform::Answer a = Platform::MsgBox(
        TextFile::ShownName(w.caseOthersLink.string()) + " は他のユーザーのシンボリックリンクです。開いたファイルはそのリンク先の " +
            TextFile::ShownName(w.caseLinkTarget.string()) + " です。\n" + TextFile::ShownName(written) +
            " に保存しますか？",
        Platform::Buttons::YesNoCancel, Platform::Icon::Exclamation, "CHECK");
    if (a != Platform::Answer::Yes) return a;
  }
  return NameTaken(written) ? AskOverwrite(written) : Platform::Answer::Yes;
}

// Whether the open case was read from a file that is not its data file
// (a sibling program's file imported, a file of the previous edition, a
// file named in code page 932 bytes) and has not been saved since.
bool ReadFromAnotherFile(MainWindow& w) {
  return w.caseLook && w.caseFile != DataFilePathForSave(w.Case().PathName());
}

// Copies the pages into the case and writes it under path (its texts were
// found writable before the name was asked for), into the folder looked at
// now; on success the written path enters the recent list and the
// caption, and the folder is the case's.
// Whether the report in the print folder is that of the open case as it
// stands (calculated since its last change, or read with it from its data
// file), so that a save of the case unchanged keeps it the case's.
bool ReportIsTheCases(MainWindow& w) {
  return w.report.IsTheCases(w.Case());
}

// After a save of the case to the file written: the report stays the
// case's where it was before and printed the name it is saved under.
void KeepReportOfSavedCase(MainWindow& w, bool reportWasTheCases, const TextFile::FileLook& written) {
  const DesignCase& c = w.Case();
  if (reportWasTheCases) ReportRun::KeepCaseFile(w.report, written, c.PathName());
  w.report.caseRevision = reportWasTheCases && ReportRun::IsReportOf(w.report, written, c.PathName()) ? c.Revision() : 0;
}

// After a save into the case's folder: a folder where others may take
// the case's name (any member of a group's folder without the sticky bit
// may replace or remove the saved file) is named to the engineer, once a
// session for each folder.
void WarnOfSharedFolder(const TextFile::Folder& folder, const std::string& path) {
  // The folders told of, held open: a folder held keeps its inode, so one
  // made later is never taken for one told of.
  static std::vector<TextFile::Folder> told;
  struct stat st {};
  if (!folder.IsOpen() || ::fstat(folder.Fd(), &st) != 0 || !TextFile::OthersMayTakeNames(st)) return;
  for (const TextFile::Folder& f : told)
    if (f.SameAs(folder)) return;
  told.push_back(folder.Copy());
  Platform::MsgBox(TextFile::SharedFolderWarning(path), Platform::Buttons::OK, Platform::Icon::Exclamation,
                   Session::AppTitle);
}

bool SaveUnder(MainWindow& w, std::string path) {
  FormToData(w.Pages());
  const bool reportWasTheCases = ReportIsTheCases(w);
  TextFile::Folder folder = FolderOf(DataFilePathForSave(path));
  TextFile::FileLook written;
  // A case read from another file (a sibling program's, one of the
  // previous edition, one named in code page 932 bytes) was never kept in
  // a data file of its own: the file chosen gets no more rights than the
  // file read, as its first 上書き保存 would give it.
  const TextFile::FileLook* last = ReadFromAnotherFile(w) ? &*w.caseLook : nullptr;
  if (!SaveDataFile(Dialogue(), w.Case(), w.caseChanges, path, TextExportValuesOf(w.Case(), w.lastRun.results.get(), w.hangingBars), folder.IsOpen() ? &folder : nullptr, last, &written))
    return false;
  w.caseFolder = folder.IsOpen() ? std::move(folder) : FolderOf(path);
  w.SetCaseLook(written);
  KeepReportOfSavedCase(w, reportWasTheCases, written);
  KeepReadPlace(w, nullptr);
  w.nameHeldByOther.clear();
  w.ShowCaseOwner({});
  w.dlgFileName = path;
  w.caseFile = path;
  w.caseReadIncomplete = false;
  RecentFiles::AddRecentFile(w, path);
  w.Pages().SetMainCaption(path);
  WarnOfSharedFolder(w.caseFolder, path);
  return true;
}

// The pages show the case that replaced the one before (new, opened or
// imported) and open on page 0. The engine's results and the hanging bars
// kept so far were those of the case before, none of this one's: the text
// export would place the slab bars of this one by their moments and list
// their bars as its own.
void ShowCaseAgain(MainWindow& w) {
  w.lastRun = {};
  w.hangingBars = {};
  w.Pages().ShowNewCase();
}

// The case read from a file as the pages give it back untouched: what the
// engineer changes later is measured against it.
void NoteShownCase(MainWindow& w) {
  FormToData(w.Pages());
  w.caseChanges.NoteShown(w.Case());
}

}  // namespace

void SplitPath(const std::string& path, std::string& folder, std::string& name) {
  if (path.empty()) {
    folder = (Session::ProgramFolder / "DATA").string();
    name.clear();
    return;
  }
  const size_t slash = path.rfind('/');
  folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  name = slash == std::string::npos ? path : path.substr(slash + 1);
}

bool AskToSave(MainWindow& w) {
  if (!w.caseChanges.Modified(w.Case())) return true;
  // A case the engineer did not change (read from a file that could not
  // give every value, or given back by the pages otherwise than the file
  // held it): Enter keeps the file as it is.
  const char* const question = "データは変更されています。保存しますか";
  const bool engineers = !w.caseReadIncomplete && w.caseChanges.ChangedSinceShown(w.Case());
  const Platform::Answer answer =
      engineers ? Platform::MsgBox(question, Platform::Buttons::YesNoCancel, Platform::Icon::None, Session::AppTitle)
                : Platform::MsgBox(question, Platform::Buttons::YesNoCancel, Platform::Icon::None, Session::AppTitle,
                                   Platform::Answer::Cancel);
  switch (answer) {
    case Platform::Answer::Yes:
      return CmdFileSave(w);
    case Platform::Answer::No:
      return true;
    default:
      return false;
  }
}

void CmdFileNew(MainWindow& w) {
  if (!AskToSave(w)) return;
  DesignCase& c = w.Case();
  c.FileNew();
  w.caseFile.clear();
  w.caseReadIncomplete = false;
  w.caseFolder = {};
  w.SetCaseLook(std::nullopt);
  KeepReadPlace(w, nullptr);
  w.nameHeldByOther.clear();
  w.ShowCaseOwner({});
  w.Pages().SetMainCaption(c.PathName());
  ShowCaseAgain(w);
  // The new case as the pages show it is the one later changes are
  // measured against, as at start-up.
  w.caseChanges.TakeReference(c);
}

void CmdFileOpen(MainWindow& w) {
  if (!AskToSave(w)) return;
  Platform::FileDialogRequest r;
  r.filter = kOpenFilter;
  r.initialFolder = DialogFolder(w.dlgFileName);
  w.dlgFileName.clear();
  auto chosen = Platform::Current().ui->FileDialog(r);
  if (!chosen) return;
  const std::string path = chosen->fileName;
  w.dlgFileName = path;

  if (!TextFile::HasExtension(path, ".RQ2")) {
    OpenDataFile(w, path);
    return;
  }
  // The sibling program's file becomes a new case under the same name
  // with this program's extension; it does not enter the recent list.
  // Its case is kept in the folder the file was read from, through the
  // handle the read walked.
  std::string newPath;
  TextFile::ReadPlace place;
  try {
    FileDialogue dialogue = Dialogue();
    dialogue.atReadStep = w.AtReadStep;
    newPath = ImportSiblingFile(dialogue, w.Case(), w.caseChanges, path, &place);
  } catch (const ImportError&) {
    return;  // the import has named the file
  }
  w.caseFile.clear();
  // The case takes no more rights than the file read when it is saved
  // under its data file's name (as the report files do now), and the
  // status bar says whose that file was, as for an open.
  w.SetCaseLook(place.look);
  KeepReadPlace(w, &place);
  w.caseReadIncomplete = false;
  w.caseFolder = std::move(place.folder);
  w.nameHeldByOther.clear();
  w.ShowCaseOwner(OwnerNote(place, true));
  w.Pages().SetMainCaption(newPath);
  ShowCaseAgain(w);
  NoteShownCase(w);
}

void OpenDataFile(MainWindow& w, const std::string& path) {
  DesignCase& c = w.Case();
  // The file is read through the folder handle its walk opened: the case
  // is saved into that folder, with no more rights than the file read had
  // (what the open file told, never a second look at its name).
  TextFile::ReadPlace place;
  FileDialogue dialogue = Dialogue();
  dialogue.atReadStep = w.AtReadStep;
  if (!LoadDataFile(dialogue, c, w.caseChanges, path, &place)) return;
  w.caseFile = ReadFileName(c.PathName(), place);
  w.SetCaseLook(place.look);
  KeepReadPlace(w, &place);
  // A case that holds values its file could not give counts as changed
  // from the moment it is opened.
  w.caseReadIncomplete = w.caseChanges.Modified(c);
  // The data file the last report was written for, unchanged, with the
  // report's files in place: that report is this case's.
  w.report.caseRevision =
      !w.caseReadIncomplete && ReportRun::IsReportOf(w.report, place.look, c.PathName()) ? c.Revision() : 0;
  w.caseFolder = std::move(place.folder);
  w.nameHeldByOther.clear();
  w.ShowCaseOwner(OwnerNote(place, true));
  RecentFiles::AddRecentFile(w, path);
  w.Pages().SetMainCaption(path);
  ShowCaseAgain(w);
  NoteShownCase(w);
}

// The answer to a question asked before a file is replaced: Yes goes on
// (nothing to return), No saves under a name asked for, anything else
// saves nothing.
static std::optional<bool> AfterReplaceQuestion(MainWindow& w, const std::string& written, Platform::Answer a) {
  if (a == Platform::Answer::Yes) return std::nullopt;
  if (a != Platform::Answer::No) return false;
  auto chosen = AskSaveName(w, WithoutExtension(NameOf(written)), DialogFolder(written));
  return chosen && SaveUnder(w, *chosen);
}

// The questions asked before the open case is saved under its own name
// (the file written, which may not be the one it was read from): nothing
// to return when the save goes on, else whether the case was saved (under
// a name chosen in the save dialog) or not.
static std::optional<bool> AskBeforeSavingUnderItsName(MainWindow& w, const std::string& written) {
  // A name that only another user may replace (said once, when the save
  // was refused): the save dialog at once, not the same refusal again.
  if (written == w.nameHeldByOther) {
    auto chosen = AskSaveName(w, WithoutExtension(NameOf(written)), DialogFolder(written));
    return chosen && SaveUnder(w, *chosen);
  }
  // The file the case was read from without every value: replaced only
  // when the engineer says so, knowing what it loses (Enter keeps it).
  if (w.caseReadIncomplete && written == DataFilePathForSave(w.caseFile) && NameTaken(written)) {
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    const Platform::Answer a = Platform::MsgBox(
        "[" + TextFile::ShownName(WithoutExtension(NameOf(written))) +
            "] は読めない項目があったまま開いたデータファイルです。\n"
            "上書きすると、読めなかった項目は元に戻せません。上書きしますか？\n"
            "（「いいえ」で名前を付けて保存します）",
        Platform::Buttons::YesNoCancel, Platform::Icon::Exclamation, "CHECK", Platform::Answer::Cancel);
    GCC_STRING_COPY_FALSE_WARNING_END
    if (const std::optional<bool> done = AfterReplaceQuestion(w, written, a)) return done;
  }
  if (written != w.caseFile)
    if (const std::optional<bool> done = AfterReplaceQuestion(w, written, AskBeforeSavingAnew(w, written)))
      return done;
  return std::nullopt;
}

// A save under the case's own name refused: said, and for another user's
// file in a folder with the sticky bit, another name offered (true when
// the case was saved under it).
static bool AfterRefusedSave(MainWindow& w, const std::string& written, const SaveRefusal& refusal) {
  if (refusal.code != TextFile::OthersNameInStickyFolder()) {
    ShowCannotSave(Dialogue(), written, refusal.cause);
    return false;
  }
  const std::string cannot = TextFile::ShownName(written) + " ﾌｧｲﾙに保存できません。\n原因: " + refusal.cause;
  // Another user's file in a folder with the sticky bit: no save under
  // this name will do, so another name is offered, now and at every
  // later save of the case (never the same refusal again).
  w.nameHeldByOther = written;
  if (Platform::MsgBox(cannot + "\n名前を付けて保存しますか？", Platform::Buttons::YesNo, Platform::Icon::None,
                       Session::AppTitle) != Platform::Answer::Yes)
    return false;
  auto chosen = AskSaveName(w, WithoutExtension(NameOf(written)), DialogFolder(written));
  return chosen && SaveUnder(w, *chosen);
}

// Writes the open case under its own name (path, as the case held it
// before the questions), once the questions before it let it go on.
static bool SaveUnderItsName(MainWindow& w, std::string path, const std::string& written, bool reportWasTheCases) {
  DesignCase& c = w.Case();
  // Into the folder the case came from, or nowhere: a folder renamed, or
  // another put in its place, since the case was opened or saved is no
  // place for it.
  const bool known = w.caseFolder.IsOpen() && w.caseFolder.Path() == std::filesystem::path(written).parent_path();
  // The file last read or saved under that name, when it is the name
  // saved now; the file the case was read from, when it is saved under
  // another name (an import, a file of the previous edition, a name of
  // the Windows era): the case never gets more rights than that file.
  const std::optional<TextFile::FileLook> last =
      written != w.caseFile || known ? w.caseLook : std::nullopt;
  // Else the folder looked at now, the one written into and kept.
  TextFile::Folder opened = known ? TextFile::Folder() : FolderOf(written);
  TextFile::Folder* into = known ? &w.caseFolder : opened.IsOpen() ? &opened : nullptr;
  TextFile::FileLook writtenLook;
  SaveRefusal refusal;
  if (!SaveDataFile(Dialogue(), c, w.caseChanges, path, TextExportValuesOf(c, w.lastRun.results.get(), w.hangingBars), into, last ? &*last : nullptr, &writtenLook, &refusal))
    return AfterRefusedSave(w, written, refusal);
  if (!known) w.caseFolder = opened.IsOpen() ? std::move(opened) : FolderOf(path);
  w.SetCaseLook(writtenLook);
  KeepReportOfSavedCase(w, reportWasTheCases, writtenLook);
  KeepReadPlace(w, nullptr);
  w.ShowCaseOwner({});
  w.caseFile = path;
  w.caseReadIncomplete = false;
  RecentFiles::AddRecentFile(w, path);
  WarnOfSharedFolder(w.caseFolder, written);
  return true;
}

bool CmdFileSave(MainWindow& w) {
  FormToData(w.Pages());
  if (!TextsWritable(w)) return false;
  DesignCase& c = w.Case();
  const bool reportWasTheCases = ReportIsTheCases(w);
  if (c.PathName() == kUntitled) {
    auto path = AskSaveName(w, kUntitled, DialogFolder(w.dlgFileName));
    return path && SaveUnder(w, *path);
  }
  // A case read from another file (a sibling program's, one of the
  // previous edition) was never kept under the data file's name: a file
  // of that name is another case, replaced only when the engineer says
  // so, or the case goes under a name chosen in the save dialog.
  std::string path = c.PathName();
  const std::string written = DataFilePathForSave(path);
  if (const std::optional<bool> done = AskBeforeSavingUnderItsName(w, written)) return *done;
  return SaveUnderItsName(w, std::move(path), written, reportWasTheCases);
}

bool CmdFileSaveAs(MainWindow& w) {
  if (!TextsWritable(w)) return false;
  DesignCase& c = w.Case();
  if (c.PathName() != kUntitled && TextFile::HasExtension(c.PathName(), ".ZAV"))
    c.SetPathName(DataFilePathForSave(c.PathName()));
  std::string folder, name;
  if (!w.dlgFileName.empty()) SplitPath(w.dlgFileName, folder, name);
  if (TextFile::HasExtension(name, ".RQ2")) name = TextFile::WithExtension(name, ".VT2");
  if (folder.empty()) folder = StartFolder();
  auto path = AskSaveName(w, name, folder);
  return path && SaveUnder(w, *path);
}

std::string LastDialogFolder(const MainWindow& w) { return DialogFolder(w.dlgFileName); }

}  // namespace FileCommands
