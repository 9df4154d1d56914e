#pragma once
// The shape behind 平和: positions 1-13 hold the hand, 14 the winning tile.
#include <cstdint>

#include "state/table_state.h"

namespace mj::hand {

// Four sequences and a pair that is not a value pair, the winning tile
// completing a two-sided wait (never an edge or a closed wait, never the
// pair).
bool IsPinfuShape(const TableState& state, int seat);
// The same from positions 1-13 counted by kind, and their number of tiles.
// pairKinds: the kinds beforeWin holds twice or more.
bool IsPinfuShape(const TableState& state, int seat, const TileCounts& beforeWin, int tilesBeforeWin,
                  std::uint64_t pairKinds);

}  // namespace mj::hand
