// The arrows of the sources point down: every #include "…" of src/ names a
// file of its own folder or of a folder in a lower layer, never one of a
// higher layer nor of another folder in its own layer, and the core
// library includes no Qt header. docs/source-layout.md describes the
// layers; the table below is the rule, and renaming a folder means editing
// the table only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/GccFalseWarnings.h"

namespace include_layers {

namespace fs = std::filesystem;

// The layers from the top down. A file belongs to the folder of the table
// whose path is the longest start of its own path (src/figures/block/ before
// src/figures/); a folder may include its own files and those of any
// folder in a later layer. Folders in one layer stand apart.
struct Layer {
  std::vector<std::string> folders;
  bool qt;  // may include a Qt header
};
const std::vector<Layer> kLayers = {
    {{"main.cpp"}, true},
    {{"app"}, true},
    {{"ui/pages"}, true},
    {{"ui/results", "ui/sketch"}, true},
    {{"ui/controls", "ui/platform"}, true},
    // The core library, below the GUI: no Qt.
    {{"program"}, false},
    {{"reports"}, false},
    {{"figures/block", "figures/members"}, false},
    {{"figures"}, false},
    {{"datafile", "allowable", "limitstate", "printfile"}, false},
    {{"loads"}, false},
    {{"design"}, false},
    {{"platform"}, false},
    {{"base"}, false},
};

const fs::path kSource = fs::path(__FILE__).parent_path().parent_path().parent_path() / "src";

struct Place {
  std::string folder;  // empty: in no folder of the table
  std::size_t layer = 0;
  bool qt = false;
};

// The folder of the table that holds path (relative to src/, with "/").
Place PlaceOf(const std::string& path) {
  Place best;
  for (std::size_t i = 0; i < kLayers.size(); ++i) {
    for (const std::string& folder : kLayers[i].folders) {
      const bool holds = path == folder || path.rfind(folder + "/", 0) == 0;
      if (holds && folder.size() > best.folder.size()) best = {folder, i, kLayers[i].qt};
    }
  }
  return best;
}

struct Include {
  std::string file;      // the including file, relative to src/
  std::string included;  // the included file, relative to src/
  int line;
};

// Every #include "…" of src/ that names a file of src/ (from src/, as the
// build's include path has it, or from the including file's folder), and
// every #include <Q…> as included "<Q…>".
std::vector<Include> IncludesOfSource() {
  static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
  static const std::regex qt(R"re(^\s*#\s*include\s*<(Q[A-Za-z]*(/[^>]*)?)>)re");
  std::vector<Include> includes;
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string file = entry.path().lexically_relative(kSource).generic_string();
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch m;
      if (std::regex_search(text, m, qt)) {
        GCC_STRING_COPY_FALSE_WARNING_BEGIN
        includes.push_back({file, "<" + m[1].str() + ">", line});
        GCC_STRING_COPY_FALSE_WARNING_END
        continue;
      }
      if (!std::regex_search(text, m, quoted)) continue;
      fs::path target = kSource / m[1].str();
      if (!fs::exists(target)) target = entry.path().parent_path() / m[1].str();
      // A header made by the build: no folder of the sources.
      if (!fs::exists(target)) continue;
      includes.push_back({file, target.lexically_normal().lexically_relative(kSource).generic_string(), line});
    }
  }
  return includes;
}

TEST(IncludeLayers, ArrowsPointDown) {
  ASSERT_TRUE(fs::is_directory(kSource / "base")) << kSource;
  const std::vector<Include> includes = IncludesOfSource();
  ASSERT_GT(includes.size(), 1000u) << "the sources' includes were not found under " << kSource;
  for (const Include& inc : includes) {
    const Place from = PlaceOf(inc.file);
    const std::string where = inc.file + ":" + std::to_string(inc.line) + " includes " + inc.included;
    if (from.folder.empty()) {
      ADD_FAILURE() << inc.file << " is in no folder of the layers' table";
      continue;
    }
    if (inc.included.front() == '<') {
      EXPECT_TRUE(from.qt) << where << ": the core library includes no Qt header";
      continue;
    }
    const Place to = PlaceOf(inc.included);
    if (to.folder.empty()) {
      ADD_FAILURE() << where << ", which is in no folder of the layers' table";
      continue;
    }
    if (from.folder == to.folder || to.layer > from.layer) continue;
    ADD_FAILURE() << where << ": " << from.folder << " includes " << to.folder
                  << (to.layer == from.layer ? ", which stands apart in its layer" : ", a layer above it");
  }
}

// Every folder of src/ with sources is in the table, and every folder of
// the table is there.
TEST(IncludeLayers, TheTableNamesTheFoldersAsTheyAre) {
  std::set<std::string> withSources;
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = entry.path().lexically_relative(kSource).generic_string();
    const Place place = PlaceOf(file);
    EXPECT_FALSE(place.folder.empty()) << file << " is in no folder of the layers' table";
    if (!place.folder.empty()) withSources.insert(place.folder);
    // A folder of the table that holds a folder of sources of its own not
    // in the table (as figures/ holds block/ and members/) is named there.
    const std::string parent = fs::path(file).parent_path().generic_string();
    if (!parent.empty() && !place.folder.empty()) {
      EXPECT_EQ(parent, place.folder == "main.cpp" ? "" : place.folder) << file << " lies deeper than its folder";
    }
  }
  for (const Layer& layer : kLayers)
    for (const std::string& folder : layer.folders)
      EXPECT_EQ(withSources.count(folder), 1u) << folder << " of the table holds no source";
}

}  // namespace include_layers
