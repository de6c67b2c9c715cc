#include "ui/controls/PictureBox.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>

#include "ui/controls/BuiltInPictures.h"

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

bool PictureBox::LoadPicture(const QString& path) {
  // The box shows what the file held when it was loaded, so the bitmap is
  // decoded now, also for a box out of view; the bitmaps are small (the
  // start-up's dozen take about a millisecond).
  picture_ = ReadPicture(path);
  picture2x_ = QImage();
  twinPath_ = picture_.isNull() ? QString() : TwinPath(path);
  // The twin, four times the bitmap's pixels, only where a screen has more
  // than one pixel to one of the page; otherwise when first painted on such
  // a device (a window moved to another screen).
  if (qApp->devicePixelRatio() > 1) LoadTwin();
  update();
  return HasPicture();
}

void PictureBox::LoadTwin() {
  if (twinPath_.isEmpty()) return;
  picture2x_ = ReadPicture(twinPath_);
  twinPath_.clear();
  // A twin that is not twice the picture belongs to another drawing.
  if (picture2x_.size() != picture_.size() * 2) picture2x_ = QImage();
}

QString PictureBox::TwinPath(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  const qsizetype dot = path.lastIndexOf(u'.');
  return dot <= slash ? path + QStringLiteral("@2x") : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

void PictureBox::ClearPicture() {
  picture_ = QImage();
  picture2x_ = QImage();
  twinPath_.clear();
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  if (!HasPicture()) return;
  // The device painted on (the screen, or an image a test renders into)
  // says how many of its pixels make one of the page.
  const bool finer = p.paintEngine()->paintDevice()->devicePixelRatioF() > 1;
  if (finer) LoadTwin();
  if (finer && !picture2x_.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(picture_.size())), picture2x_);
  } else {
    p.drawImage(0, 0, picture_);
  }
}
