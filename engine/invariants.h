#pragma once
// What must hold after every step of a game. Simulations and multi-step
// tests check it after each tick.
#include <array>
#include <cstdint>
#include <string>

#include "state/table_state.h"

namespace mj::engine {

// Empty when everything holds; otherwise what broke. startingTotal is the
// four starting scores together: scores plus riichi sticks keep it.
std::string CheckTableInvariants(const TableState& state, Money startingTotal);

// The same check for a run of steps: the wall stays the same for a whole
// hand, so its tally is kept and counted again only when the wall differs.
class TableChecker {
 public:
  static constexpr int kCodeSlots = 74;  // codes up to 73 (the red five of bamboo)

  std::string Check(const TableState& state, Money startingTotal);

 private:
  std::array<TileCode, kWallSize + 1> wall_{};
  std::array<std::int16_t, kCodeSlots> wallTally_{};  // copies of each code
  bool counted_ = false;
};

}  // namespace mj::engine
