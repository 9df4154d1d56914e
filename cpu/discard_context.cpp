/*
 * Builds what a discard decision reads, once per decision. The four-argument constructor counts
 * the seat's unseen table with its own hand not visible and hands it to the five-argument one.
 * That constructor fills the dora, the concealed counts, the melds and the standing. It then takes
 * the kinds the last call bans off the concealed counts before it tallies the pairs.
 */
#include "cpu/discard_context.h"

#include "cpu/seat_placement.h"
#include "hand/tile_counts.h"

namespace mj::cpu {

DiscardContext::DiscardContext(const TableState& s, int seatNumber, std::int16_t& plan, RandomSource& randomSource)
    : DiscardContext(s, seatNumber, plan, randomSource, UnseenTableFor(s, seatNumber, false)) {}

DiscardContext::DiscardContext(const TableState& s, int seatNumber, std::int16_t& plan, RandomSource& randomSource,
                               const UnseenTable& unseenTable)
    : state(s),
      seat(seatNumber),
      random(randomSource),
      dora(DoraKindsNow(s)),
      unseen(unseenTable),
      concealedCounts(hand::ConcealedCounts(s, seatNumber)),
      melds(hand::MeldCount(s, seatNumber)),
      placement(SeatPlacement(s, seatNumber)),
      plan_(plan) {
  // Each non-empty ban slot takes one copy off its kind, so the pair tally below sees the hand as
  // it may be discarded. With two 5s held and 5 banned, 1 is left and no pair is counted.
  for (std::size_t i = 1; i <= 2; ++i) {
    const auto banned = static_cast<std::size_t>(TileKind(s.kuikaeBan[i]));
    if (banned != 0 && concealedCounts[banned] > 0) --concealedCounts[banned];
  }
  tileCounts = hand::BuildTileCounts(s, seatNumber);
  for (int k = 1; k <= kKindCount; ++k) {
    const bool pair = concealedCounts[static_cast<std::size_t>(k)] >= 2;
    pairKinds += pair;
    edgePairKinds += pair && IsEdgeKind(static_cast<TileCode>(k));
  }
}

// The tile and both ban slots are folded to kinds, so a red five matches a ban on its plain five,
// and tile 0 never matches.
bool IsForbiddenAfterCall(const TableState& state, TileCode tile) {
  const TileCode kind = TileKind(tile);
  return kind != 0 && (TileKind(state.kuikaeBan[1]) == kind || TileKind(state.kuikaeBan[2]) == kind);
}

}  // namespace mj::cpu
