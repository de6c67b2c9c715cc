/*
 * Turns the options of the input pages into bitmap names and loads the files into picture boxes.
 * The FileName functions only build text and touch no control; the Show functions hand that text
 * to Load, which joins it to the session's image folder. Option selections outside the expected
 * values, -1 included, fall into a default branch.
 */
#include "ui/sketch/PageBitmaps.h"

#include <QString>

#include "design/Session.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/PictureBox.h"

namespace PageBitmaps {

namespace {

void Load(PictureBox* box, const std::string& name) {
  box->LoadPicture(QString::fromStdString((Session::ImageFolder / name).string()));
}

// The number of a shape family's bitmap: 2 for the level footing, 3 for the
// inclined front wall, 1 otherwise.
char ShapeDigit(int shapeSelected) {
  if (shapeSelected == 1) return '2';
  if (shapeSelected == 2) return '3';
  return '1';
}

}  // namespace

std::string 形状寸法FileName(int shapeSelected) {
  return std::string("keijyo_") + ShapeDigit(shapeSelected) + ".bmp";
}

std::string 検討位置FileName(int shapeSelected) {
  return std::string("kentou_") + ShapeDigit(shapeSelected) + ".bmp";
}

std::string 荷重土圧FileName(std::int16_t count) {
  const int n = count >= 2 && count <= 5 ? count : 2;
  return "doatu_" + std::to_string(n) + ".bmp";
}

std::string BlockShapeFileName(int counterfortSelected, int shapeSelected) {
  static const char* const one[] = {"VTLK_1.bmp", "VTLK_2.bmp", "VTLK_3.bmp", "VTLK_4.bmp"};
  static const char* const two[] = {"VTLK_5.bmp", "VTLK_6.bmp", "VTLK_3.bmp", "VTLK_7.bmp"};
  // Selections outside 0 to 2 take the fourth entry, which keeps the index inside both tables. Any
  // counterfort selection other than 0, -1 included, uses the second table.
  const int s = shapeSelected >= 0 && shapeSelected <= 2 ? shapeSelected : 3;
  return counterfortSelected == 0 ? one[s] : two[s];
}

std::string 吊筋FileName(std::int16_t nfhk, int barCountSelected, int stateSelected,
                         std::int16_t shapeType) {
  // Counterfort count 1, bar count 0, state 0 and shape type 0 give "TR_230A.BMP". Shape type 3
  // has the letter C, while 2 shares D with the remaining values.
  std::string name = "TR_";
  name += nfhk != 0 ? '2' : '1';
  name += barCountSelected == 0 ? '3' : barCountSelected == 1 ? '4' : '6';
  name += stateSelected == 0 ? '0' : '1';
  name += shapeType == 0 ? 'A' : shapeType == 1 ? 'B' : shapeType == 3 ? 'C' : 'D';
  return name + ".BMP";
}

std::string 荷重FileName(int n) { return "kajyu_" + std::to_string(n) + ".bmp"; }

void Show形状寸法Picture(PictureBox* box, int shapeSelected) { Load(box, 形状寸法FileName(shapeSelected)); }

void Show検討位置Picture(PictureBox* box, int shapeSelected) { Load(box, 検討位置FileName(shapeSelected)); }

void Show荷重土圧Picture(PictureBox* box, std::int16_t count) { Load(box, 荷重土圧FileName(count)); }

void ShowBlockShapePicture(PictureBox* box, const OptionGroup* counterforts, const OptionGroup* shape) {
  // Both groups are read at the moment of the call and must not be null.
  Load(box, BlockShapeFileName(counterforts->Selection(), shape->Selection()));
}

// Takes a finished name, such as one from 吊筋FileName, which has no Show function of its own.
void ShowFile(PictureBox* box, const std::string& name) { Load(box, name); }

void Show荷重Picture(PictureBox* box, int n) { Load(box, 荷重FileName(n)); }

}  // namespace PageBitmaps
