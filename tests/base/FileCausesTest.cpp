#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "base/FileCauses.h"

namespace {

// The causes the engineer reads, with the whole path; an unusual one in
// general words with its number.
TEST(TextFileCauses, CommonCausesInJapaneseWithTheWholePath) {
  const std::filesystem::path p = "/opt/vantor2/print/PRINT01.PDT";
  const struct {
    int error;
    std::string text;
  } cases[] = {
      {EACCES, "/opt/vantor2/print/PRINT01.PDT を作成・変更する権限がありません。"},
      {EPERM, "/opt/vantor2/print/PRINT01.PDT を作成・変更する権限がありません。"},
      {ENOSPC, "ディスクの空き容量が足りないため、/opt/vantor2/print/PRINT01.PDT を書き込めません。"},
      {EDQUOT, "ディスクの使用量が上限に達したため、/opt/vantor2/print/PRINT01.PDT を書き込めません。"},
      {EROFS, "/opt/vantor2/print/PRINT01.PDT は読み取り専用のファイルシステムにあるため、変更できません。"},
      {ENOENT, "/opt/vantor2/print/PRINT01.PDT を置くフォルダーがありません。"},
      {ENOTDIR, "/opt/vantor2/print/PRINT01.PDT の途中に、フォルダーではなくファイルがあります。"},
      {EISDIR, "/opt/vantor2/print/PRINT01.PDT と同じ名前のフォルダーがあるため、ファイルを書き込めません。"},
      {ENAMETOOLONG, "/opt/vantor2/print/PRINT01.PDT は名前が長すぎます。"},
      {-1, "/opt/vantor2/print/PRINT01.PDT は読み取り専用のファイルのため、上書きできません。"},
      {EIO, "入出力エラーのため、/opt/vantor2/print/PRINT01.PDT を書き込めません。"},
      {EFBIG, "/opt/vantor2/print/PRINT01.PDT はファイルが大きすぎます。"},
      {EMFILE, "開いているファイルが多すぎるため、/opt/vantor2/print/PRINT01.PDT を開けません。"},
      {ELOOP, "/opt/vantor2/print/PRINT01.PDT はシンボリックリンクが循環しているか、多すぎます。"},
      {EXDEV, "/opt/vantor2/print/PRINT01.PDT を別のファイルシステムへ移せません。"},
      // One the table does not know keeps its number.
      {EHWPOISON, "/opt/vantor2/print/PRINT01.PDT を作成・変更できません（エラー番号 " + std::to_string(EHWPOISON) + "）。"},
      {0, "/opt/vantor2/print/PRINT01.PDT を作成・変更できません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // -1: the writer's own reason of a write-protected file.
    const std::error_code generic =
        c.error < 0 ? TextFile::WriteProtected() : std::error_code(c.error, std::generic_category());
    EXPECT_EQ(TextFile::CauseText(generic, p), c.text);
    // As std::filesystem reports them.
    if (c.error > 0) {
      EXPECT_EQ(TextFile::CauseText(std::error_code(c.error, std::system_category()), p), c.text);
    }
    EXPECT_EQ(TextFile::CauseText(TextFile::Error("cannot write", p, generic)), c.text);
  }
  // An error that names no file says what it is itself.
  EXPECT_EQ(TextFile::CauseText(TextFile::Error("開いているファイルが多すぎます。")), "開いているファイルが多すぎます。");
}

// The causes of a file that could not be opened or read, from the same
// table, in the words of reading where they differ from writing; every
// errno the file functions give is said in Japanese (no text of the
// system's), an unknown one with its number.
TEST(TextFileCauses, TheCausesOfAReadFromTheSameTable) {
  const std::filesystem::path p = "/home/u/護岸.VT2";
  const struct {
    std::error_code code;
    std::string text;
  } cases[] = {
      {std::make_error_code(std::errc::no_such_file_or_directory), "/home/u/護岸.VT2 がありません。"},
      {std::make_error_code(std::errc::is_a_directory), "/home/u/護岸.VT2 はフォルダーです。"},
      {TextFile::NotRegularFile(), "/home/u/護岸.VT2 はファイルではなく、パイプまたはデバイスです。"},
      {std::make_error_code(std::errc::permission_denied), "/home/u/護岸.VT2 を読み取る権限がありません。"},
      {std::make_error_code(std::errc::file_too_large), "/home/u/護岸.VT2 はファイルが大きすぎます。"},
      {std::make_error_code(std::errc::value_too_large), "/home/u/護岸.VT2 はファイルが大きすぎます。"},
      {std::make_error_code(std::errc::io_error), "入出力エラーのため、/home/u/護岸.VT2 を読み取れません。"},
      {std::make_error_code(std::errc::not_a_directory), "/home/u/護岸.VT2 の途中に、フォルダーではなくファイルがあります。"},
      {std::error_code(EHWPOISON, std::generic_category()),
       "/home/u/護岸.VT2 を読み取れません（エラー番号 " + std::to_string(EHWPOISON) + "）。"},
      {{}, "/home/u/護岸.VT2 を読み取れません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextFile::CauseText(c.code, p, TextFile::Operation::Read), c.text);
  }
  // Every errno of the file functions in Japanese words, none in the
  // system's (English) text.
  for (const int e : {ENOENT, EISDIR, EACCES, EPERM, EFBIG, EOVERFLOW, EIO, ENOSPC, EDQUOT, EROFS, ENOTDIR,
                      ENAMETOOLONG, ELOOP, ENXIO, ENODEV, EMFILE, ENFILE, ENOMEM, ETXTBSY, EBUSY, EEXIST,
                      ENOTEMPTY, EXDEV, EMLINK, EINVAL, EAGAIN, EINTR, ESTALE, ETIMEDOUT, ENOLCK, EOPNOTSUPP}) {
    for (const auto operation : {TextFile::Operation::Read, TextFile::Operation::Write}) {
      const std::string text = TextFile::CauseText(std::error_code(e, std::generic_category()), p, operation);
      EXPECT_EQ(text.find(std::generic_category().message(e)), std::string::npos) << text;
      EXPECT_EQ(text.find("エラー番号"), std::string::npos) << text;
    }
  }
}

// Too little memory names the file it was writing, and with no file to
// name is said in general words.
TEST(TextFileCauses, TooLittleMemoryWithAndWithoutAFile) {
  const auto failure = [](const std::filesystem::path& fallback) {
    try {
      throw std::bad_alloc();
    } catch (...) {
      return TextFile::CurrentFileFailure(fallback, TextFile::Operation::Write).value();
    }
  };
  EXPECT_EQ(failure({}).cause, "メモリが足りません。");
  EXPECT_EQ(failure("/home/u/護岸.VT2").cause, "メモリが足りないため、/home/u/護岸.VT2 を扱えません。");
}

}  // namespace
