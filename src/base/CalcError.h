// The error of a calculation that met a number it cannot use: a figure or
// report line writer never puts NaN or infinity into a file, and the
// limit-state engine never stores one in its result arrays. The calculate
// command catches it and names the chapter and the file, or the member, the
// check and the inputs of the engine's step (the engine's own error,
// limitstate/EngineError, which names no file), in its message.
#pragma once

#include <stdexcept>
#include <string>

// The cause, in the engineer's words, of a number that cannot be written
// because it is not finite (NaN or infinity).
inline constexpr const char* kNotFiniteCause = "書き込む数値が計算できません（非数または無限大）。";

class CalcError : public std::runtime_error {
 public:
  // A report or figure file (its name without folders) and what failed there.
  CalcError(const std::string& fileName, const std::string& detail)
      : std::runtime_error(fileName + ": " + detail), fileName_(fileName) {}

  // A report file (its name without folders) whose calculation cannot go
  // on, with the cause in the words of the message the engineer reads
  // ("PRINT07.PDT", "躯体の体積が 0 以下のため重心位置を計算できません。").
  static CalcError Because(const std::string& fileName, const std::string& cause) {
    CalcError e(fileName, cause);
    e.cause_ = cause;
    return e;
  }

  // A rule of the design that cannot go on, the cause naming the quantity
  // in the engineer's words ("躯体の体積 V が 0 以下のため…"), no file: the
  // chapter that prints the rule's values adds its own (InFile).
  static CalcError OfRule(const std::string& cause) {
    CalcError e(WholeMessage{cause});
    e.cause_ = cause;
    return e;
  }
  // This error as the report file fileName's, with the same cause.
  CalcError InFile(const std::string& fileName) const {
    CalcError e(fileName, cause_);
    e.cause_ = cause_;
    return e;
  }

  // Name of the file being written (without folders); empty for the engine
  // and for a rule's error before its chapter names its file.
  const std::string& FileName() const { return fileName_; }
  // The cause for the engineer's message; empty for a number that is not
  // finite.
  const std::string& Cause() const { return cause_; }

 protected:
  // The message as it stands, naming no file (the engine's errors).
  struct WholeMessage {
    std::string text;
  };
  explicit CalcError(const WholeMessage& message) : std::runtime_error(message.text) {}

 private:
  std::string fileName_;
  std::string cause_;
};
