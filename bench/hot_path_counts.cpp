// Each hot path run a fixed number of times after one warm-up pass, for
// instruction counts that a loaded machine does not move:
//   valgrind --tool=callgrind --toggle-collect='*Measured*' hot_path_counts PATH N
// PATH is win (set-up, evaluation, score and payments over the scoring
// benchmark's hands), waits (WaitingKinds over the hand-reading pool) or
// discard (the CPU discard decision on positions from self-play). Prints a
// checksum of the answers, so two builds can be seen to agree; for discard,
// the number of decisions that differ from the game's (0).
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/headless_dialogs.h"
#include "common/random_source.h"
#include "cpu/cpu_discard.h"
#include "engine/cpu_seat.h"
#include "engine/headless_ports.h"
#include "engine/sound_effects.h"
#include "engine/table.h"
#include "hand/scoring.h"
#include "hand/waits.h"
#include "hand/win_check.h"
#include "hand/win_evaluation.h"
#include "hand/win_payments.h"
#include "hand/win_setup.h"
#include "bench/win_set.h"
#include "state/memory_records.h"
#include "tests/hand/random_hands.h"
#include "tests/support/tile_notation.h"

namespace {

using namespace mj;
using namespace mj::hand;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001b3ULL; }

std::vector<WinSituation> WinSituations() {
  std::vector<WinSituation> out;
  for (const bench::BenchHand& h : bench::kHands) out.push_back(bench::SituationOf(h));
  return out;
}

std::uint64_t WinPass(TableState& table, const std::vector<WinSituation>& situations) {
  std::uint64_t sum = 0;
  for (const WinSituation& w : situations) {
    if (!SetUpWin(table, w).ok()) std::abort();
    const bool valid = EvaluateWin(table, w.seat, w.tsumo ? kTsumoWin : kRonWin);
    if (valid) ScoreHand(table, w.seat);
    const WinPayments pay = PaymentsFor(table.handPoints, table.dealerSeat == w.seat, w.tsumo, table.honbaValue * table.honba);
    sum = Mix(sum, static_cast<std::uint64_t>(table.handPoints.Units()));
    sum = Mix(sum, static_cast<std::uint64_t>(pay.ron.Units() + pay.dealer.Units() * 3 + pay.nonDealer.Units() * 7));
    // The texts too: each yaku line and the limit label, byte by byte.
    for (const YakuLine& line : table.yakuLines[static_cast<std::size_t>(w.seat)]) {
      for (char c : line.View()) sum = Mix(sum, static_cast<unsigned char>(c));
      sum = Mix(sum, 0x100);
    }
    for (char c : table.limitLabel.View()) sum = Mix(sum, static_cast<unsigned char>(c));
  }
  return sum;
}

__attribute__((noinline)) std::uint64_t MeasuredWin(TableState& table, const std::vector<WinSituation>& s, int n) {
  std::uint64_t sum = 0;
  for (int i = 0; i < n; ++i) sum = Mix(sum, WinPass(table, s));
  return sum;
}

// One seat's rows from the hand-reading pool; only they change per hand.
struct SeatHand {
  HandRow hand{};
  std::array<TileCode, 13> chi{};
  KindSlots pons{}, openKans{}, closedKans{};
  bool hasCalled = false;
};

std::vector<SeatHand> WaitHands() {
  reference::HandMaker maker(12345);
  std::vector<SeatHand> out;
  for (int i = 0; i < 4096; ++i) {
    const TableState s = maker.Make(i % reference::HandMaker::kStyles, 13);
    out.push_back({s.handTiles[1], s.chiTiles[1], s.ponKinds[1], s.openKanKinds[1], s.closedKanKinds[1], s.hasCalled[1]});
  }
  return out;
}

void LoadSeat(TableState& table, const SeatHand& from) {
  table.handTiles[1] = from.hand;
  table.chiTiles[1] = from.chi;
  table.ponKinds[1] = from.pons;
  table.openKanKinds[1] = from.openKans;
  table.closedKanKinds[1] = from.closedKans;
  table.hasCalled[1] = from.hasCalled;
}

std::uint64_t WaitPass(TableState& t, const std::vector<SeatHand>& hands) {
  std::uint64_t sum = 0;
  for (const SeatHand& h : hands) {
    LoadSeat(t, h);
    for (TileCode k : WaitingKinds(t, 1)) sum = Mix(sum, static_cast<std::uint64_t>(k));
    sum = Mix(sum, 0xff);
  }
  return sum;
}

__attribute__((noinline)) std::uint64_t MeasuredWaits(TableState& t, const std::vector<SeatHand>& hands, int n) {
  std::uint64_t sum = 0;
  for (int i = 0; i < n; ++i) sum = Mix(sum, WaitPass(t, hands));
  return sum;
}

// A CPU about to choose its discard, with the game's generator as it stood
// and the choice the game saw.
struct Position {
  TableState state;
  int seat = 0;
  std::int16_t plan = 0;
  SeededRandom random{0};
  int chosen = 0;
};

class RecordingSeat final : public engine::SeatController {
 public:
  RecordingSeat(engine::SeatController& inner, const SeededRandom& random, std::vector<Position>& positions)
      : inner_(inner), random_(random), positions_(positions) {}
  engine::SeatAnswer Respond(const engine::SeatView& v) override { return inner_.Respond(v); }
  std::optional<engine::DiscardChoice> ChooseDiscard(const engine::SeatView& v) override {
    if (v.table.InRiichi(v.seat)) return inner_.ChooseDiscard(v);
    Position& p = positions_.emplace_back(Position{v.table, v.seat, v.handPlan, random_, 0});
    const std::optional<engine::DiscardChoice> choice = inner_.ChooseDiscard(v);
    p.chosen = ChoiceCode(choice->position, choice->riichi, choice->openRiichi);
    return choice;
  }
  static int ChoiceCode(int position, bool riichi, bool openRiichi) {
    return position * 4 + (riichi ? 1 : 0) + (openRiichi ? 2 : 0);
  }

 private:
  engine::SeatController& inner_;
  const SeededRandom& random_;
  std::vector<Position>& positions_;
};

void PlayGame(std::uint32_t seed, std::vector<Position>& positions) {
  SeededRandom random(seed);
  SystemClock clock;
  engine::NullView view;
  engine::ManualTimers timers;
  engine::SilentSounds silent;
  HeadlessDialogs dialogs;
  MemoryRecords records;
  StandardWinEvaluator evaluator;
  engine::Table table({view, timers, silent, dialogs, random, clock, records, evaluator}, {});
  engine::CpuSeat cpu(random);
  RecordingSeat recorder(cpu, random, positions);
  for (int seat = 1; seat <= kSeats; ++seat) {
    Player& p = table.State().players[static_cast<std::size_t>(seat)];
    p.userCode = static_cast<std::int16_t>(1000 + seat);
    p.isCpu = true;
    table.SetSeatController(seat, recorder);
  }
  table.OpenTable();
  for (int step = 0; step < 200000 && !table.IsGameOver(); ++step) {
    if (!engine::FireRunningTimer(table, timers)) break;
  }
}

// Each decision on the generator as the game had it: it must choose as the
// game did. The plan is the table's own, as the table hands it to the seat.
// The generators and plans are fresh copies, made before the pass.
int DiscardPass(std::vector<Position>& positions, std::vector<SeededRandom>& randoms) {
  int mismatches = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    Position& p = positions[i];
    std::int16_t& plan = p.state.handPlan[static_cast<std::size_t>(p.seat)];
    const cpu::CpuDiscard d = cpu::DecideCpuDiscard(p.state, p.seat, plan, randoms[i]);
    mismatches += RecordingSeat::ChoiceCode(d.position, d.riichi, d.openRiichi) != p.chosen;
  }
  return mismatches;
}

__attribute__((noinline)) int MeasuredDiscards(std::vector<Position>& positions, std::vector<SeededRandom>& randoms) {
  return DiscardPass(positions, randoms);
}

void Refresh(std::vector<Position>& positions, std::vector<SeededRandom>& randoms) {
  randoms.clear();
  for (Position& p : positions) {
    p.state.handPlan[static_cast<std::size_t>(p.seat)] = p.plan;
    randoms.push_back(p.random);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s win|waits|discard N\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  const int n = std::atoi(argv[2]);
  std::uint64_t sum = 0;
  long items = 0;
  if (path == "win") {
    const std::vector<WinSituation> situations = WinSituations();
    TableState table;
    for (int code = kFirstLocalYaku; code <= kLastLocalYaku; ++code) table.rules.SetLocalYaku(code, 0);
    WinPass(table, situations);
    sum = MeasuredWin(table, situations, n);
    items = static_cast<long>(situations.size()) * n;
  } else if (path == "waits") {
    const std::vector<SeatHand> hands = WaitHands();
    TableState table;
    WaitPass(table, hands);
    sum = MeasuredWaits(table, hands, n);
    items = static_cast<long>(hands.size()) * n;
  } else if (path == "discard") {
    std::vector<Position> positions;
    for (std::uint32_t seed = 1; positions.size() < 2000; ++seed) PlayGame(seed, positions);
    std::vector<SeededRandom> randoms;
    Refresh(positions, randoms);
    int mismatches = DiscardPass(positions, randoms);  // the warm-up
    for (int i = 0; i < n; ++i) {
      Refresh(positions, randoms);
      mismatches += MeasuredDiscards(positions, randoms);
    }
    sum = static_cast<std::uint64_t>(mismatches);
    items = static_cast<long>(positions.size()) * n;
  } else {
    std::fprintf(stderr, "unknown path %s\n", argv[1]);
    return 2;
  }
  std::printf("%s: %ld items, checksum %016llx\n", path.c_str(), items, static_cast<unsigned long long>(sum));
  return 0;
}
