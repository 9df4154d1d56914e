#pragma once
// The CPU's choice of discard: a hand plan with its own order, the rated
// choice without one, and defence when another seat threatens.
#include "common/random_source.h"
#include "cpu/unseen_table.h"
#include "state/table_state.h"

namespace mj::cpu {

// The hand position (1-14) to discard. preferredPosition is 0 or a position
// that keeps the hand ready; the one-suit and pair-hand plans fall back on
// it. plan is the seat's handPlan, the only thing it changes.
int ChooseDiscard(const TableState& state, int seat, std::int16_t& plan, int preferredPosition, RandomSource& random);
// The same, reading the unseen copies from the decision's table.
int ChooseDiscard(const TableState& state, int seat, std::int16_t& plan, int preferredPosition, RandomSource& random,
                  DecisionUnseen& unseen);

// The position a chosen kind leaves from: while red fives are in play the
// plain five before a red one; otherwise the first position of the kind.
int PositionOfKind(const TableState& state, int seat, TileCode kind);

}  // namespace mj::cpu
