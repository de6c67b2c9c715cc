#include "ui/controls/PictureBox.h"

#include <QPaintEngine>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

bool PictureBox::LoadPicture(const QString& path) {
  // The box shows what the file held when it was loaded, so the bitmap is
  // decoded now, also for a box out of view; the bitmaps are small (the
  // start-up's dozen take about a millisecond).
  picture_ = path.isEmpty() ? QImage() : QImage(path);
  picture2x_ = QImage();
  if (!picture_.isNull()) {
    picture2x_ = QImage(TwinPath(path));
    // A twin that is not twice the picture belongs to another drawing.
    if (picture2x_.size() != picture_.size() * 2) picture2x_ = QImage();
  }
  update();
  return HasPicture();
}

QString PictureBox::TwinPath(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  const qsizetype dot = path.lastIndexOf(u'.');
  return dot <= slash ? path + QStringLiteral("@2x") : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

void PictureBox::ClearPicture() {
  picture_ = QImage();
  picture2x_ = QImage();
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  if (!HasPicture()) return;
  // The device painted on (the screen, or an image a test renders into)
  // says how many of its pixels make one of the page.
  if (p.paintEngine()->paintDevice()->devicePixelRatioF() > 1 && !picture2x_.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(picture_.size())), picture2x_);
  } else {
    p.drawImage(0, 0, picture_);
  }
}
