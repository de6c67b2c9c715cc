// The readers of the design case that are not declared const yet: 寸法
// and 寸法2 (which clear the footing lengths of the shapes without a
// footing as they read), the slab loads (which record their layer
// breakdown for the limit-state report), the levels, the load profiles and
// the dynamic water pressure. The allowable-stress checks and the
// counterfort loads take the case const, as they change none of its
// inputs, and reach those readers through this one cast until the readers
// are const themselves.
#pragma once

#include "design/CBlockInfo.h"

inline CBlockInfo& CaseReaders(const CBlockInfo& designCase) { return const_cast<CBlockInfo&>(designCase); }
