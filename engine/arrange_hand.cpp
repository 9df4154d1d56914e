#include "engine/arrange_hand.h"

#include <algorithm>

namespace mj::engine {
namespace {

// Twice the sort key, so a red five (key code - 50.5) stays an integer.
int SortKey(TileCode tile) { return IsRedFive(tile) ? 2 * TileKind(tile) - 1 : 2 * tile; }

}  // namespace

// Thirteen tiles are sorted and partitioned in place: the library's stable
// algorithms would ask for a buffer on every discard.
void ArrangeSeat(TableState& state, int seat, bool forceSort) {
  HandRow& hand = state.handTiles[static_cast<std::size_t>(seat)];
  auto first = hand.begin() + 1;
  auto last = hand.begin() + kDrawnPosition;  // positions 1-13
  if (forceSort || state.rules[52] == 1) {
    for (auto i = first + 1; i < last; ++i) {
      const TileCode tile = *i;
      auto j = i;
      for (; j > first && SortKey(tile) < SortKey(*(j - 1)); --j) *j = *(j - 1);
      *j = tile;
    }
  } else {
    // The empty positions first, the tiles after them in their order.
    auto write = last;
    for (auto read = last; read != first;) {
      --read;
      if (*read != 0) *--write = *read;
    }
    std::fill(first, write, TileCode{0});
  }
}

void ArrangeHand(TableState& state, bool forceSort) {
  for (int seat = 1; seat <= kSeats; ++seat) ArrangeSeat(state, seat, forceSort);
}

}  // namespace mj::engine
