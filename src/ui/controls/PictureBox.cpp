#include "ui/controls/PictureBox.h"

#include <QImageReader>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

bool PictureBox::LoadPicture(const QString& path) {
  picture_ = QImage();
  pending_.clear();
  update();
  if (path.isEmpty()) return false;
  if (!isVisible()) {
    // Only the file's header now.
    if (!QImageReader(path).canRead()) return false;
    pending_ = path;
    return true;
  }
  picture_.load(path);
  return HasPicture();
}

const QImage& PictureBox::Picture() const {
  if (!pending_.isEmpty()) {
    picture_.load(pending_);
    pending_.clear();
  }
  return picture_;
}

void PictureBox::ClearPicture() {
  picture_ = QImage();
  pending_.clear();
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  if (HasPicture()) p.drawImage(0, 0, Picture());
}
