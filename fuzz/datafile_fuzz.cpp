// Any bytes as a file the program reads from outside: a data file of any
// version, a sibling data file or the option file, read into a freshly
// started program from memory (the readers take what a file read would
// give them, the data file's bytes and the other files' text; nothing
// touches the disk).
//
// Reading must neither crash nor read outside its arrays, nor end the
// program; a refused data file must leave the case as it was; what was
// read must pass through the input check; and a case the program can save
// must, saved, reopened and saved again, give the same bytes, for a data
// file as for an imported sibling file. A saved file is taken whole or not
// at all: cut short before its last item, or run on with anything but the
// tail an editor or a copy tool leaves (line ends, blanks, end-of-file
// marks, bytes of zero), it is refused and the case stays as it was; with
// such a tail, or without the line end of its last line, it reads as the
// same case. (Cut inside its last item it may read as another number:
// that cannot be told from a last line without its line end.)
//
// Items that cannot be read are taken with the values of a new case, as
// the engineer who says so opens them; many mutated inputs read into a
// case that saves as one already seen. The reopen starts from a
// reset program and the saved bytes alone, so its outcome depends on those
// bytes only: the save-reopen-save check, and the export written with the
// save from the same fields, run once for each saved text, which leaves
// more of the time for the readers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/TextFile.h"
#include "datafile/ChangeTracking.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileLayout.h"
#include "datafile/OptionFile.h"
#include "design/InputFindings.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "platform/Fakes.h"
#include "program/ProgramState.h"
#include "program/TextExportInputs.h"

namespace {

// The readers take the case as read as the one its changes are measured
// against; nothing here asks.
ChangeTracking changes;

[[noreturn]] void Finding(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  __builtin_trap();
}

// A guard that would end the program is a finding.
class TrappingFatal : public Platform::FatalStop {
 public:
  void ShowFatal(const std::string& text, const std::string&) override { Finding(text); }
};

// The bytes the data-file writer gives for the open case; none when the
// case holds a design-standard code its version line cannot carry, or
// texts too long for a file the reader takes, which the save refuses by
// design. Any other refusal is a finding.
std::optional<std::string> SavedBytes() {
  DesignCase& c = Session::CurrentCase();
  if (!DataFileLayout::IsKnownVersionCode(DataFileLayout::VersionCodeFor(c.設計基準仕様()))) return std::nullopt;
  try {
    return TextFile::ToCp932(DataFileLayout::FileText(c));
  } catch (const std::length_error&) {
    return std::nullopt;
  } catch (const std::exception& e) {
    Finding(std::string("the data file cannot be written: ") + e.what());
  }
}

// Whether the saved text was checked before. A direct-mapped table of
// 64-bit hashes, taken once: a slot another text takes over only makes
// that text be checked again, and a false match needs two texts with one
// hash.
bool CheckedBefore(const std::string& saved) {
  static std::vector<std::size_t> table(std::size_t{1} << 18);
  const std::size_t hash = std::hash<std::string>{}(saved) | 1;  // 0 marks a free slot
  std::size_t& slot = table[hash & (table.size() - 1)];
  if (slot == hash) return true;
  slot = hash;
  return false;
}

// The case now open, saved with its export, reopened and saved again: the
// same bytes. The export written beside the data file may refuse a value it
// cannot hold (a bar pitch beyond 16 bits): the save says so and the data
// file stands.
void SaveReopenSave(const char* what) {
  const auto first = SavedBytes();
  if (!first || CheckedBefore(*first)) return;
  try {
    DataFileLayout::ExportText(Session::CurrentCase(), TextExportValuesOf(Session::CurrentCase(), nullptr, {}));
  } catch (const std::exception&) {
  }
  ProgramState::ResetProgram();
  if (DataFileLayout::LoadBytes(Session::CurrentCase(), changes, "saved.VT2", *first) != DataFileLayout::LoadResult::Read)
    Finding(std::string(what) + ": the saved file is refused");
  const auto second = SavedBytes();
  if (second != first) Finding(std::string(what) + ": saved, reopened and saved again, the bytes differ");

  // The last item begins after the last comma of the last line.
  const std::size_t size = first->size();
  const std::size_t lastLine = first->rfind("\r\n", size - 3) + 2;
  const std::size_t comma = first->rfind(',', size - 3);
  const std::size_t lastItem = comma != std::string::npos && comma >= lastLine ? comma + 1 : lastLine;
  // Cut at a place the text chooses, cut near its end, or run on with a
  // byte of the tail or with another: refused where a cut leaves its last
  // item out or a byte other than the tail runs on, and the case just read
  // stays; read as the same case where only the last line end is cut or
  // the tail runs on.
  const std::size_t hash = std::hash<std::string>{}(*first);
  const char tail[] = {'\0', '\x1A', '\r', '\n', ' ', '\t'};
  const char other[] = {'0', ',', '"', 'x'};
  const std::size_t cuts[] = {hash % size, size - 1 - (hash >> 32) % std::min<std::size_t>(size, 24)};
  struct Spoilt {
    std::string bytes;
    bool refused;  // else read as the same case; neither: no claim
    bool same;
  };
  std::vector<Spoilt> spoilt;
  for (const std::size_t cut : cuts) spoilt.push_back({first->substr(0, cut), cut <= lastItem, cut >= size - 2});
  spoilt.push_back({*first + std::string(1 + (hash >> 8) % 3, tail[(hash >> 16) % sizeof tail]), false, true});
  spoilt.push_back({*first + other[(hash >> 24) % sizeof other], true, false});
  for (const Spoilt& s : spoilt) {
    ProgramState::ResetProgram();
    if (DataFileLayout::LoadBytes(Session::CurrentCase(), changes, "saved.VT2", *first) != DataFileLayout::LoadResult::Read)
      Finding(std::string(what) + ": the saved file is refused");
    const bool read =
        DataFileLayout::LoadBytes(Session::CurrentCase(), changes, "spoilt.VT2", s.bytes) == DataFileLayout::LoadResult::Read;
    if (s.refused && read) Finding(std::string(what) + ": a saved file cut short or run on is read as a case");
    if (s.same && (!read || SavedBytes() != first))
      Finding(std::string(what) + ": a saved file without its last line end or with a tail is not the same case");
    if (!read && (SavedBytes() != first || Session::CurrentCase().PathName() != "saved.VT2"))
      Finding(std::string(what) + ": a refused file changed the case");
  }
}

// The window checks every case it shows, and the calculate command checks
// it again: the second check runs on what the first left.
void CheckTheOpenCase() {
  InputFindings::Check(Session::CurrentCase());
  InputFindings::Check(Session::CurrentCase());
}

}  // namespace

// The first byte chooses the reader (its remainder by 3: a data file, a
// sibling data file, the option file); the other bytes are the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Platform::FakePlatform fake;
  TrappingFatal trap;
  Platform::Current().fatal = &trap;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string text = TextFile::FileTextAsUtf8(bytes);

  ProgramState::ResetProgram();
  switch (data[0] % 3) {
    case 0: {
      // A refused file (no data file, a later version's, a damaged one)
      // leaves the fresh case as it was.
      static const std::string freshCase = DataFileLayout::FileText(Session::CurrentCase());
      const DataFileLayout::TakeUnread takeThem = [](const std::vector<DataFileLayout::UnreadItem>&) { return true; };
      if (DataFileLayout::LoadBytes(Session::CurrentCase(), changes, "input.VT2", bytes, takeThem) !=
          DataFileLayout::LoadResult::Read) {
        if (DataFileLayout::FileText(Session::CurrentCase()) != freshCase ||
            Session::CurrentCase().PathName() != "無題")
          Finding("a refused data file changed the case");
        break;
      }
      SaveReopenSave("data file");
      CheckTheOpenCase();
      break;
    }
    case 1:
      try {
        // What the import would say is no finding: nothing is shown.
        const FileDialogue quiet{[](const std::string&, Platform::Icon) {},
                                 [](const std::string&, Platform::Icon) { return false; }};
        DataFileLayout::ImportText(quiet, Session::CurrentCase(), changes, "input.RQ2", text);
      } catch (const ImportError&) {
        break;
      }
      SaveReopenSave("sibling import");
      CheckTheOpenCase();
      break;
    default:
      ReadOptionLines(TextFile::SplitLines(text), Session::CurrentCase());
      break;
  }
  // The next input starts with a reset of its own.
  return 0;
}
