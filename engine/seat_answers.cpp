// Answers and discards that reach the table from outside the turn cycle.
#include "engine/table.h"

namespace mj::engine {
namespace {

// The sender site of the button that gave the answer.
int ButtonSite(int answer) {
  switch (answer) {
    case kAnswerChi: return site::kChiButton;
    case kAnswerPon: return site::kPonButton;
    case kAnswerKan: return site::kKanButton;
    case kAnswerWin: return site::kWinButton;
    default: return site::kPassButton;
  }
}

}  // namespace

bool Table::WaitingFor(int seat) const {
  return responseOpen_ && !gameOver_ && !handOver_ && state_.callResponse[static_cast<std::size_t>(seat)] == kAnswerNone;
}

bool Table::ToMove(int seat) const {
  const TableState& s = state_;
  if (gameOver_ || handOver_ || s.currentSeat != seat) return false;
  // Once the seat has answered its own tile it waits for the window's end
  // (a LAN guest, for the host's combined answers).
  if (s.turnStep == 2 * seat - 1) {
    return s.handTiles[static_cast<std::size_t>(seat)][kDrawnPosition] != 0 &&
           !(responseOpen_ && s.callResponse[static_cast<std::size_t>(seat)] != kAnswerNone);
  }
  return s.turnStep == 2 * seat && !responseOpen_;
}

void Table::Answer(int seat, int answer, int option) {
  if (!WaitingFor(seat)) return;
  TableState& s = state_;
  s.callResponse[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(answer);
  s.callOption[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(option);
  ports_.view.ActionsGreyed();
  if (seat == 1 && !SendOwnAnswer(ButtonSite(answer))) return;
  RunResponseWindow();
}

void Table::DiscardNow(int seat, int position) {
  if (!ToMove(seat)) return;
  TableState& s = state_;
  if (responseOpen_) {
    // Discarding with a tsumo or a kan on offer declines them.
    responseOpen_ = false;
    ports_.timers.SetResponseTimer(false);
    ports_.timers.SetTurnTimer(s.stepInterval);
    s.turnStep = static_cast<std::int16_t>(2 * seat);
  }
  ports_.view.ActionsGreyed();
  Discard(seat, position);
}

}  // namespace mj::engine
