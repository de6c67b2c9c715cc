// The bitmaps the build draws for the input pages: all there, real
// drawings, each its own.
#include <gtest/gtest.h>

#include <QImageReader>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "ui/sketch/PageBitmapNames.h"

namespace {

TEST(InstalledBitmaps, EveryNameIsAWindowsBitmapWithADrawing) {
  const std::vector<std::string> names = PageBitmapFiles::Names();
  ASSERT_EQ(names.size(), 48u);
  for (const std::string& name : names) {
    const QString path = QString::fromStdString((PageBitmapFiles::Folder() / name).string());
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "bmp") << name;  // by its content, not its name
    const QImage img = reader.read();
    ASSERT_FALSE(img.isNull()) << name << ": " << reader.errorString().toStdString();
    // Lines and labels in black on white: a fair share of dark pixels and
    // the greys of smoothed edges.
    int dark = 0;
    std::set<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb p = img.pixel(x, y);
        colours.insert(p);
        dark += qGray(p) < 100;
      }
    EXPECT_GT(dark, img.width() * img.height() / 100) << name;
    EXPECT_GT(colours.size(), 8u) << name;
    EXPECT_EQ(img.pixel(0, img.height() / 2), qRgb(255, 255, 255)) << name << ": white ground";
  }
}

TEST(InstalledBitmaps, DifferentNamesDifferentDrawings) {
  // The inclined front wall ignores the arrangement option (the page
  // disables it and the case stores none), so its two names share one
  // drawing.
  const std::set<std::string> same = {"TR_130D.BMP", "TR_131D.BMP"};
  std::map<QByteArray, std::string> seen;
  for (const std::string& name : PageBitmapFiles::Names()) {
    const QImage img = PageBitmapFiles::Load(name).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(img.isNull()) << name;
    const QByteArray key = QByteArray::number(img.width()) + "x" + QByteArray::number(img.height()) +
                           QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
    const auto [at, fresh] = seen.emplace(key, name);
    if (!fresh) {
      EXPECT_TRUE(same.count(name) && same.count(at->second)) << name << " repeats " << at->second;
    }
  }
  EXPECT_EQ(seen.size(), PageBitmapFiles::Names().size() - 1);
}

// Each bitmap has its twin drawn at twice its size for a screen at 150 %
// and more: the same drawing (the twin brought down to the bitmap's size
// differs from it only in the smoothing of edges), with its lines and
// labels drawn at the finer pixels, not the bitmap enlarged.
TEST(InstalledBitmaps, EachHasItsTwinAtTwiceTheSize) {
  for (const std::string& name : PageBitmapFiles::Names()) {
    SCOPED_TRACE(name);
    const std::size_t dot = name.rfind('.');
    const std::string twinName = name.substr(0, dot) + "@2x" + name.substr(dot);
    const QImage img = PageBitmapFiles::Load(name).convertToFormat(QImage::Format_Grayscale8);
    const QImage twin = PageBitmapFiles::Load(twinName).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(twin.isNull()) << twinName;
    ASSERT_EQ(twin.size(), img.size() * 2);
    const QImage down = twin.scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage up = img.scaled(twin.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    double far = 0;
    int finer = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) far += std::abs(qGray(down.pixel(x, y)) - qGray(img.pixel(x, y)));
    for (int y = 0; y < twin.height(); ++y)
      for (int x = 0; x < twin.width(); ++x) finer += qGray(up.pixel(x, y)) != qGray(twin.pixel(x, y));
    // On average within a tenth of the grey scale of the bitmap...
    EXPECT_LT(far / (img.width() * img.height()), 25.0);
    // ... and not the bitmap's pixels doubled.
    EXPECT_GT(finer, twin.width() * twin.height() / 100);
  }
}

TEST(InstalledBitmaps, RowPaddingIsClearSoTheBuildIsRepeatable) {
  // The bytes that fill each row of a bitmap up to four bytes carry no
  // picture; left unset they would make every build write different files.
  auto le = [](const std::string& d, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
    return v;
  };
  for (const std::string& name : PageBitmapFiles::Names()) {
    std::ifstream in(PageBitmapFiles::Folder() / name, std::ios::binary);
    const std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(d.size(), 54u) << name;
    const std::size_t offset = le(d, 10, 4), width = le(d, 18, 4), bits = le(d, 28, 2);
    const std::size_t height = static_cast<std::size_t>(std::abs(static_cast<std::int32_t>(le(d, 22, 4))));
    const std::size_t used = (width * bits + 7) / 8, stride = (width * bits + 31) / 32 * 4;
    ASSERT_GE(d.size(), offset + stride * height) << name;
    int dirty = 0;
    for (std::size_t y = 0; y < height; ++y)
      for (std::size_t x = used; x < stride; ++x) dirty += d[offset + y * stride + x] != 0;
    EXPECT_EQ(dirty, 0) << name;
  }
}

}  // namespace
