// The answers to a tile on offer and the window that settles them.
#include "engine/calls.h"
#include "engine/claim_priority.h"
#include "engine/lan_texts.h"
#include "state/record_events.h"
#include "engine/record_entries.h"
#include "engine/table.h"
#include "engine/wall.h"
#include "hand/win_check.h"
#include "hand/yaku_codes.h"

namespace mj::engine {
// Run before CheckWins or FindCallOptions fill in a new tile's permissions and options, so nothing
// from the previous tile is left behind.
void Table::ClearCallResponses() {
  TableState& s = state_;
  s.callResponse = {};
  s.canRon = {};
  s.mayChi = {};
  s.mayPon = {};
  s.mayKan = {};
  s.callOption = {};
  s.chiSelecting = s.kanSelecting = 0;
}

// Returns whether a window must open. It returns false when no seat has an option. In a LAN game
// it always returns true once any seat has one, since answers travel as messages. Offline it
// returns true only if some seat answered other than pass.
bool Table::DecideResponses() {
  TableState& s = state_;
  bool any = false;
  for (int seat = 1; seat <= kSeats; ++seat) any = any || HasOption(s, seat);
  if (!any) return false;
  bool wait = s.mode.isLanGame;
  combinedAnswersIn_ = false;
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    SeatController* controller = seats_[i];
    SeatAnswer answer{kAnswerPass, 0};
    // The host also asks a remote player with nothing to call: its "w" comes anyway.
    const bool remote = s.isMaster && seat != 1 && !s.players[i].isCpu && AnswersByMessage(seat);
    // A seat with no controller, or with nothing to answer, keeps the default pass.
    if ((HasOption(s, seat) || remote) && controller != nullptr) answer = controller->Respond(ViewOf(seat));
    s.callResponse[i] = static_cast<std::int16_t>(answer.answer);
    s.callOption[i] = static_cast<std::int16_t>(answer.option);
    wait = wait || s.callResponse[i] != kAnswerPass;
    // A ron let pass on another seat's discard makes the seat furiten.
    if (seat != s.currentSeat && s.canRon[i] && s.callResponse[i] == kAnswerPass) s.missedWinFuriten[i] = true;
  }
  // A guest sends its own answer now if one is set; the host sends nothing until the combined
  // line.
  SendOwnAnswer(site::kAutomaticPass);
  return wait;
}

void Table::WaitForAnswers() {
  ports_.timers.SetTurnTimer(0);
  ports_.timers.SetResponseTimer(true);
  responseOpen_ = true;
}

void Table::OnResponseTimer() { RunResponseWindow(); }

void Table::RunResponseWindow() {
  TableState& s = state_;
  if (!responseOpen_ || gameOver_) return;
  // A guest never settles from its own answers: it waits for the host's combined "W" so that every
  // machine applies the same outcome.
  if (s.mode.isLanGame && !s.isMaster && !combinedAnswersIn_) return;
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (s.callResponse[static_cast<std::size_t>(seat)] == kAnswerNone) return;
  }
  if (!AnswersValid()) {
    Abort(kGameDamagedText);
    return;
  }
  if (s.isMaster && s.mode.isLanGame) {
    PerSeat<SeatAnswerLine> lines{};
    for (int seat = 1; seat <= kSeats; ++seat) lines[static_cast<std::size_t>(seat)] = AnswerLineOf(seat);
    // The host announces all four answers before settling, so the guests see the same answers it
    // applies.
    if (!SendLan(FormatCombinedAnswers(lines), site::kCombinedAnswers)) return;
  }
  responseOpen_ = false;
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    if (seat != s.currentSeat && s.canRon[i] && s.callResponse[i] == kAnswerPass) s.missedWinFuriten[i] = true;
  }
  bool allPassed = true;
  bool anyWin = false;
  for (int seat = 1; seat <= kSeats; ++seat) {
    allPassed = allPassed && s.callResponse[static_cast<std::size_t>(seat)] == kAnswerPass;
    anyWin = anyWin || s.callResponse[static_cast<std::size_t>(seat)] == kAnswerWin;
  }
  // Wins outrank calls: one ron goes to SettleWinners even if another seat claimed pon or chi.
  if (allPassed) {
    AllPassed();
  } else if (anyWin) {
    SettleWinners();
  } else {
    ApplyBestCall();
  }
}

// Handles three cases. A pending kan draw goes ahead. A declined own tile moves step 2*seat-1 to
// 2*seat. A passed discard goes to the next seat's draw step, so a discard by seat 2 at step 4
// becomes seat 3 at step 5.
void Table::AllPassed() {
  TableState& s = state_;
  ports_.timers.SetResponseTimer(false);
  ports_.timers.SetTurnTimer(s.stepInterval);
  s.robbingKan = false;
  const int seat = s.currentSeat;
  if (s.kanDrawPending) {
    DrawAfterKan();
  } else if (s.turnStep == 2 * seat - 1) {
    s.turnStep = static_cast<std::int16_t>(2 * seat);  // the seat declined its own tsumo or kan
  } else {
    s.currentSeat = static_cast<std::int16_t>(NextSeat(seat));
    s.turnStep = static_cast<std::int16_t>(2 * s.currentSeat - 1);
  }
}

void Table::SettleWinners() {
  TableState& s = state_;
  ports_.timers.SetResponseTimer(false);
  ports_.timers.SetTurnTimer(0);
  const std::vector<int> winners = WinningSeats(s.callResponse, s.currentSeat);
  const int first = winners.front();
  // Kyuushu shows up as the first winner's first yaku: it aborts the hand (wallRemaining -1)
  // instead of settling anything.
  if (s.yakuList[static_cast<std::size_t>(first)][0] == hand::yaku::kNineTerminals) {
    s.nineTerminalsSeat = first;
    s.wallRemaining = -1;
    EndOfHandEntry();
    return;
  }
  int counted = 0;
  // Winners whose first yaku is the furiten code are not counted, so three rons with one furiten
  // are not 三家和.
  for (int seat : winners) counted += s.yakuList[static_cast<std::size_t>(seat)][0] != hand::kFuritenCode;
  const int rule20 = s.rules[20];
  if (counted == 3 && rule20 != 2) {
    s.wallRemaining = -1;  // 三家和
    EndOfHandEntry();
    return;
  }
  // With rule 20 at 0 only the first winner in WinningSeats order is settled; otherwise every
  // winner is. For example, with rule 20 at 1 and two winners, both are settled.
  const std::size_t settled = rule20 == 0 ? 1 : winners.size();
  for (std::size_t i = 0; i < settled && !gameOver_; ++i) {
    // Seat 1's chi and kan selection state is kept only while seat 1 is the winner being settled.
    if (winners[i] != 1) s.chiSelecting = s.kanSelecting = 0;
    AddRecordEntry(s, std::to_string(winners[i]) + "A");
    SettleAndReport(winners[i]);
  }
  if (!gameOver_) EndHand(first, true);
}

void Table::DrawAfterKan() {
  TableState& s = state_;
  const int seat = s.currentSeat;
  s.kanDrawPending = false;
  const ReplacementDraw draw = DrawReplacementTile(s, seat, false);
  if (draw.outcome == ReplacementOutcome::FourKanAbort) {
    s.wallRemaining = -1;
    ports_.timers.SetTurnTimer(0);
    EndOfHandEntry();
    return;
  }
  if (draw.flippedSlot != 0) ports_.view.DoraFlipped(draw.flippedSlot);
  const TileCode tile = s.handTiles[static_cast<std::size_t>(seat)][kDrawnPosition];
  RecordDraw(s, seat, tile);
  Emit([&](GameEvents& e) { e.Drawn(s, seat, tile); });
  ports_.view.TileDrawn(seat, true);
  ports_.view.WallCountChanged();
  // rinshanChance is on only during CheckWins, so a win on the replacement tile is scored as one.
  // It is cleared again before play continues.
  s.rinshanChance = true;
  s.discardAfterKan = true;  // also when the seat is asked about its tile and declines
  ClearCallResponses();
  const bool canWin = hand::CheckWins(s, hand::kCheckTsumo, ports_.evaluator);
  const bool canKan = FindCallOptions(s, seat, tile, false);
  s.rinshanChance = false;
  if ((canWin || canKan) && DecideResponses()) {
    // The odd step marks the seat as deciding on its own tile; a discard or an all-pass moves it
    // to 2*seat.
    s.turnStep = static_cast<std::int16_t>(2 * seat - 1);
    WaitForAnswers();
    return;
  }
  s.turnStep = static_cast<std::int16_t>(2 * seat);
  ports_.timers.SetTurnTimer(s.stepInterval);
}

void Table::OfferKanToRobbers(bool kokushiOnly) {
  TableState& s = state_;
  ClearCallResponses();
  bool anyWinner = hand::CheckWins(s, hand::kCheckRon, ports_.evaluator);
  if (kokushiOnly) {
    // Only 国士無双 may rob a concealed kan.
    anyWinner = false;
    for (int seat = 1; seat <= kSeats; ++seat) {
      const auto i = static_cast<std::size_t>(seat);
      const YakuCode first = s.yakuList[i][0];
      const bool kokushi = first == hand::yaku::kKokushi || first == hand::yaku::kKokushi13;
      // Any other winning hand loses its ron here, so only 国士無双 can keep the window open.
      if (!kokushi) s.canRon[i] = false;
      anyWinner = anyWinner || s.canRon[i];
    }
  }
  if (anyWinner && DecideResponses()) {
    WaitForAnswers();
    return;
  }
  // No robber, or none who waits: the kan stands, and its replacement draw follows.
  s.robbingKan = false;
  DrawAfterKan();
}

void Table::ApplyBestCall() {
  TableState& s = state_;
  ports_.timers.SetResponseTimer(false);
  const Claim claim = StrongestCall(s.callResponse, s.currentSeat);
  if (claim.seat != 1) s.chiSelecting = s.kanSelecting = 0;
  // An option of 0 becomes 1, so a call without an explicit choice takes the first option.
  const CallChoice choice{std::max(1, static_cast<int>(s.callOption[static_cast<std::size_t>(claim.seat)]))};
  const CallResult result = ExecuteCall(s, claim.seat, claim.answer, choice);
  if (result.kind == 0) {
    AllPassed();  // the claim was not a legal call: play goes on as if all passed
    return;
  }
  if (result.flippedDoraSlot != 0) ports_.view.DoraFlipped(result.flippedDoraSlot);
  Emit([&](GameEvents& e) { e.Called(s, claim.seat, result); });
  ports_.sounds.Play(result.sound);
  ports_.view.CallMade(claim.seat, result.kind);
  if (result.firstCall && s.isMaster && s.mode.statsEnabled) {
    const StatsDelta delta = FirstCallDelta(s.players[static_cast<std::size_t>(claim.seat)]);
    if (Stop(ports_.records.AddUserStats(delta), kUserUpdateFailedText)) return;
  }
  // After a chi or pon the caller discards next, so only the turn timer resumes.
  if (result.kind != kCallKan) {
    ports_.timers.SetTurnTimer(s.stepInterval);
    return;
  }
  if (result.robbing == KanRobbing::None) {
    DrawAfterKan();
    return;
  }
  // robbedKanTile holds the called tile while the robbing window is open, for the ron checks in
  // OfferKanToRobbers.
  s.robbingKan = true;
  s.robbedKanTile = result.calledTile;
  OfferKanToRobbers(result.robbing == KanRobbing::KokushiOnly);
}

}  // namespace mj::engine
