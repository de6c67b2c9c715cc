// The error of a report run that met a number it cannot write: a figure or
// report line writer never puts NaN or infinity into a file. The calculate
// command catches it and names the chapter and the file.
#pragma once

#include <stdexcept>
#include <string>

class CalcError : public std::runtime_error {
 public:
  CalcError(const std::string& fileName, const std::string& detail)
      : std::runtime_error(fileName + ": " + detail), fileName_(fileName) {}
  // Name of the file being written (without folders).
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
};
