/*
 * Runs one headless LAN participant, host or guest, from the lobby to the final result, and
 * reports it as JSON. RunLanClient first makes sure the named player exists. It then waits in the
 * shared lobby file through Gather until seating is agreed, and builds a Table linked to a LanGame
 * over that file, with HumanBot on local seat 1 and CPU or remote controllers on the others. Its
 * loop polls the channel, fires due timers, lets the bot act and can check invariants. LanDigest
 * hashes every event in host seat numbers so clients can compare digests.
 */
#include "tools/sim/lan_client.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <thread>

#include "common/clock.h"
#include "common/headless_dialogs.h"
#include "common/random_source.h"
#include "engine/cpu_seat.h"
#include "engine/headless_ports.h"
#include "engine/human_seat.h"
#include "engine/invariants.h"
#include "engine/table.h"
#include "hand/win_evaluation.h"
#include "lan/lan_game.h"
#include "lan/lan_rules.h"
#include "lan/lobby.h"
#include "lan/message_file.h"
#include "lan/remote_seat.h"
#include "rules/rule_values.h"
#include "state/seat_helpers.h"
#include "store/data_store_records.h"
#include "store/new_player.h"
#include "store/player_lookup.h"
#include "tools/sim/human_bot.h"
#include "tools/sim/sim_files.h"

namespace mj::sim {
namespace {

using Clock = std::chrono::steady_clock;
// Lobby reads are spaced by this; the game loop sleeps the much shorter kIdlePause, and only after
// a poll that read nothing.
constexpr auto kLobbyPoll = std::chrono::milliseconds(20);
constexpr auto kIdlePause = std::chrono::microseconds(300);
// After the end the host waits this long for every guest to say it saw it.
constexpr auto kFinishWait = std::chrono::seconds(5);

// Set by the signal handler and read by Deadline and both game loops; volatile sig_atomic_t is the
// type a handler may write.
volatile std::sig_atomic_t terminated = 0;
void OnTerminate(int) { terminated = 1; }

// FNV-1a over the game in the host's seat numbers.
class LanDigest final : public engine::GameEvents {
 public:
  explicit LanDigest(const TableState& state) : state_(state) {}
  std::uint64_t Value() const { return hash_; }
  int hands = 0;
  // Counts hands begun, whereas hands counts only those that ended.
  int handsStarted = 0;
  std::FILE* trace = nullptr;  // every line hashed, when the client is asked to keep them

  // Each event becomes one text line with the seat converted to host numbering, so the host and
  // guests, each playing its own seat 1, produce identical lines.
  void HandStarted(const TableState& s) override {
    ++handsStarted;
    Add("hand " + std::to_string(s.handNumber) + " dealer " + std::to_string(Host(s.dealerSeat)) + " honba " +
        std::to_string(s.honba));
  }
  void Drawn(const TableState&, int seat, TileCode tile) override {
    Add("draw " + std::to_string(Host(seat)) + " " + std::to_string(tile));
  }
  void Discarded(const TableState&, int seat, TileCode tile, bool fromDrawn, bool riichi) override {
    Add("discard " + std::to_string(Host(seat)) + " " + std::to_string(tile) + (fromDrawn ? " drawn" : "") +
        (riichi ? " riichi" : ""));
  }
  void Called(const TableState&, int seat, const engine::CallResult& call) override {
    Add("call " + std::to_string(Host(seat)) + " " + std::to_string(call.kind) + " " + std::to_string(call.calledTile));
  }
  void Settled(const TableState& s, int seat) override {
    // A hand without a winner is settled on each client's own seat 1.
    std::string line = "settled " + (s.resultWinMethod != 0 ? std::to_string(Host(seat)) : std::string("none"));
    // Deltas are listed in host seat order by reading each host seat's local slot.
    for (int host = 1; host <= kSeats; ++host) line += " " + s.pointDeltas[Local(host)].ToString();
    Add(line);
  }
  void HandEnded(const TableState& s) override {
    ++hands;
    // The ending of a hand without a winner is kept on each client's own seat 1.
    std::array<YakuCode, kSeats> codes{};
    // Only each seat's first yaku code is taken; sorting and then skipping zeros and repeats gives
    // an order-free set, so codes {7, 0, 3, 7} yield the line "ended 3 7".
    for (int host = 1; host <= kSeats; ++host) codes[static_cast<std::size_t>(host - 1)] = s.yakuList[Local(host)][0];
    std::sort(codes.begin(), codes.end());
    std::string line = "ended";
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (codes[i] != 0 && (i == 0 || codes[i] != codes[i - 1])) line += " " + std::to_string(codes[i]);
    }
    for (int host = 1; host <= kSeats; ++host) line += " " + s.players[Local(host)].score.ToString();
    Add(line);
  }
  void GameEnded(const TableState&, const engine::FinalResult& result) override {
    std::string line = "game";
    for (int host = 1; host <= kSeats; ++host) {
      line += " " + std::to_string(result.placement[Local(host)]) + ":" + result.finalPoints[Local(host)].ToString();
    }
    Add(line);
  }

 private:
  int Host(int local) const { return HostSeatFromLocal(local, state_.mode.lanHostSeat); }
  std::size_t Local(int host) const { return static_cast<std::size_t>(LocalSeatFromHost(host, state_.mode.lanHostSeat)); }
  void Add(const std::string& text) {
    if (trace != nullptr) std::fprintf(trace, "%s\n", text.c_str());
    for (unsigned char c : text) {
      hash_ ^= c;
      hash_ *= 1099511628211ULL;
    }
    // A newline is hashed after each line so that "ab" then "c" cannot hash the same as "a" then
    // "bc".
    hash_ ^= '\n';
    hash_ *= 1099511628211ULL;
  }
  const TableState& state_;
  std::uint64_t hash_ = 14695981039346656037ULL;
};

class StderrLanView final : public lan::LanView {
 public:
  void ChatShown(int seat, std::string_view text) override {
    std::fprintf(stderr, "chat from seat %d: %.*s\n", seat, static_cast<int>(text.size()), text.data());
  }
  void WaitingNotice(std::string_view text) override {
    if (!text.empty()) std::fprintf(stderr, "tsubakiya-sim: %.*s\n", static_cast<int>(text.size()), text.data());
  }
};

// The player's row, made as a new player would be when the name is new.
Result<std::int16_t> EnsurePlayer(store::DataStore& store, const std::string& name, const std::string& folder) {
  // Makes up to five rounds of looking the name up and, if it is absent, creating it under the
  // next free human code; a name found in any round returns its code, and otherwise the call
  // fails.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const Result<std::optional<store::NamedUser>> found = store::FindUserByName(store, name);
    if (!found.ok()) return found.status();
    if (found->has_value()) return (*found)->code;
    const Result<std::int16_t> code = store::NextHumanCode(store);
    if (!code.ok()) return code.status();
    // Another client may take the same code at the same moment: look again.
    if (store::CreatePlayer(store, *code, name, folder).ok()) continue;
  }
  return Status::Error(1, "cannot create the player " + name);
}

class Deadline {
 public:
  explicit Deadline(int seconds) : end_(Clock::now() + std::chrono::seconds(seconds)) {}
  // A termination signal counts as a passed deadline, so every lobby wait also stops on SIGINT or
  // SIGTERM.
  bool Passed() const { return Clock::now() > end_ || terminated != 0; }

 private:
  Clock::time_point end_;
};

// The lobby until the table opens: the seating on success.
Result<lan::LanSeating> Gather(const SimOptions& o, store::DataStore& store, RandomSource& random, const std::string& path) {
  const bool host = o.lanRole == SimOptions::LanRole::Host;
  // One deadline covers both the joining and the whole wait for the start block.
  const Deadline deadline(o.lanWaitSeconds);
  if (host) {
    // A failure here keeps the store's status code but replaces its message.
    if (Status s = lan::OpenEntry(path, o.lanName); !s.ok()) return Status::Error(s.code(), "予期しないエラーが発生しました");
  } else {
    // A guest retries every kLobbyPoll until it joins, its name is taken, the lobby is full or the
    // deadline passes.
    for (;;) {
      const lan::JoinOutcome joined = lan::Join(path, o.lanName);
      if (joined == lan::JoinOutcome::Joined) break;
      if (joined == lan::JoinOutcome::SameName) return Status::Error(1, "同名のプレイヤーが既に参加しています");
      if (joined == lan::JoinOutcome::Full) return Status::Error(1, "参加者が既に揃っています");
      if (deadline.Passed()) return Status::Error(1, "まだ胴元が参加受付を行っていません");
      std::this_thread::sleep_for(kLobbyPoll);
    }
  }
  bool started = false;
  for (;; std::this_thread::sleep_for(kLobbyPoll)) {
    if (deadline.Passed()) return Status::Error(1, "the lobby did not fill in time");
    const Result<std::vector<std::string>> lines = lan::ReadLobbyLines(path);
    // Any other read error, or an empty read, is simply retried.
    if (!lines.ok() && lines.status().code() == ENOENT) return Status::Error(1, "誰かが参加を辞退しました");
    if (!lines.ok() || lines->empty()) continue;
    const std::optional<lan::StartBlock> block = lan::ParseStartBlock(*lines);
    if (!block) {
      // Before the start block appears, the host expects its own name on the first lobby line and
      // ends the wait otherwise.
      if (host && lines->front() != o.lanName) return Status::Error(1, "ゲームが破壊されました");
      const std::vector<std::string> others = lan::OtherParticipants(*lines, o.lanName);
      // The host starts once the others plus itself reach o.humans; started keeps it from starting
      // again while later reads still lack the block.
      if (host && !started && static_cast<int>(others.size()) + 1 >= o.humans) {
        const Result<std::optional<std::int16_t>> highest = store::HighestEnabledCpuCode(store);
        if (!highest.ok() || !highest->has_value()) return Status::Error(1, std::string(store::kUserReadFailedText));
        if (Status s = lan::StartGame(store, random, path, o.passphrase, o.lanName, others, **highest); !s.ok()) return s;
        started = true;
      }
      continue;
    }
    Result<lan::LanSeating> seating = lan::SeatPlayers(store, *block, o.lanName);
    if (!seating.ok()) return seating.status();
    if (!host) {
      // A guest acknowledges with its seat-1 user code and returns at once, while the host keeps
      // polling until EveryoneAcknowledged reports true.
      if (Status s = lan::Acknowledge(store, seating->players[1].userCode, o.passphrase); !s.ok()) {
        return Status::Error(s.code(), "予期しないエラーが発生しました(ERR23 =" + std::to_string(s.code()) + ")");
      }
      return seating;
    }
    const Result<bool> all = lan::EveryoneAcknowledged(store, o.passphrase);
    if (!all.ok()) return Status::Error(all.status().code(), "予期しないエラーが発生しました(ERR22 =" + std::to_string(all.status().code()) + ")");
    if (*all) return seating;
  }
}

LanClientResult Stopped(const std::string& role, const std::string& why) {
  return {{{"role", role}, {"stopped", why}}, 1};
}

}  // namespace

LanClientResult RunLanClient(const SimOptions& o) {
  std::signal(SIGTERM, OnTerminate);
  std::signal(SIGINT, OnTerminate);
  const bool isHost = o.lanRole == SimOptions::LanRole::Host;
  const std::string role = isHost ? "host" : "guest";
  // The lobby file lives beside the data file, or in the current folder when the data path has no
  // folder part.
  const std::string folder = std::filesystem::path(o.dataPath).parent_path().string();
  const std::string path = lan::LobbyFilePath(folder.empty() ? "." : folder, o.passphrase);
  HeadlessDialogs dialogs;
  LockNotice lockNotice(std::cerr);
  store::DataStore store(o.dataPath, dialogs, &lockNotice);
  SeededRandom random(o.seed);
  if (const Result<std::int16_t> code = EnsurePlayer(store, o.lanName, folder); !code.ok()) {
    return Stopped(role, code.status().message());
  }
  const Result<lan::LanSeating> seating = Gather(o, store, random, path);
  if (!seating.ok()) {
    // A withdrawal from the lobby tells the others by the file's absence.
    (void)lan::RemoveFile(path);
    return Stopped(role, seating.status().message());
  }

  SystemClock clock;
  engine::ManualTimers timers;
  engine::SilentSounds sounds;
  engine::NullView view;
  store::DataStoreRecords records(store);
  hand::StandardWinEvaluator evaluator;
  // The loop below reads these timers and calls the table's timer handlers itself.
  engine::Table table({view, timers, sounds, dialogs, random, clock, records, evaluator}, {});
  TableState& s = table.State();
  lan::LanChannel channel(path, seating->players[1].userCode);
  StderrLanView lanView;
  lan::LanGame lanGame(table, channel, lanView);
  // The link and the event sink are both set before OpenTable, so they are in place for the first
  // hand.
  table.SetLanLink(lanGame);
  LanDigest digest(s);
  // Each client appends a dot and its own name to the trace path, so clients sharing a folder
  // write separate files.
  if (const char* trace = std::getenv("TSUBAKIYA_LAN_TRACE")) digest.trace = std::fopen((std::string(trace) + "." + o.lanName).c_str(), "w");
  table.SetEvents(digest);
  // close removes the lobby file only when LanGame says this client should, then reports the stop
  // with status 1.
  auto close = [&](const std::string& why) {
    if (lanGame.RemovesFileOnClose()) (void)lan::RemoveFile(path);
    nlohmann::ordered_json out = {{"role", role}, {"stopped", why}};
    return LanClientResult{out, 1};
  };
  // The table opens under the rules in the shared file, whoever changed them.
  if (!lan::ReloadRulesForLanTable(store, s.rules, dialogs)) return close(dialogs.lastError);
  if (isHost && s.rules[22] == 1) return close("オーラス親和了止は確認あり以外を選択して下さい");
  // Seating and LAN mode go into the state before the controllers are chosen, because that choice
  // reads isCpu from the players.
  s.players = seating->players;
  s.mode.isLanGame = true;
  s.mode.isLanHost = isHost;
  s.mode.lanHostSeat = seating->lanHostSeat;
  s.mode.lanFirstDealer = seating->lanFirstDealer;
  engine::CpuSeat cpu(random);
  lan::RemoteSeat remote;
  for (int seat = 2; seat <= kSeats; ++seat) {
    // Only the host runs CPU seats locally; on a guest every seat from 2 up is remote, CPUs
    // included.
    table.SetSeatController(seat, isHost && s.players[static_cast<std::size_t>(seat)].isCpu ? static_cast<engine::SeatController&>(cpu) : remote);
  }
  engine::HumanSeat human(table, sounds, dialogs);
  HumanBotCounts counts;
  HumanBot bot(table, human, counts);
  const Money startingTotal = StartingScore(s.rules) * kSeats;
  engine::TableChecker checker;

  const auto start = Clock::now();
  auto lastLine = start;
  long long lines = 0;
  table.OpenTable();
  while (!table.IsGameOver()) {
    if (terminated != 0) return close("terminated");
    const bool read = lanGame.PollLan();
    // A pending turn interval takes precedence over the response timer, and each fires at most
    // once per pass.
    if (timers.turnIntervalMs > 0) {
      table.OnTurnTimer();
    } else if (timers.responseRunning) {
      table.OnResponseTimer();
    }
    bot.Act();
    // A guest's table holds no tiles until the host's first wall arrives.
    if (o.checks && digest.handsStarted > 0) {
      const std::string broken = checker.Check(s, startingTotal);
      if (!broken.empty()) {
        table.Abort("invariant violated: " + broken);
        return close("invariant violated: " + broken);
      }
    }
    const auto now = Clock::now();
    // lines counts only passes in which the poll read something, and each such pass resets the
    // idle clock.
    if (read) {
      ++lines;
      lastLine = now;
    } else {
      // Nobody would ever say whom a killed client kept waiting: give up.
      if (now - lastLine > std::chrono::seconds(o.lanWaitSeconds)) {
        const std::string who = lanGame.WaitingFor();
        table.Abort("gave up waiting" + (who.empty() ? std::string() : " for " + who));
        return close(dialogs.lastError);
      }
      std::this_thread::sleep_for(kIdlePause);
    }
  }
  // Timing stops here, so lines_per_s leaves out the finish wait below.
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  if (table.IsStopped()) return close(dialogs.lastError);
  lanGame.GameFinished();
  // The host removes the file once every guest has read the game to its end.
  for (const auto until = Clock::now() + kFinishWait; isHost && !lanGame.EveryoneFinished() && Clock::now() < until;) {
    // It sleeps kIdlePause after any poll that read nothing, and it gives up after kFinishWait
    // even if a guest never answers.
    if (!lanGame.PollLan()) std::this_thread::sleep_for(kIdlePause);
  }
  if (lanGame.RemovesFileOnClose()) (void)lan::RemoveFile(path);

  nlohmann::ordered_json points = nlohmann::ordered_json::array();
  for (int host = 1; host <= kSeats; ++host) {
    // Final points are listed in host seat order so that every client's array lines up.
    points.push_back(table.Result().finalPoints[static_cast<std::size_t>(LocalSeatFromHost(host, s.mode.lanHostSeat))].ToString());
  }
  char hex[17];
  // The 64-bit digest is printed as sixteen zero-padded hex digits, and hex has room for the
  // terminator.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest.Value()));
  nlohmann::ordered_json out = {{"role", role},
                                {"hands", digest.hands},
                                {"lines_read", lines},
                                {"elapsed_s", elapsed},
                                {"lines_per_s", elapsed > 0 ? static_cast<double>(lines) / elapsed : 0.0},
                                {"final_points", points},
                                {"digest", hex},
                                {"human_bot", HumanBotJson(counts)}};
  return {out, 0};
}

}  // namespace mj::sim
