#include "ui/controls/BuiltInPictures.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>
#include <QVersionNumber>
#include <QtWidgets/qdrawutil.h>
#include <algorithm>
#include <array>
#include <cmath>

QImage ReadPicture(const QString& path) {
  // Qt, asked for a file by its name alone, and for a format that no
  // image-format plug-in names, loads every such plug-in installed (and the
  // libraries each needs: JPEG, TIFF, WebP ...) to ask whether it reads
  // that suffix, before it takes its own reader: some 7 ms of the start
  // with Debian's extra image formats installed (nine plug-ins), some 2.5 ms
  // with the three of a bare system. Named, with no guessing, the format is
  // read by a plug-in that names it, else by Qt's own reader: no other
  // plug-in is loaded.
  static constexpr std::array<const char*, 8> kQtsOwnFormats = {"png", "bmp", "dib", "xpm", "xbm",
                                                                "pbm", "pgm", "ppm"};
  if (path.isEmpty()) return QImage();
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
  if (std::find(kQtsOwnFormats.begin(), kQtsOwnFormats.end(), suffix) != kQtsOwnFormats.end()) {
    // Opened here: without guessing, Qt's reader would not say that a
    // missing file is missing, but read from it unopened.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    QImageReader reader(&file, suffix);
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (!picture.isNull()) return picture;
  }
  return QImage(path);
}

QImage ReadQtsPicture(const QString& name) {
  return ReadPicture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + name);
}

bool BuiltInPicturesStyle::Fusion() const {
  return qstrcmp(baseStyle()->metaObject()->className(), "QFusionStyle") == 0;
}

bool BuiltInPicturesStyle::FusionOfQt64() const {
  static const bool qt64 = QLibraryInfo::version().majorVersion() == 6 && QLibraryInfo::version().minorVersion() == 4;
  return qt64 && Fusion();
}

QIcon BuiltInPicturesStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                         const QWidget* widget) const {
  const bool horizontal = picture == SP_ToolBarHorizontalExtensionButton;
  if ((horizontal || picture == SP_ToolBarVerticalExtensionButton) && Fusion()) {
    // Fusion's arrows are Qt's pictures in three sizes each, whatever the
    // desktop's icon theme; mirrored for a text from right to left.
    const bool rtl = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const QString name = QLatin1StringView(horizontal ? (rtl ? "toolbar-ext-h-rtl-" : "toolbar-ext-h-") : "toolbar-ext-v-");
    static constexpr std::array<int, 3> kHorizontalSizes = {8, 16, 32}, kVerticalSizes = {5, 10, 20};
    QIcon icon;
    for (const int size : horizontal ? kHorizontalSizes : kVerticalSizes) {
      const QImage read = ReadQtsPicture(name + QString::number(size) + QLatin1StringView(".png"));
      // A Qt whose pictures are named otherwise: the style's icon.
      if (read.isNull()) return QProxyStyle::standardIcon(picture, option, widget);
      icon.addPixmap(QPixmap::fromImage(read));
    }
    return icon;
  }
  return QProxyStyle::standardIcon(picture, option, widget);
}

void BuiltInPicturesStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const {
  // Qt 6.4's Fusion draws a group box's frame from its picture, read anew
  // by its name for every box it draws; the frame stands below the title,
  // or a little below the top of a box without one.
  if (element == PE_FrameGroupBox && option && FusionOfQt64()) {
    if (groupBoxFrame_.isNull()) groupBoxFrame_ = QPixmap::fromImage(ReadQtsPicture(QStringLiteral("fusion_groupbox.png")));
    if (!groupBoxFrame_.isNull()) {
      constexpr int kBelowTitle = 3;
      const auto* box = qobject_cast<const QGroupBox*>(widget);
      const int top = box && !box->isCheckable() && box->title().isEmpty()
                          ? kBelowTitle
                          : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                                kBelowTitle;
      qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame_);
      return;
    }
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void BuiltInPicturesStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const {
  // Qt 6.4's Fusion draws a main window's toolbar as a gradient with a
  // light line at the top and a dark line, or a dark and a light one, at
  // the bottom, each semi-transparent, with a pen one pixel wide. Its
  // painter blends such a line pixel by pixel, and one of 96 pixels or
  // more in pieces of some 64 handed to a thread of its pool, which it
  // waits for: some sixty pieces in the window's first paint. The same
  // pixels, filled as a rectangle one row high, are blended in one piece
  // in place. Only on a picture of pixels, where a pixel of the painter is
  // a pixel of the picture, edges are not smoothed and colours are blended
  // over what is there (which is how widgets paint), and for a toolbar of
  // some width: elsewhere the line and the row differ.
  const auto* bar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
  const QTransform& device = painter->deviceTransform();
  if (element == CE_ToolBar && bar && bar->toolBarArea == Qt::TopToolBarArea && (bar->state & State_Horizontal) &&
      bar->rect.isValid() && (!widget || qobject_cast<const QMainWindow*>(widget->parentWidget())) &&
      FusionOfQt64() && painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster &&
      painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
      !painter->testRenderHint(QPainter::Antialiasing) && device.type() <= QTransform::TxTranslate &&
      device.dx() == std::floor(device.dx()) && device.dy() == std::floor(device.dy())) {
    // The gradient alone: Fusion draws no line for a toolbar of no area.
    QStyleOptionToolBar gradient = *bar;
    gradient.toolBarArea = Qt::NoToolBarArea;
    QProxyStyle::drawControl(element, &gradient, painter, widget);
    const QColor light(255, 255, 255, 90), dark(0, 0, 0, 60);
    const QRect& r = option->rect;
    const auto row = [&](int y, const QColor& color) { painter->fillRect(QRect(r.left(), y, r.width(), 1), color); };
    if (bar->positionOfLine == QStyleOptionToolBar::End || bar->positionOfLine == QStyleOptionToolBar::OnlyOne) {
      row(r.bottom(), light);
      row(r.bottom() - 1, dark);
    } else {
      row(r.bottom(), dark);
    }
    row(r.top(), light);
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}
