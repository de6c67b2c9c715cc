// Procedures the pages and the transfer share: reading and selecting the
// member of an option group, and the enabling of the controls that follow
// the check pattern.
#pragma once

#include <cstdint>

class OptionGroup;
class PageHost;
class TextBox;

// The index of the selected member, for the transfer back of a stored
// code: when none is selected (the stored code is none of the members: only
// a data file brings one), the stored code, which stays for the input check
// to refuse until the engineer chooses a member.
std::int16_t GetOptIndex(const OptionGroup* group, std::int16_t stored);
// The same for a selection kept outside its group (-1 for none).
std::int16_t SelectionOr(int selection, std::int16_t stored);
// Selects the member (raising its Click when the selection changes); an
// index outside the group leaves none selected.
void SetOptIndex(OptionGroup* group, int index);
// Selects again the member the engineer chose (chosen; -1: none chosen)
// where another is selected now.
void RestoreOptIndex(OptionGroup* group, int chosen);

// The bar kind a kind box holds, for the store of the kind the case holds
// (stored): the kind typed into it (PageValues::BarKindIn). The box keeps
// the stored kind while it shows the text the case gives it and nobody has
// typed into it since, also where that text is empty for a kind the table
// has no bar for (a data file can bring one): that kind stays for the input
// check to refuse until a bar is chosen. A text that names no kind leaves
// the stored kind as it is.
std::int16_t KindInBox(const TextBox* box, std::int16_t stored);

// The second case whose loads the pages show, by the pattern and method
// chosen on the conditions page (DesignCase::SecondLoadCase).
int SecondLoadCase(const PageHost& f);
// By the check pattern (and the method, SecondLoadCase): the pull-back
// switches of page 0, the second-case earth-pressure and residual-water
// grids of page 2 (once it is built) and the dynamic-water options.
void EnablePatternControls(PageHost& f);
// The second-case earth-pressure and residual-water grids of page 2 by
// the check pattern and the method (part of EnablePatternControls, and
// what the page takes when it is built).
void EnableSecondCaseLoads(PageHost& f);
// The surcharge boxes of the load cases the pages show (SecondLoadCase),
// with their labels.
void EnableSurchargeFields(PageHost& f);
