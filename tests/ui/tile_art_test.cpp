/*
 * Checks the pictures TileArt draws for image numbers, judged by the pixels it returns. The tests
 * check sizes at device pixel ratios 1 and 2, null pixmaps for numbers that name no picture, a
 * distinct face for each tile within a set, more red on red fives, and backs unlike faces. They
 * also check that other seats' pictures are half or quarter turns of one another, with the cache
 * tested through QPixmap cache keys. Pictures are converted to one pixel format before any
 * comparison.
 */
#include "ui/tiles/tile_art.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "tests/ui/all_pictures.h"
#include "ui/tiles/image_number.h"
#include "ui/tiles/tile_body.h"

namespace mj::ui {
namespace {

QImage Drawn(TileArt& art, int number, qreal dpr = 1) {
  // Converting to ARGB32 gives pixelColor, operator== and raw-byte comparisons one format,
  // whatever format the pixmap was stored in.
  return art.Image(number, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pure reds as a player would call them red, not the ivory's warm tint.
int RedPixels(const QImage& image) {
  // Opaque and strongly red: (200, 60, 60) counts, while a warm ivory such as (240, 230, 200)
  // fails the green and blue limits.
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 200 && c.red() > 150 && c.green() < 90 && c.blue() < 90) ++count;
    }
  }
  return count;
}

TEST(TileArt, EveryNumberHasItsSizeAtRatioOneAndTwo) {
  TileArt art;
  for (const test::PictureGroup& group : test::PictureGroups()) {
    for (int number : group.numbers) {
      SCOPED_TRACE(testing::Message() << group.name << ", image " << number);
      // The logical size comes from the group; at ratio 2 the pixmap has twice the pixels but the
      // same device-independent size.
      const QSize logical(group.width, group.height);
      EXPECT_EQ(TileImageSize(number), logical);
      for (qreal dpr : {1.0, 2.0}) {
        const QPixmap picture = art.Image(number, dpr);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), logical * dpr);
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), logical);
      }
    }
  }
}

TEST(TileArt, NumbersThatNameNoPictureGiveNone) {
  TileArt art;
  for (int number : {-1, 0, 35, 54, 56, 74, 100, 135, 156, 499, 500, 900, 905, 911, 915, 999, 1017, 1101}) {
    SCOPED_TRACE(number);
    EXPECT_TRUE(TileImageSize(number).isEmpty());
    // Both the size lookup and drawing at an explicit size must refuse, so neither path invents a
    // picture for a stray number.
    EXPECT_TRUE(art.Image(number, QSize(24, 42), 1).isNull());
  }
}

TEST(TileArt, AnyLogicalSizeIsHonoured) {
  TileArt art;
  // 48×84 at ratio 1.5 gives 72×126 device pixels; a zero width yields a null pixmap.
  const QPixmap big = art.Image(101, QSize(48, 84), 1.5);
  EXPECT_EQ(big.size(), QSize(72, 126));
  EXPECT_EQ(big.deviceIndependentSize().toSize(), QSize(48, 84));
  EXPECT_TRUE(art.Image(101, QSize(0, 42), 1).isNull());
}

TEST(TileArt, EveryTileOfASetLooksDifferent) {
  TileArt art;
  for (int set : {0, 100, 200, 300, 400}) {
    // A set offset (0, 100, 200, 300 or 400) plus a tile code is an image number; an insert that
    // fails means two faces share identical bytes.
    std::set<QByteArray> seen;
    for (int code : test::TileCodes()) {
      const QImage image = Drawn(art, set + code);
      const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
      EXPECT_TRUE(seen.insert(bytes).second) << "image " << set + code << " repeats another of its set";
    }
  }
}

TEST(TileArt, RedFivesAreClearlyRedderThanTheirPlainFives) {
  TileArt art;
  for (int set : {0, 100, 200, 300, 400}) {
    for (int five : {5, 14, 23}) {
      SCOPED_TRACE(testing::Message() << "five " << five << " of set " << set);
      // A red five's number is its plain five's plus 50, e.g. 105 and 155.
      const QImage plain = Drawn(art, set + five), red = Drawn(art, set + five + 50);
      EXPECT_NE(plain, red);
      // A whole red numeral, red dots or red sticks more than the plain five's.
      EXPECT_GT(RedPixels(red), RedPixels(plain) + 40);
      // Both limits must hold: with 200 red pixels on the plain five, the red one needs over 240
      // and, since 200 * 13 / 10 is 260, over 260.
      EXPECT_GT(RedPixels(red), RedPixels(plain) * 13 / 10);
    }
  }
}

TEST(TileArt, BacksAreNotFacesAndAreMostlyIndigo) {
  TileArt art;
  const struct { int back, set; } cases[] = {{901, 100}, {904, 200}, {903, 300}, {902, 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.back);
    const QImage back = Drawn(art, c.back);
    for (int code : test::TileCodes()) EXPECT_NE(back, Drawn(art, c.set + code)) << "face " << c.set + code;
    // Sampled at the middle of the width and a third of the way down; the test needs blue to
    // exceed red by more than 40.
    const QColor middle = back.pixelColor(back.width() / 2, back.height() / 3);
    EXPECT_GT(middle.blue(), middle.red() + 40);
  }
  // 913 is compared only with the faces of set 0.
  const QImage standing = Drawn(art, 913);
  for (int code : test::TileCodes()) EXPECT_NE(standing, Drawn(art, code));
}

TEST(TileArt, CachedPicturesAreReturnedAgain) {
  TileArt art;
  const QPixmap first = art.Image(19, 2);
  // The same number and ratio give back the cached pixmap; a different ratio or an explicit size
  // gives another.
  EXPECT_EQ(art.Image(19, 2).cacheKey(), first.cacheKey());
  EXPECT_NE(art.Image(19, 1).cacheKey(), first.cacheKey());
  EXPECT_NE(art.Image(19, QSize(48, 88), 2).cacheKey(), first.cacheKey());
  EXPECT_EQ(art.YakitoriIcon(101, 2).cacheKey(), art.YakitoriIcon(101, 2).cacheKey());
  // The icons are numbered apart from the tiles that share their numbers.
  EXPECT_NE(art.YakitoriIcon(101, 1).toImage(), art.Image(101, QSize(32, 32), 1).toImage());
}

QImage Part(const QImage& image, const QRect& r) { return image.copy(r); }

// Pictures compared pixel by pixel; the count says how far apart they are.
int DifferingPixels(const QImage& a, const QImage& b) {
  // A size mismatch returns -1, so an expectation of 0 fails instead of comparing nothing.
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  }
  return count;
}

// Everything outside the face equal, the face itself turned round.
void ExpectFaceTurnedRound(TileArt& art, int number, int turnedNumber, qreal dpr) {
  SCOPED_TRACE(testing::Message() << number << " and " << turnedNumber << " at ratio " << dpr);
  const QImage upright = Drawn(art, number, dpr), turned = Drawn(art, turnedNumber, dpr);
  // Both numbers must place the face at the same rectangle, or the comparisons below would look at
  // different areas.
  const QRect face = TileFaceRect(DecodeImageNumber(number), upright.size());
  ASSERT_EQ(face, TileFaceRect(DecodeImageNumber(turnedNumber), turned.size()));
  EXPECT_EQ(DifferingPixels(Part(turned, face), Part(upright, face).mirrored(true, true)), 0);
  QImage outside = turned;
  QImage reference = upright;
  for (QImage* image : {&outside, &reference}) {
    for (int y = face.top(); y <= face.bottom(); ++y) {
      // Blanking the face in both copies leaves only the frame and body to compare, which must
      // match exactly.
      for (int x = face.left(); x <= face.right(); ++x) image->setPixel(x, y, 0);
    }
  }
  EXPECT_EQ(DifferingPixels(outside, reference), 0);
}

TEST(TileArt, OppositeSetsShowTheFaceTurnedRound) {
  TileArt art;
  // 55 is the red five of code 5 (5 + 50), so the red art is turned too.
  for (int code : {1, 19, 28, 55}) {
    for (qreal dpr : {1.0, 2.0}) {
      ExpectFaceTurnedRound(art, 100 + code, 300 + code, dpr);
      ExpectFaceTurnedRound(art, 200 + code, 400 + code, dpr);
    }
    // The whole pictures still differ, so the turn is not a no-op on a symmetric face.
    EXPECT_NE(Drawn(art, 100 + code), Drawn(art, 300 + code));
    EXPECT_NE(Drawn(art, 200 + code), Drawn(art, 400 + code));
  }
}

TEST(TileArt, SidewaysFacesAreQuarterTurnsOfOneUprightFace) {
  TileArt art;
  // Seat 2's face has its top to the left: turned back a quarter clockwise it
  // reads upright, as seat 4's does turned a quarter the other way.
  const QImage right = Drawn(art, 228), left = Drawn(art, 428);
  const QRect face = TileFaceRect(DecodeImageNumber(228), right.size());
  EXPECT_EQ(DifferingPixels(Part(right, face).transformed(QTransform().rotate(90)),
                            Part(left, face).transformed(QTransform().rotate(-90))),
            0);
}

TEST(TileArt, FirstDealerMarkersReadFromTheirSeatAndShowTheRound) {
  TileArt art;
  for (int round = 1; round <= 4; ++round) {
    // Round 2 gives base 1004, so its seats use numbers 1005 to 1008.
    const int base = 1000 + 4 * (round - 1);
    SCOPED_TRACE(round);
    EXPECT_EQ(Drawn(art, base + 3), Drawn(art, base + 1).mirrored(true, true));
    EXPECT_EQ(Drawn(art, base + 4), Drawn(art, base + 2).mirrored(true, true));
    EXPECT_EQ(Drawn(art, base + 2), Drawn(art, base + 1).transformed(QTransform().rotate(-90)));
    // Round 1 has no other round to differ from.
    if (round > 1) {
      EXPECT_NE(Drawn(art, base + 1), Drawn(art, 1001));
    }
  }
}

TEST(TileArt, YakitoriIconsAreFiveDifferentPictures) {
  TileArt art;
  std::set<QByteArray> seen;
  // Each icon at ratio 2 is twice kYakitoriIconSize, and no two share their bytes.
  for (int icon = kFirstYakitoriIcon; icon <= kLastYakitoriIcon; ++icon) {
    const QImage image = art.YakitoriIcon(icon, 2).toImage();
    EXPECT_EQ(image.size(), kYakitoriIconSize * 2);
    EXPECT_TRUE(seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())).second)
        << icon;
  }
  EXPECT_TRUE(art.YakitoriIcon(100, 1).isNull());
  EXPECT_TRUE(art.YakitoriIcon(106, 1).isNull());
}

}  // namespace
}  // namespace mj::ui
