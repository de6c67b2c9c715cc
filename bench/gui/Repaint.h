// Waiting for the screen after a change: every posted event processed, so
// that every paint event the change caused has been delivered and its
// widgets drawn into the window's backing store; and counting those paint
// events.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

class PaintCounter : public QObject {
 public:
  PaintCounter() { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;

  long count = 0;
  // Set to list the widgets painted (by class and object name).
  bool listing = false;
  std::map<std::string, int> painted;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      ++count;
      if (listing) {
        const QObject* named = o;
        // A viewport or inner widget: name it after its owner.
        while (named && named->objectName().isEmpty() && named->parent()) named = named->parent();
        ++painted[std::string(o->metaObject()->className()) + " " +
                  (named ? named->objectName().toStdString() : std::string())];
      }
    }
    return false;
  }

  void Print(const char* title) const {
    std::fprintf(stderr, "%s: %ld paint events\n", title, count);
    for (const auto& [name, n] : painted) std::fprintf(stderr, "  %3d %s\n", n, name.c_str());
  }
};

// Processes every posted event, the window's repaint request among them:
// when it returns every paint event of the repaint has been delivered.
inline void FinishRepaint() { QApplication::processEvents(); }

inline void WaitUntilExposed(QWidget& w) {
  while (!(w.windowHandle() && w.windowHandle()->isExposed())) QApplication::processEvents();
  FinishRepaint();
}

// Times leaving a bar box, to the end of the repaint, with its text
// alternating between a and b so that every leave changes the member. The
// paint events of the last leave are left in paints; with
// VANTOR_BENCH_LIST_PAINTS set the widgets painted by the first are listed.
template <class Box>
void TimeLeaves(benchmark::State& state, Box* box, const char* a, const char* b, int tab, PaintCounter& paints) {
  bool list = std::getenv("VANTOR_BENCH_LIST_PAINTS") != nullptr;
  bool first = true;
  for (auto _ : state) {
    state.PauseTiming();
    // The text as the engineer types it: a box stores only typed text.
    box->setText(first ? a : b);
    box->setModified(true);
    first = !first;
    FinishRepaint();
    paints.count = 0;
    paints.listing = list;
    state.ResumeTiming();
    box->onLeave();
    FinishRepaint();
    state.PauseTiming();
    if (paints.listing) {
      paints.Print(("tab " + std::to_string(tab)).c_str());
      paints.listing = list = false;
    }
    state.ResumeTiming();
  }
  state.counters["paints"] = static_cast<double>(paints.count);
}
