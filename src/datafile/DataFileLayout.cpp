#include "datafile/DataFileLayout.h"

namespace {

// Collects the items of one case in layout order.
class CollectIO {
 public:
  explicit CollectIO(ItemQueue& q) : q_(q) {}
  bool Text(const std::string& s) { return Put(s); }
  bool Int(const std::int16_t& i) { return Put(i); }
  bool Float(const double& d) { return Put(d); }
  bool Amount(const double& d) { return Put(d); }
  bool Bool(const bool& b) { return Put(b); }
  void End() {}
  std::int16_t Version() const { return DataFileLayout::kVersion; }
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
  std::int16_t Version() const { return DataFileLayout::kVersion; }
  bool AtEnd() const { return false; }
  bool PullBackLines(std::int16_t) const { return true; }

 private:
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

void DataFileLayout::CopyFileFields(const DesignCase& from, DesignCase& to) {
  // One queue for every copy, so that its room (some 450 items) is taken
  // once.
  thread_local ItemQueue q;
  q.items.clear();
  CollectIO collect(q);
  const DesignCase::ConstFileFields source = from.StoredFields();
  Header(collect, source);
  Body(collect, source);
  ReplayIO replay(q);
  const DesignCase::FileFields target = to.StoredFields();
  Header(replay, target);
  Body(replay, target);
}
