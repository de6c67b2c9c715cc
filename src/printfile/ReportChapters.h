// The chapters of the report, in the order they are written and laid out:
// each with its number, its title (the step a failed run names) and the
// print description file it writes under either design method. The
// report run writes its chapters in this order (beside each entry its
// own writers); the layout of a print folder whose run is not known finds
// the chapter files by these names. Chapters 2 to 6 have a file of each
// method; the others write the same file under both.
#pragma once

#include <array>

namespace ReportChapters {

struct Chapter {
  int number;
  const char* title;           // "第1章 設計条件"
  const char* allowableFile;   // under the allowable-stress method: "PRINT02.PDT"
  const char* limitStateFile;  // under the limit-state method: "PRINT02G.PDT"
  bool footingOnly;            // written only for a shape with a footing
};

inline constexpr std::array<Chapter, 9> kChapters{{
    {1, "第1章 設計条件", "PRINT01.PDT", "PRINT01.PDT", false},
    {2, "第2章 前壁の設計", "PRINT02.PDT", "PRINT02G.PDT", false},
    {3, "第3章 底版の設計", "PRINT03.PDT", "PRINT03G.PDT", false},
    {4, "第4章 フーチングの設計", "PRINT04.PDT", "PRINT04G.PDT", true},
    {5, "第5章 扶壁の設計", "PRINT05.PDT", "PRINT05G.PDT", false},
    {6, "第6章 抜け出しの検討", "PRINT06.PDT", "PRINT06G.PDT", false},
    {7, "第7章 吊り鉄筋の設計", "PRINT07.PDT", "PRINT07.PDT", false},
    {8, "第8章 数量計算", "PRINT08.PDT", "PRINT08.PDT", false},
    {9, "第9章 入力データチェックリスト", "PRINT09.PDT", "PRINT09.PDT", false},
}};

// The chapter's file under the method (limitState: the limit-state
// method).
constexpr const char* FileOf(const Chapter& c, bool limitState) {
  return limitState ? c.limitStateFile : c.allowableFile;
}

}  // namespace ReportChapters
