#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QGroupBox>
#include <QLabel>
#include <QGlyphRun>
#include <QImage>
#include <QMenuBar>
#include <QTabBar>
#include <QTextLayout>
#include <QToolButton>
#include <QWindow>
#include <set>

#include "allowable/WholeCaseFixture.h"
#include "app/AboutWindow.h"
#include "app/PdfReading.h"
#include "app/SplashWindow.h"
#include "app/ReportPdf.h"
#include "app/ReportPreview.h"
#include "printfile/ReportLayout.h"
#include <QTimer>
#include "limitstate/WholeCaseFooting.h"
#include "ui/platform/QtPlatform.h"
#include "ui/GuiSupport.h"
#include "app/MainWindowFixture.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ValidCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/ChlorideDialog.h"
#include "ui/pages/PageReinforcement.h"
#include "ui/pages/PageReinforcementLimitState.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/Toolbar.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/PictureBox.h"
#include "ui/sketch/PageBitmapNames.h"

// The main window on a real window system (the test command runs this test
// on a virtual display): every caption it shows is laid out with real
// glyphs of the fonts it gets, and the window is drawn. The grab is kept in
// the build folder.
class Screenshot : public MainWindowFixture {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "runs on the virtual display only";
    MainWindowFixture::SetUp();
  }

  // Glyph index 0 is the font's "missing glyph". A caption broken into
  // lines is laid out line by line.
  static int MissingGlyphs(QString text, const QFont& font) {
    text.remove('&');
    int missing = 0;
    for (const QString& line : text.split('\n')) {
      QTextLayout layout(line, font);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 g : run.glyphIndexes()) missing += g == 0;
    }
    return missing;
  }

  void WaitExposed() {
    QElapsedTimer waited;
    waited.start();
    while (!(W().windowHandle() && W().windowHandle()->isExposed()) && waited.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(W().windowHandle()->isExposed());
  }

  // The window's grab, kept in the build folder, is not blank.
  void GrabNotBlank(const QString& name) { GrabNotBlank(W(), name); }
  static void GrabNotBlank(QWidget& window, const QString& name) {
    const QImage grab = window.grab().toImage();
    EXPECT_TRUE(grab.save(QString(VANTOR_BINARY_DIR) + "/" + name, "PNG"));
    std::set<QRgb> colours;
    for (int y = 0; y < grab.height(); y += 2)
      for (int x = 0; x < grab.width(); x += 2) colours.insert(grab.pixel(x, y));
    EXPECT_GT(colours.size(), 16u) << "a blank grab: " << name.toStdString();
  }
};

TEST_F(Screenshot, CaptionsHaveRealGlyphsAndTheWindowIsDrawn) {
  WaitExposed();

  struct Caption {
    QString text;
    QFont font;
  };
  std::vector<Caption> captions;
  for (QAction* a : W().menuBar()->actions()) captions.push_back({a->text(), W().menuBar()->font()});
  for (int i = 1; i <= Pages().tlbItem->Buttons(); ++i)
    captions.push_back({Pages().tlbItem->Button(i)->text(),
                        Pages().tlbItem->widgetForAction(Pages().tlbItem->Button(i))->font()});
  TabSet* page0 = Pages().sstRoot[0];
  for (int t = 0; t < page0->Tabs(); ++t) captions.push_back({page0->TabCaption(t), page0->tabBar()->font()});
  ASSERT_EQ(captions.size(), 4u + 7u + 3u);
  for (const Caption& c : captions) EXPECT_EQ(MissingGlyphs(c.text, c.font), 0) << c.text.toStdString();

  GrabNotBlank("screenshot_main_window.png");
}

// The splash window and the version window: the application title and the
// version line, in Japanese, laid out with real glyphs and drawn.
TEST_F(Screenshot, TheSplashAndVersionWindowsShowTheTitleWithRealGlyphs) {
  SplashWindow splash;
  splash.show();
  AboutWindow about(&W());
  about.show();
  for (QWidget* w : {static_cast<QWidget*>(&splash), static_cast<QWidget*>(&about)}) {
    QElapsedTimer waited;
    waited.start();
    while (!(w->windowHandle() && w->windowHandle()->isExposed()) && waited.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  for (QLabel* l : {splash.lblProductName, splash.lblVersion, about.lblTitle, about.lblVersion}) {
    EXPECT_TRUE(l->text().contains(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ")) ||
                l->text().contains(QString::fromUtf8("L型ブロック設計計算")))
        << l->text().toStdString();
    EXPECT_EQ(MissingGlyphs(l->text(), l->font()), 0) << l->text().toStdString();
  }
  GrabNotBlank(splash, "screenshot_splash.png");
  GrabNotBlank(about, "screenshot_version_window.png");
}

// The reinforcement page under the allowable stress method with a case
// checked: its member tabs and the headings and row titles of the grid in
// view.
TEST_F(Screenshot, TheReinforcementPageHasRealGlyphs) {
  WaitExposed();
  WholeCaseFixture::BuildWholeCase();
  DataToForm(Pages());
  Pages().tlbItem->Button(6)->trigger();
  QApplication::processEvents();
  TabSet* tabs = Pages().sstRoot[5];
  ASSERT_TRUE(tabs->isVisible());
  for (int t = 0; t < tabs->Tabs(); ++t)
    EXPECT_EQ(MissingGlyphs(tabs->TabCaption(t), tabs->tabBar()->font()), 0) << tabs->TabCaption(t).toStdString();
  const FlexGrid& grid = *Pages().rebar->grd鉄筋計算[0];
  ASSERT_TRUE(grid.isVisible());
  int texts = 0;
  for (int r = 0; r < grid.Rows(); ++r) {
    for (int c = 0; c < grid.Cols(); ++c) {
      if (r >= grid.FixedRows() && c >= grid.FixedCols()) continue;
      const QString text = grid.TextMatrix(r, c);
      if (text.trimmed().isEmpty()) continue;
      ++texts;
      EXPECT_EQ(MissingGlyphs(text, grid.font()), 0) << text.toStdString();
    }
  }
  EXPECT_GT(texts, 20);
  GrabNotBlank("screenshot_reinforcement_page.png");
}

// The reinforcement page under the limit-state method with the engine's
// whole case: on every member tab the titles, headings and row titles of
// its grids.
TEST_F(Screenshot, TheLimitStateReinforcementPageHasRealGlyphs) {
  WaitExposed();
  WholeCaseFooting::Set(1);
  DataToForm(Pages());
  Pages().tlbItem->Button(6)->trigger();
  QApplication::processEvents();
  TabSet* tabs = Pages().sstRoot[7];
  ASSERT_TRUE(tabs->isVisible());
  std::set<std::string> titles;
  for (int t = 0; t < tabs->Tabs(); ++t) {
    tabs->SetTab(t);
    QApplication::processEvents();
    EXPECT_EQ(MissingGlyphs(tabs->TabCaption(t), tabs->tabBar()->font()), 0) << tabs->TabCaption(t).toStdString();
    for (const FlexGrid* grid : tabs->currentWidget()->findChildren<FlexGrid*>()) {
      ASSERT_TRUE(grid->isVisible()) << grid->objectName().toStdString();
      titles.insert(grid->TextMatrix(0, 0).toStdString());
      for (int r = 0; r < grid->Rows(); ++r) {
        for (int c = 0; c < grid->Cols(); ++c) {
          if (r >= grid->FixedRows() && c >= grid->FixedCols()) continue;
          const QString text = grid->TextMatrix(r, c);
          EXPECT_EQ(MissingGlyphs(text, grid->font()), 0) << text.toStdString();
        }
      }
    }
    GrabNotBlank(QString("screenshot_limit_state_page_%1.png").arg(t));
  }
  // With the chloride check the slabs' serviceability grids take the short
  // title; the counterfort's keeps its own.
  const std::set<std::string> expected = {"《 終局限界状態：曲げ 》", "《 使用限界状態 》", "《 使用限界状態：曲げ 》",
                                          "《 終局限界状態：せん断 》", "《 使用限界状態：せん断 》",
                                          "《 終局限界状態：軸方向力 》"};
  EXPECT_EQ(titles, expected);
}

TEST_F(Screenshot, EveryPageAndTabShowsItsCaptionsWithRealGlyphs) {
  WaitExposed();
  // A valid case, so that the reinforcement and schematic pages open; the
  // pull-back pattern under the allowable stress method, then the limit-state
  // method, so that every tab opens once.
  DesignCase& c = Session::CurrentCase();
  ValidCase(c);
  c.Set検討パターン(2);
  c.Set揚圧力考慮(true);
  c.SetDsSw(1);
  c.SetDsLv(0.0), c.SetDsHH(10.0), c.SetDsKh(0.1);  // the dynamic water's level, depth and coefficient
  for (int i = 0; i < 4; ++i) c.Set荷重土圧(i, 64, 10.0 * i);
  for (int method : {0, 1}) {
  c.Set設計手法(method);
  DataToForm(Pages());
  for (int page = 0; page < InputPages::kPages; ++page) {
    Pages().tlbItem->Button(page + 1)->trigger();
    QApplication::processEvents();
    TabSet* tabs = Pages().TabSetOf(page);
    ASSERT_TRUE(tabs->isVisible()) << page;
    for (int t = 0; t < tabs->Tabs(); ++t) {
      if (!tabs->TabEnabled(t)) continue;
      tabs->SetTab(t);
      QApplication::processEvents();
      EXPECT_EQ(MissingGlyphs(tabs->TabCaption(t), tabs->tabBar()->font()), 0) << page << "/" << t;
      QWidget* shown = tabs->currentWidget();
      for (QLabel* l : shown->findChildren<QLabel*>())
        EXPECT_EQ(MissingGlyphs(l->text(), l->font()), 0) << l->text().toStdString();
      for (QGroupBox* g : shown->findChildren<QGroupBox*>())
        EXPECT_EQ(MissingGlyphs(g->title(), g->font()), 0) << g->title().toStdString();
      for (QAbstractButton* b : shown->findChildren<QAbstractButton*>())
        EXPECT_EQ(MissingGlyphs(b->text(), b->font()), 0) << b->text().toStdString();
      GrabNotBlank(QString("screenshot_page_%1_%2_%3.png").arg(method).arg(page).arg(t));
    }
  }
  }
}

// The chloride-detail dialog as the button of 設計条件③ opens it: its frame
// titles, labels and buttons with real glyphs, and the dialog drawn.
TEST_F(Screenshot, TheChlorideDialogShowsItsCaptionsWithRealGlyphs) {
  WaitExposed();
  DesignCase& c = Session::CurrentCase();
  ValidCase(c);
  c.Set設計手法(1);
  c.Set示方Sw(1);
  DataToForm(Pages());
  Pages().tlbItem->Button(1)->trigger();
  Pages().sstRoot[0]->SetTab(2);
  QApplication::processEvents();
  auto* button = W().findChild<QPushButton*>("cmd2002");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible() && button->isEnabled());
  bool shown = false;
  GuiSupport::OnModal<ChlorideDialog>([&](ChlorideDialog* dialog) {
    shown = true;
    std::vector<std::pair<QString, QFont>> captions{{dialog->windowTitle(), dialog->font()}};
    for (QLabel* l : dialog->findChildren<QLabel*>()) captions.push_back({l->text(), l->font()});
    for (QGroupBox* g : dialog->findChildren<QGroupBox*>()) captions.push_back({g->title(), g->font()});
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) captions.push_back({b->text(), b->font()});
    EXPECT_GT(captions.size(), 30u);
    for (const auto& [text, font] : captions) EXPECT_EQ(MissingGlyphs(text, font), 0) << text.toStdString();
    GrabNotBlank(*dialog, "screenshot_chloride_dialog.png");
    dialog->reject();
  });
  button->click();
  EXPECT_TRUE(shown);
}

// The shape page and the hanging-bar page with the bitmaps the build draws:
// each picture box shows its drawing on the display, and the labels of the
// drawings have real glyphs in the drawings' font.
TEST_F(Screenshot, ThePagePicturesAreDrawnWithRealGlyphs) {
  WaitExposed();
  Session::ImageFolder = PageBitmapFiles::Folder();
  QFont labels;
  labels.setFamilies({QStringLiteral("Noto Sans CJK JP")});
  labels.setPixelSize(12);
  // Two counterforts, sloped footing, four bars.
  Pages().tlbItem->Button(2)->trigger();
  QApplication::processEvents();
  W().findChild<QAbstractButton*>("opt形状種類(3)")->click();
  W().findChild<QAbstractButton*>("opt扶壁数(1)")->click();
  W().findChild<QAbstractButton*>("opt形状種類(0)")->click();
  W().findChild<QWidget*>("txt寸法フーチング長")->setProperty("text", "   1.000");
  QApplication::processEvents();
  struct Shown {
    const char* box;
    std::string file;
    std::vector<const char*> texts;
  };
  const Shown shapePage{"pic一般形状", "VTLK_5.bmp",
                        {"前壁垂直･ﾌｰﾁﾝｸﾞ台形　扶壁２ 枚", "断面図", "平面図", "扶壁", "Ｈ", "Ｂ", "Tt", "Tf",
                         "Ｌ", "Tz", "Sh", "Lf", "Hf", "La", "Ha", "Sa", "Bb", "Ba"}};
  const Shown barPage{"pic吊筋", "TR_240A.BMP", {"扶壁２ 枚　４本", "ｈ１", "ｈ２", "ｂ", "扶壁に吊筋配置"}};
  for (const Shown* page : {&shapePage, &barPage}) {
    const Shown& s = *page;
    if (page == &barPage) {
      Pages().tlbItem->Button(5)->trigger();
      QApplication::processEvents();
      W().findChild<QAbstractButton*>("opt吊筋数(1)")->click();
      W().findChild<QAbstractButton*>("Opt吊筋状態(0)")->click();
      QApplication::processEvents();
    }
    auto* box = W().findChild<PictureBox*>(s.box);
    ASSERT_NE(box, nullptr) << s.box;
    ASSERT_TRUE(box->isVisible()) << s.box;
    ASSERT_TRUE(box->HasPicture()) << s.file;
    // The box on the display shows the file's drawing.
    const QImage grab = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage file = PageBitmapFiles::Load(s.file).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(grab.size(), file.size()) << s.file;
    EXPECT_TRUE(grab == file) << s.file;
    std::set<QRgb> colours;
    int dark = 0;
    for (int y = 0; y < grab.height(); ++y)
      for (int x = 0; x < grab.width(); ++x) {
        colours.insert(grab.pixel(x, y));
        dark += qGray(grab.pixel(x, y)) < 100;
      }
    EXPECT_GT(colours.size(), 8u) << s.file;
    EXPECT_GT(dark, grab.width() * grab.height() / 100) << s.file;
    for (const char* t : s.texts) EXPECT_EQ(MissingGlyphs(QString::fromUtf8(t), labels), 0) << t;
    GrabNotBlank(QString("screenshot_picture_%1.png").arg(QString::fromStdString(s.file)));
  }
}

// The save question before Open, the Open dialog and the close prompt with
// Qt's Japanese texts: the buttons, labels and the dialog's title are
// Japanese and laid out with real glyphs. The grabs are kept.
TEST_F(Screenshot, TheSaveQuestionTheOpenDialogAndTheClosePromptSpeakJapanese) {
  WaitExposed();
  const auto translator = QtPlatform::InstallQtTranslations();
  ASSERT_TRUE(translator);
  QtPlatform::Install();
  QtPlatform::SetDialogParent(&W());
  std::filesystem::create_directories(tempDir / "DATA");
  ChangeCase();

  // A Latin letter outside a mnemonic such as "(&Y)"; "OK" is the Japanese
  // button's own text.
  const auto english = [](QString text) {
    text.remove(QRegularExpression(R"(\(&[A-Za-z]\))"));
    return text != "OK" && text.contains(QRegularExpression("[A-Za-z]"));
  };
  const auto expectJapanese = [&](QWidget* dialog, const QStringList& texts, const char* grab) {
    EXPECT_FALSE(texts.isEmpty()) << grab;
    for (const QString& t : texts) {
      EXPECT_FALSE(english(t)) << grab << ": " << t.toStdString();
      EXPECT_EQ(MissingGlyphs(t, dialog->font()), 0) << grab << ": " << t.toStdString();
    }
    const QImage image = dialog->grab().toImage();
    EXPECT_TRUE(image.save(QString(VANTOR_BINARY_DIR) + "/" + grab, "PNG"));
  };
  const auto buttonTexts = [](QWidget* dialog) {
    QStringList texts;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
      if (b->isVisible() && !b->text().isEmpty()) texts << b->text();
    return texts;
  };

  QStringList question;
  GuiSupport::OnModal<QMessageBox>([&](QMessageBox* box) {
    question = buttonTexts(box);
    expectJapanese(box, question + QStringList{box->text()}, "screenshot_save_question.png");
    box->button(QMessageBox::No)->click();
  });
  bool opened = false;
  GuiSupport::OnModal<QFileDialog>([&](QFileDialog* dlg) {
    opened = true;
    EXPECT_EQ(std::filesystem::path(dlg->directory().absolutePath().toStdString()), tempDir / "DATA");
    QStringList texts{dlg->windowTitle()};
    for (QLabel* l : dlg->findChildren<QLabel*>())
      if (l->isVisible() && !l->text().isEmpty()) texts << l->text();
    expectJapanese(dlg, texts + buttonTexts(dlg), "screenshot_open_dialog.png");
    dlg->reject();
  });
  W().mnuOpen->trigger();
  EXPECT_TRUE(opened);
  EXPECT_EQ(question.size(), 3);

  QStringList prompt;
  GuiSupport::OnModal<QMessageBox>([&](QMessageBox* box) {
    prompt = buttonTexts(box);
    expectJapanese(box, prompt + QStringList{box->text()}, "screenshot_close_prompt.png");
    box->button(QMessageBox::Cancel)->click();
  });
  W().close();
  EXPECT_EQ(prompt.size(), 3);
  EXPECT_TRUE(W().isVisible()) << "Cancel keeps the program running";
  QtPlatform::SetDialogParent(nullptr);
}

// The report's PDF of a case of each method, its pages with figures
// rendered by a reader (pdftoppm): every figure box holds a drawing.
TEST_F(Screenshot, EveryFigureBoxOfThePdfHoldsItsDrawing) {
  namespace RL = ReportLayout;
  for (std::int16_t method : {0, 1}) {
    SCOPED_TRACE(method == 0 ? "allowable stress" : "limit state");
    platform->ui.messages.clear();
    ValidCase(Session::CurrentCase());
    Session::CurrentCase().Set設計手法(method);
    DataToForm(Pages());
    platform->ui.AnswerEveryHangingBar();
    W().mnuCalRun->trigger();
    ASSERT_EQ(Messages(), std::vector<std::string>{"計算終了"});
    const std::filesystem::path pdf = tempDir / "report.pdf";
    const PdfReading::Run run = PdfReading::Start(VANTOR_PDF_TOOL, {Session::PrintFolder.string(), pdf.string()});
    ASSERT_TRUE(std::filesystem::exists(pdf)) << run.err;
    const RL::Report report = RL::LayOut(Session::PrintFolder, ReportPdf::TemplateFolder());
    constexpr int kDpi = 60;
    const double pxPerMm = kDpi / 25.4;
    int boxes = 0;
    for (std::size_t i = 0; i < report.sheets.size(); ++i) {
      const RL::Sheet& sheet = report.sheets[i];
      if (sheet.figures.empty()) continue;
      const QImage page = PdfReading::Picture(pdf, static_cast<int>(i) + 1, kDpi, tempDir);
      ASSERT_FALSE(page.isNull());
      for (const RL::FigureBox& box : sheet.figures) {
        if (!box.figure.fault.empty() || box.figure.records.empty()) continue;
        ++boxes;
        const QRectF mm(RL::kLeftMarginMm + box.col * RL::kColumnMm, RL::kTopMarginMm + box.line * RL::kLineMm,
                        box.figure.width * RL::kFigureUnitMm, box.figure.height * RL::kFigureUnitMm);
        const QRect px = QRect(static_cast<int>(mm.left() * pxPerMm), static_cast<int>(mm.top() * pxPerMm),
                               static_cast<int>(mm.width() * pxPerMm) + 1, static_cast<int>(mm.height() * pxPerMm) + 1)
                             .intersected(page.rect());
        int ink = 0;
        for (int y = px.top(); y <= px.bottom(); ++y)
          for (int x = px.left(); x <= px.right(); ++x) ink += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
        EXPECT_GT(ink, 0) << box.figure.name << " on page " << i + 1;
      }
    }
    EXPECT_GT(boxes, 10) << "the report's figures";
    std::filesystem::remove(pdf);
  }
}

// The preview of the report: its captions with real glyphs, the sheets
// drawn.
TEST_F(Screenshot, ThePreviewOfTheReportShowsItsCaptionsAndSheets) {
  ValidCase(Session::CurrentCase());
  DataToForm(Pages());
  platform->ui.AnswerEveryHangingBar();
  W().mnuCalRun->trigger();
  bool seen = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
    if (!preview || !preview->Finished() || !preview->windowHandle() || !preview->windowHandle()->isExposed()) return;
    poll.stop();
    seen = true;
    preview->ShowSheet(2);
    QApplication::processEvents();
    for (QPushButton* b : {preview->cmdPrint, preview->cmdPdf, preview->cmdClose})
      EXPECT_EQ(MissingGlyphs(b->text(), b->font()), 0) << b->text().toStdString();
    EXPECT_EQ(MissingGlyphs(preview->lblPage->text(), preview->lblPage->font()), 0);
    GrabNotBlank(*preview, "report-preview.png");
    preview->reject();
  });
  poll.start();
  W().mnuPrint->trigger();
  EXPECT_TRUE(seen);
}
