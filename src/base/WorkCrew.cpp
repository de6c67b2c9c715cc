#include "base/WorkCrew.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <system_error>
#include <thread>
#include <vector>

namespace WorkCrew {

namespace {

// How long a thread of the crew, or the caller waiting for it, looks for
// the change it waits for before it sleeps.
constexpr std::chrono::microseconds kLookFor{200};

// A pause in a loop that looks at memory another processor writes.
inline void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

// The processors this process may run on (those it is bound to, where the
// system says), at least one.
unsigned Processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

// Waits until changed() holds: first by looking again and again for a
// short while, then asleep until value moves on (changed() reads it). A wait
// between the steps of one report run is a few tens of microseconds, and
// a sleeping thread takes longer than that to run again once woken, on a
// virtual machine several times longer; a crew left idle sleeps.
template <typename Changed>
void AwaitChange(const std::atomic<std::uint32_t>& value, Changed changed) {
  const auto until = std::chrono::steady_clock::now() + kLookFor;
  do {
    for (int i = 0; i < 64; ++i) {
      if (changed()) return;
      Relax();
    }
  } while (std::chrono::steady_clock::now() < until);
  for (std::uint32_t seen = value.load(); !changed(); seen = value.load()) value.wait(seen);
}

class Crew {
 public:
  Crew() {
    // Up to three threads beside the caller: four or five were measured no
    // quicker, as a report's files are made one at a time in its folder.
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
    stopping_.store(true);
    generation_.fetch_add(1);
    generation_.notify_all();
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
    // Every thread of the crew checks in once for this call, also one that
    // finds no piece left, so none still reads the call's piece when the
    // next call begins.
    piece_ = &piece;
    count_ = count;
    next_.store(0);
    busy_.store(static_cast<std::uint32_t>(threads_.size()));
    generation_.fetch_add(1);
    generation_.notify_all();
    Work(piece, count);
    AwaitChange(busy_, [this] { return busy_.load() == 0; });
    piece_ = nullptr;
  }

 private:
  void Work(const std::function<void(std::size_t)>& piece, std::size_t count) {
    for (std::size_t i = next_.fetch_add(1); i < count; i = next_.fetch_add(1)) piece(i);
  }

  void Serve() {
    std::uint32_t seen = 0;
    for (;;) {
      AwaitChange(generation_, [&] { return generation_.load() != seen; });
      seen = generation_.load();
      if (stopping_.load()) return;
      Work(*piece_, count_);
      if (busy_.fetch_sub(1) == 1) busy_.notify_one();
    }
  }

  static inline bool forked = false;
  std::mutex turn_;
  // Set before the generation moves on, read after it has.
  const std::function<void(std::size_t)>* piece_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_{0};
  // The crew's threads that have not yet checked in for the current call.
  std::atomic<std::uint32_t> busy_{0};
  // One more for every call (and for the end of the crew).
  std::atomic<std::uint32_t> generation_{0};
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> threads_;
};

}  // namespace

void RunAll(std::size_t count, const std::function<void(std::size_t)>& piece) {
  static Crew crew;
  crew.RunAll(count, piece);
}

}  // namespace WorkCrew
