/*
 * Copies the stored fields of one case into another by walking the file layout twice: CollectIO
 * queues each item of the source, then ReplayIO hands them out in the same order to the target.
 * Bar choices live outside the case, so they travel as BarChoices, a set of references that can
 * point into a BarStore or into the calculation's own variables. EngineSnapshot uses the same
 * views to keep those variables and put them back.
 */
#include "datafile/DataFileAccess.h"

#include <cstring>

#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalB.h"
#include "limitstate/Gen_CalC.h"
#include "limitstate/Gen_CalD.h"

// The references point into this store, so they must not outlive it.
BarChoices BarStore::Refs() {
  return {aKind1, aKind2, aPitch, bKind1, bKind2, bPitch, cKind1, cKind2, cPitch,
          fhkKind, fhkCount, nukKind, nukPitch};
}

BarChoices EngineBarChoices() {
  return {Gen_CalA::RebarKind1, Gen_CalA::RebarKind2, Gen_CalA::RebarPitch,
          Gen_CalB::RebarKind1, Gen_CalB::RebarKind2, Gen_CalB::RebarPitch,
          Gen_CalC::RebarKind1, Gen_CalC::RebarKind2, Gen_CalC::RebarPitch,
          Gen_CalD::FhkRebarKind, Gen_CalD::FhkRebarCount, Gen_CalD::NukRebarKind,
          Gen_CalD::NukRebarPitch};
}

// The const on to covers only the references, not what they refer to. Each sizeof gives a whole
// array only while the member is a reference to an array; for a pointer it would give the
// pointer's size.
void CopyBarChoices(const BarChoices& from, const BarChoices& to) {
  std::memcpy(to.aKind1, from.aKind1, sizeof from.aKind1);
  std::memcpy(to.aKind2, from.aKind2, sizeof from.aKind2);
  std::memcpy(to.aPitch, from.aPitch, sizeof from.aPitch);
  std::memcpy(to.bKind1, from.bKind1, sizeof from.bKind1);
  std::memcpy(to.bKind2, from.bKind2, sizeof from.bKind2);
  std::memcpy(to.bPitch, from.bPitch, sizeof from.bPitch);
  to.cKind1 = from.cKind1;
  to.cKind2 = from.cKind2;
  to.cPitch = from.cPitch;
  std::memcpy(to.fhkKind, from.fhkKind, sizeof from.fhkKind);
  std::memcpy(to.fhkCount, from.fhkCount, sizeof from.fhkCount);
  std::memcpy(to.nukKind, from.nukKind, sizeof from.nukKind);
  std::memcpy(to.nukPitch, from.nukPitch, sizeof from.nukPitch);
}

EngineSnapshot::EngineSnapshot() : resultsValid_(Gen_CalA::ResultsValid) {
  CopyBarChoices(EngineBarChoices(), bars_.Refs());
}

void EngineSnapshot::Restore() {
  CopyBarChoices(bars_.Refs(), EngineBarChoices());
  Gen_CalA::ResultsValid = resultsValid_;
}

namespace {

// Collects the items of one case in layout order.
class CollectIO {
 public:
  explicit CollectIO(ItemQueue& q) : q_(q) {}
  bool Text(std::string& s) { return Put(s); }
  bool Int(std::int16_t& i) { return Put(i); }
  bool Float(double& d) { return Put(d); }
  bool Amount(double& d) { return Put(d); }
  bool Bool(bool& b) { return Put(b); }
  void End() {}
  std::int16_t Version() const { return DataFileAccess::kVersion; }
  bool AtEnd() const { return false; }
  // Both carried pull-back values are copied whatever the pattern.
  bool PullBackLines(std::int16_t) const { return true; }

 private:
  template <class T>
  bool Put(const T& v) {
    q_.items.emplace_back(v);
    return true;
  }
  ItemQueue& q_;
};

// Stores collected items into another case in the same order.
class ReplayIO {
 public:
  explicit ReplayIO(const ItemQueue& q) : q_(q) {}
  bool Text(std::string& s) { return Take(s); }
  bool Int(std::int16_t& i) { return Take(i); }
  bool Float(double& d) { return Take(d); }
  bool Amount(double& d) { return Take(d); }
  bool Bool(bool& b) { return Take(b); }
  void End() {}
  // The gate answers must match CollectIO's, or every later item would shift.
  std::int16_t Version() const { return DataFileAccess::kVersion; }
  bool AtEnd() const { return false; }
  bool PullBackLines(std::int16_t) const { return true; }

 private:
  // A queue that runs short or an item of another type throws, with the earlier fields already
  // stored; two swapped fields of one type go unnoticed.
  template <class T>
  bool Take(T& target) {
    // Both walks visit the same fields in the same order.
    target = std::get<T>(q_.items.at(next_++));
    return true;
  }
  const ItemQueue& q_;
  size_t next_ = 0;
};

}  // namespace

void DataFileAccess::CopyFileFields(CBlockInfo& from, const BarChoices& fromBars, CBlockInfo& to,
                                    const BarChoices& toBars) {
  // One queue for every copy, so that its room (some 450 items) is taken
  // once.
  thread_local ItemQueue q;
  // Clearing keeps the capacity but drops the previous copy's items, which the replay, starting at
  // index 0, would otherwise store first.
  q.items.clear();
  CollectIO collect(q);
  Header(collect, from);
  Body(collect, from, fromBars);
  ReplayIO replay(q);
  Header(replay, to);
  Body(replay, to, toBars);
}
