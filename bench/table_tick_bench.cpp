// The engine's share of one timer tick of the table window: every turn and
// response tick of whole four-CPU games, timed one by one, as percentiles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "common/clock.h"
#include "common/headless_dialogs.h"
#include "common/random_source.h"
#include "engine/cpu_seat.h"
#include "engine/headless_ports.h"
#include "engine/table.h"
#include "hand/win_evaluation.h"
#include "state/memory_records.h"

namespace {

// Appends the duration of every tick of one game, in microseconds.
void TimeGame(std::uint32_t seed, std::vector<double>& ticks) {
  mj::SeededRandom random(seed);
  mj::SystemClock clock;
  mj::engine::NullView view;
  mj::engine::ManualTimers timers;
  mj::engine::SilentSounds sounds;
  mj::HeadlessDialogs dialogs;
  mj::MemoryRecords records;
  mj::hand::StandardWinEvaluator evaluator;
  mj::engine::Table table({view, timers, sounds, dialogs, random, clock, records, evaluator}, {});
  mj::engine::CpuSeat cpu(random);
  for (int seat = 1; seat <= mj::kSeats; ++seat) {
    mj::Player& p = table.State().players[static_cast<std::size_t>(seat)];
    p.userCode = static_cast<std::int16_t>(1000 + seat);
    p.isCpu = true;
    table.SetSeatController(seat, cpu);
  }
  table.OpenTable();
  for (int step = 0; step < 200000 && !table.IsGameOver(); ++step) {
    const auto start = std::chrono::steady_clock::now();
    if (!mj::engine::FireRunningTimer(table, timers)) break;
    ticks.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
}

double Percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  const auto k = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
  return values[k];
}

void BM_TickOfWholeGames(benchmark::State& state) {
  std::vector<double> ticks;
  std::uint32_t seed = 1;
  for (auto _ : state) TimeGame(seed++, ticks);
  state.counters["ticks"] = static_cast<double>(ticks.size());
  state.counters["p50_us"] = Percentile(ticks, 0.50);
  state.counters["p99_us"] = Percentile(ticks, 0.99);
  state.counters["max_us"] = Percentile(ticks, 1.0);
}
BENCHMARK(BM_TickOfWholeGames)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
