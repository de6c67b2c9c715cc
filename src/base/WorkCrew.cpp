#include "base/WorkCrew.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <system_error>
#include <thread>
#include <vector>

namespace WorkCrew {

namespace {

// The processors this process may run on (those it is bound to, where the
// system says), at least one.
unsigned Processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

class Crew {
 public:
  Crew() {
    // Up to three threads beside the caller: the report's longest chapter
    // is about a third of its work, so more would wait.
    const unsigned cores = Processors();
    const unsigned helpers = std::min(3u, cores - 1);
    try {
      for (unsigned i = 0; i < helpers; ++i) threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      // No more threads to be had (the process's limit): the crew works
      // with those it has, or the caller alone.
    }
    // A forked child has none of these threads: it does the work alone.
    ::pthread_atfork(nullptr, nullptr, [] { forked = true; });
  }
  ~Crew() {
    if (forked) {
      // Threads of the parent's: nothing to join here.
      for (std::thread& t : threads_) t.detach();
      return;
    }
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  void RunAll(std::size_t count, const std::function<void(std::size_t)>& piece) {
    if (forked) {
      for (std::size_t i = 0; i < count; ++i) piece(i);
      return;
    }
    std::lock_guard turn(turn_);
    if (threads_.empty() || count < 2) {
      for (std::size_t i = 0; i < count; ++i) piece(i);
      return;
    }
    {
      std::lock_guard lock(mutex_);
      piece_ = &piece;
      count_ = count;
      next_.store(0);
      busy_ = threads_.size();
      ++generation_;
    }
    wake_.notify_all();
    Work(piece, count);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    piece_ = nullptr;
  }

 private:
  void Work(const std::function<void(std::size_t)>& piece, std::size_t count) {
    for (std::size_t i = next_.fetch_add(1); i < count; i = next_.fetch_add(1)) piece(i);
  }

  void Serve() {
    std::uint64_t seen = 0;
    for (;;) {
      const std::function<void(std::size_t)>* piece;
      std::size_t count;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        piece = piece_;
        count = count_;
      }
      Work(*piece, count);
      std::lock_guard lock(mutex_);
      if (--busy_ == 0) done_.notify_one();
    }
  }

  static inline bool forked = false;
  std::mutex turn_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(std::size_t)>* piece_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_{0};
  std::size_t busy_ = 0;
  std::uint64_t generation_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

void RunAll(std::size_t count, const std::function<void(std::size_t)>& piece) {
  static Crew crew;
  crew.RunAll(count, piece);
}

}  // namespace WorkCrew
