/*
 * Decides from TableState alone whether a seat may declare riichi, whether it is in an open
 * riichi, and whether open riichi is on offer. RiichiAllowed checks, in turn, the seat's turn and
 * drawn tile, its riichi and call state, the wall, other open riichis and the stake, using the
 * helpers above it.
 */
#include "state/riichi_conditions.h"

namespace mj {
namespace {

constexpr int kLiveTilesForRiichi = 4;

bool IsSeat(int seat) { return seat >= 1 && seat <= kSeats; }

}  // namespace

bool RiichiDeclarationPending(const TableState& state, int seat) {
  // This is true only while the flag is set and the seat is the one whose turn it is.
  return state.riichiJustDeclared && state.currentSeat == seat;
}

bool InOpenRiichi(const TableState& state, int seat) {
  return IsSeat(seat) && state.openRiichi[static_cast<std::size_t>(seat)] && state.InRiichi(seat);
}

bool RiichiAllowed(const TableState& state, int seat) {
  if (!IsSeat(seat)) return false;
  const auto s = static_cast<std::size_t>(seat);
  // The seat needs the turn and a tile in kDrawnPosition, so riichi is refused when that slot is
  // empty.
  if (state.currentSeat != seat || state.handTiles[s][kDrawnPosition] == 0) return false;
  if (state.InRiichi(seat) || RiichiDeclarationPending(state, seat) || state.hasCalled[s]) return false;
  // At least four tiles must remain in the wall.
  if (state.wallRemaining < kLiveTilesForRiichi) return false;
  for (int other = 1; other <= kSeats; ++other) {
    // Any other seat's open riichi blocks a new riichi.
    if (other != seat && InOpenRiichi(state, other)) return false;
  }
  // When rule 9 is 0 the stake check is skipped; otherwise the seat needs at least kRiichiStake
  // points.
  return state.rules[9] == 0 || state.players[s].score >= kRiichiStake;
}

bool OpenRiichiAvailable(const TableState& state, int seat) {
  // The seat needs at least one tile in its river, so open riichi is never available before its
  // first discard.
  return IsSeat(seat) && state.rules.LocalYakuOn(kOpenRiichiYaku) && state.riverCount[static_cast<std::size_t>(seat)] >= 1;
}

}  // namespace mj
