// A process writing statistics killed at any moment leaves a data file the
// game still starts on: it opens, passes SQLite's integrity check, and its
// check values match it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "common/headless_dialogs.h"
#include "store/data_store.h"
#include "store/sqlite_connection.h"
#include "store/statement_helpers.h"
#include "tests/store/store_fixture.h"

namespace mj::sim {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 100;
// Start-up and the first hands take a few milliseconds; by 120 ms a run is
// deep in its games, writing at every hand's end.
constexpr int kLatestKillMs = 120;
// How long a kill that waits for a write waits before it kills anyway.
constexpr auto kLongestWaitForAWrite = std::chrono::seconds(10);

pid_t StartSim(const std::string& dataPath, int seed) {
  const pid_t child = ::fork();
  if (child == 0) {
    const std::string seedText = std::to_string(seed);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    // Passive seats play their hands in no time, so most of a run is spent writing.
    ::execl(TSUBAKIYA_SIM, TSUBAKIYA_SIM, "--games", "100000", "--seed", seedText.c_str(), "--tsumogiri-seats",
            "1,2,3,4", "--data", dataPath.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

// Waits until a write has begun on the data file (its rollback journal exists).
void AwaitAWrite(const std::string& path) {
  const auto giveUp = std::chrono::steady_clock::now() + kLongestWaitForAWrite;
  while (!fs::exists(path + "-journal") && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::microseconds(50));
}

std::string IntegrityVerdict(const std::string& path) {
  auto db = store::Connection::Open(path, nullptr);
  if (!db.ok()) return "cannot open: " + db.status().message();
  std::string verdict;
  Status s = store::ForEachRow(**db, "PRAGMA integrity_check", nullptr, [&](const store::Statement& st) {
    if (verdict.empty()) verdict = st.Text(0);
  });
  return s.ok() ? verdict : s.message();
}

// What the game's start-up asks of the file; empty when it starts on it.
std::string StartUpFault(const std::string& path) {
  HeadlessDialogs dialogs;
  store::DataStore data(path, dialogs);
  if (Status s = data.CheckFile(); !s.ok()) return "CheckFile: " + s.message();
  const std::string integrity = IntegrityVerdict(path);
  if (integrity != "ok") return "integrity_check: " + integrity;
  auto wallet = data.LoadWallet();
  if (!wallet.ok() || !wallet->has_value()) return "no wallet row";
  data.money = (*wallet)->money;
  auto verified = data.VerifyChecksum();
  if (!verified.ok()) return "VerifyChecksum: " + verified.status().message();
  return *verified ? "" : "the check values do not match";
}

using KillDuringWrites = store::test::StoreTest;

TEST_F(KillDuringWrites, TheDataFileSurvivesAKillAtAnyMoment) {
  std::mt19937 moments(17);
  std::uniform_int_distribution<int> delayMs(0, kLatestKillMs);
  int failed = 0;
  int insideAWrite = 0;  // a journal left behind: the kill fell inside a transaction
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const pid_t sim = StartSim(path, kill + 1);
    ASSERT_GT(sim, 0);
    // A random moment mostly falls between writes, and how often one falls
    // inside a write depends on the machine's speed; so every other kill
    // waits for a write to begin and strikes inside it.
    if (kill % 2 == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(moments)));
    else
      AwaitAWrite(path);
    ::kill(sim, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(sim, &status, 0), sim);
    ASSERT_FALSE(WIFEXITED(status)) << "the run ended by itself with status " << WEXITSTATUS(status);
    insideAWrite += fs::exists(path + "-journal") ? 1 : 0;
    const std::string fault = StartUpFault(path);
    if (!fault.empty()) {
      ++failed;
      ADD_FAILURE() << fault;
      fs::remove(path);
      fs::copy_file(store::test::ShippedDataFile(), path);
    }
  }
  EXPECT_EQ(failed, 0) << "of " << kKills << " kills";
  // Otherwise the kills all fell between writes and showed nothing.
  EXPECT_GT(insideAWrite, 0);
  std::printf("%d kills, %d inside a write, %d files the game would not start on\n", kKills, insideAWrite, failed);
}

}  // namespace
}  // namespace mj::sim
