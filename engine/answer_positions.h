#pragma once
// A chi or kan answer as LAN lines carry it: the hand positions of the tiles
// the call takes, instead of the option they belong to.
#include <array>

#include "state/table_state.h"

namespace mj::engine {

// Positions 1-4 ([0] unused); 0 where a slot is empty.
using AnswerPositions = std::array<int, 5>;

// For a chi (answer 1): the first position in the hand of each of the
// option's two kinds. For a kan (3): every position holding the option's
// kind. Any other answer, or an option the seat does not have: all empty.
// option 0 stands for the first option.
AnswerPositions PositionsOfAnswer(const TableState& state, int seat, int answer, int option);

// The option (1-3 chi, 1-4 kan) the positions name for the seat, 0 when they
// name none of its options: a position out of range or empty, tiles of the
// wrong kinds.
int OptionOfPositions(const TableState& state, int seat, int answer, const AnswerPositions& positions);

}  // namespace mj::engine
