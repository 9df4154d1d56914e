/*
 * Answers a ron chance with a win only while rule 56 is zero, otherwise passes, and always
 * discards at LastTilePosition without riichi.
 */
#include "engine/tsumogiri_seat.h"

namespace mj::engine {

SeatAnswer TsumogiriSeat::Respond(const SeatView& view) {
  const TableState& s = view.table;
  return {s.canRon[static_cast<std::size_t>(view.seat)] && s.rules[56] == 0 ? kAnswerWin : kAnswerPass};
}

std::optional<DiscardChoice> TsumogiriSeat::ChooseDiscard(const SeatView& view) {
  return DiscardChoice{LastTilePosition(view.table, view.seat), false};
}

}  // namespace mj::engine
