// Every caption, label, heading, tooltip and hint of the input pages, read
// off the real window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSet>

#include "design/Session.h"
#include "support/ValidCase.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PageTexts.h"
#include "ui/pages/PagesFixture.h"
#include "ui/controls/StatusPanels.h"

namespace {

class PageCaptions : public PagesFixture {
 protected:
  // Every text the widgets under w show: labels, frame captions, buttons;
  // a caption broken into lines reads as one.
  static QSet<QString> TextsUnder(QWidget* w) {
    QSet<QString> texts;
    for (QLabel* l : w->findChildren<QLabel*>()) texts.insert(QString(l->text()).remove('\n'));
    for (QGroupBox* g : w->findChildren<QGroupBox*>()) texts.insert(g->title());
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) texts.insert(b->text());
    return texts;
  }
  void ExpectAll(QWidget* w, const std::vector<std::string>& expected, const char* page) {
    const QSet<QString> texts = TextsUnder(w);
    for (const std::string& t : expected)
      EXPECT_TRUE(texts.contains(QString::fromStdString(t))) << page << ": " << t;
  }
};

TEST_F(PageCaptions, OptionGroupsInTheirFrames) {
  for (const PageTexts::OptionGroup& g : PageTexts::kOptionGroups) {
    for (std::size_t i = 0; i < g.captions.size(); ++i) {
      auto* b = Find<QAbstractButton>(QString("%1(%2)").arg(g.name).arg(i));
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->text().toStdString(), g.captions[i]) << g.name << i;
      if (g.frame) {
        auto* frame = qobject_cast<QGroupBox*>(b->parentWidget());
        ASSERT_NE(frame, nullptr) << g.name;
        EXPECT_EQ(frame->title().toStdString(), g.frame) << g.name;
      }
    }
    EXPECT_EQ(W().findChild<QAbstractButton*>(QString("%1(%2)").arg(g.name).arg(g.captions.size())), nullptr)
        << g.name << " has no further member";
  }
}

TEST_F(PageCaptions, ButtonsLabelsTooltipsAndPageTexts) {
  for (const auto& c : PageTexts::kCaptions)
    EXPECT_EQ(Find<QAbstractButton>(c.name)->text().toStdString(), c.text) << c.name;
  for (const auto& c : PageTexts::kLabels)
    EXPECT_EQ(Find<QLabel>(c.name)->text().toStdString(), c.text) << c.name;
  for (const auto& c : PageTexts::kToolTips)
    EXPECT_EQ(Find<QWidget>(c.name)->toolTip().toStdString(), c.text) << c.name;

  InputPages& p = Pages();
  ExpectAll(p.sstRoot[0], PageTexts::kDesignConditionTexts, "design conditions");
  ExpectAll(p.sstRoot[1], PageTexts::kShapeTexts, "shape");
  // The loads page, built when it is first reached.
  p.loads.BuildNow();
  ExpectAll(p.sstRoot[2], PageTexts::kLoadTexts, "loads");
  ExpectAll(p.sstRoot[3], PageTexts::kPositionTexts, "check positions");
  ExpectAll(p.sstRoot[4], PageTexts::kHangingBarTexts, "hanging bars");
  ExpectAll(Find<QWidget>("frmWakugai"), PageTexts::kWakugaiTexts, "negative uplift");
  EXPECT_EQ(Find<QGroupBox>("frmWakugai")->title(), "負の揚圧力(限界)");
}

TEST_F(PageCaptions, CounterfortBoxesWriteTheirHintsWhileTheyHaveTheCursor) {
  // A case that passes the check: the status bar names no refusal.
  ValidCase(Session::CurrentCase());
  DataToForm(Pages());
  ShowPage(0, 1);
  for (const auto& h : PageTexts::kHints) {
    Box(h.name)->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
    EXPECT_EQ(Pages().stbMain->PanelText(1).toStdString(), h.text) << h.name;
  }
  // Another box with the cursor, the hint goes; so it does at a page
  // switch.
  Box("txt単重海水")->setFocus(Qt::MouseFocusReason);
  GuiSupport::ProcessEvents();
  EXPECT_EQ(Pages().stbMain->PanelText(1), "");
  Box(PageTexts::kHints.front().name)->setFocus(Qt::MouseFocusReason);
  GuiSupport::ProcessEvents();
  EXPECT_EQ(Pages().stbMain->PanelText(1).toStdString(), PageTexts::kHints.front().text);
  ShowPage(1);
  EXPECT_EQ(Pages().stbMain->PanelText(1), "");
}

}  // namespace
