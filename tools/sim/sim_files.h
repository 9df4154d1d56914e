#pragma once
// The files a run writes, checked before the first game so that a file the
// run cannot use is reported as such, not as a game gone wrong.
#include <chrono>
#include <ostream>
#include <string>

#include "common/result.h"
#include "store/lock_wait.h"

namespace mj::sim {

// Says once per wait that the data file is locked, and gives up after limit.
class LockNotice final : public store::LockWait {
 public:
  explicit LockNotice(std::ostream& out, std::chrono::milliseconds limit = store::kUnattendedLockLimit)
      : out_(out), limit_(limit) {}
  bool KeepWaiting(std::chrono::milliseconds waited) override;
  void WaitEnded() override { told_ = false; }

 private:
  std::ostream& out_;
  std::chrono::milliseconds limit_;
  bool told_ = false;
};

// The game's own start-up test of a data file: it is there, writable and
// whole, and its check values match it. A failure carries the store's
// message for what is wrong.
Status CheckDataFile(const std::string& path, store::LockWait& lockWait);

// The game record and the log beside it can be appended to.
Status CheckRecordPath(const std::string& path);

}  // namespace mj::sim
