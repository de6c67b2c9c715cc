// The one way the limit-state engine stores a number: every value it keeps
// is finite. A value that is not, or a section the formulas cannot take, is
// a calculation error; the run stops there, and its caller no longer counts
// the results as matching the case, so the next calculate command meets
// the error again. What was stored before the error stays, the engineer's bar choices
// among it. The error's message is the engineer's: the member, the section
// and the check, and the inputs to look at, never the step or the array
// (the step stays in the error as a value for the program, EngineError).
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "limitstate/EngineSteps.h"

class DesignCase;

namespace EngineStore {

// v itself when it is finite; otherwise throws the EngineError of step whose
// message names the value, by the indices the step stores it at, in the
// engineer's words (WordsOf). A serviceability step says which of its
// checks the value belongs to.
double Finite(const DesignCase& designCase, double v, EngineSteps::Step step, std::initializer_list<int> indices);
double Finite(const DesignCase& designCase, double v, EngineSteps::Step step, EngineSteps::ServiceCheck check,
              std::initializer_list<int> indices);

// Throws the EngineError of step with detail, the whole message.
[[noreturn]] void Fail(EngineSteps::Step step, const std::string& detail);

// A value of an engine step in the engineer's words: the member, the
// section where the value's indices name one and the check ("前壁 検討位置2
// 海側 塩化物イオン濃度"), and the inputs of the case that the check reads
// and that can leave it without a number ("かぶり、許容ひび割れ幅Wlimの係数、
// ..."). step is the step that stores it (EngineSteps.h), check the
// serviceability check of a service step's value (ignored for the other
// steps), indices as the step stores the value.
struct Words {
  std::string subject;
  std::string inputs;
};
Words WordsOf(const DesignCase& designCase, EngineSteps::Step step, EngineSteps::ServiceCheck check,
              std::initializer_list<int> indices);
// The check of a step alone ("終局限界状態（曲げ）"; "" for the materials),
// for a message that names its section itself.
std::string CheckOf(EngineSteps::Step step);

// Every element of a (multi-dimensional) array back to its value-initialized
// state: 0 for numbers, the empty text for texts (the module resets).
template <class T>
void Clear(T& v) {
  if constexpr (std::is_array_v<T> && std::is_arithmetic_v<std::remove_all_extents_t<T>>) {
    std::memset(&v, 0, sizeof v);  // 0, 0.0 and false are all zero bits
  } else if constexpr (std::is_array_v<T>) {
    for (auto& e : v) Clear(e);
  } else if constexpr (std::is_same_v<T, std::string>) {
    v.clear();  // the text's room stays for the next run
  } else {
    v = T{};
  }
}

}  // namespace EngineStore

