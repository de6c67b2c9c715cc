#include "ui/controls/InputMethod.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodQueryEvent>
#include <QVariant>
#include <QWidget>

namespace InputMethod {

namespace {

constexpr const char* kKeptOff = "inputMethodKeptOff";
constexpr Qt::InputMethodHints kNumberHints = Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText;

// Answers "no input method" for the widget it watches, and keeps its
// attribute off when the widget is made editable or enabled again.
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
      case QEvent::ReadOnlyChange:
      case QEvent::EnabledChange:
        if (w->testAttribute(Qt::WA_InputMethodEnabled)) Apply(w);
        return false;
      default: return false;
    }
  }
};

}  // namespace

void KeepOff(QWidget* w) {
  if (w->property(kKeptOff).toBool()) return;
  w->setProperty(kKeptOff, true);
  w->installEventFilter(new Off(w));
}

bool TakesInputMethod(QWidget* w) {
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QCoreApplication::sendEvent(w, &query);
  return query.value(Qt::ImEnabled).toBool();
}

}  // namespace InputMethod
