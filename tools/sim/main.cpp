// tsubakiya-sim: plays the table headless from a seed.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/headless_dialogs.h"
#include "common/random_source.h"
#include "common/version.h"
#include "engine/headless_ports.h"
#include "state/memory_records.h"
#include "engine/table.h"
#include "engine/table_dump.h"
#include "hand/win_evaluation.h"
#include "tools/sim/lan_client.h"
#include "tools/sim/sim_files.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/sim_run.h"

namespace {

// Deals only the first hand of one game. The seeded generator draws the dealer seat before the
// table deals, so the same seed prints the same dealer and tiles. A given wall message replaces
// that hand's shuffled wall. Exit status is 1 when the hand cannot start, else 0.
int PrintDeal(const mj::sim::SimOptions& options) {
  mj::SeededRandom random(options.seed);
  mj::SystemClock clock;
  mj::engine::NullView view;
  mj::engine::ManualTimers timers;
  mj::engine::SilentSounds sounds;
  mj::HeadlessDialogs dialogs(true, true);
  mj::MemoryRecords records;
  mj::hand::StandardWinEvaluator evaluator;
  mj::engine::Table table({view, timers, sounds, dialogs, random, clock, records, evaluator}, {});
  mj::TableState& state = table.State();
  state.rules = options.rules;
  state.dealerSeat = state.firstDealerSeat = static_cast<std::int16_t>(random.RandomBetween(1, 4));
  if (options.wall) table.SetNextWall(*options.wall);
  const mj::Status started = table.StartHand();
  if (!started.ok()) {
    std::fprintf(stderr, "%s\n", started.message().c_str());
    return 1;
  }
  std::printf("seed %u\n%s", options.seed, mj::engine::DealtTableText(state).c_str());
  return 0;
}

}  // namespace

// Exit statuses are 2 for a bad argument or an unusable file, 1 for a game that broke an invariant
// or stopped, and 0 otherwise. The stop-early switches are tested in the order help, version,
// print-rules, deal, so the first of them that is set wins.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const mj::Result<mj::sim::SimOptions> options = mj::sim::ParseSimOptions(args);
  if (!options.ok()) {
    std::fprintf(stderr, "tsubakiya-sim: %s\n%s", options.status().message().c_str(), mj::sim::kUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(mj::sim::kHelp, stdout);
    return 0;
  }
  if (options->version) {
    std::printf("tsubakiya-sim %.*s\n", static_cast<int>(mj::kVersionLabel.size()), mj::kVersionLabel.data());
    return 0;
  }
  if (options->printRules) {
    // With random rules this prints the rule set of the run's first game, which plays on the seed
    // itself.
    std::printf("%s\n", mj::sim::RulesForGame(*options, options->seed).ToString().c_str());
    return 0;
  }
  if (options->deal) return PrintDeal(*options);
  // The files first, with their own messages: none of their faults is a game gone wrong.
  mj::sim::LockNotice lockNotice(std::cerr);
  if (!options->dataPath.empty()) {
    if (const mj::Status s = mj::sim::CheckDataFile(options->dataPath, lockNotice); !s.ok()) {
      std::fprintf(stderr, "tsubakiya-sim: --data: %s\n", s.message().c_str());
      return 2;
    }
  }
  // A LAN client leaves here after its data file was checked, so its record path and hands log are
  // never checked or written.
  if (options->lanRole != mj::sim::SimOptions::LanRole::None) {
    const mj::sim::LanClientResult result = mj::sim::RunLanClient(*options);
    std::cout << result.summary.dump() << std::endl;
    return result.exitCode;
  }
  if (!options->record.empty()) {
    if (const mj::Status s = mj::sim::CheckRecordPath(options->record); !s.ok()) {
      std::fprintf(stderr, "tsubakiya-sim: --record: %s\n", s.message().c_str());
      return 2;
    }
  }

  // The log is truncated, not appended to, so the file holds only this run's hands. Left closed,
  // it means the run is given no stream and builds no log lines.
  std::ofstream handsLog;
  if (!options->handsLog.empty()) {
    handsLog.open(options->handsLog, std::ios::trunc);
    if (!handsLog) {
      std::fprintf(stderr, "tsubakiya-sim: cannot write %s\n", options->handsLog.c_str());
      return 2;
    }
  }
  const mj::sim::SimSummary summary = mj::sim::RunSimulation(*options, handsLog.is_open() ? &handsLog : nullptr);
  std::cout << mj::sim::SummaryJson(summary).dump() << std::endl;
  // A violation is reported before a stop. Either ends the run with status 1, after the summary
  // has been printed.
  if (summary.invariantViolations > 0) {
    std::fprintf(stderr, "tsubakiya-sim: invariant violated at %s\n", summary.violation.c_str());
    return 1;
  }
  if (!summary.stopped.empty()) {
    std::fprintf(stderr, "tsubakiya-sim: %s\n", summary.stopped.c_str());
    return 1;
  }
  return 0;
}
