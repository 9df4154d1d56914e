#pragma once
// A CPU seat's whole discard step: riichi opinion, the discard itself, the
// riichi declaration it asks for, and the care taken against open riichi.
#include "common/random_source.h"
#include "state/table_state.h"

namespace mj::cpu {

struct CpuDiscard {
  int position = kDrawnPosition;
  bool riichi = false;      // declare riichi with this discard
  bool openRiichi = false;  // as an open riichi (local yaku 111)
};

// plan is the seat's handPlan, which the decision may change.
CpuDiscard DecideCpuDiscard(const TableState& state, int seat, std::int16_t& plan, RandomSource& random);

}  // namespace mj::cpu
