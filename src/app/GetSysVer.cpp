/*
 * Reads the version text into a shared global, from which the label is built at each call, so the
 * read comes first.
 */
#include "app/GetSysVer.h"

#include "base/SeqFile.h"
#include "base/TextFile.h"
#include "design/Typedef.h"

namespace GetSysVer {

std::string VersionText;

void ReadSystemVersion() {
  // Cleared before the read, so a failed one leaves no earlier text.
  VersionText.clear();
  auto content = TextFile::ReadAll(Typedef::ProgramFolder / "SYSVER.DAT", nullptr, kMaxVersionFileBytes);
  if (!content) return;
  SeqFile::Reader in(std::move(*content));
  in.ReadText(VersionText);
}

std::string VersionLabel() { return "ﾊﾞｰｼﾞｮﾝ " + VersionText; }

}  // namespace GetSysVer
