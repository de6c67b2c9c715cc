// Every file of the program is read and written here: Windows code page 932
// (Shift_JIS with the vendor extensions) on disk, UTF-8 in memory, CR LF
// line ends, files created or replaced (never appended). All of it is in
// the namespace TextFile, one job to a file:
//   Cp932.h       the code page: UTF-8 to code page 932 and back
//   FileRead.h    reading with a size limit, folders, names in any case
//   FileWrite.h   the writer: plain, new file, atomic saving
//   FileCauses.h  why a file could not be read or written, in Japanese
#pragma once

#include "base/Cp932.h"
#include "base/FileCauses.h"
#include "base/FileRead.h"
#include "base/FileWrite.h"
