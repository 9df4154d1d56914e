#pragma once
// How many copies of a kind a seat cannot see.
#include "state/table_state.h"

namespace mj::hand {

// 4 minus the copies the seat sees: its own hand when ownHandVisible, every
// seat's melds and river, and the flipped dora indicators. A called tile
// counts once, in its meld. A table that shows more than four copies (only
// a hand-made test state can) gives less than 0; callers read anything below
// 1 as none left.
int UnseenCount(const TableState& state, int seat, TileCode kind, bool ownHandVisible);

}  // namespace mj::hand
