// The design case: every input of the engineer, a few stored results and
// the flags that say whether the case changed, passed the input check and
// still matches the report files. There is one instance, Typedef::BlockInfo().
//
// Stored inputs are read by a member with the system's name and written by
// Set plus that name; every such setter goes through AssignIfChanged, which
// marks the case changed. Members that take an item key stop the program
// with the family's message for a key outside their table.
//
// The members are grouped by family; each family's bodies live in a file of
// their own (named beside the group).
#pragma once

#include <cstdint>
#include <string>

#include "design/Var.h"

class CBlockInfo {
 public:
  CBlockInfo();

  // ---------------------------------------------------------------- lifecycle
  // (CBlockInfo.cpp)
  void FileNew();
  bool 有効() const { return 有効_; }
  bool ModifyFlag() const { return modifyFlag_; }
  void SetModifyFlag(bool v) { modifyFlag_ = v; }
  bool PrintFileFlag() const { return printFileFlag_; }
  void SetPrintFileFlag(bool v) { printFileFlag_ = v; }
  void SetPrintFileFlag() { printFileFlag_ = true; }

  // ---------------------------------------------------------------- limit-state parameters
  // (CBlockInfo_LimitState.cpp)
  std::int16_t 丸めSw() const { return 丸めSw_; }
  void Set丸めSw(std::int16_t v) { AssignIfChanged(丸めSw_, v); }

  // ==== BEGIN stored inputs (1) ====
  // ==== END stored inputs (1) ====

  // ==== BEGIN stored inputs (2) ====
  // ==== END stored inputs (2) ====

  // ==== BEGIN input check ====
  // ==== END input check ====

  // ==== BEGIN derived levels and loads ====
  // ==== END derived levels and loads ====

  // ==== BEGIN allowable-stress checks ====
  // ==== END allowable-stress checks ====

  // ==== BEGIN data files ====
  // ==== END data files ====

 private:
  // The one write path of the stored-input setters: stores the value and,
  // when it differs from the stored one, marks the case changed.
  void AssignIfChanged(std::int16_t& field, std::int16_t value);
  void AssignIfChanged(double& field, double value);
  void AssignIfChanged(bool& field, bool value);
  void AssignIfChanged(std::string& field, const std::string& value);
  void MarkChanged();

  // The reset of a fresh case, family by family in the order below.
  void ResetCase();
  // Shows text (OK button, no icon, the application's title) when show is set.
  void ShowCheckMessage(const std::string& text, bool show);

  bool 有効_ = false;
  bool modifyFlag_ = false;
  bool printFileFlag_ = false;

  std::int16_t 丸めSw_ = 0;

  // ==== BEGIN private (1) ====
  // ==== END private (1) ====

  // ==== BEGIN private (2) ====
  // ==== END private (2) ====

  // ==== BEGIN private (input check) ====
  // ==== END private (input check) ====

  // ==== BEGIN private (derived) ====
  // ==== END private (derived) ====

  // ==== BEGIN private (data files) ====
  // ==== END private (data files) ====
};
