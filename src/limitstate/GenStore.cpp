/*
 * Guards computed values on their way into the results: a finite one passes through unchanged,
 * while NaN or infinity ends in an exception naming the procedure and array element.
 */
#include "limitstate/GenStore.h"

#include <cmath>

#include "base/CalcError.h"
#include "limitstate/Gen_CalA.h"

namespace GenStore {

// "Fcd" with {1, 0} gives "Fcd(1, 0)"; an empty list gives the bare name.
std::string Entry(const char* array, std::initializer_list<int> indices) {
  std::string s = array;
  if (indices.size() == 0) return s;
  s += '(';
  bool first = true;
  for (int i : indices) {
    if (!first) s += ", ";
    s += std::to_string(i);
    first = false;
  }
  return s + ')';
}

// Nothing is returned after Fail because it always throws.
double Finite(double v, const char* procedure, const char* array, std::initializer_list<int> indices) {
  if (std::isfinite(v)) return v;
  Fail(procedure, Entry(array, indices) + " の計算結果が有限の数値になりません（" + (std::isnan(v) ? "NaN" : "無限大") + "）");
}

double Finite(double v, const char* procedure, const char* module, const char* name,
              std::initializer_list<int> indices) {
  if (std::isfinite(v)) return v;
  return Finite(v, procedure, (std::string(module) + "." + name).c_str(), indices);
}

// The flag drops before the throw, so handlers already see it cleared.
void Fail(const char* procedure, const std::string& detail) {
  Gen_CalA::ResultsValid = 0;
  throw CalcError::InProcedure(procedure, detail);
}

}  // namespace GenStore
