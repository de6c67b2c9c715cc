// A picture box that shows a bitmap file at its own size from the top-left
// corner, or nothing.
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

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage picture_;
};
