// Whether the captions of a window are shown whole: each label, option
// button, check box, frame title and command button is wide enough for its
// text in its own font, and stands inside its frame and the window (or tab
// page) that holds it, under no frame or field stacked over it.
#pragma once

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
#include <string>
#include <vector>

namespace CaptionChecks {

// The lines of a caption (an "&" marks a mnemonic and is not drawn).
inline QStringList Lines(QString text) {
  text.remove('&');
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  return text.split('\n');
}

// The widest line of a caption in font.
inline int TextWidth(const QString& text, const QFont& font) {
  const QFontMetrics fm(font);
  int widest = 0;
  for (const QString& line : Lines(text)) widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

// The place the style gives a frame's title: as wide as the title
// (whatever the frame's width), in the frame's coordinates.
inline QRect TitleRect(QGroupBox* g) {
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.textAlignment = g->alignment();
  opt.lineWidth = 1;
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
}

// The width a caption needs; a frame's title needs its place whole.
inline int NeededWidth(QWidget* w, const QString& text) {
  if (auto* g = qobject_cast<QGroupBox*>(w)) return TitleRect(g).width();
  return TextWidth(text, w->font());
}

// The height a caption's lines need (a line break at its end adds none).
inline int NeededHeight(QWidget* w, const QString& text) {
  if (auto* g = qobject_cast<QGroupBox*>(w)) return TitleRect(g).height();
  QStringList lines = Lines(text);
  while (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  return QFontMetrics(w->font()).height() * static_cast<int>(lines.size());
}

// Where a control draws its caption, in its own coordinates.
inline QRect CaptionRect(QWidget* w) {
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
    return b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
  }
  auto* l = static_cast<QLabel*>(w);
  return l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
}

// Whether a shown widget paints over what lies under it: frames, fields,
// grids and pictures do; labels and option buttons leave it seen.
inline bool Covers(const QWidget* w) {
  return w->isVisible() && !qobject_cast<const QLabel*>(w) && !qobject_cast<const QRadioButton*>(w) &&
         !qobject_cast<const QCheckBox*>(w);
}

// The part of r (in w's coordinates) that the ancestors of w up to top
// leave in view and, while w is shown, that no widget stacked above w or
// an ancestor (a later sibling) covers; a cover that splits r leaves r's
// left part. (A hidden control shares its place with the one shown in
// its stead.)
inline QRect InView(QWidget* w, QRect r, QWidget* top) {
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

// Every caption under top (a tab page or a window): its text fits where the
// control draws it, and that place is in view, margin pixels or more inside
// top's edges. Hidden controls are checked as well, for the options that
// show them. A label that wraps its text is left out (it takes the lines it
// needs); a caption broken into lines needs the width of its widest line
// and the height of all of them.
inline void ExpectCaptionsFit(QWidget* top, const std::string& where, int margin = 0) {
  std::vector<QWidget*> controls;
  for (QLabel* l : top->findChildren<QLabel*>())
    if (!l->wordWrap() && l->pixmap().isNull() && !l->text().isEmpty()) controls.push_back(l);
  for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
    if ((qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b) || qobject_cast<QPushButton*>(b)) &&
        !b->text().isEmpty())
      controls.push_back(b);
  for (QGroupBox* g : top->findChildren<QGroupBox*>())
    if (!g->title().isEmpty()) controls.push_back(g);
  for (QWidget* w : controls) {
    const QString text = qobject_cast<QLabel*>(w)       ? static_cast<QLabel*>(w)->text()
                         : qobject_cast<QGroupBox*>(w) ? static_cast<QGroupBox*>(w)->title()
                                                        : static_cast<QAbstractButton*>(w)->text();
    const QRect caption = CaptionRect(w);
    const int needed = NeededWidth(w, text);
    const std::string what = where + " " + w->objectName().toStdString() + " \"" + text.toStdString() + "\"";
    EXPECT_LE(needed, caption.width()) << what;
    if (qobject_cast<QLabel*>(w)) {
      EXPECT_LE(NeededHeight(w, text), caption.height()) << what << ": lines cut";
    }
    const QRect drawn(caption.left(), caption.top(), needed, caption.height());
    const QRect seen = InView(w, drawn, top);
    EXPECT_EQ(seen.width(), needed) << what << ": cut by its frame, the window or a frame over it";
    EXPECT_EQ(seen.height(), drawn.height()) << what << ": cut by its frame, the window or a frame over it";
    const QRect inTop(w->mapTo(top, drawn.topLeft()), drawn.size());
    EXPECT_TRUE(top->rect().adjusted(margin, margin, -margin, -margin).contains(inTop))
        << what << ": closer than " << margin << " pixels to the edge";
  }
}

}  // namespace CaptionChecks
