#include "datafile/ChangeTracking.h"

#include <exception>

#include "datafile/DataFileLayout.h"
#include "design/DesignCase.h"

void ChangeTracking::TakeReference(DesignCase& c) {
  c.SetEdited(false);
  try {
    referenceText_ = DataFileLayout::FileText(c);
  } catch (const std::exception&) {
    referenceText_.clear();
  }
}

void ChangeTracking::DropReference(DesignCase& c) {
  c.SetEdited(true);
  referenceText_.clear();
}

bool ChangeTracking::Modified(const DesignCase& c) const {
  if (!c.Edited()) return false;
  if (referenceText_.empty()) return true;
  try {
    return DataFileLayout::FileText(c) != referenceText_;
  } catch (const std::exception&) {
    // A case the file cannot hold is not the one it was.
    return true;
  }
}
