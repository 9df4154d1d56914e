/*
 * Finds the waits after one discard from the prebuilt tables when the kind is held and they
 * answer, else by searching a copy.
 */
#include "hand/discard_waits.h"

#include <cstddef>

namespace mj::hand {

KindList DiscardWaits::WaitsWithout(TileCode kind) const {
  const auto k = static_cast<std::size_t>(kind);
  if (kind >= 1 && kind <= kKindCount && summary_.counts[k] > 0) {
    if (const std::optional<KindMask> fast = tables_.Without(kind)) return KindsOfMask(*fast);
  }
  HandShape shape = shape_;
  shape.RemoveTile(kind);
  return WaitingKindsOf(shape);
}

}  // namespace mj::hand
