#include "design/CBlockInfo.h"

#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "platform/Platform.h"

CBlockInfo::CBlockInfo() { ResetCase(); }

void CBlockInfo::FileNew() { ResetCase(); }

void CBlockInfo::MarkChanged() {
  modifyFlag_ = true;
  printFileFlag_ = false;
  Gen_CalA::ResultsValid = 0;
}

void CBlockInfo::AssignIfChanged(std::int16_t& field, std::int16_t value) {
  if (field != value) MarkChanged();
  field = value;
}

void CBlockInfo::AssignIfChanged(double& field, double value) {
  // Exact comparison; a NaN never equals the stored value, so it counts as
  // a change (and is refused later by the input check).
  if (!(field == value)) MarkChanged();
  field = value;
}

void CBlockInfo::AssignIfChanged(bool& field, bool value) {
  if (field != value) MarkChanged();
  field = value;
}

void CBlockInfo::AssignIfChanged(std::string& field, const std::string& value) {
  if (field != value) MarkChanged();
  field = value;
}

void CBlockInfo::ShowCheckMessage(const std::string& text, bool show) {
  if (show) Platform::MsgBox(text, Platform::Buttons::OK, Platform::Icon::None, Typedef::AppTitle);
}

void CBlockInfo::ResetCase() {
  有効_ = false;
  modifyFlag_ = false;
  printFileFlag_ = false;
  Gen_CalA::ResultsValid = 0;
  // ==== BEGIN reset ====
  // ==== END reset ====
}
