#include "ui/controls/InputMethod.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace InputMethod {

namespace {

constexpr const char* kKeptOff = "inputMethodKeptOff";
constexpr Qt::InputMethodHints kNumberHints = Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText;

// Answers "no input method" for the widget it watches, keeps its attribute
// off when the widget is made editable or enabled again, and keeps from it
// a text the input method commits without composing it there first.
class Off : public QObject {
 public:
  explicit Off(QWidget* w) : QObject(w) { Apply(w); }

  static void Apply(QWidget* w) {
    w->setAttribute(Qt::WA_InputMethodEnabled, false);
    w->setInputMethodHints(kNumberHints);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* w = static_cast<QWidget*>(watched);
    switch (e->type()) {
      case QEvent::InputMethodQuery: {
        auto* query = static_cast<QInputMethodQueryEvent*>(e);
        if (!(query->queries() & Qt::ImEnabled)) return false;
        // Every other query as the widget answers it.
        for (int bit = 0; bit < 32; ++bit) {
          const auto q = static_cast<Qt::InputMethodQuery>(query->queries().toInt() & (1u << bit));
          if (q) query->setValue(q, q == Qt::ImEnabled ? QVariant(false) : w->inputMethodQuery(q));
        }
        query->accept();
        return true;
      }
      case QEvent::InputMethod: {
        // Keys typed here do not go through the input method: a text it
        // commits here that was not being composed here belongs to a
        // composition begun in another box.
        auto* im = static_cast<QInputMethodEvent*>(e);
        const bool committedOnly = im->preeditString().isEmpty() &&
                                   (!im->commitString().isEmpty() || im->replacementLength() != 0);
        if (committedOnly && !composing_) {
          e->accept();
          return true;
        }
        composing_ = !im->preeditString().isEmpty();
        return false;
      }
      case QEvent::ReadOnlyChange:
      case QEvent::EnabledChange:
        if (w->testAttribute(Qt::WA_InputMethodEnabled)) Apply(w);
        return false;
      default: return false;
    }
  }

 private:
  // Something is being composed in the widget (shown, not yet committed).
  bool composing_ = false;
};

// Sees, before any widget, every key and mouse button pressed in the
// program's windows and everything the input method sends.
class Watcher : public QObject {
 public:
  using QObject::QObject;

  unsigned presses = 0;
  // The text the input method may commit once more (empty: none).
  QString repeat;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (watched->isWindowType()) {
          ++presses;
          repeat.clear();
        }
        return false;
      case QEvent::InputMethod: {
        if (repeat.isEmpty()) return false;
        auto* im = static_cast<QInputMethodEvent*>(e);
        const bool noText = im->preeditString().isEmpty() && im->replacementLength() == 0;
        // The empty composition the input method sends as it lets go of
        // the text changes nothing.
        if (noText && im->commitString().isEmpty()) return false;
        const bool isRepeat = noText && im->commitString() == repeat;
        repeat.clear();
        if (!isRepeat) return false;
        e->accept();
        return true;
      }
      default: return false;
    }
  }
};

Watcher& TheWatcher() {
  static QPointer<Watcher> watcher;
  if (!watcher) {
    watcher = new Watcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
  }
  return *watcher;
}

}  // namespace

void KeepOff(QWidget* w) {
  TheWatcher();
  if (w->property(kKeptOff).toBool()) return;
  w->setProperty(kKeptOff, true);
  w->installEventFilter(new Off(w));
}

bool TakesInputMethod(QWidget* w) {
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QCoreApplication::sendEvent(w, &query);
  return query.value(Qt::ImEnabled).toBool();
}

void Watch() { TheWatcher(); }

void ExpectRepeat(const QString& text) { TheWatcher().repeat = text; }

unsigned Presses() { return TheWatcher().presses; }

}  // namespace InputMethod
