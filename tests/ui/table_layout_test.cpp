// The river's geometry for a seat that discards far past the usual 23.
#include <gtest/gtest.h>

#include "ui/table/table_layout.h"

namespace mj::ui {
namespace {

TEST(TableLayout, AFullRiverKeepsEveryTileInItsOwnPlace) {
  TableState s;
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto k = static_cast<std::size_t>(seat);
    s.riverCount[k] = kRiverCapacity;
    for (int pos = 1; pos <= kRiverCapacity; ++pos) s.riverTiles[k][static_cast<std::size_t>(pos)] = 11;
    s.riichiTurn[k] = 30;
  }
  for (int seat = 1; seat <= kSeats; ++seat) {
    const RiverPlacements river = PlaceRiver(s, seat);
    for (int a = 1; a <= kRiverCapacity; ++a) {
      const QRectF ra = river[static_cast<std::size_t>(a)].rect;
      ASSERT_NE(river[static_cast<std::size_t>(a)].image, 0) << "seat " << seat << " tile " << a;
      EXPECT_TRUE(QRectF(QPointF(0, 0), kTableSize).contains(ra)) << "seat " << seat << " tile " << a;
      for (int b = a + 1; b <= kRiverCapacity; ++b) {
        // Neighbours in a row may touch by a lying tile's front edge, no more.
        const QRectF both = ra.intersected(river[static_cast<std::size_t>(b)].rect);
        EXPECT_LT(both.width() * both.height(), 0.25 * ra.width() * ra.height())
            << "seat " << seat << " tiles " << a << " and " << b;
      }
    }
  }
}

}  // namespace
}  // namespace mj::ui
