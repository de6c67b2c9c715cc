/*
 * Keeps the version text in one global that ReadSystemVersion fills and VersionLabel only reads,
 * so a label made before the read carries no version.
 */
#include "app/VersionFile.h"

#include "base/QuotedRecords.h"
#include "base/TextFile.h"
#include "design/Session.h"

namespace VersionFile {

std::string VersionText;

void ReadSystemVersion() {
  VersionText.clear();
  auto content = TextFile::ReadAll(Session::ProgramFolder / "SYSVER.DAT", nullptr, kMaxVersionFileBytes);
  if (!content) return;
  QuotedRecords::Reader in(std::move(*content));
  in.ReadText(VersionText);
}

std::string VersionLabel() { return "ﾊﾞｰｼﾞｮﾝ " + VersionText; }

}  // namespace VersionFile
