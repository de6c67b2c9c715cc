// Pictures in the formats Qt reads itself (PNG, BMP ...), read without
// Qt's image-format plug-ins: see BuiltInPictures.cpp.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>

// The picture of the file: in a format Qt reads itself, by that format's
// reader as the file's suffix names it; a file of any other kind, or one
// that reader cannot read (a picture of another kind under that name), as
// QImage reads a file by its name. A file that is missing or unreadable
// gives a null image.
QImage ReadPicture(const QString& path);

// One of Qt's own pictures of its common styles, by its file's name
// ("file-16.png"), read as ReadPicture reads it; null where this Qt has no
// picture of that name.
QImage ReadQtsPicture(const QString& name);

// The application's style (the one Qt takes by itself, or the one the
// command line or QT_STYLE_OVERRIDE names) with the pictures of Qt's own
// that it reads for the window's start read by ReadPicture: the arrows of
// the toolbars' and the menu bar's extension buttons, and the frame of a
// group box of Qt 6.4's Fusion style. The shaded lines of Qt 6.4's Fusion
// toolbars are filled as rows, which its painter blends in place. The same
// pixels as the style's.
class BuiltInPicturesStyle : public QProxyStyle {
 public:
  // On the given style (taken over), or on the style Qt takes by itself.
  explicit BuiltInPicturesStyle(QStyle* base = nullptr) : QProxyStyle(base) {}

  QIcon standardIcon(StandardPixmap picture, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

 private:
  bool Fusion() const;
  // Qt 6.4's Fusion, whose drawing some of the above repeats.
  bool FusionOfQt64() const;

  // The group box frame's picture, read when first drawn.
  mutable QPixmap groupBoxFrame_;
};
