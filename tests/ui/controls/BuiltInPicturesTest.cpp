#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPicture>
#include <QStringList>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <memory>

#include "support/ProgramFixture.h"
#include "ui/controls/BuiltInPictures.h"

class BuiltInPicturesTest : public ProgramFixture {};

namespace {

QString Path(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

// A picture reads as Qt reads it by its file's name: pixel for pixel and in
// the same image format, whether the suffix names the format or names
// another one (a PNG under a bitmap's name), and a file that is missing or
// holds no picture gives a null image, with no warning of Qt's.
TEST_F(BuiltInPicturesTest, ReadsAsQtReadsAFileByItsName) {
  QImage colours(5, 3, QImage::Format_ARGB32);
  colours.fill(QColor(10, 200, 30, 128));
  colours.setPixelColor(1, 2, Qt::blue);
  QImage grey(4, 4, QImage::Format_Indexed8);
  grey.setColorTable({qRgb(0, 0, 0), qRgb(128, 128, 128)});
  grey.fill(1);
  ASSERT_TRUE(colours.save(Path(tempDir / "colours.png"), "PNG"));
  ASSERT_TRUE(colours.save(Path(tempDir / "colours.BMP"), "BMP"));
  ASSERT_TRUE(grey.save(Path(tempDir / "grey.bmp"), "BMP"));
  ASSERT_TRUE(colours.save(Path(tempDir / "png-named.bmp"), "PNG"));
  std::ofstream(tempDir / "text.png") << "not a picture";
  const struct {
    QString path;
    bool read;
  } cases[] = {
      {":/qt-project.org/styles/commonstyle/images/file-16.png", true},
      {":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png", true},
      {Path(tempDir / "colours.png"), true},
      {Path(tempDir / "colours.BMP"), true},
      {Path(tempDir / "grey.bmp"), true},
      {Path(tempDir / "png-named.bmp"), true},
      {Path(tempDir / "text.png"), false},
      {Path(tempDir / "missing.png"), false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    // Qt's warnings while it reads: a missing file is said to be missing
    // by the null image alone.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler was =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { warnings << m; });
    const QImage read = ReadPicture(c.path);
    qInstallMessageHandler(was);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
    EXPECT_EQ(read.isNull(), !c.read);
    const QImage qts(c.path);
    EXPECT_EQ(read, qts);
    EXPECT_EQ(read.format(), qts.format());
  }
}

// The arrows of the toolbars' extension buttons are Fusion's own, pixel
// for pixel: in their sizes and those a button asks for, in every mode, and
// mirrored for a text from right to left.
TEST_F(BuiltInPicturesTest, TheExtensionArrowsAreFusionsPixelForPixel) {
  BuiltInPicturesStyle ours(QStyleFactory::create("fusion"));
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("fusion"));
  for (const QStyle::StandardPixmap p :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
      QStyleOption option;
      option.direction = direction;
      const QIcon own = ours.standardIcon(p, &option), styles = fusion->standardIcon(p, &option);
      SCOPED_TRACE(testing::Message() << "picture " << p << ", direction " << direction);
      EXPECT_EQ(own.availableSizes(), styles.availableSizes());
      for (const int size : {5, 8, 10, 12, 16, 20, 24, 32})
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
          SCOPED_TRACE(testing::Message() << size << " px, mode " << mode);
          const QImage a = own.pixmap(QSize(size, size), mode).toImage();
          EXPECT_FALSE(a.isNull());
          EXPECT_EQ(a, styles.pixmap(QSize(size, size), mode).toImage());
        }
    }
  }
  // Without an option, the application's direction decides.
  const Qt::LayoutDirection was = QGuiApplication::layoutDirection();
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  const QImage mirrored = ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
  const QImage fusions = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  const QImage leftToRight = ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
  QGuiApplication::setLayoutDirection(was);
  EXPECT_EQ(mirrored, fusions);
  EXPECT_NE(mirrored, leftToRight);
}

// Group boxes drawn with their frame read by the style itself are Fusion's
// pixel for pixel: with a title or without, checkable or not, flat,
// disabled, in a larger font; and any other style's group box is that
// style's own.
TEST_F(BuiltInPicturesTest, GroupBoxesAreTheStylesPixelForPixel) {
  const struct {
    const char* title;
    bool checkable;
    bool flat;
    bool enabled;
    int pointSize;
  } boxes[] = {
      {"設計基準", false, false, true, 0}, {"", false, false, true, 0},    {"引き波時", true, false, true, 0},
      {"", true, false, true, 0},         {"潮位", false, true, true, 0},   {"設計法", false, false, false, 0},
      {"地震時動水圧", false, false, true, 16},
  };
  for (const char* key : {"fusion", "windows"}) {
    BuiltInPicturesStyle ours(QStyleFactory::create(key));
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(key));
    for (const auto& b : boxes) {
      SCOPED_TRACE(testing::Message() << key << " \"" << b.title << "\" checkable " << b.checkable << " flat "
                                      << b.flat << " enabled " << b.enabled << " size " << b.pointSize);
      const auto drawn = [&](QStyle* style) {
        QGroupBox box(QString::fromUtf8(b.title));
        box.setStyle(style);
        box.setCheckable(b.checkable);
        box.setFlat(b.flat);
        box.setEnabled(b.enabled);
        if (b.pointSize > 0) {
          QFont f = box.font();
          f.setPointSize(b.pointSize);
          box.setFont(f);
        }
        auto* layout = new QVBoxLayout(&box);
        layout->addWidget(new QLabel("H.W.L"));
        box.resize(173, 91);
        return box.grab().toImage();
      };
      const QImage own = drawn(&ours), style = drawn(plain.get());
      EXPECT_FALSE(own.isNull());
      EXPECT_EQ(own, style);
    }
  }
}

// Toolbars are Fusion's pixel for pixel: in every row of a main window's
// top area (one row alone, or the first, a middle and the last of three),
// at the bottom and at the left, and drawn by the style alone on a picture
// of one, one and a half and two pixels to a point, with and without
// smoothed edges, in a light and in a dark palette, where the toolbar of
// no main window stays undrawn; and drawn on a picture of fewer colours
// with the colours put in place of what is there, with no width, and into
// a recording that is played back larger.
TEST_F(BuiltInPicturesTest, ToolbarsAreFusionsPixelForPixel) {
  BuiltInPicturesStyle ours(QStyleFactory::create("fusion"));
  const std::unique_ptr<QStyle> plain(QStyleFactory::create("fusion"));
  for (const int topRows : {1, 3}) {
    SCOPED_TRACE(testing::Message() << topRows << " rows at the top");
    const auto drawn = [&](QStyle* style) {
      QMainWindow window;
      const auto add = [&](Qt::ToolBarArea area, const char* title) {
        auto* bar = new QToolBar(QString::fromUtf8(title));
        bar->setStyle(style);
        bar->addAction(QString::fromUtf8(title));
        window.addToolBar(area, bar);
      };
      for (int row = 0; row < topRows; ++row) {
        if (row > 0) window.addToolBarBreak(Qt::TopToolBarArea);
        add(Qt::TopToolBarArea, "形状寸法");
        add(Qt::TopToolBarArea, "計算");
      }
      add(Qt::BottomToolBarArea, "帳票");
      add(Qt::LeftToolBarArea, "荷重");
      window.setCentralWidget(new QLabel("H.W.L"));
      window.resize(800, 300);
      return window.grab().toImage();
    };
    const QImage own = drawn(&ours), style = drawn(plain.get());
    EXPECT_FALSE(own.isNull());
    EXPECT_EQ(own, style);
  }
  QMainWindow window;
  QWidget notInAMainWindow;
  auto* barOfWindow = new QToolBar;
  window.addToolBar(barOfWindow);
  auto* loose = new QToolBar(&notInAMainWindow);
  const QPalette dark(QColor(70, 60, 50), QColor(30, 35, 40));
  for (const QPalette& palette : {QApplication::palette(), dark}) {
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
      for (const bool smooth : {false, true}) {
        for (const auto position : {QStyleOptionToolBar::OnlyOne, QStyleOptionToolBar::Beginning,
                                    QStyleOptionToolBar::Middle, QStyleOptionToolBar::End}) {
          for (const QWidget* widget : {static_cast<const QWidget*>(nullptr), static_cast<const QWidget*>(barOfWindow),
                                        static_cast<const QWidget*>(loose)}) {
            SCOPED_TRACE(testing::Message() << "window " << palette.window().color().name().toStdString() << " ratio "
                                            << ratio << " smooth " << smooth << " position " << position << " widget "
                                            << (widget == loose ? "loose" : widget ? "of a window" : "none"));
            QStyleOptionToolBar option;
            option.rect = QRect(3, 2, 700, 30);
            option.state = QStyle::State_Enabled | QStyle::State_Horizontal;
            option.toolBarArea = Qt::TopToolBarArea;
            option.positionOfLine = position;
            option.palette = palette;
            const auto drawn = [&](const QStyle* style) {
              QImage picture(QSize(720, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
              picture.setDevicePixelRatio(ratio);
              picture.fill(QColor(40, 120, 200));
              QPainter painter(&picture);
              painter.setRenderHint(QPainter::Antialiasing, smooth);
              style->drawControl(QStyle::CE_ToolBar, &option, &painter, widget);
              return picture;
            };
            EXPECT_EQ(drawn(&ours), drawn(plain.get()));
          }
        }
      }
    }
  }
  const auto option = [](const QRect& rect) {
    QStyleOptionToolBar o;
    o.rect = rect;
    o.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    o.toolBarArea = Qt::TopToolBarArea;
    o.positionOfLine = QStyleOptionToolBar::OnlyOne;
    o.palette = QApplication::palette();
    return o;
  };
  for (const QRect& rect : {QRect(5, 2, 0, 8), QRect(5, 2, -3, 8), QRect(2, 2, 300, 8)}) {
    SCOPED_TRACE(testing::Message() << "put in place on 16 bits, width " << rect.width());
    const QStyleOptionToolBar o = option(rect);
    const auto drawn = [&](const QStyle* style) {
      QImage picture(320, 12, QImage::Format_RGB16);
      picture.fill(QColor(40, 120, 200));
      QPainter painter(&picture);
      painter.setCompositionMode(rect.width() > 100 ? QPainter::CompositionMode_Source
                                                    : QPainter::CompositionMode_SourceOver);
      style->drawControl(QStyle::CE_ToolBar, &o, &painter, nullptr);
      return picture;
    };
    EXPECT_EQ(drawn(&ours), drawn(plain.get()));
  }
  {
    SCOPED_TRACE("recorded and played back twice as large");
    const QStyleOptionToolBar o = option(QRect(0, 0, 300, 30));
    const auto drawn = [&](const QStyle* style) {
      QPicture recording;
      {
        QPainter painter(&recording);
        style->drawControl(QStyle::CE_ToolBar, &o, &painter, nullptr);
      }
      QImage picture(620, 64, QImage::Format_ARGB32_Premultiplied);
      picture.fill(QColor(40, 120, 200));
      QPainter painter(&picture);
      painter.scale(2, 2);
      painter.drawPicture(0, 0, recording);
      return picture;
    };
    EXPECT_EQ(drawn(&ours), drawn(plain.get()));
  }
}
