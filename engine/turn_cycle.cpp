// The turn timer's steps: each seat draws, may win or kan on its tile,
// discards, and the other seats may answer the discard.
#include "engine/arrange_hand.h"
#include "engine/calls.h"
#include "engine/lan_texts.h"
#include "engine/local_yaku_inputs.h"
#include "engine/record_entries.h"
#include "engine/riichi.h"
#include "engine/sound_effects.h"
#include "engine/table.h"
#include "engine/tile_text.h"
#include "engine/wall.h"
#include "hand/draw_evaluation.h"
#include "hand/win_check.h"
#include "rules/rule_values.h"

namespace mj::engine {

// Odd turnSteps are draw steps; before one, an empty wall or four seats in riichi ends the hand
// without a winner.
void Table::OnTurnTimer() {
  TableState& s = state_;
  if (s.wallRemaining == -1 || gameOver_ || handOver_) return;
  if (s.turnStep % 2 == 1) {
    bool allInRiichi = true;
    for (int seat = 1; seat <= kSeats; ++seat) allInRiichi = allInRiichi && s.InRiichi(seat);
    if (s.wallRemaining == 0 || allInRiichi) {
      // The fourth riichi's stake stays on the table for the next winner.
      if (allInRiichi && s.wallRemaining != 0) s.riichiStakePending = {};
      s.wallRemaining = -1;
      // EndOfHandEntry expects wallRemaining at -1 and the turn timer stopped, and -1 also makes
      // later ticks return at once.
      ports_.timers.SetTurnTimer(0);
      EndOfHandEntry();
      return;
    }
  }
  TurnStep();
}

void Table::TurnStep() {
  // Steps 1 and 2 are seat 1's draw and discard, and 7 and 8 are seat 4's; step 0 maps to seat 0
  // and does nothing.
  const int seat = (state_.turnStep + 1) / 2;
  if (seat < 1 || seat > kSeats) return;
  if (state_.turnStep % 2 == 1) {
    // A LAN guest draws when the host's "t" says so.
    if (state_.mode.isLanGame && !state_.isMaster) return;
    DrawStep(seat);
  } else {
    DiscardStep(seat);
  }
}

void Table::DrawTile(int seat) {
  TableState& s = state_;
  const TileCode tile = s.wallTiles[static_cast<std::size_t>(s.nextDrawPos)];
  s.handTiles[static_cast<std::size_t>(seat)][kDrawnPosition] = tile;
  s.wallTaken[static_cast<std::size_t>(s.nextDrawPos)] = true;
  s.nextDrawPos = static_cast<std::int16_t>(WallNext(s.nextDrawPos));
  --s.wallRemaining;
  RecordDraw(s, seat, tile);
  Emit([&](GameEvents& e) { e.Drawn(s, seat, tile); });
  ports_.view.TileDrawn(seat, false);
  ports_.view.WallCountChanged();
}

void Table::DrawStep(int seat) {
  TableState& s = state_;
  s.currentSeat = static_cast<std::int16_t>(seat);
  // A seat out of riichi loses its missed-win furiten on its own draw, while a seat in riichi
  // keeps it.
  if (!s.InRiichi(seat)) s.missedWinFuriten[static_cast<std::size_t>(seat)] = false;
  // The last discard passed unclaimed: a riichi declared on it stands.
  s.riichiStakePending = {};
  DrawTile(seat);
  // Only the master announces draws, and a failed send stops the game, so the step ends there.
  if (s.isMaster && !SendLan("t", site::Draw(seat))) return;
  ClearCallResponses();
  const TileCode drawn = s.handTiles[static_cast<std::size_t>(seat)][kDrawnPosition];
  const bool canWin = hand::CheckWins(s, hand::kCheckTsumo, ports_.evaluator);
  const bool canKan = FindCallOptions(s, seat, drawn, false);
  // The turn waits only when a tsumo or kan exists and DecideResponses returns true; otherwise
  // play moves to this seat's discard step.
  if ((canWin || canKan) && DecideResponses()) {
    WaitForAnswers();
    return;
  }
  if (seat == 1 && !s.players[1].isCpu && !s.InRiichi(1)) ports_.sounds.Play(kSoundAlarm);
  s.turnStep = static_cast<std::int16_t>(2 * seat);
}

void Table::DiscardStep(int seat) {
  SeatController* controller = seats_[static_cast<std::size_t>(seat)];
  // With no controller or a nullopt choice, turnStep stays as it is, and DiscardNow or
  // RemoteDiscard finishes the turn later.
  if (controller == nullptr) return;
  const std::optional<DiscardChoice> choice = controller->ChooseDiscard(ViewOf(seat));
  if (!choice) return;  // the human clicks, or a remote seat's message arrives
  // StartRiichi runs before Discard, so the discard that follows carries the declaration.
  if (choice->riichi) StartRiichi(seat, choice->openRiichi);
  Discard(seat, choice->position);
}

void Table::Discard(int seat, int position) {
  TableState& s = state_;
  const auto k = static_cast<std::size_t>(seat);
  HandRow& hand = s.handTiles[k];
  // A position from a seat controller or another machine is checked first.
  if (position < 1 || position > kDrawnPosition || hand[static_cast<std::size_t>(position)] == 0) {
    Abort(kGameDamagedText);
    return;
  }
  // The move is announced before any state changes, so a failed send leaves the hand as it was.
  if (AnnouncesSeat(seat) &&
      !SendLan(FormatDiscardMessage(position), seat == 1 ? site::kHumanDiscard : site::CpuDiscard(seat))) {
    return;
  }
  const TileCode tile = hand[static_cast<std::size_t>(position)];
  const bool fromDrawn = position == kDrawnPosition;
  // The riichi discard opens ippatsu; the seat's next discard closes it.
  if (s.InRiichi(seat) && !s.riichiJustDeclared) s.ippatsu[k] = false;

  s.riverTiles[k][static_cast<std::size_t>(s.riverCount[k] + 1)] = tile;
  // After a call there is no drawn tile to fill the gap, so the slot is emptied. Otherwise the
  // drawn tile moves into the discarded slot, and the drawn slot is cleared in both cases.
  if (s.discardAfterCall) {
    hand[static_cast<std::size_t>(position)] = 0;
    s.discardAfterCall = false;
  } else if (!fromDrawn) {
    hand[static_cast<std::size_t>(position)] = hand[kDrawnPosition];
  }
  hand[kDrawnPosition] = 0;
  s.kuikaeBan = {};  // a call's forbidden discards last only for this discard
  ++s.riverCount[k];
  ArrangeSeat(s, seat, false);

  // FinishRiichi runs after the hand is arranged; a false return means a stats write stopped the
  // game.
  if (s.riichiJustDeclared && !FinishRiichi(seat)) return;
  if (AnySeatInRiichi(s)) AddRiichiSafeTile(s, tile);
  AddRecordEntry(s, std::to_string(seat) + (fromDrawn ? "D" : "d") + TileText(tile));
  const bool riichiDiscard = s.riichiTurn[k] != 0 && s.riichiTurn[k] == s.riverCount[k];
  Emit([&](GameEvents& e) { e.Discarded(s, seat, tile, fromDrawn, riichiDiscard); });
  ports_.view.TileDiscarded(seat);
  ports_.sounds.Play(kSoundDiscard);
  if (s.pendingKanDora != 0) {
    s.pendingKanDora = 0;
    if (KanDoraInPlay(s.rules)) ports_.view.DoraFlipped(FlipDoraIndicator(s));
  }

  ClearCallResponses();
  for (int other = NextSeat(seat); other != seat; other = NextSeat(other)) {
    // Only the seat right after the discarder gets true as the last argument.
    FindCallOptions(s, other, tile, other == NextSeat(seat));
  }
  // Four winds is checked after the call options are found and before any ron check, and it ends
  // the hand like an exhausted wall.
  if (hand::IsFourWindsAbort(s)) {
    s.wallRemaining = -1;
    ports_.timers.SetTurnTimer(0);
    EndOfHandEntry();
    return;
  }
  hand::CheckWins(s, hand::kCheckRon, ports_.evaluator);
  NoteTurnPassed(s);
  if (DecideResponses()) {
    WaitForAnswers();
    return;
  }
  s.currentSeat = static_cast<std::int16_t>(NextSeat(seat));
  // With nothing to wait for, play goes to the next seat's draw step: if the next seat is 3,
  // turnStep becomes 5.
  s.turnStep = static_cast<std::int16_t>(2 * s.currentSeat - 1);
}

}  // namespace mj::engine
