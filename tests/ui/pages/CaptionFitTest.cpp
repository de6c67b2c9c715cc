// At the start-up size of 800 x 600 every caption of the input pages is
// shown whole: each label, option button, check box, frame title and
// command button is wide enough for its text in its own font, and stands
// inside its frame and the page, under no frame or field stacked over it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <set>

#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "support/ValidCase.h"
#include "ui/pages/FormData.h"
#include "ui/pages/PagesFixture.h"

namespace {

class CaptionFit : public PagesFixture {
 protected:
  // The widest line of a caption in font (an "&" marks a mnemonic and is
  // not drawn).
  static int TextWidth(QString text, const QFont& font) {
    text.remove('&');
    text.replace('\r', '\n');
    const QFontMetrics fm(font);
    int widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
  }

  // The place the style gives a frame's title: as wide as the title
  // (whatever the frame's width), in the frame's coordinates.
  static QRect TitleRect(QGroupBox* g) {
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.textAlignment = g->alignment();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  }

  // The width a caption needs; a frame's title needs its place whole.
  static int NeededWidth(QWidget* w, const QString& text) {
    if (auto* g = qobject_cast<QGroupBox*>(w)) return TitleRect(g).width();
    return TextWidth(text, w->font());
  }

  // Where a control draws its caption, in its own coordinates.
  static QRect CaptionRect(QWidget* w) {
    if (auto* g = qobject_cast<QGroupBox*>(w)) return TitleRect(g).intersected(g->rect());
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
      return b->rect().adjusted(margin, 0, -margin, 0);
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      QStyleOptionButton opt;
      opt.initFrom(b);
      opt.text = b->text();
      const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
      return b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt,
                                        b);
    }
    auto* l = static_cast<QLabel*>(w);
    return l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  }

  // Whether a shown widget paints over what lies under it: frames, fields,
  // grids and pictures do; labels and option buttons leave it seen.
  static bool Covers(const QWidget* w) {
    return w->isVisible() && !qobject_cast<const QLabel*>(w) && !qobject_cast<const QRadioButton*>(w) &&
           !qobject_cast<const QCheckBox*>(w);
  }

  // The part of r (in w's coordinates) that the ancestors of w up to top
  // leave in view and, while w is shown, that no widget stacked above w or
  // an ancestor (a later sibling) covers; a cover that splits r leaves r's
  // left part. (A hidden control shares its place with the one shown in
  // its stead.)
  static QRect InView(QWidget* w, QRect r, QWidget* top) {
    const bool shown = w->isVisible();
    for (QWidget* p = w; p != top; p = p->parentWidget()) {
      r = r.translated(p->pos()).intersected(p->parentWidget()->rect());
      const QObjectList& siblings = p->parentWidget()->children();
      for (qsizetype i = siblings.indexOf(p) + 1; shown && i < siblings.size() && !r.isEmpty(); ++i) {
        auto* above = qobject_cast<QWidget*>(siblings[i]);
        if (!above || above->isWindow() || !Covers(above)) continue;
        const QRect c = above->geometry().intersected(r);
        if (c.isEmpty()) continue;
        if (c.height() == r.height() && c.left() > r.left())
          r.setRight(c.left() - 1);  // the right part is covered
        else if (c.width() == r.width() && c.top() > r.top())
          r.setBottom(c.top() - 1);  // the lower part is covered
        else
          r = QRect();  // covered from the left or the top, or in the middle
      }
      if (r.isEmpty()) break;
    }
    return r;
  }

  // Every caption on the tab page shown: its text fits where the control
  // draws it, and that place is in view. Hidden controls are checked as
  // well, for the options that show them.
  void ExpectCaptionsFit(QWidget* page, const std::string& where) {
    std::vector<QWidget*> controls;
    for (QLabel* l : page->findChildren<QLabel*>())
      if (!l->wordWrap() && l->pixmap().isNull() && !l->text().isEmpty()) controls.push_back(l);
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
      if ((qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b) || qobject_cast<QPushButton*>(b)) &&
          !b->text().isEmpty())
        controls.push_back(b);
    for (QGroupBox* g : page->findChildren<QGroupBox*>())
      if (!g->title().isEmpty()) controls.push_back(g);
    for (QWidget* w : controls) {
      const QString text = qobject_cast<QLabel*>(w)       ? static_cast<QLabel*>(w)->text()
                           : qobject_cast<QGroupBox*>(w) ? static_cast<QGroupBox*>(w)->title()
                                                          : static_cast<QAbstractButton*>(w)->text();
      const QRect caption = CaptionRect(w);
      const int needed = NeededWidth(w, text);
      const std::string what = where + " " + w->objectName().toStdString() + " \"" + text.toStdString() + "\"";
      EXPECT_LE(needed, caption.width()) << what;
      const QRect drawn(caption.left(), caption.top(), needed, caption.height());
      const QRect seen = InView(w, drawn, page);
      EXPECT_EQ(seen.width(), needed) << what << ": cut by its frame, the page or a frame over it";
      EXPECT_EQ(seen.height(), drawn.height()) << what << ": cut by its frame, the page or a frame over it";
    }
  }
};

TEST_F(CaptionFit, EveryCaptionOfEveryPageAndTabFitsUnderBothMethodsAndEveryShapeType) {
  ASSERT_EQ(W().size(), QSize(800, 600));
  CBlockInfo& c = Typedef::BlockInfo();
  // (tab set, tab) looked at under each method.
  std::set<std::pair<int, int>> seen[2];
  for (int method : {0, 1}) {
    for (int shape = 0; shape < 4; ++shape) {
      // The seismic pattern with one counterfort, the pull-back pattern with
      // two (where the shape type has them), with uplift: every tab opens.
      for (int pattern : {1, 2}) {
        ValidCase(c);
        c.Set設計手法(method);
        c.Set形状種類(shape);
        c.Set検討パターン(pattern);
        c.SetNFhk(pattern - 1);
        c.Set寸法(16, 1.0);  // Bb, the distance of two counterforts
        c.Set揚圧力考慮(true);
        c.SetDsSw(1);
        for (int i = 0; i < 4; ++i) c.Set荷重土圧(i, 64, 10.0 * i);
        DataToForm(Pages());
        for (int page = 0; page < InputPages::kPages; ++page) {
          ASSERT_TRUE(Pages().tlbItem->ButtonEnabled(page + 1)) << "the case opens every page";
          ShowPage(page);
          TabSet* tabs = Pages().TabSetOf(page);
          ASSERT_TRUE(tabs->isVisible()) << page << " " << (Messages().empty() ? "" : Messages().back());
          const int set = int(std::find(Pages().sstRoot.begin(), Pages().sstRoot.end(), tabs) - Pages().sstRoot.begin());
          for (int t = 0; t < tabs->Tabs(); ++t) {
            if (!tabs->TabEnabled(t) || !tabs->TabVisible(t)) continue;
            tabs->SetTab(t);
            GuiSupport::ProcessEvents();
            ExpectCaptionsFit(tabs->currentWidget(), "method " + std::to_string(method) + " shape " +
                                                         std::to_string(shape) + " pattern " +
                                                         std::to_string(pattern) + " tab set " +
                                                         std::to_string(set) + "/" + std::to_string(t));
            seen[method].insert({set, t});
          }
        }
      }
    }
  }
  // The captions outside the tab sets are those of the two groups that
  // stand below the client area on purpose, reached by enlarging the
  // window.
  QWidget* const wakugai = Find("frmWakugai");
  QWidget* const fixedBeam = Find("chk扶壁二枚単純ばりSw");
  const auto underATabSet = [&](QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
      if (std::find(Pages().sstRoot.begin(), Pages().sstRoot.end(), p) != Pages().sstRoot.end()) return true;
    return false;
  };
  for (QWidget* w : W().findChildren<QWidget*>()) {
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QRadioButton*>(w) && !qobject_cast<QCheckBox*>(w)) continue;
    if (underATabSet(w) || w == fixedBeam || wakugai->isAncestorOf(w) || !W().centralWidget()->isAncestorOf(w))
      continue;
    ADD_FAILURE() << "a caption outside the pages: " << w->objectName().toStdString();
  }

  for (int method : {0, 1}) {
    std::set<std::pair<int, int>> every;
    for (int set : {0, 1, 2, 3, 4, method == 0 ? 5 : 7, 6})
      for (int t = 0; t < Pages().sstRoot[set]->Tabs(); ++t) every.insert({set, t});
    if (method == 0) {
      // The limit-state factors and the front-wall friction of the
      // limit-state method.
      every.erase({0, 2});
      every.erase({2, 6});
    }
    EXPECT_EQ(seen[method], every) << "method " << method;
  }
}

}  // namespace
