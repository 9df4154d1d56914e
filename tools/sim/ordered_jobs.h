#pragma once
// Runs numbered tasks on several threads and takes their results in number
// order, so that what comes out does not depend on how many threads ran.
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace mj::sim {

// Runs run(0) … run(count - 1) on `threads` threads (1: on this one) and
// calls take(i, result) for each in the order of i, on this thread. Once take
// returns false no later result is taken and no later task is started. At
// most a few tasks per thread run ahead of the next one to be taken, which
// bounds the results held.
template <class Result>
void RunInOrder(int count, int threads, const std::function<Result(int)>& run,
                const std::function<bool(int, Result&)>& take) {
  if (threads <= 1) {
    for (int i = 0; i < count; ++i) {
      Result result = run(i);
      if (!take(i, result)) return;
    }
    return;
  }
  const int ahead = 4 * threads;
  std::mutex mutex;
  std::condition_variable changed;
  std::map<int, Result> done;
  int next = 0;     // the next task to start
  int taken = 0;    // the next result to take
  bool stopped = false;

  auto work = [&] {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stopped || next >= count || next < taken + ahead; });
      if (stopped || next >= count) return;
      const int i = next++;
      lock.unlock();
      Result result = run(i);
      lock.lock();
      done.emplace(i, std::move(result));
      changed.notify_all();
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::min(threads, count); ++t) pool.emplace_back(work);
  {
    std::unique_lock lock(mutex);
    while (taken < count && !stopped) {
      changed.wait(lock, [&] { return done.count(taken) != 0; });
      auto node = done.extract(taken);
      lock.unlock();
      const bool more = take(taken, node.mapped());
      lock.lock();
      ++taken;
      stopped = !more;
      changed.notify_all();
    }
    stopped = true;
    changed.notify_all();
  }
  for (std::thread& t : pool) t.join();
}

}  // namespace mj::sim
