#pragma once
// A table window with headless services: answers recorded, results counted
// instead of shown, a seeded generator, fixed time.
#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/random_source.h"
#include "state/memory_records.h"
#include "tests/support/fake_dialogs.h"
#include "ui/table/table_window.h"

namespace mj::ui::test {

class CountingResults final : public ResultWindows {
 public:
  void ShowHandResult(QWidget*, const TableState& state) override {
    ++hands;
    lastRow = state.yakuList[kResultRow];
    lastWinMethod = state.resultWinMethod;
  }
  void ShowFinalResult(QWidget*, const TableState&, const engine::FinalResult&) override { ++finals; }
  int hands = 0, finals = 0;
  YakuRow lastRow{};
  int lastWinMethod = 0;
};

class StillClock final : public Clock {
 public:
  LocalDateTime Now() override { return {2026, 12, 11, 12, 0, 0}; }
};

inline TableSetup FourPlayers(bool seat1IsCpu) {
  TableSetup setup;
  const char* names[] = {"", "あなた", "ＣＰＵ南", "ＣＰＵ西", "ＣＰＵ北"};
  for (int seat = 1; seat <= kSeats; ++seat) {
    Player& p = setup.players[static_cast<std::size_t>(seat)];
    p.userCode = static_cast<std::int16_t>(seat == 1 ? 1 : 1000 + seat);
    p.name = names[seat];
    p.rating = 1500.0f;
    p.isCpu = seat != 1 || seat1IsCpu;
  }
  setup.seat1IsCpu = seat1IsCpu;
  setup.soundOn = false;
  return setup;
}

struct TableWindowFixture {
  explicit TableWindowFixture(TableSetup setup, std::uint32_t seed = 1)
      : random(seed), window(setup, {dialogs, records, random, clock, results}) {}

  // Fires whichever engine timer runs, as the QTimers would; false when none does.
  bool Tick() { return window.FireDueTimer(); }
  // Ticks until done() holds; false when the table stalls first.
  template <class Done>
  bool TickUntil(Done done, int limit = 2000) {
    for (int n = 0; n < limit; ++n) {
      if (done()) return true;
      if (!Tick()) return done();
    }
    return done();
  }

  mj::test::FakeDialogs dialogs;
  MemoryRecords records;
  SeededRandom random;
  StillClock clock;
  CountingResults results;
  TableWindow window;
};

}  // namespace mj::ui::test
