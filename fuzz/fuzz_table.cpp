/*
 * Plays one hand with four CPU seats on a table whose timers move only when fired by hand, and
 * aborts on any sign of a broken table. PlayFirstHand wires headless ports into a Table and sets
 * the rules and seats before OpenTable. It then drives the hand one fired timer at a time,
 * checking the invariants after each step against the starting total.
 */
#include "fuzz/fuzz_table.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/clock.h"
#include "common/headless_dialogs.h"
#include "common/random_source.h"
#include "engine/cpu_seat.h"
#include "engine/headless_ports.h"
#include "engine/invariants.h"
#include "engine/table.h"
#include "hand/win_evaluation.h"
#include "rules/rule_values.h"
#include "state/memory_records.h"

namespace mj::fuzz {
namespace {

// A hand that runs past this many steps counts as one that never ends.
constexpr int kStepLimit = 20000;  // a hand takes a few hundred

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "fuzz table: %s\n", what.c_str());
  std::abort();
}

// Catches only the end of the hand, which stops the loop in PlayFirstHand.
class HandEnd final : public engine::TableView {
 public:
  void HandEnding() override { ended = true; }
  bool ended = false;
};

}  // namespace

void PlayFirstHand(const RuleSet& rules, const std::optional<engine::WallMessage>& wall, std::uint32_t seed) {
  SeededRandom random(seed);
  SystemClock clock;
  HandEnd view;
  engine::ManualTimers timers;
  engine::SilentSounds sounds;
  HeadlessDialogs dialogs;
  MemoryRecords records;
  hand::StandardWinEvaluator evaluator;
  engine::Table table({view, timers, sounds, dialogs, random, clock, records, evaluator}, {});
  TableState& s = table.State();
  s.rules = rules;
  engine::CpuSeat cpu(random);
  for (int seat = 1; seat <= kSeats; ++seat) {
    table.SetSeatController(seat, cpu);
    Player& p = s.players[static_cast<std::size_t>(seat)];
    p.userCode = static_cast<std::int16_t>(1000 + seat);
    p.name = "CPU" + std::to_string(seat);
    p.rating = 1500.0f;
    p.isCpu = true;
  }
  // Set before OpenTable so the hand opens on the given wall.
  if (wall) table.SetNextWall(*wall);
  // Starting score times the number of seats, the sum the invariant check compares the table
  // against.
  const Money total = StartingScore(rules) * kSeats;
  table.OpenTable();
  for (int step = 0; !view.ended && !table.IsGameOver(); ++step) {
    if (step > kStepLimit) Broken("the hand does not end");
    // With no timer to fire the table would wait forever, so that also aborts.
    if (!engine::FireRunningTimer(table, timers)) Broken("waiting with no timer running");
    const std::string broken = engine::CheckTableInvariants(s, total);
    if (!broken.empty()) Broken(broken);
  }
}

}  // namespace mj::fuzz
