// The rating gauge, column by column in picture units.
#include <gtest/gtest.h>

#include "ui/records/rating_gauge.h"

namespace mj::ui::test {
namespace {

// The colour the gauge gives line x: (0, 127, 255), moved on after every
// line at a multiple of 18.
QColor LineColour(int x) {
  int r = 0, g = 127, b = 255;
  for (int step = 0; step < x; step += 18) {
    if (r + 3 <= 255) {
      r += 3;
      g = std::min(g + 3, 255);
    } else {
      g -= 3;
    }
    b = std::max(b - 3, 0);
  }
  return QColor(r, g, b);
}

TEST(RatingGauge, DrawsTheColumnsUpToTheRating) {
  struct Row {
    const char* name;
    float rating;
    int lastDrawn;  // -1: none
  } rows[] = {
      {"negative: nothing", -1.0f, -1},
      {"zero: only x = 0", 0.0f, 0},
      {"1000", 1000.0f, 1000},
      {"2550: the whole gauge", 2550.0f, 2550},
      {"3000: still the whole gauge", 3000.0f, 2550},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const QImage picture = DrawRatingGauge(r.rating);
    ASSERT_EQ(picture.size(), QSize(2551, 316));
    for (int x = 0; x < 2551; ++x) {
      const QColor expected = x <= r.lastDrawn ? LineColour(x) : kGaugeBackground;
      ASSERT_EQ(picture.pixelColor(x, 0), expected) << "x = " << x;
      ASSERT_EQ(picture.pixelColor(x, 315), expected) << "x = " << x;
    }
  }
}

TEST(RatingGauge, ShadesFromBlueGreenThroughYellowToOrange) {
  const QImage picture = DrawRatingGauge(2550.0f);
  EXPECT_EQ(picture.pixelColor(0, 100), QColor(0, 127, 255));
  EXPECT_EQ(picture.pixelColor(1, 100), QColor(3, 130, 252));
  EXPECT_EQ(picture.pixelColor(18, 100), QColor(3, 130, 252));
  EXPECT_EQ(picture.pixelColor(19, 100), QColor(6, 133, 249));
  EXPECT_EQ(picture.pixelColor(1512, 100), QColor(252, 255, 3));
  EXPECT_EQ(picture.pixelColor(1513, 100), QColor(255, 255, 0));  // red full after the 85th step
  EXPECT_EQ(picture.pixelColor(1531, 100), QColor(255, 252, 0));  // then green goes down
  EXPECT_EQ(picture.pixelColor(2550, 100), QColor(255, 84, 0));
}

}  // namespace
}  // namespace mj::ui::test
