/*
 * Turns error codes and exceptions about files into sentences for the user. Reasons that have no
 * errno sit in an error category of their own, so they travel in the same std::error_code as the
 * system's numbers. CauseText tests those reasons first, then looks an errno up in the table, and
 * falls back to general words with the number. CurrentFileFailure and the overload for Error
 * choose which path to name, then rely on the same sentences. Paths and user names go through
 * ShownName before they enter a sentence.
 */
#include "base/FileCauses.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <vector>

namespace TextFile {
namespace {
// The reasons of this module's own that the system has no number for.
enum Reason {
  // Starts at 1 because a std::error_code of value 0 tests as no error, whatever its category.
  kWriteProtected = 1,
  kNotRegularFile = 2,
  kOthersLink = 3,
  kFolderReplaced = 4,
  kOthersFile = 5,
  kOthersNameInStickyFolder = 6,
  kReplacedMeanwhile = 7,
};
class ReasonCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "TextFile"; }
  std::string message(int reason) const override {
    // kNotRegularFile has no branch of its own: it takes the last text, as would a number outside
    // the enum.
    return reason == kWriteProtected  ? "the file is write-protected"
           : reason == kOthersLink    ? "a symbolic link of another user"
           : reason == kFolderReplaced ? "the folder was replaced since it was opened"
           : reason == kOthersFile     ? "a file of another user that this user may not write"
           : reason == kOthersNameInStickyFolder ? "a name another user holds in a folder with the sticky bit"
           : reason == kReplacedMeanwhile ? "another file took the name while it was saved"
                                      : "not a regular file";
  }
};
// Categories compare by address, so all the reasons must refer to this one object. An error_code
// keeps only a pointer to it, hence the static storage.
const ReasonCategory reasonCategory;

// One cause: the system's number (or a reason of this module's own), and
// the sentence when a file is read, when it is written and when a program
// is started (nullptr: a program takes the sentence of reading, reading
// that of writing, where the words are the same). "%s" is where the path
// goes.
struct CauseRow {
  int error;
  const char* read;
  // Must be set in every row: it is the last choice when the other two are nullptr, and Fill
  // builds a std::string from it unchecked.
  const char* write;
  const char* run = nullptr;
};

// The one table of causes. Every errno that opening, reading, writing,
// flushing, renaming or deleting a file or making a folder can give.
constexpr CauseRow kCauses[] = {
    {ENOENT, "%s がありません。", "%s を置くフォルダーがありません。",
     "%s を実行するためのプログラム（インタープリター）がありません。"},
    {EISDIR, "%s はフォルダーです。", "%s と同じ名前のフォルダーがあるため、ファイルを書き込めません。"},
    {EACCES, "%s を読み取る権限がありません。", "%s を作成・変更する権限がありません。", "%s を実行する権限がありません。"},
    {EPERM, "%s を読み取る権限がありません。", "%s を作成・変更する権限がありません。", "%s を実行する権限がありません。"},
    {ENOEXEC, nullptr, "%s はこのシステムで実行できる形式のファイルではありません。",
     "%s はこのシステムで実行できる形式のファイルではありません。"},
    {E2BIG, nullptr, "%s に渡す引数と環境変数が大きすぎます。", "%s に渡す引数と環境変数が大きすぎます。"},
    {EFBIG, "%s はファイルが大きすぎます。", "%s はファイルが大きすぎます。"},
    {EOVERFLOW, "%s はファイルが大きすぎます。", "%s はファイルが大きすぎます。"},
    {EIO, "入出力エラーのため、%s を読み取れません。", "入出力エラーのため、%s を書き込めません。"},
    {ENOSPC, nullptr, "ディスクの空き容量が足りないため、%s を書き込めません。"},
    {EDQUOT, nullptr, "ディスクの使用量が上限に達したため、%s を書き込めません。"},
    {EROFS, nullptr, "%s は読み取り専用のファイルシステムにあるため、変更できません。"},
    {ENOTDIR, nullptr, "%s の途中に、フォルダーではなくファイルがあります。"},
    {ENAMETOOLONG, nullptr, "%s は名前が長すぎます。"},
    {ELOOP, nullptr, "%s はシンボリックリンクが循環しているか、多すぎます。"},
    {ENXIO, "%s はファイルではなく、パイプまたはデバイスです。", "%s はファイルではなく、パイプまたはデバイスです。"},
    {ENODEV, "%s はファイルではなく、パイプまたはデバイスです。", "%s はファイルではなく、パイプまたはデバイスです。"},
    {EMFILE, nullptr, "開いているファイルが多すぎるため、%s を開けません。"},
    {ENFILE, nullptr, "システム全体で開いているファイルが多すぎるため、%s を開けません。"},
    {ENOMEM, nullptr, "メモリが足りないため、%s を扱えません。"},
    {ETXTBSY, nullptr, "%s は実行中のプログラムが使っているため、変更できません。", "%s は書き込み中のため、実行できません。"},
    {EBUSY, nullptr, "%s は使用中のため、変更できません。"},
    {EEXIST, nullptr, "%s と同じ名前のものが既にあります。"},
    {ENOTEMPTY, nullptr, "%s は空でないフォルダーです。"},
    {EXDEV, nullptr, "%s を別のファイルシステムへ移せません。"},
    {EMLINK, nullptr, "%s のリンクまたは項目の数が上限に達しています。"},
    {EINVAL, nullptr, "%s はこのファイルシステムでは使えない名前か操作です。"},
    {EAGAIN, nullptr, "%s は一時的に使えません。もう一度お試しください。",
     "プログラムの数が上限に達しているため、%s を起動できません。"},
    {EINTR, nullptr, "%s の処理が中断されました。"},
    {ESTALE, nullptr, "%s はファイルサーバー上で無くなりました。"},
    {ETIMEDOUT, nullptr, "%s のファイルサーバーが応答しません。"},
    {ENOLCK, nullptr, "%s をロックできません。"},
    {EOPNOTSUPP, nullptr, "%s のファイルシステムはこの操作に対応していません。"},
    {EBADF, nullptr, "%s を扱えません（ファイルが閉じられています）。"},
};

// Each sentence must contain "%s": without it find gives npos and replace throws
// std::out_of_range. Only the first one is replaced and nothing is parsed as a format, so a "%" in
// the path itself stays as it is.
std::string Fill(const char* sentence, const std::string& path) {
  std::string text(sentence);
  text.replace(text.find("%s"), 2, path);
  return text;
}

}  // namespace

std::error_code WriteProtected() { return {kWriteProtected, reasonCategory}; }
std::error_code NotRegularFile() { return {kNotRegularFile, reasonCategory}; }
std::error_code OthersLink() { return {kOthersLink, reasonCategory}; }
std::error_code FolderReplaced() { return {kFolderReplaced, reasonCategory}; }
std::error_code OthersFile() { return {kOthersFile, reasonCategory}; }
std::error_code OthersNameInStickyFolder() { return {kOthersNameInStickyFolder, reasonCategory}; }
std::error_code ReplacedMeanwhile() { return {kReplacedMeanwhile, reasonCategory}; }

std::string OwnerName(uid_t uid) {
  std::vector<char> buffer(16384);
  passwd entry {};
  passwd* found = nullptr;
  // A return of 0 with found still null means there is no such user, so both are tested. The name
  // points into buffer and has to be copied before the function returns. A failed lookup, also one
  // for want of buffer space, ends in the number.
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr && *found->pw_name != '\0')
    return ShownName(found->pw_name);
  return "ユーザー番号 " + std::to_string(uid);
}

std::string SharedFolderWarning(const std::filesystem::path& file) {
  return "保存先のフォルダー「" + ShownName(file.parent_path().string()) +
         "」は他のユーザーも書き込めるフォルダーで、スティッキービットが設定されていないため、保存した " +
         ShownName(file.filename().string()) + " を他のユーザーが置き換えたり削除したりできます。";
}

std::string ReplacedMeanwhileText(const std::filesystem::path& path, uid_t owner) {
  const std::string p = path.empty() ? std::string("ファイル") : ShownName(path.string());
  // Tested before OwnerName is called, since -1 stands for no holder and is not a user to look up.
  if (owner == static_cast<uid_t>(-1))
    return p + " は、書き込んだ直後に移動または削除されました。保存した内容はこの名前にありません。";
  const std::string whose = OwnerName(owner) + " のファイルです";
  // The effective user decides the wording: a file that replaced the saved one may also belong to
  // this same user.
  if (owner != ::geteuid())
    return p + " は、保存の途中で他のユーザーのファイルに置き換えられました（" + whose +
           "）。保存した内容はこの名前にありません。";
  return p + " は、保存の途中で別のファイルに置き換えられました（" + whose + "）。保存した内容はこの名前にありません。";
}

namespace {
// The length of the control character at text[i] (1, or 2 for a C1
// control in UTF-8); 0 for any other.
std::size_t ControlAt(std::string_view text, std::size_t i) {
  // Where char is signed, the bytes of Japanese text would be negative and pass the test below
  // 0x20 without this cast.
  const auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x20 || c == 0x7F) return 1;
  // U+0080 to U+009F are C2 80 to C2 9F in UTF-8. So C2 85 counts as a control of length 2, while
  // C2 A5 (the yen sign) and a C2 that ends the text give 0.
  if (c == 0xC2 && i + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (next >= 0x80 && next <= 0x9F) return 2;
  }
  return 0;
}
}  // namespace

std::string ShownName(std::string_view name) {
  std::string shown;
  shown.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    if (const std::size_t n = ControlAt(name, i)) {
      // One "?" for the whole character, also for a C1 control of two bytes, so the result is
      // never longer than name and the reserved space suffices.
      shown += '?';
      i += n;
    } else {
      shown += name[i++];
    }
  }
  return shown;
}

bool HasControlCharacter(std::string_view name) {
  // Stepping by single bytes gives no false hits: the later bytes of a UTF-8 character are 80 to
  // BF, which ControlAt does not take for a control on their own.
  for (std::size_t i = 0; i < name.size(); ++i)
    if (ControlAt(name, i) != 0) return true;
  return false;
}

std::string CauseText(std::error_code code, const std::filesystem::path& path, Operation operation) {
  const std::string p = path.empty() ? std::string("ファイル") : ShownName(path.string());
  const bool read = operation == Operation::Read, run = operation == Operation::Run;
  // These comparisons cover category as well as value. The numbers alone would not do:
  // kNotRegularFile is 2, and so is ENOENT on Linux.
  if (code == WriteProtected()) return p + " は読み取り専用のファイルのため、上書きできません。";
  if (code == NotRegularFile()) return p + " はファイルではなく、パイプまたはデバイスです。";
  if (code == OthersLink())
    return p + (run    ? " は他のユーザーのシンボリックリンクのため、使えません。"
                : read ? " は他のユーザーのシンボリックリンクのため、読みません。"
                       : " は他のユーザーのシンボリックリンクのため、書き込めません。");
  if (code == OthersFile()) return p + " は他のユーザーのファイルで、書き込む権限がないため、上書きできません。";
  if (code == OthersNameInStickyFolder())
    return p + " は他のユーザーのものです。このフォルダーはスティッキービットが設定されているため、"
               "その名前のファイルを置き換えられるのは所有者だけです。";
  // A bare code carries no owner, so this gives the wording for a name nothing holds. The
  // functions that have an Error call ReplacedMeanwhileText themselves to pass its owner on.
  if (code == ReplacedMeanwhile()) return ReplacedMeanwhileText(path, static_cast<uid_t>(-1));
  if (code == FolderReplaced())
    return p + " は、開いた後で移動されたか、別のフォルダーに置き換えられています。";
  // The system's own errors (errno values) under either category.
  if (code && (code.category() == std::generic_category() || code.category() == std::system_category())) {
    for (const CauseRow& row : kCauses) {
      if (row.error != code.value()) continue;
      // For Run the order is run, read, write: ENOENT has its own run sentence, EIO takes the one
      // of reading, EROFS that of writing. Read goes from read to write, and Write takes write
      // directly.
      const char* sentence = run && row.run ? row.run : (read || run) && row.read ? row.read : row.write;
      return Fill(sentence, p);
    }
  }
  const char* general = read ? " を読み取れません" : run ? " を起動できません" : " を作成・変更できません";
  if (!code) return p + general + "。";
  return p + general + "（エラー番号 " + std::to_string(code.value()) + "）。";
}

std::optional<FileFailure> CurrentFileFailure(const std::filesystem::path& fallback, Operation operation) {
  try {
    // Rethrows the exception being handled so that the clauses below can sort it by type. Outside
    // a catch block there is none, and this would end the program through std::terminate.
    throw;
  } catch (const Error& e) {
    if (e.path.empty()) return std::nullopt;
    // The failure keeps the file asked for as its path, while the sentence names the place of
    // refusal when there is one.
    if (e.code == ReplacedMeanwhile()) return FileFailure{e.path, ReplacedMeanwhileText(e.at.empty() ? e.path : e.at, e.owner)};
    return FileFailure{e.path, CauseText(e.code, e.at.empty() ? e.path : e.at, operation)};
  } catch (const std::filesystem::filesystem_error& e) {
    // This clause has to stay ahead of the one for std::system_error, the base class of
    // filesystem_error, or path1 would be lost.
    const std::filesystem::path& path = e.path1().empty() ? fallback : e.path1();
    return FileFailure{path, CauseText(e.code(), path, operation)};
  } catch (const std::system_error& e) {
    return FileFailure{fallback, CauseText(e.code(), fallback, operation)};
  } catch (const std::bad_alloc&) {
    // Without a file to name, too little memory in general words.
    if (fallback.empty()) return FileFailure{{}, "メモリが足りません。"};
    // The generic code has the value ENOMEM, so CauseText finds its row in the table.
    return FileFailure{fallback, CauseText(std::make_error_code(std::errc::not_enough_memory), fallback, operation)};
  } catch (...) {
    return std::nullopt;
  }
}

std::string CauseText(const Error& error) {
  if (error.path.empty()) return error.what();
  if (error.code == ReplacedMeanwhile()) return ReplacedMeanwhileText(error.at.empty() ? error.path : error.at, error.owner);
  // No operation is passed, so the default, Write, chooses the words.
  return CauseText(error.code, error.at.empty() ? error.path : error.at);
}

}  // namespace TextFile
