// The bitmaps the build draws into its image folder: every file the input
// pages can ask for.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

namespace PageBitmaps {

inline std::vector<std::string> Names() {
  std::vector<std::string> names = {"keijyo_1.bmp", "keijyo_2.bmp", "keijyo_3.bmp", "kentou_1.bmp",
                                    "kentou_2.bmp", "kentou_3.bmp", "doatu_2.bmp",  "doatu_3.bmp",
                                    "doatu_4.bmp",  "doatu_5.bmp"};
  // The sketches of the load page's other tabs.
  for (int n = 1; n <= 5; ++n) names.push_back("kajyu_" + std::to_string(n) + ".bmp");
  for (int n = 1; n <= 7; ++n) names.push_back("VTLK_" + std::to_string(n) + ".bmp");
  // Counterforts, bars, arrangement: what the hanging-bar page can select
  // with a vertical front wall; the inclined wall has three bars on one.
  for (const char* letter : {"A", "B", "C"})
    for (const char* code : {"130", "131", "140", "160", "230", "240", "241", "260"})
      names.push_back(std::string("TR_") + code + letter + ".BMP");
  names.push_back("TR_130D.BMP");
  names.push_back("TR_131D.BMP");
  return names;
}

// The image folder of the build.
inline std::filesystem::path Folder() { return std::filesystem::path(VANTOR_BINARY_DIR) / "images"; }

inline QImage Load(const std::string& name) {
  QImage img;
  img.load(QString::fromStdString((Folder() / name).string()), "BMP");
  return img;
}

}  // namespace PageBitmaps
