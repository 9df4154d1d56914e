// Opening the table and ending the game.
#include "engine/final_result.h"
#include "engine/game_record.h"
#include "state/rating.h"
#include "state/record_events.h"
#include "engine/table.h"
#include "engine/timing.h"
#include "rules/rule_values.h"
#include "rules/stage_presets.h"

namespace mj::engine {
namespace {


// Puts all four scores into a 1-based array (slot 0 stays empty) for PlaceAmong, and adds up the
// ratings of the three other seats. RatingChange then gets the seat's place, that sum, its own
// rating, games played and CPU flag. Scores are read as they stand, so EndGame calls this only
// after the game's last settlement.
float RatingChangeOf(const TableState& s, int seat) {
  std::array<Money, 5> scores{};
  float others = 0.0f;
  for (int k = 1; k <= kSeats; ++k) {
    scores[static_cast<std::size_t>(k)] = s.players[static_cast<std::size_t>(k)].score;
    if (k != seat) others += s.players[static_cast<std::size_t>(k)].rating;
  }
  const Player& p = s.players[static_cast<std::size_t>(seat)];
  return RatingChange(PlaceAmong(scores, seat), others, p.rating, p.gamesPlayed, p.isCpu);
}

}  // namespace

Table::Table(TablePorts ports, TableOptions options) : ports_(ports), options_(std::move(options)) {}

// The order matters. The opening stats are written before any score is set, and when Stop returns
// true the table opens no further: no scores, no winds, no hand. The record header comes only
// after StartHand, so it sees the first deal.
void Table::OpenTable() {
  TableState& s = state_;
  opened_ = true;
  s.mode.statsEnabled = StatsEnabled(s.rules);
  s.isMaster = !s.mode.isLanGame || s.mode.isLanHost;
  // A LAN game takes the host's first dealer, mapped to this machine's seat numbering. Otherwise a
  // preset firstDealer_ is used if one is given, or else a random seat from 1 to 4.
  const int firstDealer = s.mode.isLanGame ? LocalSeatFromHost(s.mode.lanFirstDealer, s.mode.lanHostSeat)
                          : firstDealer_      ? *firstDealer_
                                              : ports_.random.RandomBetween(1, 4);
  s.dealerSeat = s.firstDealerSeat = static_cast<std::int16_t>(firstDealer);
  s.stepInterval = static_cast<std::int16_t>(TurnInterval(options_.discardSpeed, s.mode.isLanGame));
  s.handNumber = 1;
  s.honba = 0;
  s.depositSticks = 0;
  recordFile_ = RecordFile(options_.recordPath, RecordTarget());
  // The record path is tested at once with dialogs, so a path that cannot be written is reported
  // at the start.
  recordFile_.Test(ports_.dialogs, true);
  s.recordPath = recordFile_.Path();
  // The Tenhou-style log is kept only on the master, with an open record file and record output
  // switched on.
  keepTenhouLog_ = s.isMaster && recordFile_.IsOpen() && options_.recordOutput;
  s.honbaValue = HonbaValue(s.rules);
  s.mode.stageConditionMet = false;
  if (s.isMaster && s.mode.statsEnabled) {
    for (int seat = 1; seat <= kSeats; ++seat) {
      const StatsDelta delta = TableOpenedDelta(s.players[static_cast<std::size_t>(seat)]);
      if (Stop(ports_.records.AddUserStats(delta), kUserUpdateFailedText)) return;
    }
  }
  for (int seat = 1; seat <= kSeats; ++seat) {
    Player& p = s.players[static_cast<std::size_t>(seat)];
    p.score = StartingScore(s.rules);
    // Every seat starts with the yakitori mark whenever rule 37 is 1 or more.
    p.yakitori = s.rules[37] >= 1;
    p.seatWind = static_cast<std::int16_t>(s.SeatWindOf(seat));
    p.dealerStreak = 0;
  }
  if (s.mode.isLanGame && !s.mode.isLanHost) return;  // a guest waits for the host's first hand
  const Status started = StartHand();
  (void)started;  // a LAN host's failed announcement is the LAN layer's to report
  if (s.isMaster) recordFile_.Append(FormatRecordHeader(s, ports_.clock.Now()), ports_.dialogs);
}

void Table::ChangeOptions(TableOptions options) {
  options_ = std::move(options);
  // A LAN game keeps the interval set when the table opened; only a local game takes the new
  // discard speed.
  if (!state_.mode.isLanGame) state_.stepInterval = static_cast<std::int16_t>(TurnInterval(options_.discardSpeed, false));
  recordFile_ = RecordFile(options_.recordPath, RecordTarget());
  // A path that cannot be written is told at once, or the player would
  // believe the rest of the game recorded.
  recordFile_.Test(ports_.dialogs, true);
  state_.recordPath = recordFile_.Path();
}

// Returns true without asking when there is nothing to stop (game over, stopped, or never opened),
// and false when the player declines. Otherwise it stops both timers, closes the response window,
// writes seat 1's quit penalty and marks the game over.
bool Table::RequestClose() {
  TableState& s = state_;
  if (gameOver_ || stopped_ || !opened_) return true;
  if (!ports_.dialogs.AskYesNo("本当に終了してもよろしいですか？")) return false;
  ports_.timers.SetTurnTimer(0);
  ports_.timers.SetResponseTimer(false);
  responseOpen_ = false;
  // The penalty is written on any client: it is the local player's own.
  if (s.mode.statsEnabled) Stop(ports_.records.AddUserStats(QuitDelta(s.players[1])), kUserUpdateFailedText);
  gameOver_ = true;
  return true;
}

// The timers stop first so no tick runs on a finished game. The result is computed once and shared
// by the event, the record and the stats. If Stop returns true on a stats write, the closing
// dialog, the view update and the stage check are all skipped.
void Table::EndGame() {
  TableState& s = state_;
  ports_.timers.SetTurnTimer(0);
  ports_.timers.SetResponseTimer(false);
  finalResult_ = ComputeFinalResult(s);
  gameOver_ = true;
  Emit([&](GameEvents& e) { e.GameEnded(s, finalResult_); });
  if (s.isMaster) {
    recordFile_.Append(FormatResultRecord(s, finalResult_, ports_.clock.Now()), ports_.dialogs);
    WriteTenhouLog();
  }
  if (s.isMaster && s.mode.statsEnabled) {
    for (int seat = 1; seat <= kSeats; ++seat) {
      const auto i = static_cast<std::size_t>(seat);
      const StatsDelta delta = GameEndedDelta(s.players[i], finalResult_.placement[i], finalResult_.finalPoints[i],
                                              RatingChangeOf(s, seat));
      if (Stop(ports_.records.AddUserStats(delta), kUserUpdateFailedText)) return;
    }
  }
  ports_.dialogs.ShowInfo("試合が終了しました");
  ports_.view.GameEnded();
  // Only a stage game (stageNumber not 0) goes on to the stage check.
  if (s.mode.stageNumber != 0) EndStage();
}

void Table::EndStage() {
  const TableState& s = state_;
  const int stage = s.mode.stageNumber;
  const std::string label = "STAGE " + std::to_string(stage);
  // Whether the stage is cleared rests on seat 1's placement and the condition flag gathered
  // during play.
  if (!StageCleared(stage, finalResult_.placement[1], s.mode.stageConditionMet)) {
    ports_.dialogs.ShowInfo(label + " の条件を満たせませんでした");
    return;
  }
  ports_.dialogs.ShowInfo(label + " クリアーおめでとう！！");
  (void)ports_.records.UnlockCharacter(stage);  // the game is over; a failure has been reported
}

void Table::WriteTenhouLog() {
  if (!keepTenhouLog_ || !recordFile_.IsOpen()) return;
  // The JSON log is written beside the text record, in UTF-8 with LF line ends, from the events
  // tenhouLog_ gathered and today's date.
  RecordFile json(TenhouLogPath(recordFile_.Path()), RecordTarget(), RecordFile::Encoding::Utf8Lf);
  json.Append({tenhouLog_.Build(state_, FormatRecordDate(ports_.clock.Now())).dump()}, ports_.dialogs);
}

}  // namespace mj::engine
