#include "cpu/unseen_table.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace mj::cpu {
namespace {

// Each entry is taken off without a test: an empty one (kind 0) lands on
// entry 0, which is set back to 0 at the end.
template <std::size_t N>
void Subtract(UnseenTable& table, const std::array<TileCode, N>& tiles, int first, int last, int copies) {
  for (int i = first; i <= last; ++i) {
    const auto kind = static_cast<std::size_t>(TileKind(tiles[static_cast<std::size_t>(i)]));
    table.unseen[kind] = static_cast<std::int16_t>(table.unseen[kind] - copies);
  }
}

// Any entry in the seat's meld rows, read four entries a word.
bool HasMeldEntry(const TableState& state, std::size_t i) {
  std::uint64_t any = 0;
  const auto read = [&any](const TileCode* four) {
    std::uint64_t word = 0;
    std::memcpy(&word, four, sizeof word);
    any |= word;
  };
  read(state.ponKinds[i].data() + 1);
  read(state.openKanKinds[i].data() + 1);
  read(state.closedKanKinds[i].data() + 1);
  for (int c = 1; c <= 9; c += 4) read(state.chiTiles[i].data() + c);
  return any != 0;
}

}  // namespace

UnseenTable UnseenTableFor(const TableState& state, int seat, bool ownHandVisible) {
  UnseenTable table;
  table.unseen.fill(4);
  if (ownHandVisible) Subtract(table, state.handTiles[static_cast<std::size_t>(seat)], 1, kHandPositions, 1);
  for (int s = 1; s <= kSeats; ++s) {
    const auto i = static_cast<std::size_t>(s);
    // Seats without melds are the rule: their meld rows are all empty.
    if (HasMeldEntry(state, i)) {
      Subtract(table, state.ponKinds[i], 1, 4, 3);
      Subtract(table, state.chiTiles[i], 1, 12, 1);
      Subtract(table, state.openKanKinds[i], 1, 4, 4);
      Subtract(table, state.closedKanKinds[i], 1, 4, 4);
    }
    // A called tile is already counted in its meld.
    const int riverLength = std::min<int>(state.riverCount[i], kRiverCapacity);
    for (int r = 1; r <= riverLength; ++r) {
      const auto at = static_cast<std::size_t>(r);
      const auto kind = static_cast<std::size_t>(state.riverTakenByCall[i][at] ? 0 : TileKind(state.riverTiles[i][at]));
      --table.unseen[kind];
    }
  }
  Subtract(table, state.doraIndicators, 1, kDoraSlots, 1);
  table.unseen[0] = 0;
  return table;
}

}  // namespace mj::cpu
