// The bitmaps the build draws into its image folder: every file the input
// pages can ask for.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "pagepictures/PictureNames.h"

namespace PageBitmapFiles {

// The names of tools/pagepictures/names.txt, as the build read them.
inline std::vector<std::string> Names() { return {std::begin(PictureNames::kAll), std::end(PictureNames::kAll)}; }

// The image folder of the build.
inline std::filesystem::path Folder() { return std::filesystem::path(VANTOR_BINARY_DIR) / "images"; }

inline QImage Load(const std::string& name) {
  QImage img;
  img.load(QString::fromStdString((Folder() / name).string()), "BMP");
  return img;
}

}  // namespace PageBitmapFiles
