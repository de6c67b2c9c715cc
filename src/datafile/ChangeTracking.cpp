// Whether the case changed: the data file it would be written as, held
// against the file of the case as it was opened, saved or made.
#include <exception>

#include "datafile/DataFileLayout.h"
#include "design/DesignCase.h"

bool DesignCase::ModifyFlag() const {
  if (!modifyFlag_) return false;
  if (referenceText_.empty()) return true;
  try {
    // The writer only reads the case.
    return DataFileLayout::FileText(const_cast<DesignCase&>(*this)) != referenceText_;
  } catch (const std::exception&) {
    // A case the file cannot hold is not the one it was.
    return true;
  }
}

void DesignCase::SetModifyFlag(bool v) {
  if (v)
    modifyFlag_ = true;
  else
    DataFileLayout::TakeReference(*this);
}
