// The option file "OPTION.DAT" in the program folder: installation-wide
// calculation and report variants, read once while the main window loads
// and never written.
#pragma once

#include <string>
#include <vector>

// Sets Typedef::CounterfortOption, HangingBarOption, FourthAllowRow and
// BarSizeLimit and the design case's SdGsw from the five lines of the file
// (only the start of each line counts). A missing file gives 0, 0, 0, the
// index of D19 and 0. A short file repeats the text of its last line; a
// number beyond 16 bits leaves its value as it was.
void ReadOptionFile();

// The same from the lines of a file that could be read (UTF-8).
void ReadOptionLines(const std::vector<std::string>& lines);
