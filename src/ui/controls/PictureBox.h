// A picture box that shows a bitmap file at its own size from the top-left
// corner, or nothing. Where the file has a twin drawn at twice the size in
// device pixels ("keijyo_1@2x.bmp" beside "keijyo_1.bmp"), a screen of more
// than one device pixel to a pixel (150 %, 200 %) is shown that one, at the
// same size on the page: as sharp as the text beside it.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  // Shows the bitmap of the file, read and decoded now; a file that is
  // missing or cannot be read leaves the box empty. Returns whether a
  // picture is shown.
  bool LoadPicture(const QString& path);
  void ClearPicture();
  bool HasPicture() const { return !picture_.isNull(); }
  const QImage& Picture() const { return picture_; }
  // The twin at twice the size; null when the file has none, or until it
  // is read: at the load where a screen has more than one pixel to one,
  // else when the box is first painted on such a device.
  const QImage& DevicePicture() const { return picture2x_; }
  // The name of the twin of a file drawn at twice its size.
  static QString TwinPath(const QString& path);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void LoadTwin();

  QImage picture_;
  QImage picture2x_;
  // The twin's file while it is still to be read.
  QString twinPath_;
};
