// The error of a calculation that met a number it cannot use: a figure or
// report line writer never puts NaN or infinity into a file, and the
// limit-state engine never stores one in its result arrays. The calculate
// command catches it and names the chapter and the file, or the step of the
// engine, in its message.
#pragma once

#include <stdexcept>
#include <string>

class CalcError : public std::runtime_error {
 public:
  // A report or figure file (its name without folders) and what failed there.
  CalcError(const std::string& fileName, const std::string& detail)
      : std::runtime_error(fileName + ": " + detail), fileName_(fileName) {}

  // A step of the limit-state engine (GenMaeBending, GenTeiForces ...) and
  // what failed there; the file name stays empty.
  static CalcError InProcedure(const std::string& procedure, const std::string& detail) {
    CalcError e(procedure, detail);
    e.fileName_.clear();
    e.procedure_ = procedure;
    return e;
  }

  // Name of the file being written (without folders); empty for the engine.
  const std::string& FileName() const { return fileName_; }
  // Name of the engine step; empty for a file.
  const std::string& Procedure() const { return procedure_; }

 private:
  std::string fileName_;
  std::string procedure_;
};
