#pragma once
// What an image number names, taken apart for the painters.
#include <QSize>

#include "state/tile_types.h"

namespace mj::ui {

enum class Picture { None, StandingFace, LyingFace, WallBack, StandingBack, CentrePanel, FirstDealerMarker };

struct ImageNumber {
  Picture picture = Picture::None;
  TileCode code = kNoTile;  // faces
  int seat = 0;             // the seat whose set, wall side, hand or marker it is
  int roundWind = 0;        // first-dealer markers: 1 東 ... 4 北
};

ImageNumber DecodeImageNumber(int number);
// The picture's logical size by default; empty for none.
QSize PictureSize(const ImageNumber& image);

// Lying pictures of seats 2 and 4 are landscape; the face inside turns by seat.
constexpr bool IsSideways(int seat) { return seat == 2 || seat == 4; }

}  // namespace mj::ui
