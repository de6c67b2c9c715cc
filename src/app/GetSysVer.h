// The program's version text, read from "SYSVER.DAT" in the program folder
// (the build writes one beside the executable).
#pragma once

#include <string>

namespace GetSysVer {

// The first item of the file; empty when the file is missing or unreadable.
extern std::string VersionText;

void ReadSystemVersion();

// "ﾊﾞｰｼﾞｮﾝ " followed by the version text, as the splash and About
// windows show it.
std::string VersionLabel();

}  // namespace GetSysVer
