// The print command as the engineer uses it: the preview of the whole
// report after a calculation, read page by page with the keyboard, printed
// through the print dialog and saved as a PDF; a report that is not the
// case's is said to be so, and faults of the layout are said.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTranslator>
#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <algorithm>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QElapsedTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/MainWindowFixture.h"
#include "app/PdfReading.h"
#include "app/PrintCommand.h"
#include "app/ReportPainter.h"
#include "app/ReportPdf.h"
#include "app/ReportPreview.h"
#include "design/Session.h"
#include "printfile/ReportLayout.h"
#include "support/ValidCase.h"
#include "ui/GuiSupport.h"
#include "ui/platform/QtPlatform.h"
#include "ui/pages/PageTransfer.h"

namespace {

namespace fs = std::filesystem;

class ReportPreviewTest : public MainWindowFixture {
 protected:
  // A case that passes the checks, calculated: its report in the print
  // folder.
  void Calculate() {
    ValidCase(Session::CurrentCase());
    DataToForm(Pages());
    platform->ui.AnswerEveryHangingBar();
    W().mnuCalRun->trigger();
    ASSERT_EQ(Messages(), std::vector<std::string>{"計算終了"});
    platform->ui.messages.clear();
  }

  // Gives the print command (or command, the keys that give it); act runs
  // on the preview once its layout is done (then the preview is closed,
  // unless act did). Whether a sheet was shown while later ones were
  // still being laid out is kept. shown: whether the preview is to come to
  // its end (a refused report never does).
  void Print(const std::function<void(ReportPreview&)>& act, bool shown) { Print(act, {}, shown); }
  void Print(const std::function<void(ReportPreview&)>& act, const std::function<void()>& command = {},
             bool shown = true) {
    acted = false;
    shownWhileLayingOut = 0;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
      if (!preview) return;
      if (!preview->Finished()) {
        if (preview->isVisible())
          shownWhileLayingOut = std::max(shownWhileLayingOut, static_cast<int>(preview->Sheets().size()));
        return;
      }
      poll.stop();
      acted = true;
      act(*preview);
      if (preview->isVisible()) preview->reject();
    });
    poll.start();
    if (command) command();
    else W().mnuPrint->trigger();
    poll.stop();
    EXPECT_EQ(acted, shown) << "the preview was shown";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }

  ReportLayout::Report Expected() { return ReportLayout::LayOut(Session::PrintFolder, ReportPdf::TemplateFolder()); }

  bool acted = false;
  int shownWhileLayingOut = 0;
};

TEST_F(ReportPreviewTest, TheWholeReportIsShownAndReadWithTheKeyboard) {
  Calculate();
  const ReportLayout::Report expected = Expected();
  ASSERT_GT(expected.sheets.size(), 3u);
  const int last = static_cast<int>(expected.sheets.size()) - 1;
  std::vector<int> visited;
  bool closedByEsc = false;
  Print([&](ReportPreview& p) {
    ASSERT_EQ(p.Sheets().size(), expected.sheets.size());
    for (std::size_t i = 0; i < expected.sheets.size(); ++i) EXPECT_EQ(p.Sheets()[i].number, expected.sheets[i].number);
    EXPECT_EQ(p.Sheets()[0].number, 0) << "the contents first";
    EXPECT_TRUE(p.cmdPrint->isEnabled());
    EXPECT_TRUE(p.cmdPdf->isEnabled());
    // Whole sheets to the window: a Page Down is a sheet.
    p.SetFit(ReportPreview::Fit::Page);
    const auto key = [&](Qt::Key k) {
      QTest::keyClick(p.scroll, k);
      visited.push_back(p.CurrentSheet());
    };
    visited.push_back(p.CurrentSheet());
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    key(Qt::Key_PageUp);
    key(Qt::Key_End);
    key(Qt::Key_PageDown);
    key(Qt::Key_Home);
    key(Qt::Key_PageUp);
    // The preview opens with the sheets to read, and the keys serve also
    // where a button has the focus.
    EXPECT_TRUE(p.scroll->hasFocus() || QApplication::focusWidget() == nullptr);
    QTest::keyClick(p.cmdPdf, Qt::Key_PageDown);
    visited.push_back(p.CurrentSheet());
    QTest::keyClick(p.scroll, Qt::Key_Escape);
    closedByEsc = !p.isVisible();
  });
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 1, last, last, 0, 0, 1}));
  EXPECT_TRUE(closedByEsc);
  EXPECT_GE(shownWhileLayingOut, 1) << "a sheet was shown while later ones were laid out";
  // A current report with every template: nothing to say.
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(expected.faults.empty());
}

// Paging as a document viewer pages, at the sheets' width in windows of a
// small and of a laptop's screen: Page Down moves by a screen, never past
// the sheet's foot, and from the foot to the next sheet's top; every line
// of every sheet comes into view, no sheet is passed over, and Page Up
// walks back to the first the same way.
TEST_F(ReportPreviewTest, PageDownShowsEveryLineOfEachSheetAndThenTheNext) {
  Calculate();
  Print([&](ReportPreview& p) {
    for (const QSize size : {QSize(800, 600), QSize(1366, 700)}) {
      SCOPED_TRACE(size.width());
      p.setWindowState(Qt::WindowNoState);
      p.resize(size);
      QApplication::processEvents();
      p.SetFit(ReportPreview::Fit::Width);
      ASSERT_GT(p.SheetHeight(), p.ViewHeight()) << "a sheet takes more than a screen";
      const int n = static_cast<int>(p.Sheets().size());
      const int gap = p.SheetTop(1) - p.SheetTop(0) - p.SheetHeight();
      for (const Qt::Key k : {Qt::Key_PageDown, Qt::Key_PageUp}) {
        SCOPED_TRACE(k == Qt::Key_PageDown ? "Page Down" : "Page Up");
        // From the top of the first sheet, or from the last sheet's foot.
        p.ShowSheet(k == Qt::Key_PageDown ? 0 : n - 1);
        if (k == Qt::Key_PageUp)
          for (int before = -1; before != p.ViewTop();) {
            before = p.ViewTop();
            QTest::keyClick(p.scroll, Qt::Key_PageDown);
          }
        std::vector<std::pair<int, int>> views;  // the rows of the sheets in view
        std::vector<int> sheets;
        for (int presses = 0; presses < 20 * n; ++presses) {
          views.emplace_back(p.ViewTop(), p.ViewTop() + p.ViewHeight());
          sheets.push_back(p.CurrentSheet());
          const int before = p.ViewTop();
          QTest::keyClick(p.scroll, k);
          if (p.ViewTop() == before) break;
        }
        EXPECT_EQ(sheets.back(), k == Qt::Key_PageDown ? n - 1 : 0);
        for (std::size_t i = 1; i < sheets.size(); ++i)
          EXPECT_LE(std::abs(sheets[i] - sheets[i - 1]), 1) << "no sheet passed over";
        for (int i = 0; i < n; ++i) {
          // Every row of the sheet was in some view.
          int row = p.SheetTop(i);
          const int foot = p.SheetTop(i) + p.SheetHeight();
          bool grew = true;
          while (row < foot && grew) {
            grew = false;
            for (const auto& [from, to] : views)
              if (from <= row && row < to) {
                row = to;
                grew = true;
              }
          }
          EXPECT_GE(row, foot) << "sheet " << i << ": rows from " << row << " never seen";
          // Its top stood at the view's top, below at most the gap.
          if (k == Qt::Key_PageDown) {
            EXPECT_TRUE(std::any_of(views.begin(), views.end(), [&](const auto& v) {
              return v.first <= p.SheetTop(i) && p.SheetTop(i) - v.first <= gap;
            })) << "sheet " << i;
          }
        }
      }
    }
  });
}

// The scale: Ctrl+1 the real size, Ctrl++ and Ctrl+- (also as a Japanese
// keyboard types them, with Shift) a step, Ctrl with the wheel a step a
// notch, Ctrl+0 the whole sheet, Ctrl+2 the sheet's width, which a larger
// window follows; the list of scales says which.
TEST_F(ReportPreviewTest, TheZoomKeysTheWheelAndTheFitsScaleTheSheets) {
  Calculate();
  Print([&](ReportPreview& p) {
    p.setWindowState(Qt::WindowNoState);
    p.resize(1000, 700);
    QApplication::processEvents();
    const double realSheetHeight = 297 * p.logicalDpiY() / 25.4;
    const auto ctrl = [&](Qt::Key k, Qt::KeyboardModifiers more = {}) {
      QTest::keyClick(p.scroll, k, Qt::ControlModifier | more);
    };
    ctrl(Qt::Key_1);
    EXPECT_NEAR(p.Zoom(), 100, 0.01);
    EXPECT_NEAR(p.SheetHeight(), realSheetHeight, 1.0);
    EXPECT_EQ(p.cboZoom->currentText(), "100%");
    ctrl(Qt::Key_Plus);
    EXPECT_NEAR(p.Zoom(), 110, 0.01);
    ctrl(Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_NEAR(p.Zoom(), 125, 0.01);
    EXPECT_NEAR(p.SheetHeight(), realSheetHeight * 1.25, 1.0);
    ctrl(Qt::Key_Minus);
    ctrl(Qt::Key_Minus);
    ctrl(Qt::Key_Minus);
    EXPECT_NEAR(p.Zoom(), 90, 0.01);
    EXPECT_EQ(p.cboZoom->currentText(), "90%");
    // The wheel, about the pointer: the point under it stays there.
    const QPoint at(300, 200);
    const int rowUnder = p.ViewTop() + at.y() - p.SheetTop(p.CurrentSheet());
    const auto wheel = [&](int angle) {
      QWheelEvent e(at, p.scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(p.scroll->viewport(), &e);
    };
    wheel(120);
    EXPECT_NEAR(p.Zoom(), 100, 0.01);
    EXPECT_NEAR(p.ViewTop() + at.y() - p.SheetTop(p.CurrentSheet()), rowUnder / 0.9, 3.0);
    wheel(-240);
    EXPECT_NEAR(p.Zoom(), 75, 0.01);
    // The whole sheet: Page Down goes sheet by sheet.
    ctrl(Qt::Key_0);
    EXPECT_EQ(p.CurrentFit(), ReportPreview::Fit::Page);
    EXPECT_EQ(p.cboZoom->currentText(), "ページ全体");
    EXPECT_LE(p.SheetHeight(), p.ViewHeight());
    const int sheet = p.CurrentSheet();
    QTest::keyClick(p.scroll, Qt::Key_PageDown);
    EXPECT_EQ(p.CurrentSheet(), sheet + 1);
    EXPECT_LE(p.ViewTop(), p.SheetTop(sheet + 1));
    EXPECT_GE(p.ViewTop() + p.ViewHeight(), p.SheetTop(sheet + 1) + p.SheetHeight());
    // The width, at any size of the window.
    ctrl(Qt::Key_2);
    EXPECT_EQ(p.cboZoom->currentText(), "幅に合わせる");
    const int viewWidth = p.scroll->viewport()->width();
    EXPECT_NEAR(p.SheetHeight() * 210.0 / 297.0, viewWidth - 24, 2.0);
    p.resize(1200, 700);
    QApplication::processEvents();
    EXPECT_GT(p.scroll->viewport()->width(), viewWidth);
    EXPECT_NEAR(p.SheetHeight() * 210.0 / 297.0, p.scroll->viewport()->width() - 24, 2.0);
    EXPECT_FALSE(p.scroll->horizontalScrollBar()->isVisible());
    // The list chooses the same.
    p.cboZoom->setFocus();
    QTest::keyClick(p.cboZoom, Qt::Key_Home);
    EXPECT_EQ(p.CurrentFit(), ReportPreview::Fit::Page);
  });
}

// The preview opens the first time at the size of the screen and with the
// sheets as wide as it; it opens again as it was closed.
TEST_F(ReportPreviewTest, ThePreviewKeepsItsSizeAndScale) {
  Calculate();
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  Print([&](ReportPreview& p) {
    EXPECT_EQ(p.CurrentFit(), ReportPreview::Fit::Width);
    EXPECT_EQ(p.frameGeometry().size(), screen);
    p.setWindowState(Qt::WindowNoState);
    p.resize(790, 500);
    p.SetZoom(150);
  });
  EXPECT_EQ(platform->settings.values["Vantor2/Preview/Zoom"], "150");
  EXPECT_EQ(platform->settings.values["Vantor2/Preview/Size"], "790 500");
  EXPECT_EQ(platform->settings.values["Vantor2/Preview/Maximized"], "0");
  Print([&](ReportPreview& p) {
    EXPECT_NEAR(p.Zoom(), 150, 0.01);
    EXPECT_EQ(p.size(), QSize(790, 500));
    p.SetFit(ReportPreview::Fit::Page);
  });
  Print([&](ReportPreview& p) { EXPECT_EQ(p.CurrentFit(), ReportPreview::Fit::Page); });
}

// The chapter list names each chapter whole, at the least window size the
// program is made for and at a laptop's: the box's text field holds its
// widest name, and the row's other boxes and buttons keep their own widths
// within the window (the row wraps where it must).
TEST_F(ReportPreviewTest, TheChapterListShowsEveryChapterNameWhole) {
  Calculate();
  Print([&](ReportPreview& p) {
    ASSERT_GT(p.cboChapter->count(), 2);
    for (const QSize size : {QSize(800, 600), QSize(1366, 768)}) {
      SCOPED_TRACE(size.width());
      p.setWindowState(Qt::WindowNoState);
      p.resize(size);
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
      ASSERT_EQ(p.size(), size);
      const QFontMetrics fm = p.cboChapter->fontMetrics();
      QStyleOptionComboBox opt;
      opt.initFrom(p.cboChapter);
      opt.editable = false;
      opt.frame = true;
      const int field =
          p.cboChapter->style()
              ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, p.cboChapter)
              .width();
      for (int i = 0; i < p.cboChapter->count(); ++i)
        EXPECT_GE(field, fm.horizontalAdvance(p.cboChapter->itemText(i))) << p.cboChapter->itemText(i).toStdString();
      for (QWidget* w : std::initializer_list<QWidget*>{p.cmdPrint, p.cmdPdf, p.cboChapter, p.txtPage, p.lblLastPage,
                                                        p.cboZoom, p.cmdClose}) {
        const QRect in(w->mapTo(&p, QPoint(0, 0)), w->size());
        EXPECT_TRUE(p.rect().contains(in)) << w->metaObject()->className();
        EXPECT_GE(w->width(), std::min(w->minimumSizeHint().width(), w->sizeHint().width()))
            << w->metaObject()->className();
      }
    }
  });
}

// Ctrl+G and a page number (as typed, full-width too) show that page; a
// number no sheet prints is said, the cursor kept in the box; the chapter list
// shows a chapter's first sheet, the input check list's too; the page box
// and the list follow the sheet shown.
TEST_F(ReportPreviewTest, APageIsFoundByItsNumberAndAChapterInTheList) {
  Calculate();
  const ReportLayout::Report expected = Expected();
  Print([&](ReportPreview& p) {
    const auto numberShown = [&] { return p.Sheets()[static_cast<std::size_t>(p.CurrentSheet())].number; };
    const int lastPage = p.Sheets().back().number;
    EXPECT_EQ(p.lblLastPage->text().toStdString(), "/ " + std::to_string(lastPage));
    const auto go = [&](const QString& typed) {
      QTest::keyClick(p.scroll, Qt::Key_G, Qt::ControlModifier);
      EXPECT_EQ(QApplication::focusWidget(), p.txtPage);
      EXPECT_TRUE(p.txtPage->hasSelectedText());
      QTest::keyClicks(p.txtPage, typed);
      QTest::keyClick(p.txtPage, Qt::Key_Return);
    };
    go("5");
    EXPECT_EQ(numberShown(), 5);
    EXPECT_EQ(p.ViewTop(), p.SheetTop(p.CurrentSheet()) - (p.SheetTop(1) - p.SheetTop(0) - p.SheetHeight()));
    EXPECT_EQ(QApplication::focusWidget(), p.scroll) << "Page Down reads on";
    EXPECT_EQ(p.txtPage->text(), "5");
    // Typed through the input method: full-width digits.
    QTest::keyClick(p.scroll, Qt::Key_G, Qt::ControlModifier);
    p.txtPage->insert(QString::fromUtf8("１２"));
    QTest::keyClick(p.txtPage, Qt::Key_Return);
    EXPECT_EQ(numberShown(), 12);
    go(QString::number(lastPage + 1));
    EXPECT_EQ(numberShown(), 12);
    EXPECT_EQ(p.status->currentMessage().toStdString(),
              "ページ「" + std::to_string(lastPage + 1) + "」はありません（1～" + std::to_string(lastPage) + " ページ）。");
    EXPECT_EQ(QApplication::focusWidget(), p.txtPage);
  });
  Print([&](ReportPreview& p) {
    // The chapters: the contents, then each chapter at its first sheet.
    std::vector<std::pair<std::string, int>> chapters;
    for (const ReportLayout::Sheet& s : expected.sheets)
      if (s.number > 0 && (chapters.empty() || chapters.back().first != s.chapterTitle))
        chapters.emplace_back(s.chapterTitle, s.number);
    ASSERT_EQ(p.cboChapter->count(), static_cast<int>(chapters.size()) + 1);
    EXPECT_EQ(p.cboChapter->itemText(0), "目次");
    for (std::size_t i = 0; i < chapters.size(); ++i)
      EXPECT_EQ(p.cboChapter->itemText(static_cast<int>(i) + 1).toStdString(),
                chapters[i].first + "（" + std::to_string(chapters[i].second) + " ページ）");
    EXPECT_EQ(chapters.back().first, "入力データチェックリスト");
    // Alt+C and the last chapter.
    QTest::keyClick(&p, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), p.cboChapter);
    QTest::keyClick(p.cboChapter, Qt::Key_End);
    EXPECT_EQ(p.Sheets()[static_cast<std::size_t>(p.CurrentSheet())].number, chapters.back().second);
    EXPECT_EQ(p.txtPage->text().toStdString(), std::to_string(chapters.back().second));
    // Paging back into the chapter before: the list follows.
    p.SetFit(ReportPreview::Fit::Page);
    QTest::keyClick(p.scroll, Qt::Key_PageUp);
    EXPECT_EQ(p.cboChapter->currentIndex(), p.cboChapter->count() - 2);
  });
}

// A chapter chosen in the list is shown and the keys go back to the
// sheets: Page Down then reads on from the chapter's first sheet to its
// second (the list would take it as the next chapter), whether the list was
// opened (Alt+↓, ↓…, Enter) or stepped through closed (↓…, Enter). The
// arrows on the closed list show each chapter they pass and leave the
// cursor there, for the next one.
TEST_F(ReportPreviewTest, AChapterChosenInTheListIsShownAndPageDownReadsOnInIt) {
  Calculate();
  // A chapter of more than one sheet, some way down the list.
  const ReportLayout::Report expected = Expected();
  int item = 0, firstSheet = -1;
  for (std::size_t i = 1, items = 0; i < expected.sheets.size() && firstSheet < 0; ++i) {
    if (expected.sheets[i].chapterTitle == expected.sheets[i - 1].chapterTitle) continue;
    ++items;
    if (items >= 3 && i + 1 < expected.sheets.size() &&
        expected.sheets[i + 1].chapterTitle == expected.sheets[i].chapterTitle) {
      item = static_cast<int>(items);
      firstSheet = static_cast<int>(i);
    }
  }
  ASSERT_GE(firstSheet, 0) << "a chapter of two sheets or more";
  const std::string chapter = expected.sheets[static_cast<std::size_t>(firstSheet)].chapterTitle;
  for (const bool opened : {true, false}) {
    SCOPED_TRACE(opened ? "the list opened" : "the list closed");
    Print([&](ReportPreview& p) {
      ASSERT_EQ(p.cboChapter->itemData(item).toInt(), p.Sheets()[static_cast<std::size_t>(firstSheet)].number);
      p.SetFit(ReportPreview::Fit::Page);
      QTest::keyClick(&p, Qt::Key_C, Qt::AltModifier);
      ASSERT_EQ(QApplication::focusWidget(), p.cboChapter);
      if (opened) {
        QTest::keyClick(p.cboChapter, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = p.cboChapter->view();
        ASSERT_TRUE(list->isVisible());
        for (int i = 0; i < item; ++i) QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(p.CurrentSheet(), 0) << "the list open shows nothing yet";
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_FALSE(list->isVisible());
      } else {
        for (int i = 1; i <= item; ++i) {
          QTest::keyClick(p.cboChapter, Qt::Key_Down);
          EXPECT_EQ(p.Sheets()[static_cast<std::size_t>(p.CurrentSheet())].number, p.cboChapter->itemData(i).toInt());
          EXPECT_EQ(QApplication::focusWidget(), p.cboChapter) << "the arrows step on through the list";
        }
        QTest::keyClick(p.cboChapter, Qt::Key_Return);
      }
      EXPECT_EQ(p.CurrentSheet(), firstSheet);
      EXPECT_EQ(QApplication::focusWidget(), p.scroll) << "the keys are the sheets'";
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
      EXPECT_EQ(p.CurrentSheet(), firstSheet + 1);
      EXPECT_EQ(p.Sheets()[static_cast<std::size_t>(p.CurrentSheet())].chapterTitle, chapter);
      EXPECT_EQ(p.cboChapter->currentIndex(), item) << "still the chapter chosen";
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
      EXPECT_EQ(p.CurrentSheet(), firstSheet);
    });
  }
}

// Space and Shift+Space page as Page Down and Page Up do, at the sheets'
// width (a screen at a time) and with whole sheets (a sheet at a time),
// from the top of a sheet, its middle and its foot.
TEST_F(ReportPreviewTest, SpaceAndShiftSpacePageAsPageDownAndPageUp) {
  Calculate();
  Print([&](ReportPreview& p) {
    p.setWindowState(Qt::WindowNoState);
    p.resize(1000, 700);
    QApplication::processEvents();
    const struct {
      Qt::KeyboardModifiers mods;
      Qt::Key same;
    } keys[] = {{Qt::NoModifier, Qt::Key_PageDown}, {Qt::ShiftModifier, Qt::Key_PageUp}};
    for (const ReportPreview::Fit fit : {ReportPreview::Fit::Width, ReportPreview::Fit::Page}) {
      p.SetFit(fit);
      const int sheet = p.SheetTop(3) - p.SheetTop(2);
      for (const int from : {p.SheetTop(2) - (sheet - p.SheetHeight()), p.SheetTop(2) + sheet / 3,
                             p.SheetTop(3) - p.ViewHeight()}) {
        for (const auto& k : keys) {
          SCOPED_TRACE(std::string(fit == ReportPreview::Fit::Page ? "whole sheets" : "the width") + ", from " +
                       std::to_string(from) + (k.same == Qt::Key_PageUp ? ", Shift+Space" : ", Space"));
          p.scroll->verticalScrollBar()->setValue(from);
          QTest::keyClick(p.scroll, k.same);
          const int expected = p.ViewTop();
          ASSERT_NE(expected, from) << "the page key moves";
          p.scroll->verticalScrollBar()->setValue(from);
          QTest::keyClick(p.scroll, Qt::Key_Space, k.mods);
          EXPECT_EQ(p.ViewTop(), expected);
          EXPECT_EQ(p.txtPage->text().toInt(), p.Sheets()[static_cast<std::size_t>(p.CurrentSheet())].number);
        }
      }
    }
  });
}

// The top row at the least window size the program is made for: the
// chapter list, the page box and the scale stand on a row of their own
// below the buttons, and at every size no control overlaps another, each
// is as wide as it asks (the list's drop arrow shown, its widest chapter
// and 「目次」 in the page box whole) and within the window.
TEST_F(ReportPreviewTest, TheTopRowFitsTheWindowWithNothingOverlappingOrCut) {
  Calculate();
  Print([&](ReportPreview& p) {
    p.ShowSheet(0);
    ASSERT_EQ(p.txtPage->text(), "目次");
    // First as it opened, at the size of the screen, with every chapter
    // added to the list since.
    const struct {
      QSize size;  // none: as it opened
      bool below;  // the list, the page box and the scale below the buttons
    } cases[] = {{QSize(), p.width() <= 800},      {QSize(800, 600), true}, {QSize(1024, 768), false},
                 {QSize(1366, 768), false}, {QSize(800, 600), true}};
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.size.width()) + " x " + std::to_string(c.size.height()));
      if (c.size.isValid()) {
        p.setWindowState(Qt::WindowNoState);
        p.resize(c.size);
        ASSERT_EQ(p.size(), c.size);
      }
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
      const std::vector<QWidget*> row{p.cmdPrint, p.cmdPdf, p.cboChapter, p.txtPage, p.lblLastPage, p.cboZoom, p.cmdClose};
      std::vector<QRect> at;
      for (QWidget* w : row) at.emplace_back(w->mapTo(&p, QPoint(0, 0)), w->size());
      for (std::size_t i = 0; i < row.size(); ++i) {
        const char* name = row[i]->metaObject()->className();
        EXPECT_TRUE(row[i]->isVisible()) << name;
        EXPECT_TRUE(p.rect().contains(at[i])) << name;
        for (std::size_t j = i + 1; j < row.size(); ++j)
          EXPECT_FALSE(at[i].intersects(at[j])) << name << " and " << row[j]->metaObject()->className();
      }
      EXPECT_EQ(at[2].top() > at[0].bottom(), c.below) << "the chapter list below the buttons";
      EXPECT_GE(at[2].top(), at[0].top());
      // The list: its widest chapter and its drop arrow.
      QStyleOptionComboBox opt;
      opt.initFrom(p.cboChapter);
      opt.frame = true;
      const QStyle* style = p.cboChapter->style();
      const QRect field = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, p.cboChapter);
      const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, p.cboChapter);
      EXPECT_TRUE(p.cboChapter->rect().contains(arrow));
      EXPECT_FALSE(field.intersects(arrow));
      for (int i = 0; i < p.cboChapter->count(); ++i)
        EXPECT_GE(field.width(), p.cboChapter->fontMetrics().horizontalAdvance(p.cboChapter->itemText(i)))
            << p.cboChapter->itemText(i).toStdString();
      // The page box: 「目次」 whole, as the line edit draws it (its text
      // margins and frame inside).
      QStyleOptionFrame frame;
      frame.initFrom(p.txtPage);
      frame.lineWidth = p.txtPage->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, p.txtPage);
      const QRect text = p.txtPage->style()->subElementRect(QStyle::SE_LineEditContents, &frame, p.txtPage)
                             .marginsRemoved(p.txtPage->textMargins());
      // QLineEdit keeps 2 pixels either side of its text.
      EXPECT_GE(text.width() - 4, p.txtPage->fontMetrics().horizontalAdvance("目次"));
      for (QWidget* w : row)
        EXPECT_GE(w->width(), std::min(w->sizeHint().width(), w->maximumWidth())) << w->metaObject()->className();
    }
  });
}

// A page refused: the status bar says so, the box shows the page still
// shown (selected, the cursor in it for the next number), and the message
// goes with the next move, whichever it is; a number typed and left
// without Enter gives way to the page shown too.
TEST_F(ReportPreviewTest, AfterARefusedPageTheBoxShowsThePageShownAndTheMessageGoesWithTheNextMove) {
  Calculate();
  const struct {
    const char* move;
    std::function<void(ReportPreview&)> act;
  } moves[] = {
      {"Page Down", [](ReportPreview& p) { QTest::keyClick(p.txtPage, Qt::Key_PageDown); }},
      {"Space on the sheets", [](ReportPreview& p) {
         p.scroll->setFocus();
         QTest::keyClick(p.scroll, Qt::Key_Space);
       }},
      {"a chapter chosen", [](ReportPreview& p) {
         QTest::keyClick(&p, Qt::Key_C, Qt::AltModifier);
         QTest::keyClick(p.cboChapter, Qt::Key_End);
         QTest::keyClick(p.cboChapter, Qt::Key_Return);
       }},
      {"another page typed", [](ReportPreview& p) {
         QTest::keyClicks(p.txtPage, "3");
         QTest::keyClick(p.txtPage, Qt::Key_Return);
       }},
      {"Home on the sheets", [](ReportPreview& p) {
         p.scroll->setFocus();
         QTest::keyClick(p.scroll, Qt::Key_Home);
       }},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.move);
    Print([&](ReportPreview& p) {
      const auto numberShown = [&] { return p.Sheets()[static_cast<std::size_t>(p.CurrentSheet())].number; };
      const int lastPage = p.Sheets().back().number;
      p.ShowPage(6);
      QTest::keyClick(p.scroll, Qt::Key_G, Qt::ControlModifier);
      QTest::keyClicks(p.txtPage, "99");
      QTest::keyClick(p.txtPage, Qt::Key_Return);
      EXPECT_EQ(numberShown(), 6);
      EXPECT_EQ(p.status->currentMessage().toStdString(),
                "ページ「99」はありません（1～" + std::to_string(lastPage) + " ページ）。");
      EXPECT_EQ(p.txtPage->text(), "6");
      EXPECT_EQ(p.txtPage->selectedText(), "6");
      EXPECT_EQ(QApplication::focusWidget(), p.txtPage);
      const int top = p.ViewTop();
      m.act(p);
      EXPECT_NE(p.ViewTop(), top) << "moved";
      EXPECT_EQ(p.status->currentMessage(), "");
      if (!p.txtPage->hasFocus()) {
        EXPECT_EQ(p.txtPage->text().toInt(), numberShown());
      }
    });
  }
  // A number typed and left with Tab: the box shows the page shown.
  Print([&](ReportPreview& p) {
    p.ShowPage(4);
    QTest::keyClick(p.scroll, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClicks(p.txtPage, "17");
    QTest::keyClick(p.txtPage, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), p.txtPage);
    EXPECT_EQ(p.txtPage->text(), "4");
  });
}

TEST_F(ReportPreviewTest, AReportThatIsNotTheCasesIsSaidToBeSoAndShown) {
  Calculate();
  ChangeCase();
  std::size_t shown = 0;
  Print([&](ReportPreview& p) { shown = p.Sheets().size(); });
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages()[0], PrintCommand::kNotCurrent);
  EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::Information);
  EXPECT_EQ(shown, Expected().sheets.size());
}

// A figure file gone since the calculation: the report is not laid out,
// and the command's one message names the file.
TEST_F(ReportPreviewTest, AReportWithAFileGoneSinceTheCalculationIsRefusedNamingIt) {
  Calculate();
  fs::remove(Session::PrintFolder / "VT_108.PZK");
  bool shown = false;
  Print([&](ReportPreview&) { shown = true; }, false);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "帳票を印刷できません。\nVT_108.PZK は計算で作成した後で削除されています。\n"
            "計算/帳票作成を実行してから印刷してください。");
  EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::Exclamation);
  EXPECT_FALSE(shown);
}

TEST_F(ReportPreviewTest, FaultMessageListsTwentyAndCountsTheRest) {
  std::vector<std::string> faults;
  for (int i = 1; i <= 23; ++i) faults.push_back("問題" + std::to_string(i));
  const std::string text = PrintCommand::FaultMessage(faults);
  EXPECT_NE(text.find("\n問題20\nほか 3 件"), std::string::npos) << text;
  EXPECT_EQ(text.find("問題21"), std::string::npos);
  EXPECT_EQ(PrintCommand::FaultMessage({"a", "b"}), "帳票に次の問題があります（該当する箇所に印字しています）。\na\nb");
}

// PDF保存: the save dialog starts in the case's folder with the case's
// name; the PDF holds every sheet; an existing file is replaced only when
// the engineer says so.
TEST_F(ReportPreviewTest, ThePdfIsSavedWhereTheEngineerChoosesAsACaseIs) {
  const fs::path cases = tempDir / "cases";
  fs::create_directory(cases);
  Calculate();
  W().Case().SetPathName((cases / "岸壁A.VT2").string());
  const fs::path pdf = cases / "岸壁A.pdf";
  std::size_t sheets = 0;
  Print([&](ReportPreview& p) {
    sheets = p.Sheets().size();
    Choose((cases / "岸壁A").string());  // the extension is added
    p.cmdPdf->click();
    ASSERT_EQ(platform->ui.fileDialogs.size(), 1u);
    const Platform::FileDialogRequest& r = platform->ui.fileDialogs[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.initialFolder, cases.string() + "/");
    EXPECT_EQ(r.fileName, "岸壁A.pdf");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(platform->ui.busyDepth, 0);
    EXPECT_EQ(p.status->currentMessage().toStdString(), "PDFを保存しました: " + pdf.string());

    // Again: the name is taken. No asks again; a cancel then keeps the
    // file.
    const auto before = fs::last_write_time(pdf);
    Choose(pdf.string());
    platform->ui.Answer(Platform::Answer::No);
    CancelDialog();
    p.cmdPdf->click();
    EXPECT_EQ(platform->ui.fileDialogs.size(), 3u);
    EXPECT_EQ(Messages().back(), "既存の [岸壁A.pdf] に上書きしますか？");
    // Under the program's name, and Enter keeps the file: an issued PDF is
    // replaced only when the engineer says so.
    EXPECT_EQ(platform->ui.messages.back().title, Session::AppTitle);
    EXPECT_EQ(platform->ui.messages.back().buttons, Platform::Buttons::YesNoCancel);
    EXPECT_EQ(platform->ui.messages.back().enterGives, Platform::Answer::No);
    EXPECT_EQ(fs::last_write_time(pdf), before);
    // Yes replaces it.
    std::ofstream(pdf) << "old";
    Choose(pdf.string());
    platform->ui.Answer(Platform::Answer::Yes);
    p.cmdPdf->click();
  });
  const PdfReading::Info info = PdfReading::ReadInfo(pdf);
  EXPECT_EQ(info.pages, static_cast<int>(sheets));
  EXPECT_EQ(info.pageSizes, std::vector<std::string>(sheets, "595 x 842"));
}

// A case never saved: "計算書.pdf", first in the folder the file dialogs
// start in, then in the folder the last PDF went to, also after a restart.
TEST_F(ReportPreviewTest, ThePdfOfACaseNeverSavedIsProposedInTheLastFolderUsed) {
  Calculate();
  ASSERT_EQ(W().Case().PathName(), "無題");
  const fs::path archive = tempDir / "archive";
  fs::create_directory(archive);
  Print([&](ReportPreview& p) {
    Choose((archive / "岸壁B.pdf").string());
    p.cmdPdf->click();
  });
  ASSERT_EQ(platform->ui.fileDialogs.size(), 1u);
  EXPECT_EQ(platform->ui.fileDialogs[0].fileName, "計算書.pdf");
  EXPECT_EQ(platform->ui.fileDialogs[0].initialFolder, (tempDir / "DATA").string());
  ASSERT_TRUE(fs::exists(archive / "岸壁B.pdf"));
  // The folder is kept with the settings: a window started anew finds it.
  window.reset();
  StartWindow();
  Calculate();
  Print([&](ReportPreview& p) {
    CancelDialog();
    p.cmdPdf->click();
  });
  ASSERT_EQ(platform->ui.fileDialogs.size(), 2u);
  EXPECT_EQ(platform->ui.fileDialogs[1].fileName, "計算書.pdf");
  EXPECT_EQ(platform->ui.fileDialogs[1].initialFolder, archive.string());
  // A folder gone since: the dialogs' folder again.
  fs::remove_all(archive);
  Print([&](ReportPreview& p) {
    CancelDialog();
    p.cmdPdf->click();
  });
  EXPECT_EQ(platform->ui.fileDialogs.back().initialFolder, (tempDir / "DATA").string());
}

// Ctrl+P: the preview from the main window, the print dialog from the
// preview.
TEST_F(ReportPreviewTest, CtrlPOpensThePreviewAndThenThePrintDialog) {
  Calculate();
  bool dialogShown = false;
  const auto ctrlP = [](QWidget* w) { QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier); };
  Print(
      [&](ReportPreview& p) {
        QTimer::singleShot(0, [&] {
          auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
          dialogShown = dialog != nullptr;
          if (dialog) {
            EXPECT_EQ(dialog->minPage(), 1);
            EXPECT_EQ(dialog->maxPage(), p.Sheets().back().number) << "the pages the feet number";
            EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintCurrentPage));
            dialog->reject();
          }
        });
        ctrlP(p.scroll);
      },
      [&] { ctrlP(&W()); });
  EXPECT_TRUE(dialogShown);
}

// Esc while a report is still laid out closes the preview and stops the
// layout there: the command returns at once, and the faults of a layout
// that did not end are not said.
TEST_F(ReportPreviewTest, EscStopsALayoutStillRunning) {
  Calculate();
  const std::size_t whole = Expected().sheets.size();
  std::size_t atEsc = 0;
  bool pressed = false;
  QTimer poll;
  poll.setInterval(0);
  ReportPreview* seen = nullptr;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
    if (!preview) return;
    if (!pressed && !preview->Sheets().empty()) {
      pressed = true;
      seen = preview;
      EXPECT_FALSE(preview->Finished());
      atEsc = preview->Sheets().size();
      QTest::keyClick(preview->scroll, Qt::Key_Escape);
      EXPECT_FALSE(preview->isVisible());
      EXPECT_FALSE(preview->KeepLayingOut()) << "the layout is told to stop";
      QObject::connect(preview, &QObject::destroyed, [&] { seen = nullptr; });
    }
  });
  poll.start();
  W().mnuPrint->trigger();
  poll.stop();
  ASSERT_TRUE(pressed);
  EXPECT_EQ(seen, nullptr) << "the preview is gone";
  EXPECT_LT(atEsc, whole);
  // Nothing said once the preview is gone: no faults of a layout that was
  // stopped, no question left open.
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ReportPreviewTest, APdfThatCannotBeSavedIsNamedWithTheCause) {
  Calculate();
  const fs::path pdf = tempDir / "missing" / "r.pdf";
  Print([&](ReportPreview& p) {
    Choose(pdf.string());
    p.cmdPdf->click();
  });
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back().rfind(pdf.string() + " ﾌｧｲﾙに保存できません。\n原因: ", 0), 0u) << Messages().back();
  EXPECT_FALSE(fs::exists(pdf.parent_path()));
}

// 印刷: Qt's print dialog; what is printed is painted as the preview and
// the PDF are (here onto the dialog's printer writing a PDF file).
TEST_F(ReportPreviewTest, PrintingGoesThroughThePrintDialogAndTheSamePainter) {
  Calculate();
  const fs::path printed = tempDir / "printed.pdf";
  std::size_t sheets = 0;
  bool dialogShown = false;
  Print([&](ReportPreview& p) {
    sheets = p.Sheets().size();
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      dialogShown = true;
      dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
      dialog->printer()->setOutputFileName(QString::fromStdString(printed.string()));
      dialog->done(QDialog::Accepted);
    });
    p.cmdPrint->click();
  });
  EXPECT_TRUE(dialogShown);
  const PdfReading::Info info = PdfReading::ReadInfo(printed);
  EXPECT_EQ(info.pages, static_cast<int>(sheets));
  EXPECT_EQ(info.pageSizes, std::vector<std::string>(sheets, "595 x 842"));
  // The same text as the PDF of the same sheets.
  const auto pages = PdfReading::PageTexts(printed, true);
  ASSERT_FALSE(pages.empty());
  EXPECT_NE(pages.back().find(ReportPainter::PageNumberText(static_cast<int>(sheets) - 1)), std::string::npos)
      << pages.back();
}

// A machine without a printer: 印刷 says so before its dialog, which
// opens only when the engineer says so, and then proposes the PDF file in
// the case's folder under the case's name. The file printed carries the
// very text of vantor2-pdf's PDF of the same print folder (no look-alike
// of a character in place of the one the sheet shows).
TEST_F(ReportPreviewTest, WithoutAPrinterTheDialogWritesThePdfOfThePdfTool) {
  const fs::path cases = tempDir / "cases";
  fs::create_directory(cases);
  Calculate();
  W().Case().SetPathName((cases / "岸壁C.VT2").string());
  platform->printers.list = {true, "", {}};
  const std::string noPrinter =
      "このコンピューターにはプリンターがありません。\n印刷ダイアログでは「PDF ファイルに出力」だけを選べます。印刷ダイアログを開きますか？";
  bool dialogShown = false;
  QString proposed;
  const auto dialogWatch = [&] {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      dialogShown = dialog != nullptr;
      if (!dialog) return;
      proposed = dialog->findChild<QLineEdit*>("filename")->text();
      // 「PDF ファイルに出力」, the last entry (the only one without a
      // print server).
      auto* printers = dialog->findChild<QComboBox*>("printers");
      printers->setCurrentIndex(printers->count() - 1);
      dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)
          ->button(QDialogButtonBox::Ok)
          ->click();
    });
  };
  platform->ui.Answer(Platform::Answer::Cancel);
  Print([&](ReportPreview& p) {
    dialogWatch();
    p.cmdPrint->click();
    QApplication::processEvents();
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{noPrinter});
  EXPECT_FALSE(dialogShown);
  platform->ui.messages.clear();

  const fs::path printed = cases / "岸壁C.pdf";
  QString status;
  platform->ui.Answer(Platform::Answer::OK);
  Print([&](ReportPreview& p) {
    dialogWatch();
    p.cmdPrint->click();
    status = p.status->currentMessage();
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{noPrinter});
  EXPECT_TRUE(dialogShown);
  EXPECT_EQ(proposed.toStdString(), printed.string());
  EXPECT_EQ(status.toStdString(), "PDF ファイルに出力しました: " + printed.string());
  const fs::path tool = tempDir / "tool.pdf";
  const PdfReading::Run run = PdfReading::Start(VANTOR_PDF_TOOL, {Session::PrintFolder.string(), tool.string()});
  ASSERT_EQ(run.exit, 0) << run.err;
  const auto expected = PdfReading::PageTexts(tool, false);
  ASSERT_GT(expected.size(), 20u);
  EXPECT_EQ(PdfReading::PageTexts(printed, false), expected);
  EXPECT_EQ(PdfReading::ReadInfo(printed).pageSizes, PdfReading::ReadInfo(tool).pageSizes);
}

// Every text of the print dialog and of its printer properties in
// Japanese: Qt's catalogue, and the program's own where Qt's has none
// ("Pages", the duplex choices, "Advanced"). The paper sizes, units and
// sheet layouts are names and numbers.
TEST_F(ReportPreviewTest, ThePrintDialogSpeaksJapanese) {
  const auto own = QtPlatform::InstallOwnTranslations();
  const auto qt = QtPlatform::InstallQtTranslations();
  ASSERT_TRUE(own);
  ASSERT_TRUE(qt) << "Qt's Japanese catalogue (qt6-translations-l10n)";
  Calculate();
  const auto english = [](QString text) {
    static const QRegularExpression allowed(R"(\(&[A-Za-z]\)|PDF|^OK$)");
    text.remove(allowed);
    static const QRegularExpression latin("[A-Za-z]");
    return text.contains(latin);
  };
  const QStringList names = {"pageSizeCombo", "unitCombo", "pagesPerSheetCombo"};
  const auto texts = [&](QWidget* window) {
    QStringList t{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
      t << w->toolTip();
      if (auto* l = qobject_cast<QLabel*>(w)) t << l->text();
      if (auto* b = qobject_cast<QAbstractButton*>(w)) t << b->text();
      if (auto* g = qobject_cast<QGroupBox*>(w)) t << g->title();
      if (auto* tabs = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tabs->count(); ++i) t << tabs->tabText(i);
      if (auto* c = qobject_cast<QComboBox*>(w); c && !names.contains(c->objectName()))
        for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
    }
    t.removeAll(QString());
    return t;
  };
  QStringList dialogTexts, propertyTexts;
  Print([&](ReportPreview& p) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      // 「PDF ファイルに出力」: a printer's own options are its driver's
      // words.
      auto* printers = dialog->findChild<QComboBox*>("printers");
      printers->setCurrentIndex(printers->count() - 1);
      dialogTexts = texts(dialog);
      QTimer::singleShot(0, [&] {
        QWidget* properties = QApplication::activeModalWidget();
        ASSERT_NE(properties, dialog);
        propertyTexts = texts(properties);
        properties->close();
      });
      dialog->findChild<QAbstractButton*>("properties")->click();
      dialog->reject();
    });
    p.cmdPrint->click();
  });
  EXPECT_TRUE(dialogTexts.contains("ページ指定")) << dialogTexts.join('|').toStdString();
  EXPECT_TRUE(propertyTexts.contains("詳細設定")) << propertyTexts.join('|').toStdString();
  for (const QString& t : dialogTexts + propertyTexts) EXPECT_FALSE(english(t)) << t.toStdString();
}

// The sheets show when they have the cursor: their frame takes the
// selection colour, and gives it up when a button takes the cursor.
TEST_F(ReportPreviewTest, TheSheetsShowTheirFocus) {
  Calculate();
  Print([&](ReportPreview& p) {
    const QColor highlight = p.scroll->palette().color(QPalette::Highlight);
    const auto frame = [&] {
      const QImage image = p.scroll->grab().toImage();
      return image.pixelColor(1, image.height() / 2);
    };
    ASSERT_TRUE(p.scroll->hasFocus());
    EXPECT_EQ(frame(), highlight);
    p.cmdPrint->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_FALSE(p.scroll->hasFocus());
    EXPECT_NE(frame(), highlight);
  });
}

// The pages and the paper the print dialog says: pages 3 to 5 are the
// sheets whose feet print 3 to 5; on Letter with a left margin of 40 mm the
// sheet stands within the margins, as large as fits them.
TEST_F(ReportPreviewTest, PrintingPrintsThePagesAndThePaperTheDialogSays) {
  Calculate();
  const fs::path printed = tempDir / "printed.pdf";
  Print([&](ReportPreview& p) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      QPrinter* printer = dialog->printer();
      // As the dialog opens: A4 without margins.
      EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
      EXPECT_EQ(printer->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(0, 0, 0, 0));
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(QString::fromStdString(printed.string()));
      printer->setPrintRange(QPrinter::PageRange);
      printer->setFromTo(3, 5);
      printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(40, 10, 10, 10), QPageLayout::Millimeter));
      dialog->done(QDialog::Accepted);
    });
    p.cmdPrint->click();
  });
  const PdfReading::Info info = PdfReading::ReadInfo(printed);
  ASSERT_EQ(info.pages, 3);
  EXPECT_EQ(info.pageSizes, std::vector<std::string>(3, "612 x 792"));
  const auto pages = PdfReading::PageTexts(printed, true);
  ASSERT_EQ(pages.size(), 3u);
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(pages[static_cast<std::size_t>(i)].find(ReportPainter::PageNumberText(i + 3)), std::string::npos)
        << pages[static_cast<std::size_t>(i)];
  // Ink right of the left margin only: the sheet's own binding margin,
  // shrunk by (215.9 - 50) / 210, puts its texts 40 + 25 × 0.79 ≈ 60 mm
  // from the paper's edge.
  const QImage page = PdfReading::Picture(printed, 1, 72, tempDir);
  ASSERT_FALSE(page.isNull());
  const auto inkLeftOf = [&](double mm) {
    const int columns = static_cast<int>(mm / 25.4 * 72);
    for (int x = 0; x < columns; ++x)
      for (int y = 0; y < page.height(); ++y)
        if (qGray(page.pixel(x, y)) < 160) return true;
    return false;
  };
  EXPECT_FALSE(inkLeftOf(55));
  EXPECT_TRUE(inkLeftOf(65));
}

// Copies and the order the print dialog says: where the printer makes no
// copies of its own (a PDF file), two copies of pages 3 to 4 are printed
// as sets when collated and page by page when not, and 逆順 prints the
// last page first.
TEST_F(ReportPreviewTest, PrintingMakesTheCopiesInTheOrderTheDialogSays) {
  Calculate();
  struct Case {
    bool collate;
    bool reverse;
    std::vector<int> feet;
  };
  const Case cases[] = {
      {true, false, {3, 4, 3, 4}},
      {false, false, {3, 3, 4, 4}},
      {true, true, {4, 3, 4, 3}},
      {false, true, {4, 4, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.collate ? "collated" : "not collated") + (c.reverse ? ", reversed" : ""));
    const fs::path printed = tempDir / "copies.pdf";
    bool multiple = true;
    Print([&](ReportPreview& p) {
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        QPrinter* printer = dialog->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(printed.string()));
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(3, 4);
        printer->setCopyCount(2);
        printer->setCollateCopies(c.collate);
        printer->setPageOrder(c.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        multiple = printer->supportsMultipleCopies();
        dialog->done(QDialog::Accepted);
      });
      p.cmdPrint->click();
    });
    ASSERT_FALSE(multiple) << "a PDF file has no copies of its own";
    const auto pages = PdfReading::PageTexts(printed, true);
    ASSERT_EQ(pages.size(), c.feet.size());
    for (std::size_t i = 0; i < pages.size(); ++i)
      EXPECT_NE(pages[i].find(ReportPainter::PageNumberText(c.feet[i])), std::string::npos) << i << ": " << pages[i];
    fs::remove(printed);
  }
}

// Where the A4 sheet stands on the paper the printer has: worked out from
// the paper's size less its margins (mm).
TEST(SheetOnPaper, TheSheetFitsThePaperLessItsMarginsCentred) {
  struct Case {
    const char* what;
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
    double margin;  // on every side
    bool fullPage;  // the painter at the paper's corner, else at the margins'
    QRectF expected;
  };
  const auto portrait = QPageLayout::Portrait;
  const Case cases[] = {
      {"A4, no margins: its own size", QPageSize::A4, portrait, 0, true, QRectF(0, 0, 210, 297)},
      // 190 / 210 = 0.904762 against 277 / 297: the width decides; 297 ×
      // 0.904762 = 268.714, centred in 277 from 10.
      {"A4, 10 mm margins", QPageSize::A4, portrait, 10, true, QRectF(10, 14.142857, 190, 268.714286)},
      {"A4, 10 mm margins, origin at the margins", QPageSize::A4, portrait, 10, false,
       QRectF(0, 4.142857, 190, 268.714286)},
      // 420 / 297 = 1.414141 against 297 / 210 = 1.414286: the height; 210 ×
      // 1.414141 = 296.970 wide, centred in 297.
      {"A3 enlarges", QPageSize::A3, portrait, 0, true, QRectF(0.015152, 0, 296.969697, 420)},
      // 210 / 297 = 0.707071: 148.485 wide, centred in 297.
      {"A4 landscape", QPageSize::A4, QPageLayout::Landscape, 0, true, QRectF(74.257576, 0, 148.484848, 210)},
      // 279.4 / 297 = 0.940741: 197.556 wide, centred in 215.9.
      {"Letter", QPageSize::Letter, portrait, 0, true, QRectF(9.172222, 0, 197.555556, 279.4)},
  };
  for (const Case& c : cases) {
    QPageLayout layout(QPageSize(c.paper), c.orientation, QMarginsF(c.margin, c.margin, c.margin, c.margin),
                       QPageLayout::Millimeter);
    layout.setMode(c.fullPage ? QPageLayout::FullPageMode : QPageLayout::StandardMode);
    const QRectF at = ReportPdf::SheetOnPaper(layout);
    EXPECT_NEAR(at.left(), c.expected.left(), 0.01) << c.what;
    EXPECT_NEAR(at.top(), c.expected.top(), 0.01) << c.what;
    EXPECT_NEAR(at.width(), c.expected.width(), 0.01) << c.what;
    EXPECT_NEAR(at.height(), c.expected.height(), 0.01) << c.what;
  }
}

// ------------------------------------------------------------ on the screen

// The report's preview on the real display of a laptop (1366 × 768; the
// test command runs these tests on a virtual display of that size), read
// with the keyboard alone, as the preview opens and at 800 × 600: Ctrl+P in
// the main window opens it at the screen's size, every control above the
// sheets and the status bar is seen whole, Page Down brings every sheet's
// foot onto the screen and then the next sheet, Ctrl+0 shows whole sheets,
// Ctrl+G and a number go to that page, Esc closes. The grabs are kept in
// the build folder.
class LaptopScreenPreview : public MainWindowFixture {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "runs on the virtual display only";
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->geometry().size() != QSize(1366, 768)) GTEST_SKIP() << "runs on a screen of 1366 x 768";
    MainWindowFixture::SetUp();
    W().activateWindow();
    WaitFor([&] { return W().windowHandle() && W().windowHandle()->isExposed() && W().isActiveWindow(); });
    ValidCase(Session::CurrentCase());
    DataToForm(Pages());
    platform->ui.AnswerEveryHangingBar();
    W().mnuCalRun->trigger();
    ASSERT_EQ(Messages(), std::vector<std::string>{"計算終了"});
  }
  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  static void WaitFor(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  // w seen whole within the preview, and the preview on the screen.
  static bool SeenWhole(QWidget* w, QWidget* window) {
    const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
    return w->isVisible() && w->visibleRegion().boundingRect() == w->rect() &&
           QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).contains(global) &&
           QGuiApplication::primaryScreen()->geometry().contains(global);
  }
  static void Key(ReportPreview& p, Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(p.windowHandle(), k, mods);
    Settle();
  }
  static void Grab(ReportPreview& p, const QString& name) {
    EXPECT_TRUE(p.grab().toImage().save(QString(VANTOR_BINARY_DIR) + "/" + name, "PNG"));
  }
};

TEST_F(LaptopScreenPreview, TheReportIsReadWithTheKeyboard) {
  bool walked = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
    if (!preview || !preview->Finished() || !preview->windowHandle() || !preview->windowHandle()->isExposed()) return;
    poll.stop();
    walked = true;
    ReportPreview& p = *preview;
    WaitFor([&] { return p.isActiveWindow(); });
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(p.width(), screen.width() - 40) << "opens at the screen's size";
    EXPECT_GE(p.height(), screen.height() - 80);
    const int n = static_cast<int>(p.Sheets().size());
    for (const QSize size : {QSize(), QSize(800, 600)}) {
      SCOPED_TRACE(size.width());
      if (size.isValid()) {
        p.setWindowState(Qt::WindowNoState);
        p.setGeometry(QRect(QPoint(0, 0), size));
        Settle();
      }
      const QString at = size.isValid() ? QString("800") : QString("laptop");
      for (QWidget* w : std::initializer_list<QWidget*>{p.cmdPrint, p.cmdPdf, p.cboChapter, p.txtPage, p.lblLastPage,
                                                        p.cboZoom, p.cmdClose, p.lblPage})
        EXPECT_TRUE(SeenWhole(w, &p)) << w->metaObject()->className() << " " << w->x();
      // The chapter list holds its widest name.
      for (int i = 0; i < p.cboChapter->count(); ++i)
        EXPECT_GE(p.cboChapter->width(), p.cboChapter->fontMetrics().horizontalAdvance(p.cboChapter->itemText(i)));
      // The sheets as wide as the window; Page Down from the first sheet
      // to the last sheet's foot.
      Key(p, Qt::Key_2, Qt::ControlModifier);
      Key(p, Qt::Key_Home);
      ASSERT_TRUE(p.scroll->hasFocus());
      std::vector<std::pair<int, int>> views;
      int presses = 0;
      for (int before = -1; before != p.ViewTop() && presses < 30 * n; ++presses) {
        before = p.ViewTop();
        views.emplace_back(p.ViewTop(), p.ViewTop() + p.ViewHeight());
        const int shown = p.Sheets()[static_cast<std::size_t>(p.CurrentSheet())].number;
        EXPECT_TRUE(p.lblPage->text().startsWith(shown == 0 ? QString("目次") : QString("%1 ページ").arg(shown)))
            << p.lblPage->text().toStdString();
        if (presses == 1) Grab(p, QString("screenshot_preview_%1_pagedown.png").arg(at));
        Key(p, Qt::Key_PageDown);
      }
      EXPECT_GT(presses, n) << "more than a screen to a sheet at the sheets' width";
      EXPECT_EQ(p.CurrentSheet(), n - 1);
      // Each sheet's foot (its page number) was on the screen.
      for (int i = 0; i < n; ++i) {
        const int foot = p.SheetTop(i) + p.SheetHeight() * 285 / 297;
        EXPECT_TRUE(std::any_of(views.begin(), views.end(),
                                [&](const auto& v) { return v.first <= foot && foot < v.second; }))
            << "the foot of sheet " << i;
      }
      // Whole sheets: a Page Down a sheet.
      Key(p, Qt::Key_0, Qt::ControlModifier);
      Key(p, Qt::Key_Home);
      Key(p, Qt::Key_PageDown);
      EXPECT_EQ(p.CurrentSheet(), 1);
      EXPECT_LE(p.ViewTop(), p.SheetTop(1));
      EXPECT_GE(p.ViewTop() + p.ViewHeight(), p.SheetTop(1) + p.SheetHeight());
      Grab(p, QString("screenshot_preview_%1_whole_sheet.png").arg(at));
      // Ctrl+G, a page number, Enter.
      Key(p, Qt::Key_G, Qt::ControlModifier);
      EXPECT_TRUE(p.txtPage->hasFocus());
      Key(p, Qt::Key_1);
      Key(p, Qt::Key_0);
      Key(p, Qt::Key_Return);
      EXPECT_EQ(p.Sheets()[static_cast<std::size_t>(p.CurrentSheet())].number, 10);
      EXPECT_TRUE(p.lblPage->text().startsWith("10 ページ")) << p.lblPage->text().toStdString();
      EXPECT_TRUE(p.scroll->hasFocus());
      Grab(p, QString("screenshot_preview_%1_page10.png").arg(at));
    }
    Key(p, Qt::Key_Escape);
    EXPECT_FALSE(p.isVisible());
  });
  poll.start();
  QTest::keyClick(W().windowHandle(), Qt::Key_P, Qt::ControlModifier);
  poll.stop();
  EXPECT_TRUE(walked);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
