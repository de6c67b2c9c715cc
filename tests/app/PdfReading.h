// Reading a PDF as a reader does, through the poppler utilities (package
// poppler-utils, which the test command installs): its text page by page,
// its page sizes, its fonts, and its pages as pictures.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace PdfReading {

struct Run {
  int exit = -1;
  std::string out, err;
};

// Runs program with arguments (never through a shell) and waits for it;
// without these variables of the environment when told, and with those
// set.
inline Run Start(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& unset = {},
                 const std::vector<std::pair<std::string, std::string>>& set = {}) {
  QProcess p;
  if (!unset.empty() || !set.empty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const std::string& name : unset) env.remove(QString::fromStdString(name));
    for (const auto& [name, value] : set) env.insert(QString::fromStdString(name), QString::fromStdString(value));
    p.setProcessEnvironment(env);
  }
  QStringList list;
  for (const std::string& a : args) list << QString::fromStdString(a);
  p.start(QString::fromStdString(program), list);
  Run r;
  if (!p.waitForStarted(30000)) {
    ADD_FAILURE() << program << " could not be started (poppler-utils installed?)";
    return r;
  }
  p.waitForFinished(120000);
  r.exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput().toStdString();
  r.err = p.readAllStandardError().toStdString();
  return r;
}

// Blanks (spaces, ideographic spaces, line ends) run together into one
// space, none at the ends.
inline std::string Squeezed(const std::string& text) {
  std::string out;
  bool blank = false;
  for (std::size_t i = 0; i < text.size();) {
    bool isBlank = false;
    std::size_t n = 1;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f') isBlank = true;
    if (text.compare(i, 3, "\u3000") == 0) {
      isBlank = true;
      n = 3;
    }
    if (isBlank) {
      blank = !out.empty();
    } else {
      if (blank) out += ' ';
      blank = false;
      out.append(text, i, n);
    }
    i += n;
  }
  return out;
}

// A text as the tests compare what a page must hold with what a reader
// takes from it: without blanks (a Greek letter, which the monospace font
// draws narrower than its two columns, stands centred in them, and a
// superscript is smaller than its column: a reader puts blanks around
// both).
inline std::string Comparable(const std::string& text) {
  std::string out;
  const std::string squeezed = Squeezed(text);
  for (char c : squeezed)
    if (c != ' ') out += c;
  return out;
}

// The text of every page (pdftotext, -layout when asked), blanks squeezed.
inline std::vector<std::string> PageTexts(const std::filesystem::path& pdf, bool layout) {
  std::vector<std::string> args;
  if (layout) args.push_back("-layout");
  args.insert(args.end(), {"-enc", "UTF-8", pdf.string(), "-"});
  const Run r = Start("pdftotext", args);
  EXPECT_EQ(r.exit, 0) << r.err;
  std::vector<std::string> pages;
  std::string page;
  for (char c : r.out) {
    if (c == '\f') {
      pages.push_back(Squeezed(page));
      page.clear();
    } else {
      page += c;
    }
  }
  if (!Squeezed(page).empty()) pages.push_back(Squeezed(page));
  return pages;
}

// The value of "Pages:" of pdfinfo, and the size of each page in points.
struct Info {
  int pages = 0;
  std::vector<std::string> pageSizes;  // "595 x 842" as pdfinfo gives it, rounded
  std::string title;
};
inline Info ReadInfo(const std::filesystem::path& pdf) {
  Info info;
  const Run first = Start("pdfinfo", {pdf.string()});
  EXPECT_EQ(first.exit, 0) << first.err;
  std::istringstream lines(first.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Pages:", 0) == 0) info.pages = std::stoi(line.substr(6));
    if (line.rfind("Title:", 0) == 0) info.title = Squeezed(line.substr(6));
  }
  const Run sizes = Start("pdfinfo", {"-f", "1", "-l", std::to_string(info.pages), pdf.string()});
  std::istringstream sizeLines(sizes.out);
  for (std::string line; std::getline(sizeLines, line);) {
    const auto at = line.find(" size:");
    if (line.rfind("Page ", 0) != 0 || at == std::string::npos) continue;
    std::istringstream s(line.substr(at + 6));
    double w = 0, h = 0;
    std::string x;
    s >> w >> x >> h;
    info.pageSizes.push_back(std::to_string(std::lround(w)) + " x " + std::to_string(std::lround(h)));
  }
  return info;
}

// Every font of the PDF: its name and whether it is embedded.
struct Font {
  std::string name;
  bool embedded = false;
};
inline std::vector<Font> Fonts(const std::filesystem::path& pdf) {
  const Run r = Start("pdffonts", {pdf.string()});
  EXPECT_EQ(r.exit, 0) << r.err;
  std::vector<Font> fonts;
  std::istringstream lines(r.out);
  std::string line;
  std::getline(lines, line);  // the heading
  std::getline(lines, line);  // the dashes
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    std::istringstream s(line);
    Font f;
    s >> f.name;
    // The columns after the type and the encoding: emb sub uni.
    std::vector<std::string> words;
    for (std::string w; s >> w;) words.push_back(w);
    // name, type (one or more words), encoding, emb, sub, uni, object, id
    if (words.size() >= 5) f.embedded = words[words.size() - 5] == "yes";
    fonts.push_back(f);
  }
  return fonts;
}

// Page (1-based) rendered at dpi (pdftoppm), as a picture.
inline QImage Picture(const std::filesystem::path& pdf, int page, int dpi, const std::filesystem::path& scratch) {
  const std::filesystem::path stem = scratch / ("page" + std::to_string(page));
  const Run r = Start("pdftoppm", {"-png", "-singlefile", "-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                                   std::to_string(page), pdf.string(), stem.string()});
  EXPECT_EQ(r.exit, 0) << r.err;
  QImage image(QString::fromStdString(stem.string() + ".png"));
  std::filesystem::remove(stem.string() + ".png");
  return image;
}

}  // namespace PdfReading
