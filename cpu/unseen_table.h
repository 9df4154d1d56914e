#pragma once
// The unseen copies of every kind for one seat, counted in one pass over the
// table instead of once per kind.
#include <array>
#include <cstdint>

#include "state/table_state.h"

namespace mj::cpu {

struct UnseenTable {
  std::array<std::int16_t, kKindCount + 1> unseen{};

  // Below 0 only for a table showing more than four copies; read anything
  // below 1 as none left.
  int operator()(TileCode kind) const { return unseen[static_cast<std::size_t>(TileKind(kind))]; }
};

// The same numbers as hand::UnseenCount (seat, kind, ownHandVisible) for
// every kind at once.
UnseenTable UnseenTableFor(const TableState& state, int seat, bool ownHandVisible);

// One decision's table for the seat, its own hand not visible, counted the
// first time a step of the decision asks for it.
class DecisionUnseen {
 public:
  DecisionUnseen(const TableState& state, int seat) : state_(state), seat_(seat) {}
  const UnseenTable& Get() {
    if (!counted_) {
      table_ = UnseenTableFor(state_, seat_, false);
      counted_ = true;
    }
    return table_;
  }

 private:
  const TableState& state_;
  int seat_;
  bool counted_ = false;
  UnseenTable table_;
};

}  // namespace mj::cpu
