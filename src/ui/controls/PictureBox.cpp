#include "ui/controls/PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

bool PictureBox::LoadPicture(const QString& path) {
  // The box shows what the file held when it was loaded, so the bitmap is
  // decoded now, also for a box out of view; the bitmaps are small (the
  // start-up's dozen take about a millisecond).
  picture_ = path.isEmpty() ? QImage() : QImage(path);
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
  if (HasPicture()) p.drawImage(0, 0, picture_);
}
