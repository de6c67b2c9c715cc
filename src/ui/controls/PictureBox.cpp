#include "ui/controls/PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

bool PictureBox::LoadPicture(const QString& path) {
  QImage img;
  if (!path.isEmpty() && img.load(path)) {
    picture_ = img;
  } else {
    picture_ = QImage();
  }
  update();
  return HasPicture();
}

void PictureBox::ClearPicture() {
  picture_ = QImage();
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  if (!picture_.isNull()) p.drawImage(0, 0, picture_);
}
