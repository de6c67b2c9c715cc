// The option file "OPTION.DAT" in the program folder: installation-wide
// calculation and report variants, read once while the main window loads
// and never written.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class DesignCase;

// The largest option file read: five lines of which only the first
// characters count, with room for notes after them. A larger file (or one
// that grows past it while it is read) is not read at all.
inline constexpr std::size_t kMaxOptionFileBytes = 64 * 1024;

// Sets the installation options (DesignCase::Installation: counterfort
// option, hanging-bar option, fourth allowable row, bar-size limit) and the
// SdGsw of the case it is given from the five lines of the file
// (only the start of each line counts). A missing file gives 0, 0, 0, the
// index of D19 and 0. A short file repeats the text of its last line; a
// number beyond 16 bits leaves its value as it was. A file larger than
// kMaxOptionFileBytes counts as missing. Its lines end as a data file's
// do (CR LF, LF or CR alone), and a file in UTF-8 (with its byte-order
// mark or without) is read as UTF-8, the mark left out.
void ReadOptionFile(DesignCase& designCase);

// The same from the lines of a file that could be read (UTF-8).
void ReadOptionLines(const std::vector<std::string>& lines, DesignCase& designCase);
