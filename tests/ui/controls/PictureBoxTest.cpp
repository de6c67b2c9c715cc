#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <fstream>

#include "support/ProgramFixture.h"
#include "ui/controls/PictureBox.h"

class PictureBoxTest : public ProgramFixture {};

// The box, 8 x 6 on the page, rendered on a green device of `ratio` pixels
// to one of the page.
static QImage Painted(PictureBox& box, double ratio) {
  QImage device(QSize(8, 6) * ratio, QImage::Format_RGB32);
  device.setDevicePixelRatio(ratio);
  device.fill(Qt::green);
  box.resize(8, 6);
  box.render(&device);
  return device;
}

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

// A bitmap with a twin drawn at twice its size ("@2x" before the
// extension): a device of two pixels to one of the page shows the twin
// pixel for pixel, at the picture's size on the page; a device of one
// pixel, or a file without a twin, shows the bitmap itself.
TEST_F(PictureBoxTest, ADeviceOfTwoPixelsToOneShowsTheTwinDrawnAtTwiceTheSize) {
  QImage one(6, 4, QImage::Format_RGB32), two(12, 8, QImage::Format_RGB32);
  one.fill(Qt::red);
  for (int y = 0; y < two.height(); ++y)
    for (int x = 0; x < two.width(); ++x) two.setPixelColor(x, y, (x + y) % 2 ? Qt::black : Qt::white);
  const auto bmp = tempDir / "kentou_1.bmp";
  ASSERT_TRUE(one.save(QString::fromStdString(bmp.string()), "BMP"));
  EXPECT_EQ(PictureBox::TwinPath(QString::fromStdString(bmp.string())).toStdString(),
            (tempDir / "kentou_1@2x.bmp").string());
  {
    PictureBox box;
    ASSERT_TRUE(box.LoadPicture(QString::fromStdString(bmp.string())));
    EXPECT_TRUE(box.DevicePicture().isNull());
    EXPECT_EQ(Painted(box, 2).pixelColor(3, 3), QColor(Qt::red)) << "no twin: the bitmap itself";
  }
  ASSERT_TRUE(two.save(QString::fromStdString((tempDir / "kentou_1@2x.bmp").string()), "BMP"));
  PictureBox box;
  ASSERT_TRUE(box.LoadPicture(QString::fromStdString(bmp.string())));
  EXPECT_EQ(box.Picture().size(), QSize(6, 4));
  // The twin's four times the pixels are read at the load only where a
  // screen has two pixels to one, else when first painted on such a device.
  const bool fineScreen = qApp->devicePixelRatio() > 1;
  EXPECT_EQ(box.DevicePicture().isNull(), !fineScreen);
  Painted(box, 1);
  EXPECT_EQ(box.DevicePicture().isNull(), !fineScreen) << "a device of one pixel to one reads no twin";
  const QImage sharp = Painted(box, 2);
  EXPECT_EQ(box.DevicePicture().size(), QSize(12, 8));
  int differing = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) differing += sharp.pixelColor(x, y) != two.pixelColor(x, y);
  EXPECT_EQ(differing, 0);
  EXPECT_NE(sharp.pixelColor(13, 9), QColor(Qt::black)) << "beyond the picture's size on the page";
  EXPECT_NE(sharp.pixelColor(13, 9), QColor(Qt::white));
  const QImage plain = Painted(box, 1);
  EXPECT_EQ(plain.pixelColor(2, 2), QColor(Qt::red));
  // Shown on the screen: the twin where the screen has two pixels to one
  // (QT_SCALE_FACTOR=2, as scripts/dev.sh runs these tests too).
  box.resize(6, 4);
  box.show();
  const QImage grabbed = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (box.devicePixelRatioF() == 2.0) {
    ASSERT_EQ(grabbed.size(), QSize(12, 8));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 12; ++x) EXPECT_EQ(grabbed.pixelColor(x, y), two.pixelColor(x, y)) << x << " " << y;
  } else {
    EXPECT_EQ(grabbed.pixelColor(2, 2), QColor(Qt::red));
  }
  box.hide();
  // A twin of another size belongs to another drawing and is not shown.
  ASSERT_TRUE(two.scaled(10, 8).save(QString::fromStdString((tempDir / "kentou_1@2x.bmp").string()), "BMP"));
  ASSERT_TRUE(box.LoadPicture(QString::fromStdString(bmp.string())));
  EXPECT_EQ(Painted(box, 2).pixelColor(3, 3), QColor(Qt::red));
  EXPECT_TRUE(box.DevicePicture().isNull());
}

// The twin not yet read when its file goes: the box shows the bitmap it
// loaded, drawn at its size, on every device.
TEST_F(PictureBoxTest, ATwinGoneBeforeItIsReadLeavesTheBitmap) {
  if (qApp->devicePixelRatio() > 1) GTEST_SKIP() << "a screen of two pixels to one reads the twin at the load";
  QImage one(6, 4, QImage::Format_RGB32), two(12, 8, QImage::Format_RGB32);
  one.fill(Qt::red);
  two.fill(Qt::blue);
  const auto bmp = tempDir / "keijyo_2.bmp";
  const auto twin = tempDir / "keijyo_2@2x.bmp";
  ASSERT_TRUE(one.save(QString::fromStdString(bmp.string()), "BMP"));
  ASSERT_TRUE(two.save(QString::fromStdString(twin.string()), "BMP"));
  PictureBox box;
  ASSERT_TRUE(box.LoadPicture(QString::fromStdString(bmp.string())));
  std::filesystem::remove(twin);
  const QImage device = Painted(box, 2);
  EXPECT_TRUE(box.DevicePicture().isNull());
  EXPECT_EQ(device.pixelColor(3, 3), QColor(Qt::red));
  EXPECT_EQ(device.pixelColor(11, 7), QColor(Qt::red)) << "the picture's size on the page";
  EXPECT_NE(device.pixelColor(13, 9), QColor(Qt::red)) << "beyond it";
}
