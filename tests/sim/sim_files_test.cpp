// The files a run uses: faults of the data file or the record path are
// reported with their own messages before any game, and a game that does
// not end is reported as such, never as a broken invariant.
#include "tools/sim/sim_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "store/file_problem.h"
#include "store/sqlite_connection.h"
#include "tests/store/store_fixture.h"
#include "tools/sim/sim_run.h"

namespace mj::sim {
namespace {

namespace fs = std::filesystem;
using SimFiles = store::test::StoreTest;

// Each row spoils a fresh copy of the shipped data file in one way. CheckDataFile must then fail
// with code 2 and a message holding the store's own text for that fault.
TEST_F(SimFiles, ADataFileTheGameWouldRefuseIsRefusedWithTheStoresMessage) {
  struct Row {
    const char* name;
    // A plain function pointer is enough because none of the lambdas capture anything.
    void (*spoil)(const std::string& path);
    std::string_view message;
  } rows[] = {
      {"missing", [](const std::string& p) { fs::remove(p); }, store::kMissingText},
      {"empty", [](const std::string& p) { std::ofstream(p, std::ios::trunc); }, store::kDamagedText},
      {"not a database",
       [](const std::string& p) { std::ofstream(p, std::ios::trunc) << std::string(4096, 'x'); },
       store::kDamagedText},
      {"read-only", [](const std::string& p) { fs::permissions(p, fs::perms::owner_read); }, store::kReadOnlyText},
      {"changed outside the program",
       [](const std::string& p) { store::test::Outside(p, "UPDATE ユーザーマスタ SET 試合数 = 試合数 + 1 WHERE コード = 1001"); },
       store::kCheckMismatchText},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A good file is restored before every row, since earlier rows delete it, truncate it or make
    // it read-only.
    fs::remove(path);
    fs::copy_file(store::test::ShippedDataFile(), path);
    row.spoil(path);
    std::ostringstream said;
    LockNotice notice(said);
    const Status checked = CheckDataFile(path, notice);
    ASSERT_FALSE(checked.ok());
    // Every fault here shares status code 2, so only the message text tells them apart.
    EXPECT_EQ(checked.code(), 2);
    EXPECT_NE(checked.message().find(row.message), std::string::npos) << checked.message();
    std::error_code ignored;
    // The error_code overload keeps the missing-file row, where there is no file to change, from
    // throwing.
    fs::permissions(path, fs::perms::owner_all, ignored);
  }
  // After all the spoiled rows, an untouched copy must pass. This shows the failures came from the
  // spoiling and not from CheckDataFile itself.
  fs::remove(path);
  fs::copy_file(store::test::ShippedDataFile(), path);
  std::ostringstream said;
  LockNotice notice(said);
  EXPECT_TRUE(CheckDataFile(path, notice).ok());
}

TEST_F(SimFiles, ALockedDataFileIsAnnouncedWhileItIsWaitedFor) {
  auto holder = store::Connection::Open(path, nullptr);
  ASSERT_TRUE(holder.ok());
  // An exclusive transaction on a second connection keeps the file locked for the whole check.
  ASSERT_TRUE((*holder)->Exec("BEGIN EXCLUSIVE").ok());
  std::ostringstream said;
  // CheckDataFile must both fail with the locked text and, while waiting, write the lock-wait
  // notice into said.
  LockNotice notice(said, std::chrono::milliseconds(100));
  const Status checked = CheckDataFile(path, notice);
  ASSERT_FALSE(checked.ok());
  EXPECT_NE(checked.message().find(store::kLockedText), std::string::npos) << checked.message();
  EXPECT_NE(said.str().find(store::kLockWaitText), std::string::npos);
  (*holder)->Exec("ROLLBACK");
}

TEST_F(SimFiles, ARecordPathThatCannotBeWrittenIsRefused) {
  const std::string dir = folder.path().string();
  // Of a folder path, a file in a folder that does not exist, and a new file in the test folder,
  // only the last is accepted.
  EXPECT_FALSE(CheckRecordPath(dir).ok());                        // a folder
  EXPECT_FALSE(CheckRecordPath(dir + "/missing/r.txt").ok());     // no such folder
  EXPECT_TRUE(CheckRecordPath(dir + "/r.txt").ok());
}

TEST_F(SimFiles, StatisticsKeptInTheShippedFileLeaveItAcceptedAtStartUp) {
  // The simulator never loads the wallet; the file has money in it.
  SimOptions options;
  options.games = 2;
  options.seed = 5;
  options.dataPath = path;
  const SimSummary summary = RunSimulation(options, nullptr);
  // The violation and stopped texts are streamed on failure, so a run that ends early shows why.
  ASSERT_EQ(summary.games, 2) << summary.violation << summary.stopped;
  EXPECT_TRUE(VerifiesAtStartUp());
}

TEST(SimRun, AGameThatDoesNotEndIsNotABrokenInvariant) {
  SimOptions options;
  // A ten-step limit stops the only game before it ends. No game is counted, and the stop must
  // appear in stopped and in the summary JSON, not as an invariant violation.
  options.stepLimit = 10;
  const SimSummary summary = RunSimulation(options, nullptr);
  EXPECT_EQ(summary.invariantViolations, 0);
  EXPECT_EQ(summary.games, 0);
  EXPECT_NE(summary.stopped.find("the game did not end"), std::string::npos) << summary.stopped;
  EXPECT_EQ(SummaryJson(summary)["stopped"], summary.stopped);
}

}  // namespace
}  // namespace mj::sim
