#pragma once
// A CPU seat's answer to a tile on offer: chi, pon or kan by fixed tests on
// its plan, value tiles, dora and standing (no search, no randomness), and
// every win it is offered.
#include "state/table_state.h"

namespace mj::cpu {

struct CpuCall {
  int answer = 9;  // 1 チー, 2 ポン, 3 カン, 4 win, 9 pass
  int option = 0;  // the chi option taken, 1-3 (0 for other answers)
};

// For a seat whose may-chi, may-pon or may-kan flag or canRon is set. plan
// is the seat's handPlan; it may become the value-call plan.
CpuCall DecideCall(const TableState& state, int seat, std::int16_t& plan);

// The tile the seat answers: the robbed kan tile, the seat's own drawn tile,
// or the last discard.
TileCode TileOnOffer(const TableState& state, int seat);

// The chi option that uses a dora from the hand, else 1.
int DoraChiOption(const TableState& state, int seat);

}  // namespace mj::cpu
