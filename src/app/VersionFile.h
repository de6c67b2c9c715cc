// The program's version text, read from "SYSVER.DAT" in the program folder
// (the build writes one beside the executable).
#pragma once

#include <cstddef>
#include <string>

namespace VersionFile {

// The largest version file read: one short item, with room to spare. A
// larger file is not read at all.
inline constexpr std::size_t kMaxVersionFileBytes = 64 * 1024;

// The first item of the file; empty when the file is missing, unreadable
// or larger than kMaxVersionFileBytes.
extern std::string VersionText;

void ReadSystemVersion();

// "ﾊﾞｰｼﾞｮﾝ " followed by the version text, as the splash and About
// windows show it.
std::string VersionLabel();

}  // namespace VersionFile
