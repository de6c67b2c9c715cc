// Report chapter 3, the base slab, under the limit-state method.
#pragma once

#include <cstdint>

class DesignCase;
namespace ReportFiles {
class Run;
}
struct LimitStateResults;
struct SlabLayerLoads;

namespace BaseSlabChapterLimitState {

// Writes "PRINT03G.PDT" with its figure files in run from the result
// arrays of the limit-state engine.
void PrintBaseSlabLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results);

// The design-load figures of case i (key its load-case key) from the
// engine's arrays: "LG_302A.PZK" or "LG_302B.PZK", the cross-section with
// the load diagrams under it, and with the newer standard "LG_302C.PZK" or
// "LG_302D.PZK" for the back pressure, friction, uplift and design loads.
// layers: the chapter's record of the slab's loads from above, which the
// figures draw and the design-load figure of the normal case refreshes at
// the block's depth for the heel. The figure files are run's.
void DrawLoadPages(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results, std::int16_t i,
                   std::int32_t key, SlabLayerLoads& layers);

}  // namespace BaseSlabChapterLimitState
