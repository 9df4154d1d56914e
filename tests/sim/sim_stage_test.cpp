// tsubakiya-sim --stage and --print-rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "rules/stage_presets.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/sim_run.h"

namespace mj::sim {
namespace {

// --stage 8 must give game 1 exactly that stage's preset string. A stage outside 1 to 15, a
// non-number, and --stage combined with --rules or --random-rules are all refused.
TEST(SimStage, StagePlaysThePresetAndNothingElse) {
  const Result<SimOptions> options = ParseSimOptions({"--stage", "8"});
  ASSERT_TRUE(options.ok()) << options.status().message();
  EXPECT_EQ(options->stage, 8);
  EXPECT_EQ(RulesForGame(*options, 1).ToString(), "3102112001120111112012010011101111100111001001111031100000");
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--stage", "0"}, {"--stage", "16"}, {"--stage", "x"},
                                             {"--stage", "2", "--rules", std::string(kDefaultRuleString)},
                                             {"--random-rules", "--stage", "2"}}) {
    const Result<SimOptions> refused = ParseSimOptions(args);
    ASSERT_FALSE(refused.ok()) << args[1];
    // The refused flag differs by row, so only the presence of some flag in the message is
    // checked.
    EXPECT_NE(refused.status().message().find("--"), std::string::npos);
  }
}

// Under a rule-only stage a game is cleared exactly when seat 1 finishes first.
TEST(SimStage, ClearedGamesAreTheFirstPlacesOfARuleOnlyStage) {
  // Four seeds with one game each: the cleared count must be 1 exactly when seat 1 finished first.
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    SimOptions options = *ParseSimOptions({"--stage", "1", "--seed", std::to_string(seed)});
    const nlohmann::ordered_json json = SummaryJson(RunSimulation(options, nullptr));
    ASSERT_EQ(json["games"], 1);
    ASSERT_TRUE(json.contains("stage"));
    EXPECT_EQ(json["stage"]["number"], 1);
    // An exact comparison works because with a single game the average placement is the placement
    // itself, a whole number.
    const bool first = json["seats"][0]["avg_placement"].get<double>() == 1.0;
    EXPECT_EQ(json["stage"]["cleared_games"], first ? 1 : 0);
  }
}

TEST(SimStage, ConditionStagesClearNoMoreThanTheFirstPlaces) {
  SimOptions options = *ParseSimOptions({"--stage", "2", "--games", "6", "--jobs", "1"});
  const SimSummary summary = RunSimulation(options, nullptr);
  EXPECT_EQ(summary.invariantViolations, 0) << summary.violation;
  EXPECT_EQ(summary.stage, 2);
  // A condition stage clears only the first places that also met the condition, so the count can
  // fall below the games played but never above.
  EXPECT_LE(summary.stageClearedGames, summary.games);
  // A run without --stage has no stage section in its summary at all.
  EXPECT_FALSE(SummaryJson(RunSimulation(*ParseSimOptions({"--games", "1"}), nullptr)).contains("stage"));
}

std::string SimOutput(const std::string& args) {
  std::string out;
  // Runs the built simulator through the shell and gathers its whole standard output. It returns
  // an empty string if the pipe cannot be opened.
  FILE* pipe = ::popen((std::string(TSUBAKIYA_SIM) + " " + args).c_str(), "r");
  if (pipe == nullptr) return out;
  // fgets reads at most 255 characters per call, so a longer line arrives in pieces that are
  // joined in out.
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  ::pclose(pipe);
  return out;
}

TEST(SimStage, PrintRulesShowsTheRulesARunPlays) {
  // Each output is one rule string plus a newline: the defaults, stage 15's preset, and a given
  // --rules string exactly as passed.
  EXPECT_EQ(SimOutput("--print-rules"), std::string(kDefaultRuleString) + "\n");
  EXPECT_EQ(SimOutput("--stage 15 --print-rules"), "4302112001100011112012010011101110100011111001111031100000\n");
  const std::string given = "0302112001101011112012010011101110100211001001111031001000";
  EXPECT_EQ(SimOutput("--rules " + given + " --print-rules"), given + "\n");
}

}  // namespace
}  // namespace mj::sim
