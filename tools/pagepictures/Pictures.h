// The explanatory bitmaps of the input pages, by file name.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace Pictures {

// Draws the picture of the file name (exactly as the pages load it);
// a null image for a name that is not one of them. The labels it drew are
// added to labels.
QImage Draw(const QString& name, std::vector<QString>* labels);

}  // namespace Pictures
