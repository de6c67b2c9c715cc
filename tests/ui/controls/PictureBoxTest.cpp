#include <gtest/gtest.h>

#include <QImage>
#include <fstream>

#include "support/ProgramFixture.h"
#include "ui/controls/PictureBox.h"

class PictureBoxTest : public ProgramFixture {};

TEST_F(PictureBoxTest, ShowsABitmapFileOrNothing) {
  QImage img(12, 7, QImage::Format_RGB32);
  img.fill(Qt::red);
  const auto bmp = tempDir / "keijyo_1.bmp";
  ASSERT_TRUE(img.save(QString::fromStdString(bmp.string()), "BMP"));
  const auto text = tempDir / "broken.bmp";
  std::ofstream(text) << "not a bitmap";

  struct Case {
    std::filesystem::path path;
    bool shown;
  };
  const Case cases[] = {{bmp, true}, {tempDir / "missing.bmp", false}, {text, false}, {"", false}};
  // In view or not, the box shows what the file holds when it is loaded.
  for (const bool inView : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(inView ? "in view" : "out of view");
      PictureBox box;
      if (inView) box.show();
      box.LoadPicture(QString::fromStdString(bmp.string()));
      EXPECT_EQ(box.LoadPicture(QString::fromStdString(c.path.string())), c.shown) << c.path;
      EXPECT_EQ(box.HasPicture(), c.shown) << c.path;
      if (c.shown) {
        EXPECT_EQ(box.Picture().size(), QSize(12, 7));
      }
    }
  }
  PictureBox box;
  box.LoadPicture(QString::fromStdString(bmp.string()));
  box.ClearPicture();
  EXPECT_FALSE(box.HasPicture());
}

TEST_F(PictureBoxTest, APictureLoadedOutOfViewStaysWhenItsFileGoes) {
  QImage img(12, 7, QImage::Format_RGB32);
  img.fill(Qt::red);
  const auto bmp = tempDir / "kajyu_1.bmp";
  ASSERT_TRUE(img.save(QString::fromStdString(bmp.string()), "BMP"));
  PictureBox box;
  box.resize(20, 10);
  ASSERT_TRUE(box.LoadPicture(QString::fromStdString(bmp.string())));
  std::filesystem::remove(bmp);
  EXPECT_TRUE(box.HasPicture());
  EXPECT_EQ(box.Picture().size(), QSize(12, 7));
  // Shown later, it paints the picture it promised.
  box.show();
  const QImage shown = box.grab().toImage();
  EXPECT_EQ(shown.pixelColor(3, 3), QColor(Qt::red));
}
