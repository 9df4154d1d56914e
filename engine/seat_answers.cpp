// Answers and discards that reach the table from outside the turn cycle.
#include "engine/table.h"

namespace mj::engine {

bool Table::WaitingFor(int seat) const {
  return responseOpen_ && !gameOver_ && state_.callResponse[static_cast<std::size_t>(seat)] == kAnswerNone;
}

bool Table::ToMove(int seat) const {
  const TableState& s = state_;
  if (gameOver_ || s.currentSeat != seat) return false;
  if (s.turnStep == 2 * seat - 1) return s.handTiles[static_cast<std::size_t>(seat)][kDrawnPosition] != 0;
  return s.turnStep == 2 * seat && !responseOpen_;
}

void Table::Answer(int seat, int answer, int option) {
  if (!WaitingFor(seat)) return;
  TableState& s = state_;
  s.callResponse[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(answer);
  s.callOption[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(option);
  ports_.view.ActionsGreyed();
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
