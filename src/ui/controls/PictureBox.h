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
  // Shows the bitmap of the file; a file that is missing or cannot be read
  // leaves the box empty. Returns whether a picture is shown. A box out of
  // view decodes the file when it is first painted or asked for its
  // picture (the pages of a start-up are not all shown).
  bool LoadPicture(const QString& path);
  void ClearPicture();
  bool HasPicture() const { return !Picture().isNull(); }
  const QImage& Picture() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  mutable QImage picture_;
  // The file still to decode, empty when none is.
  mutable QString pending_;
};
