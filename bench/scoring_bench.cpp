// A full evaluation and score of a complete hand, as a win is settled:
// EvaluateWin (which runs ComputeFu for a valid win) and ScoreHand, over a
// mixed set of hands; and the whole path of the hand calculator, from the
// set-up of the table to the payments. Heap allocations inside the loops are
// counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "hand/fu.h"
#include "hand/scoring.h"
#include "hand/win_evaluation.h"
#include "hand/win_payments.h"
#include "hand/win_setup.h"
#include "bench/win_set.h"
#include "tests/support/tile_notation.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Out of line, so the compiler does not pair the inlined malloc with a sized delete.
__attribute__((noinline)) void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace mj;
using namespace mj::hand;

using bench::BenchHand;
using bench::kHands;
using bench::SituationOf;

std::vector<TableState> Tables(bool localYaku = false) {
  std::vector<TableState> tables;
  for (const BenchHand& h : kHands) {
    const WinSituation w = SituationOf(h);
    TableState& table = tables.emplace_back();
    for (int code = kFirstLocalYaku; code <= kLastLocalYaku; ++code) table.rules.SetLocalYaku(code, localYaku ? 1 : 0);
    if (!SetUpWin(table, w).ok()) std::abort();
  }
  return tables;
}

void BM_EvaluateAndScore(benchmark::State& bench) {
  std::vector<TableState> tables = Tables();
  std::size_t i = 0;
  long allocationsBefore = allocations.load();
  for (auto _ : bench) {
    TableState& table = tables[i];
    const int kind = table.currentSeat == 1 ? kTsumoWin : kRonWin;
    const bool valid = EvaluateWin(table, 1, kind);
    if (valid) ScoreHand(table, 1);
    benchmark::DoNotOptimize(table.handPoints);
    i = i + 1 == tables.size() ? 0 : i + 1;
  }
  bench.counters["allocs_per_hand"] =
      benchmark::Counter(static_cast<double>(allocations.load() - allocationsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EvaluateAndScore);

// What the hand calculator does for each hand: the table set up from the
// situation, the evaluation, the score and what each payer hands over.
void BM_SetUpEvaluateScorePay(benchmark::State& bench) {
  std::vector<WinSituation> situations;
  for (const BenchHand& h : kHands) situations.push_back(SituationOf(h));
  TableState table;
  for (int code = kFirstLocalYaku; code <= kLastLocalYaku; ++code) table.rules.SetLocalYaku(code, 0);
  std::size_t i = 0;
  long allocationsBefore = allocations.load();
  for (auto _ : bench) {
    const WinSituation& w = situations[i];
    if (!SetUpWin(table, w).ok()) std::abort();
    const bool valid = EvaluateWin(table, w.seat, w.tsumo ? kTsumoWin : kRonWin);
    if (valid) ScoreHand(table, w.seat);
    const WinPayments pay = PaymentsFor(table.handPoints, table.dealerSeat == w.seat, w.tsumo, table.honbaValue * table.honba);
    benchmark::DoNotOptimize(pay);
    i = i + 1 == situations.size() ? 0 : i + 1;
  }
  bench.counters["allocs_per_hand"] =
      benchmark::Counter(static_cast<double>(allocations.load() - allocationsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SetUpEvaluateScorePay);

// The same without the score: the win evaluation alone (ComputeFu included),
// with every local yaku off and with all of them on.
void BM_EvaluateWin(benchmark::State& bench) {
  std::vector<TableState> tables = Tables(bench.range(0) != 0);
  std::size_t i = 0;
  for (auto _ : bench) {
    TableState& table = tables[i];
    benchmark::DoNotOptimize(EvaluateWin(table, 1, table.currentSeat == 1 ? kTsumoWin : kRonWin));
    i = i + 1 == tables.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_EvaluateWin)->ArgName("local_yaku")->Arg(0)->Arg(1);

void BM_ScoreHand(benchmark::State& bench) {
  std::vector<TableState> tables = Tables();
  for (TableState& table : tables) {
    EvaluateWin(table, 1, table.currentSeat == 1 ? kTsumoWin : kRonWin);
    ComputeFu(table, 1, table.currentSeat == 1 ? kTsumoWin : kRonWin);
  }
  std::size_t i = 0;
  for (auto _ : bench) {
    ScoreHand(tables[i], 1);
    benchmark::DoNotOptimize(tables[i].handPoints);
    i = i + 1 == tables.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_ScoreHand);

}  // namespace
