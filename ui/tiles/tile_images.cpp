/*
 * Maps image numbers to the pictures they name and gives each picture its default logical size.
 */
#include "ui/tiles/tile_images.h"

#include "ui/tiles/image_number.h"

namespace mj::ui {

ImageNumber DecodeImageNumber(int number) {
  if (number >= 1001 && number <= 1016) {
    // From the offset from 1001, the remainder mod 4 gives the seat and the quotient gives the
    // wind: 1006 is seat 2 in round wind 2.
    return {Picture::FirstDealerMarker, kNoTile, (number - 1001) % 4 + 1, (number - 1001) / 4 + 1};
  }
  if (number == kCentrePanelImage) return {Picture::CentrePanel};
  // Backs are matched before the set arithmetic, which rejects anything above set 400.
  for (int seat = 1; seat <= 4; ++seat) {
    if (number == WallBackImage(seat)) return {Picture::WallBack, kNoTile, seat};
    if (seat > 1 && number == StandingBackImage(seat)) return {Picture::StandingBack, kNoTile, seat};
  }
  // The hundreds give the set and the rest gives the code: 455 is set 400, code 55.
  const int set = number / 100 * 100;
  const auto code = static_cast<TileCode>(number - set);
  // Negative numbers must be rejected here, since / truncates towards zero and would give set 0.
  if (number < 0 || set > LyingSet(4) || !IsValidTileCode(code)) return {};
  if (set == kHandSet) return {Picture::StandingFace, code, 1};
  // Lying sets 100 to 400 give seats 1 to 4.
  return {Picture::LyingFace, code, set / 100};
}

QSize TileImageSize(int number) { return PictureSize(DecodeImageNumber(number)); }

QSize PictureSize(const ImageNumber& image) {
  switch (image.picture) {
    case Picture::StandingFace: return {24, 44};
    case Picture::LyingFace:
    case Picture::WallBack: return IsSideways(image.seat) ? QSize(30, 37) : QSize(24, 42);
    case Picture::StandingBack: return image.seat == 3 ? QSize(24, 44) : QSize(17, 49);
    case Picture::CentrePanel: return {135, 119};
    case Picture::FirstDealerMarker: return IsSideways(image.seat) ? QSize(35, 51) : QSize(51, 35);
    case Picture::None: break;
  }
  return {};
}

}  // namespace mj::ui
