// Program-wide constants and small plane-geometry procedures.
#pragma once

namespace Math01 {

// The circle constant as the program has always used it (eleven digits).
inline constexpr double PI = 3.1415926536;
// A number field that was not entered holds exactly this value.
inline constexpr double NoValue = 1E-10;

}  // namespace Math01
