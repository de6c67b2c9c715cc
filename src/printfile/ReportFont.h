// The family every text of the report is set in, on the sheets of the
// preview, the printout and the PDF, and in the result grids of the
// reinforcement page that show the same values (package fonts-noto-cjk).
#pragma once

namespace ReportFont {

inline constexpr const char* kFamily = "Noto Sans Mono CJK JP";

}  // namespace ReportFont
