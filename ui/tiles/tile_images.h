#pragma once
// The image numbers of the table: which picture a number names and its size.
//
//   code + 0     (24x44)  seat 1's own standing hand, face towards the player
//   code + 100   (24x42)  lying in front of seat 1, face up and upright
//   code + 200   (30x37)  lying in front of seat 2 (right), the face's top
//                         pointing left, towards the table's centre
//   code + 300   (24x42)  lying in front of seat 3 (opposite), face turned 180
//   code + 400   (30x37)  lying in front of seat 4 (left), top pointing right
//                codes are 1-34 and the red fives 55, 64, 73. A riichi tile is
//                drawn with the next seat's set, which shows it sideways.
//   901 903      (24x42)  face-down wall tile on the sides of seats 1 and 3
//   904 902      (30x37)  face-down wall tile on the sides of seats 2 and 4
//   912 914      (17x49)  back of a standing hand tile of seat 2, of seat 4
//   913          (24x44)  back of a standing hand tile of seat 3
//   1000         (135x119) centre panel; its middle stays calm for the captions
//   1001-1016             first-dealer marker: 1000 + 4 x (round wind - 1) + seat,
//                (51x35)  for seats 1 and 3, (35x51) for seats 2 and 4, reading
//                         upright from its own seat
//
// Every lying tile is seen from seat 1's side of the table, so its front edge
// (the tile's thickness) is always at the bottom of the picture; only the face
// turns with the seat.
//
// The ヤキトリ icons 101-105 are numbered apart (TileArt::YakitoriIcon): 101 and
// 102 alternate, 103 and 104 alternate from the last regular hand on, 105 once
// the game is over.
#include <QSize>

#include "state/tile_types.h"

namespace mj::ui {

constexpr int kHandSet = 0;
// The set of tiles lying in front of seat 1-4.
constexpr int LyingSet(int seat) { return 100 * seat; }
constexpr int TileImageNumber(TileCode code, int set) { return set + code; }

// Face-down wall tiles by the seat whose side of the wall they lie on.
constexpr int WallBackImage(int seat) { return seat == 1 ? 901 : seat == 2 ? 904 : seat == 3 ? 903 : 902; }
// The backs of the standing hands of seats 2-4.
constexpr int StandingBackImage(int seat) { return 910 + seat; }

constexpr int kCentrePanelImage = 1000;
constexpr int FirstDealerMarkerImage(int roundWind, int seat) { return 1000 + 4 * (roundWind - 1) + seat; }

constexpr int kFirstYakitoriIcon = 101, kLastYakitoriIcon = 105;
inline constexpr QSize kYakitoriIconSize{32, 32};

// The logical size of an image; empty for a number that names no image.
QSize TileImageSize(int number);

}  // namespace mj::ui
