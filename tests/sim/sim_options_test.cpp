/*
 * Exercises the simulator's option parsing and RunSimulation. Refused options must name the
 * offending flag in their message. Runs must be deterministic: the same options give the same
 * digest, while the thread count and the invariant checks change neither the summary nor the hands
 * log. Other tests read the per-hand JSON log and the seats array of SummaryJson, and check that a
 * given wall or random rules change the game as expected.
 */
#include "tools/sim/sim_options.h"

#include <gtest/gtest.h>

#include "tools/sim/random_rules.h"
#include "tools/sim/sim_run.h"

#include <sstream>

#include "common/random_source.h"
#include "engine/wall.h"

namespace mj::sim {
namespace {

TEST(SimOptions, TsumogiriSeatsNameSeatsOneToFour) {
  struct Row {
    const char* text;
    bool ok;
    // PerSeat<bool> holds five entries, with index 0 unused and indices 1 to 4 for the seats. So
    // "2,3,4" sets the last three.
    PerSeat<bool> seats;
  } rows[] = {
      {"2,3,4", true, {false, false, true, true, true}},
      {"1", true, {false, true, false, false, false}},
      {"5", false, {}},
      {"2,,3", false, {}},
      {"", false, {}},
      {"2,x", false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const Result<SimOptions> options = ParseSimOptions({"--tsumogiri-seats", row.text});
    ASSERT_EQ(options.ok(), row.ok);
    if (row.ok) {
      EXPECT_EQ(options->tsumogiriSeats, row.seats);
    } else {
      EXPECT_NE(options.status().message().find("--tsumogiri-seats"), std::string::npos);
    }
  }
}

TEST(SimRun, CpuGamesDeclareRiichiAndReportWhatTheirWinsBrought) {
  SimOptions options;
  options.games = 2;
  options.seed = 3;
  const SimSummary summary = RunSimulation(options, nullptr);
  EXPECT_EQ(summary.invariantViolations, 0) << summary.violation;
  const nlohmann::ordered_json json = SummaryJson(summary);
  double winValues = 0;
  double riichiRates = 0;
  // The sums only need one seat with a win and one seat with a riichi across the two games for
  // both checks to pass.
  for (const auto& seat : json["seats"]) {
    winValues += seat["avg_win_value"].get<double>();
    riichiRates += seat["riichi_rate"].get<double>();
  }
  EXPECT_GT(winValues, 0);
  EXPECT_GT(riichiRates, 0);  // the CPUs' riichi requests are declared
  // A second run from the same options must reproduce the digest exactly.
  EXPECT_EQ(SummaryJson(RunSimulation(options, nullptr))["digest"], json["digest"]);
}

TEST(SimRun, ThreadsChangeNeitherTheSummaryNorTheHandsLog) {
  SimOptions options;
  options.games = 6;
  options.seed = 5;
  // The lambda changes options.jobs in place, so each call runs with its own thread count while
  // every other option is shared.
  auto run = [&](int jobs, std::string& log) {
    options.jobs = jobs;
    std::ostringstream out;
    nlohmann::ordered_json json = SummaryJson(RunSimulation(options, &out));
    // Timing fields differ from run to run, so they are dropped. Everything else in the summary
    // must match exactly.
    for (const char* timing : {"elapsed_s", "games_per_s", "hands_per_s"}) json.erase(timing);
    log = out.str();
    return json;
  };
  std::string oneThread, threeThreads;
  const nlohmann::ordered_json alone = run(1, oneThread);
  EXPECT_EQ(run(3, threeThreads), alone);
  // The hands log must be identical byte for byte, so three threads cannot reorder or interleave
  // lines compared with one thread.
  EXPECT_EQ(threeThreads, oneThread);
  EXPECT_FALSE(oneThread.empty());
}

TEST(SimRun, TheChecksLeaveThePlayAlone) {
  const Result<SimOptions> unchecked = ParseSimOptions({"--games", "3", "--seed", "9", "--no-checks"});
  ASSERT_TRUE(unchecked.ok());
  ASSERT_FALSE(unchecked->checks);
  SimOptions checked = *unchecked;
  checked.checks = true;
  // --no-checks turns off only the checks, and equal digests show that running them does not
  // change the play.
  EXPECT_EQ(RunSimulation(*unchecked, nullptr).digest, RunSimulation(checked, nullptr).digest);
}

TEST(SimOptions, RefusesBadArgumentsByName) {
  struct Row {
    std::vector<std::string> args;
    const char* named;
  } rows[] = {
      {{"--games", "0"}, "--games"},
      {{"--seed", "-1"}, "--seed"},
      {{"--rules", "110"}, "--rules"},
      {{"--wall", "H01,"}, "--wall"},
      {{"--hands-log"}, "--hands-log"},
      {{"--bogus"}, "--bogus"},
      {{"--jobs", "0"}, "--jobs"},
      {{"--record", "games.txt", "--jobs", "2"}, "--jobs"},
      {{"--jobs", "2", "--data", "Tsubakiya.dat"}, "--jobs"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.named);
    const Result<SimOptions> options = ParseSimOptions(row.args);
    ASSERT_FALSE(options.ok());
    EXPECT_NE(options.status().message().find(row.named), std::string::npos) << options.status().message();
  }
}

TEST(SimRun, GivenWallDealsTheFirstHandAndEveryHandIsLogged) {
  SimOptions options;
  options.seed = 11;
  SeededRandom random(99);
  // A wall from a separately seeded source replaces the run's own first deal.
  options.wall = engine::WallMessage{engine::BuildWall(random, 0), 5};
  std::ostringstream log;
  const SimSummary summary = RunSimulation(options, &log);
  ASSERT_EQ(summary.invariantViolations, 0) << summary.violation;
  std::istringstream lines(log.str());
  std::string line;
  int hands = 0;
  while (std::getline(lines, line)) {
    const nlohmann::json hand = nlohmann::json::parse(line);
    for (const char* key : {"game", "hand_number", "honba", "dealer", "endings", "winners", "deltas", "scores",
                            "deposit_sticks"}) {
      EXPECT_TRUE(hand.contains(key)) << key;
    }
    std::int64_t sum = 0;
    for (const auto& d : hand["deltas"]) sum += d.get<std::int64_t>();
    // The hand's deltas may total something other than zero, but only in steps of 100.
    EXPECT_EQ(sum % 100, 0);
    ++hands;
  }
  // Each hand counted in the summary has exactly one log line.
  EXPECT_EQ(hands, summary.hands);
  // Another wall gives another game.
  SimOptions other = options;
  // Dropping the wall returns to the seed's own first deal, which must give a different digest.
  other.wall.reset();
  EXPECT_NE(SummaryJson(RunSimulation(other, nullptr))["digest"], SummaryJson(summary)["digest"]);
}

TEST(SimRun, RandomRulesComeFromEachGamesSeed) {
  // RandomRules depends only on its seed. The same seed repeats its rules, seeds 8 and 9 differ,
  // and the drawn set must parse back from its own string.
  EXPECT_EQ(RandomRules(8), RandomRules(8));
  EXPECT_NE(RandomRules(8), RandomRules(9));
  const RuleSet drawn = RandomRules(8);
  EXPECT_TRUE(RuleSet::FromString(drawn.ToString()).ok()) << drawn.ToString();
  const Result<SimOptions> options = ParseSimOptions({"--games", "3", "--seed", "40", "--random-rules"});
  ASSERT_TRUE(options.ok());
  EXPECT_TRUE(options->randomRules);
  const SimSummary summary = RunSimulation(*options, nullptr);
  // With --random-rules each of the three games draws its own rules, and all three must finish.
  EXPECT_EQ(summary.games, 3) << summary.violation << summary.stopped;
}

}  // namespace
}  // namespace mj::sim
