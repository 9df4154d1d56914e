#include "hand/discard_waits.h"

#include <cstddef>

namespace mj::hand {

KindList DiscardWaits::WaitsWithout(TileCode kind) const {
  const auto k = static_cast<std::size_t>(kind);
  if (kind >= 1 && kind <= kKindCount && summary_.counts[k] > 0) {
    // What counting the tiles added for this one, taken back.
    ShapeSummary summary = summary_;
    --summary.counts[k];
    summary.suitKeys -= summary_detail::kWeights.suitKeys[k];
    summary.honourKeyAndSizes -= summary_detail::kWeights.honourKeyAndSizes[k];
    if (const std::optional<KindMask> fast = WaitsFromTables(summary)) return KindsOfMask(*fast);
  }
  HandShape shape = shape_;
  shape.RemoveTile(kind);
  return WaitingKindsOf(shape);
}

}  // namespace mj::hand
