#include "ui/controls/ScrollPanel.h"

#include <QApplication>
#include <QChildEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

ScrollPanel::ScrollPanel(QWidget* page) : QScrollArea(page), frame_(new QFrame) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(this);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidgetResizable(false);
  // No stop of Tab: the frame takes no typing.
  setFocusPolicy(Qt::NoFocus);
  // The page's own background shows through.
  viewport()->setAutoFillBackground(false);
  setWidget(frame_);
  frame_->setAutoFillBackground(false);
  frame_->installEventFilter(this);
  // The viewport narrows when the scroll bar comes.
  viewport()->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && frame_->isAncestorOf(now)) ensureWidgetVisible(now, 0, 0);
  });
}

bool ScrollPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport()) {
    if (event->type() == QEvent::Resize) Fit();
    return QScrollArea::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::ChildAdded:
      if (watched == frame_) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) child->installEventFilter(this);
      }
      break;
    case QEvent::ChildRemoved:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      if (watched == frame_ ? event->type() == QEvent::ChildRemoved : watched->parent() == frame_) Fit();
      break;
    default:
      break;
  }
  return QScrollArea::eventFilter(watched, event);
}

void ScrollPanel::keyPressEvent(QKeyEvent* event) {
  // Keys reach the frame only from its controls, which left them unused:
  // they do not scroll the control with the cursor out of view.
  event->ignore();
}

void ScrollPanel::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  Fit();
}

void ScrollPanel::Fit() {
  int bottom = 0;
  for (QObject* o : frame_->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && !w->isWindow() && w->isVisibleTo(frame_)) bottom = std::max(bottom, w->geometry().bottom() + 1);
  }
  // What reaches below the page scrolls, with a margin under it.
  const int page = viewport()->height();
  const QSize size(viewport()->width(), bottom > page ? bottom + kBottomMargin : page);
  if (frame_->size() != size) frame_->resize(size);
  if (bottom != contentBottom_) {
    contentBottom_ = bottom;
    emit ContentChanged();
  }
}
