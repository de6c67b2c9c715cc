// A frame that fills a tab page and scrolls up and down when what it holds
// reaches below the page: the page then shows a vertical scroll bar, and
// only then. The controls stand on Frame() at the places the page gives
// them, whatever the page's size; the frame is as wide as the page and as
// tall as the page or, when its lowest shown control reaches lower, down to
// a margin under that control, so that the scroll bar reaches every
// control. A control that takes the focus is scrolled into view. The frame
// itself is no stop of Tab, and keys do not scroll it (the wheel and the
// scroll bar do).
#pragma once

#include <QScrollArea>

class QFrame;

class ScrollPanel : public QScrollArea {
  Q_OBJECT
 public:
  explicit ScrollPanel(QWidget* page);

  QFrame* Frame() const { return frame_; }
  // The bottom edge of the lowest control shown on the frame, pixels from
  // its top (0 without one): the height at which the frame shows them all
  // without its scroll bar.
  int ContentBottom() const { return contentBottom_; }

 signals:
  // ContentBottom changed (a control shown, hidden, moved or resized).
  void ContentChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Sizes the frame to the page and its controls.
  void Fit();

  QFrame* frame_;
  int contentBottom_ = 0;
  // The space kept below the lowest control when the frame scrolls, pixels.
  static constexpr int kBottomMargin = 8;
};
