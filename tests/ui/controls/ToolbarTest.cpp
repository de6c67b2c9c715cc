#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleFactory>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "support/ProgramFixture.h"
#include "ui/controls/StatusPanels.h"
#include "ui/controls/Toolbar.h"
#include "ui/controls/ToolbarIcon.h"

TEST(Toolbar, ButtonsByIndexAndKeyPressedOneAtATimeInAGroup) {
  Toolbar t("tlb", true);
  EXPECT_EQ(t.AddButton("", "設計条件", "設計条件設定", {}), 1);
  EXPECT_EQ(t.AddSeparator(), 2);
  EXPECT_EQ(t.AddButton("Cal", "形状", "Ｌ型形状入力", {}), 3);
  EXPECT_EQ(t.IndexOf("Cal"), 3);
  EXPECT_EQ(t.IndexOf("New"), 0);
  EXPECT_EQ(t.Button(3)->toolTip(), "Ｌ型形状入力");
  EXPECT_THROW(t.Button(4), std::out_of_range);

  std::vector<std::pair<int, QString>> clicks;
  QObject::connect(&t, &Toolbar::ButtonClick, [&](int i, const QString& k) { clicks.emplace_back(i, k); });
  t.SetPressed(1);
  EXPECT_TRUE(t.Pressed(1));
  EXPECT_TRUE(clicks.empty()) << "pressing by code is no click";
  t.Button(3)->trigger();
  EXPECT_TRUE(t.Pressed(3));
  EXPECT_FALSE(t.Pressed(1));
  t.Button(3)->trigger();
  EXPECT_TRUE(t.Pressed(3)) << "a pressed button of the group stays pressed";
  EXPECT_EQ(clicks, (std::vector<std::pair<int, QString>>{{3, "Cal"}, {3, "Cal"}}));

  t.SetButtonEnabled(3, false);
  EXPECT_FALSE(t.ButtonEnabled(3));
}

TEST(StatusPanels, TextByPanelFromOne) {
  StatusPanels s(2);
  s.SetPanelText(1, "鉄筋　種別");
  EXPECT_EQ(s.PanelText(1), "鉄筋　種別");
  EXPECT_EQ(s.PanelText(2), "");
  EXPECT_THROW(s.SetPanelText(0, "x"), std::out_of_range);
  EXPECT_THROW(s.PanelText(3), std::out_of_range);
}

// The toolbars' pictures, read from the sizes a button shows only, are
// the style's own pixel for pixel: in every size a toolbar shows them (up
// to 32 pixels), every mode (a disabled button's is drawn from them) and
// both states of the folder's picture, and where a toolbar's icons are
// larger, in every size of the pictures and at two pixels to one too;
// without a desktop icon theme, with Qt's generic one (which has none of
// these pictures, the style's then being Qt's own), and with a theme that
// has one of them.
class ToolbarIconTest : public ProgramFixture {};

TEST_F(ToolbarIconTest, TheStylesPicturesPixelForPixelWhateverTheIconTheme) {
  namespace fs = std::filesystem;
  const fs::path theme = tempDir / "icons" / "saving";
  fs::create_directories(theme / "16x16" / "actions");
  std::ofstream(theme / "index.theme") << "[Icon Theme]\nName=saving\nDirectories=16x16/actions\n\n"
                                          "[16x16/actions]\nSize=16\nType=Fixed\n";
  QImage red(16, 16, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString((theme / "16x16" / "actions" / "document-save.png").string())));
  const QString themeWas = QIcon::themeName();
  const QStringList pathsWere = QIcon::themeSearchPaths();
  QIcon::setThemeSearchPaths(pathsWere + QStringList{QString::fromStdString((tempDir / "icons").string())});

  // A style whose toolbars show larger icons takes the pictures' every
  // size, as does a screen of more than one pixel to one.
  class LargeIcons : public QProxyStyle {
   public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric m, const QStyleOption* o = nullptr, const QWidget* w = nullptr) const override {
      return m == PM_ToolBarIconSize ? 48 : QProxyStyle::pixelMetric(m, o, w);
    }
  };
  LargeIcons large(QStyleFactory::create("fusion"));
  const struct {
    const QStyle* style;
    std::vector<int> sizes;
    std::vector<double> ratios;
    bool everySize;
  } styles[] = {{QApplication::style(), {16, 20, 24, 32}, {1.0}, false},
                {&large, {16, 24, 32, 48, 64, 128}, {1.0, 2.0}, true}};
  const QStyle::StandardPixmap pictures[] = {
      QStyle::SP_FileIcon,          QStyle::SP_DialogOpenButton,        QStyle::SP_DialogSaveButton,
      QStyle::SP_MediaPlay,         QStyle::SP_ComputerIcon,            QStyle::SP_MessageBoxQuestion,
      QStyle::SP_FileDialogDetailedView, QStyle::SP_DirIcon,            QStyle::SP_ArrowDown,
      QStyle::SP_FileDialogContentsView, QStyle::SP_ArrowUp,            QStyle::SP_FileDialogListView,
      QStyle::SP_FileDialogInfoView};
  for (const char* themeName : {"", "hicolor", "saving"}) {
    QIcon::setThemeName(QString::fromLatin1(themeName));
    for (const auto& [style, sizes, ratios, everySize] : styles)
      for (const QStyle::StandardPixmap p : pictures) {
        const QIcon own = ToolbarIcon(style, p), its = style->standardIcon(p);
        if (everySize) {
          EXPECT_EQ(own.availableSizes(), its.availableSizes()) << "theme \"" << themeName << "\", picture " << p;
        }
        for (const int size : sizes)
          for (const double ratio : ratios)
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
              for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                SCOPED_TRACE(testing::Message() << "theme \"" << themeName << "\", picture " << p << ", " << size
                                                << " px at " << ratio << ", mode " << mode << ", state " << state);
                const QImage a = own.pixmap(QSize(size, size), ratio, mode, state).toImage();
                EXPECT_FALSE(a.isNull());
                EXPECT_EQ(a, its.pixmap(QSize(size, size), ratio, mode, state).toImage());
              }
      }
  }
  // The theme's picture is the one shown where it has one.
  EXPECT_EQ(ToolbarIcon(QApplication::style(), QStyle::SP_DialogSaveButton).pixmap(16).toImage().pixelColor(8, 8),
            QColor(Qt::red));
  QIcon::setThemeName(themeWas);
  QIcon::setThemeSearchPaths(pathsWere);
}
