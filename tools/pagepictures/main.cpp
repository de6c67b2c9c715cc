// Draws the explanatory bitmaps of the input pages into a folder:
//   pagepictures <folder> <file name>...
// Each name is one the pages load (keijyo_1.bmp, VTLK_5.bmp, TR_130A.BMP,
// ...); each is drawn twice: at its size on the page, and at twice that in
// device pixels under the name with "@2x" before the extension
// (keijyo_1@2x.bmp), which a screen at 150 % and more shows. An unknown
// name, a label the font cannot show or a file that cannot be written ends
// it with a failure.
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "Draft.h"
#include "Pictures.h"

int main(int argc, char* argv[]) {
  // Drawing needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: pagepictures <folder> <file name>...\n");
    return 2;
  }
  const QDir folder(args[1]);
  // Every picture is drawn and its labels checked before the first file is
  // written: an unknown name or a missing glyph leaves the folder as it
  // was, never with half a set.
  std::vector<QString> labels;
  std::vector<std::pair<QString, QImage>> images;
  for (const int scale : {1, 2}) {
    Draft::SetDeviceScale(scale);
    for (int i = 2; i < args.size(); ++i) {
      images.emplace_back(scale == 1 ? args[i] : Draft::DeviceScaleName(args[i], scale), Pictures::Draw(args[i], &labels));
      if (images.back().second.isNull()) {
        std::fprintf(stderr, "pagepictures: no picture is called %s\n", qPrintable(args[i]));
        return 1;
      }
    }
  }
  // Every label must be drawn with real glyphs of the CJK font, never with
  // the missing-glyph box.
  std::set<char32_t> missing;
  for (int size : {11, 12, 13}) {
    for (bool bold : {false, true}) {
      const QFontMetricsF fm(Draft::LabelFont(size, bold));
      for (const QString& text : labels)
        for (char32_t c : text.toUcs4())
          if (c != ' ' && c != 0x3000 && !fm.inFontUcs4(c)) missing.insert(c);
    }
  }
  if (!missing.empty()) {
    std::fprintf(stderr, "pagepictures: the label font has no glyph for");
    for (char32_t c : missing) std::fprintf(stderr, " U+%04X", static_cast<unsigned>(c));
    std::fprintf(stderr, "\n");
    return 1;
  }
  if (!QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "pagepictures: cannot create %s\n", qPrintable(folder.path()));
    return 1;
  }
  for (const auto& [name, image] : images) {
    const QString path = folder.filePath(name);
    if (!image.save(path, "BMP")) {
      std::fprintf(stderr, "pagepictures: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
