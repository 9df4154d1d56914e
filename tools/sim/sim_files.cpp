/*
 * Start-up checks for a run's files. Each failure is a status with code 2. The data file goes
 * through the store's own file and checksum tests, and a locked file is waited on through the
 * given LockWait. The record paths are tested by opening them for appending, which keeps what they
 * already hold.
 */
#include "tools/sim/sim_files.h"

#include <fstream>

#include "common/headless_dialogs.h"
#include "engine/tenhou_log.h"
#include "store/data_store.h"
#include "store/file_problem.h"

namespace mj::sim {
namespace {

constexpr int kFileError = 2;

Status Fail(const std::string& message) { return Status::Error(kFileError, message); }

Status Appendable(const std::string& path) {
  std::ofstream file(path, std::ios::app | std::ios::binary);
  return file ? Status::Ok() : Fail("cannot write " + path);
}

}  // namespace

// Prints the notice only on the first call of each wait, in whole seconds (90000 ms shows as 90
// s), and keeps waiting while the time waited is under the limit.
bool LockNotice::KeepWaiting(std::chrono::milliseconds waited) {
  if (!told_) {
    out_ << "tsubakiya-sim: " << store::kLockWaitText << " (waiting up to " << limit_.count() / 1000 << " s)\n"
         << std::flush;
    told_ = true;
  }
  return waited < limit_;
}

Status CheckDataFile(const std::string& path, store::LockWait& lockWait) {
  HeadlessDialogs dialogs;
  store::DataStore data(path, dialogs, &lockWait);
  Status checked = data.CheckFile();
  if (checked.ok()) {
    Result<bool> verified = data.VerifyChecksum();
    // A readable file whose checksum does not match fails here with its own text. An error from
    // the check itself falls through to the shared report below.
    if (verified.ok() && !*verified) return Fail(std::string(store::kCheckMismatchText) + ": " + path);
    checked = verified.status();
  }
  if (checked.ok()) return checked;
  const std::string problem = store::ProblemText(checked);
  // With no store text for the status, the raw message is returned without the path.
  return Fail(problem.empty() ? checked.message() : problem + ": " + path);
}

Status CheckRecordPath(const std::string& path) {
  if (Status s = Appendable(path); !s.ok()) return s;
  return Appendable(engine::TenhouLogPath(path));
}

}  // namespace mj::sim
