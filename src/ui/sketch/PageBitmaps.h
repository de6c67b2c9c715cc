// The explanatory bitmaps of the input pages: which file of the image
// folder each picture box shows for the options in force. An option group
// is passed as the index of its selected button, -1 when none is selected.
#pragma once

#include <cstdint>
#include <string>

class OptionGroup;
class PictureBox;

namespace PageBitmaps {

// Dimension sketch of page 0, by the selected shape type.
std::string 形状寸法FileName(int shapeSelected);
// Check-position sketch of page 3, by the selected shape type.
std::string 検討位置FileName(int shapeSelected);
// Earth-pressure layer sketch for a layer count (2 to 5; any other count
// shows the sketch of 2).
std::string 荷重土圧FileName(std::int16_t count);
// Block picture of the shape page, by the selected counterfort count and
// shape type (shape type 2 has one picture for either count).
std::string BlockShapeFileName(int counterfortSelected, int shapeSelected);
// Hanging-bar sketch: "TR_" with the counterfort count of the design case,
// the selected bar count, the selected arrangement and the shape type of
// the design case, then ".BMP".
std::string 吊筋FileName(std::int16_t nfhk, int barCountSelected, int stateSelected,
                         std::int16_t shapeType);
// Sketch of the load page's tab with the picture box pic荷重(n), n 1 to 5
// (residual water, pull-back wave, ground reaction, negative uplift, the
// loads on the base slab); "kajyu_n.bmp".
std::string 荷重FileName(int n);

// Each loads its bitmap from the image folder into the picture box; a file
// that is not installed, or cannot be read, leaves the box empty.
void Show形状寸法Picture(PictureBox* box, int shapeSelected);
void Show検討位置Picture(PictureBox* box, int shapeSelected);
void Show荷重土圧Picture(PictureBox* box, std::int16_t count);
void ShowBlockShapePicture(PictureBox* box, const OptionGroup* counterforts, const OptionGroup* shape);
// The bitmap of that name in the image folder.
void ShowFile(PictureBox* box, const std::string& name);
void Show荷重Picture(PictureBox* box, int n);

}  // namespace PageBitmaps
