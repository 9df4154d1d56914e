// The message file as another machine may leave it: any bytes, read and
// applied line by line by a guest's table and by a host's. Whatever the
// lines say, the table applies them, ignores them or ends the game as
// damaged; it never reads past an array, and its invariants hold.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/clock.h"
#include "common/headless_dialogs.h"
#include "common/random_source.h"
#include "engine/cpu_seat.h"
#include "engine/headless_ports.h"
#include "engine/invariants.h"
#include "engine/table.h"
#include "hand/win_evaluation.h"
#include "lan/lan_game.h"
#include "lan/message_file.h"
#include "lan/remote_seat.h"
#include "rules/rule_values.h"
#include "state/memory_records.h"

namespace {

constexpr int kPolls = 96;

const std::string& FilePath() {
  static const std::string path = "/tmp/tsubakiya-lan-fuzz-" + std::to_string(::getpid()) + ".tmp";
  return path;
}

void Play(const std::string& bytes, bool host, std::uint32_t seed) {
  {
    std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  mj::SeededRandom random(seed);
  mj::SystemClock clock;
  mj::engine::NullView view;
  mj::engine::ManualTimers timers;
  mj::engine::SilentSounds sounds;
  mj::HeadlessDialogs dialogs;
  mj::MemoryRecords records;
  mj::hand::StandardWinEvaluator evaluator;
  mj::engine::Table table({view, timers, sounds, dialogs, random, clock, records, evaluator}, {});
  mj::TableState& s = table.State();
  s.mode.isLanGame = true;
  s.mode.isLanHost = host;
  s.mode.lanHostSeat = host ? 1 : 4;
  // The host (code 1) and one guest (code 2); CPUs at the other seats.
  const int codes[2][5] = {{0, 1, 2, 1003, 1004}, {0, 2, 1003, 1004, 1}};
  mj::engine::CpuSeat cpu(random);
  mj::lan::RemoteSeat remote;
  for (int seat = 1; seat <= mj::kSeats; ++seat) {
    mj::Player& p = s.players[static_cast<std::size_t>(seat)];
    p.userCode = static_cast<std::int16_t>(codes[host ? 0 : 1][seat]);
    p.name = "P" + std::to_string(seat);
    p.isCpu = p.userCode > 1000;
    table.SetSeatController(seat, seat == 1 || (host && p.isCpu) ? static_cast<mj::engine::SeatController&>(cpu) : remote);
  }
  s.players[1].isCpu = true;  // this client's own seat plays by itself
  mj::lan::LanChannel channel(FilePath(), s.players[1].userCode);
  mj::lan::LanView lanView;
  mj::lan::LanGame game(table, channel, lanView);
  table.SetLanLink(game);
  table.OpenTable();
  mj::engine::TableChecker checker;
  const mj::Money total = mj::StartingScore(s.rules) * mj::kSeats;
  bool dealt = host;
  for (int poll = 0; poll < kPolls && !table.IsGameOver(); ++poll) {
    game.PollLan();
    if (timers.turnIntervalMs > 0) {
      table.OnTurnTimer();
    } else if (timers.responseRunning) {
      table.OnResponseTimer();
    }
    dealt = dealt || s.wallRemaining > 0;
    if (!dealt || table.IsGameOver()) continue;
    const std::string broken = checker.Check(s, total);
    if (!broken.empty()) {
      std::fprintf(stderr, "lan line fuzz: %s\n", broken.c_str());
      std::abort();
    }
  }
  (void)mj::lan::RemoveFile(FilePath());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Play(bytes, false, static_cast<std::uint32_t>(size));
  Play(bytes, true, static_cast<std::uint32_t>(size));
  return 0;
}
