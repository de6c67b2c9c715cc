// Whether a case differs from the data file it was opened from, saved as
// or made as (its reference): the data file the case would be written as
// differs from the reference's. An edit of the case (DesignCase::Edited)
// raises the question, which compares the two files' texts only when it is
// asked (the save question), so a value typed and typed back again leaves
// the case unchanged, as does a change of a value the file does not hold
// (a result the report stores).
//
// One instance goes with each case whose changes matter: the main window
// keeps the one of the session's case beside the case's file.
#pragma once

#include <string>

class DesignCase;

class ChangeTracking {
 public:
  // The case as it stands becomes the reference and its edits are
  // forgotten (a new case as the pages first show it; opening, saving and
  // importing a file do the same). A case the file cannot hold has no
  // reference: every edit then counts.
  void TakeReference(DesignCase& c);
  // The case counts as changed and has no reference (a case opened with
  // values its file could not give, which is not the file's).
  void DropReference(DesignCase& c);
  bool Modified(const DesignCase& c) const;
  // The case as the pages first showed it and gave it back, before the
  // engineer touched it (a value shown rounded to its box's places is
  // given back so): the save question's Enter saves only a case the
  // engineer changed from it. TakeReference takes the reference as shown.
  void NoteShown(const DesignCase& c);
  // Whether the case differs from the one shown: true where the file of
  // either cannot be written, or nothing was noted.
  bool ChangedSinceShown(const DesignCase& c) const;

 private:
  // The data file's text of the reference; empty while there is none.
  std::string referenceText_;
  // The data file's text of the case as shown; empty while there is none.
  std::string shownText_;
};
