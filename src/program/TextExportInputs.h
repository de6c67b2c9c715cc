// The values of the calculation that the text export beside the data file
// prints from, worked out here above both engines and the data file.
#pragma once

#include <array>

class DesignCase;

// The base-slab moment at each of the three check sections of a case with
// one counterfort (by the limit-state results of the last run, or the
// allowable-stress check), whose sign decides whether the export lists the
// slab's bars as the upper or the lower face; zeros with two counterforts,
// whose export lists both faces as entered.
std::array<double, 3> BaseSlabMomentsForTextExport(const DesignCase& c);
