#include "datafile/ChangeTracking.h"

#include <exception>

#include "datafile/DataFileLayout.h"
#include "design/DesignCase.h"

namespace {

// The data file's text of the case; empty when the file cannot hold it.
std::string TextOf(const DesignCase& c) {
  try {
    return DataFileLayout::FileText(c);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

void ChangeTracking::TakeReference(DesignCase& c) {
  c.SetEdited(false);
  referenceText_ = TextOf(c);
  shownText_ = referenceText_;
}

void ChangeTracking::DropReference(DesignCase& c) {
  c.SetEdited(true);
  referenceText_.clear();
  shownText_.clear();
}

void ChangeTracking::NoteShown(const DesignCase& c) { shownText_ = TextOf(c); }

bool ChangeTracking::ChangedSinceShown(const DesignCase& c) const {
  if (shownText_.empty()) return true;
  const std::string now = TextOf(c);
  return now.empty() || now != shownText_;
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
