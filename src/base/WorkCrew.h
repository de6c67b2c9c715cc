// A few threads kept for work that splits into independent pieces (the
// chapters of a report): RunAll hands the pieces out one at a time, in
// the order given, to the calling thread and to the crew, and returns
// once every piece is done. The crew is made on first use; between calls
// it looks for the next one a fifth of a millisecond, then sleeps.
#pragma once

#include <cstddef>
#include <functional>

namespace WorkCrew {

// Runs piece(i) for every i in [0, count), each once, on the calling
// thread and the crew's; returns when all have returned. A piece must not
// throw (catch inside and keep what it met). Calls of RunAll from
// several threads at once take their turns.
void RunAll(std::size_t count, const std::function<void(std::size_t)>& piece);

}  // namespace WorkCrew
