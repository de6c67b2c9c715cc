// The one guard around every event handler: an exception that reaches it
// is shown in a message box (OK button, error icon, the application's
// title) and the program goes on with the next event.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <utility>

namespace Guard {

// Runs fn; an exception that escapes it is shown and swallowed. Returns
// false when one did.
bool Run(const std::function<void()>& fn);

// How many exceptions the guard has caught since the program started (the
// GUI tests check it stays 0) and the text of the last one.
int Caught();
const std::string& LastError();
void ResetCaught();

namespace detail {
template <class F, class R, class... A>
auto Wrap(F f, R (F::*)(A...) const) {
  return [f](A... a) { Run([&] { f(a...); }); };
}
template <class F, class R, class... A>
auto Wrap(F f, R (F::*)(A...)) {
  return [f](A... a) mutable { Run([&] { f(a...); }); };
}
}  // namespace detail

// A handler (a lambda) that runs inside the guard, with the same arguments.
template <class F>
auto Wrap(F handler) {
  return detail::Wrap(handler, &F::operator());
}

// connect() whose handler runs inside the guard.
template <class Sender, class Signal, class F>
QMetaObject::Connection On(Sender* sender, Signal signal, QObject* context, F handler) {
  return QObject::connect(sender, signal, context, Wrap(std::move(handler)));
}

}  // namespace Guard
