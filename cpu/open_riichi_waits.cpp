/*
 * Steers a CPU discard away from the waits of other seats in open riichi, whose waits are read
 * from their shown hands. For each such seat whose waits include the chosen kind, the hand is
 * scanned from a randomly chosen end. The first tile outside those waits and not banned by the
 * last call is taken.
 */
#include "cpu/open_riichi_waits.h"

#include "cpu/discard_context.h"
#include "state/riichi_conditions.h"
#include "hand/hand_shape.h"

namespace mj::cpu {
namespace {

constexpr std::size_t I(int i) { return static_cast<std::size_t>(i); }

}  // namespace

bool OtherSeatInOpenRiichi(const TableState& s, int seat) {
  for (int other = 1; other <= kSeats; ++other) {
    if (other != seat && InOpenRiichi(s, other)) return true;
  }
  return false;
}

int AvoidOpenRiichiWaits(const TableState& s, int seat, int position, RandomSource& random) {
  const HandRow& hand = s.handTiles[I(seat)];
  const TileCode first = TileKind(hand[I(position)]);
  int choice = position;
  for (int other = 1; other <= kSeats; ++other) {
    if (other == seat || !InOpenRiichi(s, other)) continue;
    const hand::KindList waits = hand::WaitingKindsOf(hand::WaitShapeOf(s, other));
    if (!waits.Contains(first)) continue;
    // One random draw is made for each threatened seat and only for those, so how many numbers are
    // drawn depends on how many seats p threatens.
    const bool highEndFirst = random.RandomBetween(0, 1) == 1;
    // Each threatened seat decides afresh from the first choice: one that
    // finds no safe tile sends the choice back to p.
    choice = position;
    for (int n = 0; n < kHandPositions; ++n) {
      const int p = highEndFirst ? kHandPositions - n : n + 1;
      const TileCode tile = hand[I(p)];
      if (tile != 0 && !waits.Contains(TileKind(tile)) && !IsForbiddenAfterCall(s, tile)) {
        choice = p;
        break;
      }
    }
  }
  return choice;
}

}  // namespace mj::cpu
