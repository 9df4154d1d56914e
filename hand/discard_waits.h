#pragma once
// The waits after each possible discard of a fourteen-tile hand, for the
// CPU's riichi decision that tries them all: the tiles are counted once and
// each discard only takes its tile off the count.
#include "hand/hand_shape.h"
#include "hand/shape_summary.h"

namespace mj::hand {

class DiscardWaits {
 public:
  explicit DiscardWaits(const HandShape& shape) : shape_(shape), summary_(SummaryOf(shape)), tables_(summary_) {}

  // WaitingKindsOf the shape with one tile of kind taken out.
  KindList WaitsWithout(TileCode kind) const;

 private:
  HandShape shape_;
  ShapeSummary summary_;
  WaitsAfterDiscard tables_;
};

}  // namespace mj::hand
