/*
 * Plays a run of whole games, each on seed S + g with its own table, records and seat controllers,
 * and folds them into one summary. PlayGame steps the table by firing its timers. An Observer on
 * the view port counts each hand's wins and endings and fills the game's digest bytes and log
 * text. RunInOrder hands each GameOutcome back in game order, where AddGame sums the counts and
 * the digest hashes the bytes, so totals, digest and log do not depend on how many threads ran.
 */
#include "tools/sim/sim_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "common/clock.h"
#include "common/headless_dialogs.h"
#include "common/random_source.h"
#include "engine/cpu_seat.h"
#include "engine/headless_ports.h"
#include "engine/invariants.h"
#include "state/memory_records.h"
#include "engine/table.h"
#include "engine/tsumogiri_seat.h"
#include "hand/win_evaluation.h"
#include "hand/yaku_codes.h"
#include "rules/rule_values.h"
#include "rules/stage_presets.h"
#include "store/data_store.h"
#include "store/data_store_records.h"
#include "tools/sim/ordered_jobs.h"
#include "tools/sim/random_rules.h"
#include "tools/sim/sim_files.h"

namespace mj::sim {
namespace {

// FNV-1a over everything that happened, so any change of behaviour shows.
class Digest {
 public:
  // Each byte is XORed in before the multiply. The same bytes in the same order give the same
  // value however they are split across calls.
  void AddBytes(std::string_view bytes) {
    for (unsigned char c : bytes) {
      hash_ ^= c;
      hash_ *= 1099511628211ULL;
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ULL;
};

// A game's lines for the digest, kept until the games before it are hashed:
// the hash runs over all games in order, whichever thread played them.
struct DigestFeed {
  // Every line ends with a newline, so "ab" then "c" hashes differently from "a" then "bc".
  void Add(std::string_view text) {
    bytes.append(text);
    bytes.push_back('\n');
  }
  std::string bytes;
};

// One game's share of the run.
struct GameOutcome {
  SimSummary summary;
  DigestFeed digest;
  std::string handsLog;  // its hands' JSON lines, when a log is kept
  // False stops the run: take returns it, and RunInOrder then takes no later game.
  bool ok = true;
};

// Watches the table through its view port and keeps the counts.
class Observer final : public engine::TableView {
 public:
  Observer(SimSummary& summary, DigestFeed& digest, std::string* log, int game)
      : summary_(summary), digest_(digest), log_(log), game_(game) {}
  // The table owns the state it reports on, so the observer is attached once the table exists.
  void Attach(const TableState& state) { state_ = &state; }

  // A nonzero win method makes the seat a winner. Method 2 is counted as ron and charges
  // currentSeat with a deal-in; any other method counts as tsumo. Each call adds the table's
  // deltas for all four seats into handDeltas_, which builds up until HandEnding resets it.
  void HandSettled(int seat) override {
    const TableState& s_ = *state_;
    const auto i = static_cast<std::size_t>(seat);
    if (s_.resultWinMethod != 0) {
      winners_.push_back(seat);
      ++summary_.seats[i].wins;
      summary_.seats[i].winPointsSum += static_cast<double>(s_.pointDeltas[i].WholePoints());
      if (s_.resultWinMethod == 2) {
        ++summary_.ron;
        ++summary_.seats[static_cast<std::size_t>(s_.currentSeat)].dealIns;
      } else {
        ++summary_.tsumo;
      }
    }
    for (int k = 1; k <= kSeats; ++k) handDeltas_[static_cast<std::size_t>(k)] += s_.pointDeltas[static_cast<std::size_t>(k)];
  }

  // Runs once per hand, after its settlements. It classifies the hand, writes its JSON line, then
  // clears the winners and deltas for the next hand.
  void HandEnding() override {
    const TableState& s_ = *state_;
    ++summary_.hands;
    bool chombo = false;
    for (int seat = 1; seat <= kSeats; ++seat) {
      const YakuCode code = s_.yakuList[static_cast<std::size_t>(seat)][0];
      chombo = chombo || code == hand::yaku::kChombo || code == hand::yaku::kNotenRiichiChombo;
      SeatTotals& totals = summary_.seats[static_cast<std::size_t>(seat)];
      totals.riichiHands += s_.riichiTurn[static_cast<std::size_t>(seat)] != 0;
      totals.callHands += s_.hasCalled[static_cast<std::size_t>(seat)];
    }
    const YakuCode ending = s_.yakuList[1][0];
    // Any seat's chombo code makes the hand a chombo whatever else happened. Otherwise a hand with
    // no winner is an abort when seat 1's first code lies from kNineTerminals to 156, and a draw
    // when it does not. A hand with winners counts as neither.
    if (chombo) {
      ++summary_.chombo;
    } else if (winners_.empty() && ending >= hand::yaku::kNineTerminals && ending <= 156) {
      ++summary_.aborts;
    } else if (winners_.empty()) {
      ++summary_.draws;
    }
    nlohmann::json line = {{"game", game_},
                           {"hand_number", s_.handNumber},
                           {"honba", s_.honba},
                           {"dealer", s_.dealerSeat},
                           {"deposit_sticks", s_.depositSticks}};
    nlohmann::json endings = nlohmann::json::array(), deltas = nlohmann::json::array(), scores = nlohmann::json::array();
    for (int seat = 1; seat <= kSeats; ++seat) {
      const auto i = static_cast<std::size_t>(seat);
      endings.push_back(s_.yakuList[i][0]);
      deltas.push_back(handDeltas_[i].WholePoints());
      scores.push_back(s_.players[i].score.WholePoints());
    }
    line["endings"] = endings;
    line["winners"] = winners_;
    line["deltas"] = deltas;
    line["scores"] = scores;
    const std::string text = line.dump();
    // The log copy is kept only when a log stream was given, but the digest always gets the hand's
    // record lines and this JSON line.
    if (log_ != nullptr) log_->append(text).push_back('\n');
    for (const std::string& entry : s_.recordLines) digest_.Add(entry);
    digest_.Add(text);
    winners_.clear();
    handDeltas_ = {};
  }

 private:
  const TableState* state_ = nullptr;
  SimSummary& summary_;
  DigestFeed& digest_;
  std::string* log_;
  int game_;
  std::vector<int> winners_;
  PerSeat<Money> handDeltas_{};
};

// CPU seats by default; the named seats passive.
void AssignSeats(engine::Table& table, const SimOptions& options, engine::SeatController& cpu,
                 engine::SeatController& passive) {
  for (int seat = 1; seat <= kSeats; ++seat) {
    table.SetSeatController(seat, options.tsumogiriSeats[static_cast<std::size_t>(seat)] ? passive : cpu);
  }
}

// One game; false when an invariant broke or the game did not end (the summary says where).
bool PlayGame(const SimOptions& options, int game, SimSummary& summary, DigestFeed& digest, std::string* log) {
  // Unsigned addition wraps, so with seed 4294967295, game 1 plays on seed 0.
  const std::uint32_t seed = options.seed + static_cast<std::uint32_t>(game);
  SeededRandom random(seed);
  SystemClock clock;
  engine::ManualTimers timers;
  engine::SilentSounds sounds;
  HeadlessDialogs dialogs;
  MemoryRecords memory;
  LockNotice lockNotice(std::cerr);
  std::unique_ptr<store::DataStore> store;
  std::unique_ptr<store::DataStoreRecords> fileRecords;
  if (!options.dataPath.empty()) {
    store = std::make_unique<store::DataStore>(options.dataPath, dialogs, &lockNotice);
    fileRecords = std::make_unique<store::DataStoreRecords>(*store);
  }
  Records& records = fileRecords ? static_cast<Records&>(*fileRecords) : memory;
  hand::StandardWinEvaluator evaluator;
  engine::TableOptions tableOptions;
  tableOptions.recordOutput = true;  // the action entries feed the digest
  tableOptions.recordPath = options.record;
  Observer observer(summary, digest, log, game);
  engine::Table table({observer, timers, sounds, dialogs, random, clock, records, evaluator}, tableOptions);
  // Attached before any step runs, since HandSettled and HandEnding read the state through this
  // pointer.
  observer.Attach(table.State());

  TableState& s = table.State();
  s.rules = RulesForGame(options, seed);
  s.mode.stageNumber = options.stage;
  engine::CpuSeat cpu(random);
  engine::TsumogiriSeat passive;
  AssignSeats(table, options, cpu, passive);
  for (int seat = 1; seat <= kSeats; ++seat) {
    Player& p = s.players[static_cast<std::size_t>(seat)];
    p.userCode = static_cast<std::int16_t>(1000 + seat);
    p.name = "CPU" + std::to_string(seat);
    p.rating = 1500.0f;
    p.isCpu = true;
  }
  std::optional<engine::HumanSeat> human;
  std::optional<HumanBot> bot;
  // The human seat is built before the bot that drives it. The bot counts into this game's
  // summary.
  if (options.humanBot) {
    human.emplace(table, sounds, dialogs);
    bot.emplace(table, *human, summary.humanBot);
  }
  if (game == 0 && options.wall) table.SetNextWall(*options.wall);
  // The four starting scores together, passed to the checker with each state it tests.
  const Money startingTotal = StartingScore(s.rules) * kSeats;

  auto where = [&](int step) {
    return "seed " + std::to_string(seed) + (options.randomRules ? " (random rules " + s.rules.ToString() + ")" : "") +
           ", game " + std::to_string(game) + ", step " + std::to_string(step) + ": ";
  };
  auto fail = [&](int step, const std::string& what) {
    ++summary.invariantViolations;
    summary.violation = where(step) + what;
    return false;
  };
  auto stop = [&](int step, const std::string& what) {
    summary.stopped = where(step) + what;
    return false;
  };
  table.OpenTable();
  engine::TableChecker checker;
  // Each step fires the running timer, lets the bot act, then checks the invariants. A game past
  // stepLimit steps, or one waiting with no timer to fire, is reported as stopped rather than as a
  // violation.
  for (int step = 1; !table.IsGameOver(); ++step) {
    if (step > options.stepLimit) return stop(step, "the game did not end");
    if (!engine::FireRunningTimer(table, timers)) return stop(step, "the game did not end: it waits with no timer running");
    if (bot) bot->Act();
    if (!options.checks) continue;
    const std::string broken = checker.Check(s, startingTotal);
    if (!broken.empty()) return fail(step, broken);
  }
  // A table that stops itself also ends the loop. Its stop is reported at step 0 with the dialogs'
  // last error.
  if (table.IsStopped()) return stop(0, "the table stopped the game: " + dialogs.lastError);
  const engine::FinalResult& result = table.Result();
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    summary.seats[i].placementSum += result.placement[i];
    summary.seats[i].finalPointsSum += static_cast<double>(result.finalPoints[i].WholePoints());
    // Each seat adds a line "placement:points" to the game's digest bytes, after all its hands.
    digest.Add(std::to_string(result.placement[i]) + ":" + result.finalPoints[i].ToString());
  }
  if (StageCleared(options.stage, result.placement[1], s.mode.stageConditionMet)) ++summary.stageClearedGames;
  // Counted only here, so a failed or stopped game adds its hands and other counts but neither a
  // game nor placements.
  ++summary.games;
  return true;
}

double Rate(long long part, long long whole) { return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole); }


void AddSeat(SeatTotals& total, const SeatTotals& game) {
  total.wins += game.wins;
  total.dealIns += game.dealIns;
  total.riichiHands += game.riichiHands;
  total.callHands += game.callHands;
  total.placementSum += game.placementSum;
  total.finalPointsSum += game.finalPointsSum;
  total.winPointsSum += game.winPointsSum;
}

void AddHumanBot(HumanBotCounts& total, const HumanBotCounts& game) {
  total.played = total.played || game.played;
  total.wins += game.wins;
  total.pons += game.pons;
  total.chis += game.chis;
  total.riichis += game.riichis;
  total.passes += game.passes;
  total.discards += game.discards;
}

// The game's counts added to the run's. The point sums are whole numbers, so
// adding them game by game gives the same doubles as adding them hand by hand.
void AddGame(SimSummary& total, const SimSummary& game) {
  total.games += game.games;
  total.hands += game.hands;
  total.ron += game.ron;
  total.tsumo += game.tsumo;
  total.draws += game.draws;
  total.aborts += game.aborts;
  total.chombo += game.chombo;
  total.stageClearedGames += game.stageClearedGames;
  for (std::size_t seat = 1; seat <= kSeats; ++seat) AddSeat(total.seats[seat], game.seats[seat]);
  total.invariantViolations += game.invariantViolations;
  // Games arrive in order, so the first game to break or stop names the run's violation or stop.
  if (total.violation.empty()) total.violation = game.violation;
  if (total.stopped.empty()) total.stopped = game.stopped;
  AddHumanBot(total.humanBot, game.humanBot);
}

}  // namespace

// An explicit --jobs wins. With a record or data file, one game runs at a time; otherwise one per
// core, at least 1, since hardware_concurrency may report 0.
int ResolvedJobs(const SimOptions& options) {
  if (options.jobs > 0) return options.jobs;
  if (!options.record.empty() || !options.dataPath.empty()) return 1;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

SimSummary RunSimulation(const SimOptions& options, std::ostream* handsLog) {
  SimSummary summary;
  summary.stage = options.stage;
  Digest digest;
  const auto start = std::chrono::steady_clock::now();
  // Each game writes only into its own GameOutcome, so games on different threads share no counts.
  // take runs on the calling thread, in game order.
  const std::function<GameOutcome(int)> play = [&](int game) {
    GameOutcome outcome;
    outcome.ok = PlayGame(options, game, outcome.summary, outcome.digest, handsLog != nullptr ? &outcome.handsLog : nullptr);
    return outcome;
  };
  const std::function<bool(int, GameOutcome&)> take = [&](int, GameOutcome& outcome) {
    AddGame(summary, outcome.summary);
    digest.AddBytes(outcome.digest.bytes);
    if (handsLog != nullptr) *handsLog << outcome.handsLog;
    return outcome.ok;
  };
  // Once a game is not ok, no later game is taken, so the summary holds that game and those before
  // it. The elapsed time covers the whole call.
  RunInOrder(options.games, ResolvedJobs(options), play, take);
  summary.elapsedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  summary.digest = digest.Value();
  return summary;
}

nlohmann::ordered_json SummaryJson(const SimSummary& r) {
  nlohmann::ordered_json seats = nlohmann::ordered_json::array();
  for (int seat = 1; seat <= kSeats; ++seat) {
    const SeatTotals& t = r.seats[static_cast<std::size_t>(seat)];
    // Rates are over all the run's hands. Average win value is over the seat's own wins.
    seats.push_back(nlohmann::ordered_json{{"win_rate", Rate(t.wins, r.hands)},
                     {"deal_in_rate", Rate(t.dealIns, r.hands)},
                     {"riichi_rate", Rate(t.riichiHands, r.hands)},
                     {"call_rate", Rate(t.callHands, r.hands)},
                     {"avg_placement", r.games == 0 ? 0.0 : static_cast<double>(t.placementSum) / r.games},
                     {"avg_final_points", r.games == 0 ? 0.0 : t.finalPointsSum / r.games},
                     {"avg_win_value", t.wins == 0 ? 0.0 : t.winPointsSum / t.wins}});
  }
  // Sixteen hex digits plus the terminating NUL: a digest of 255 prints as 00000000000000ff.
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(r.digest));
  // A zero elapsed time is raised to 1e-9 s so the per-second rates never divide by zero.
  const double elapsed = r.elapsedSeconds > 0 ? r.elapsedSeconds : 1e-9;
  nlohmann::ordered_json out = {{"games", r.games},
                        {"hands", r.hands},
                        {"ron", r.ron},
                        {"tsumo", r.tsumo},
                        {"draws", r.draws},
                        {"aborts", r.aborts},
                        {"chombo", r.chombo},
                        {"seats", seats},
                        {"invariant_violations", r.invariantViolations},
                        {"elapsed_s", r.elapsedSeconds},
                        {"games_per_s", r.games / elapsed},
                        {"hands_per_s", r.hands / elapsed},
                        {"digest", digest}};
  // These keys appear only when set, so a plain run's JSON leaves them out.
  if (r.stage != 0) out["stage"] = nlohmann::ordered_json{{"number", r.stage}, {"cleared_games", r.stageClearedGames}};
  if (r.humanBot.played) out["human_bot"] = HumanBotJson(r.humanBot);
  if (!r.violation.empty()) out["violation"] = r.violation;
  if (!r.stopped.empty()) out["stopped"] = r.stopped;
  return out;
}

}  // namespace mj::sim
