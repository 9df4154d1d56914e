#include "ui/table/table_layout.h"

#include <algorithm>

#include "engine/wall.h"
#include "ui/table/seat_frame.h"
#include "ui/tiles/tile_images.h"

namespace mj::ui {
namespace {

// Distances from the centre along each seat's own axis. Seats 1 and 3 face
// the long way of the table, seats 2 and 4 the short way.
struct SeatMetrics {
  double handV;        // inner edge of the hand
  double handHalf;     // half the hand line's length
  double wallV;        // inner edge of the wall
  double wallHalf;     // half the wall side's length
  double wallStep;     // one stack along the side
  double riverU;       // the river's first tile
  double riverV;       // the river's first row
  double riverRowStep;
  double overlap;      // how much a lying tile covers its neighbour along a row (its front edge)
  double standingStep; // one back of a standing hand along the row
};

constexpr SeatMetrics kLongSide{322, 228, 258, 204, 24, -67.5, 63.5, 34, 0, 24};
constexpr SeatMetrics kShortSide{252, 250, 206, 255, 30, -59.5, 71.5, 32, 7, 26};
constexpr double kDrawnGap = 8;
constexpr double kMeldGap = 6;
constexpr double kRaise = 10;
constexpr double kUpperLayerLift = 8;  // the top tile of a wall stack, seen from seat 1's side

const SeatMetrics& MetricsOf(int seat) { return seat == 2 || seat == 4 ? kShortSide : kLongSide; }
SeatFrame FrameOf(int seat) { return SeatFrame(seat, kTableCentre); }

// A picture's extent along the seat's row and towards the seat.
struct Extent {
  double length, depth;
};
Extent ExtentOf(int seat, int image) {
  const QSize size = TileImageSize(image);
  return FrameOf(seat).Sideways() ? Extent{double(size.height()), double(size.width())}
                                  : Extent{double(size.width()), double(size.height())};
}

TilePlacement Place(int seat, int image, double u, double v, Extent e, double lift = 0) {
  QRectF rect = FrameOf(seat).ToTable(u, v, e.length, e.depth);
  rect.translate(0, -lift);
  return TilePlacement{image, rect, rect.bottom() + lift};
}

// The standing hand and the melds of one seat, laid along its line: hand
// tiles from its left, the drawn tile after a gap, melds from its right end
// in the order they were made.
class HandLayout {
 public:
  HandLayout(const TableState& s, int seat, bool faceUp, const std::vector<int>& raised)
      : s_(s), seat_(seat), faceUp_(faceUp || seat == 1), raised_(raised), m_(MetricsOf(seat)) {}

  HandPlacements Build() {
    HandPlacements out{};
    const HandRow& hand = s_.handTiles[static_cast<std::size_t>(seat_)];
    double u = -m_.handHalf;
    for (int pos = 1; pos <= kDrawnPosition; ++pos) {
      const TileCode tile = hand[static_cast<std::size_t>(pos)];
      if (pos == kDrawnPosition) u += kDrawnGap;
      if (tile == 0) continue;
      const int image = HandImage(tile);
      const Extent e = ExtentOf(seat_, image);
      const double step = !faceUp_ && seat_ != 3 ? m_.standingStep : e.length - m_.overlap;
      const bool up = std::find(raised_.begin(), raised_.end(), pos) != raised_.end();
      out[static_cast<std::size_t>(pos)] = Place(seat_, image, u, StandingV(e) - (up ? kRaise : 0), e);
      u += step;
    }
    PlaceMelds(out);
    return out;
  }

 private:
  int HandImage(TileCode tile) const {
    if (seat_ == 1) return TileImageNumber(tile, kHandSet);
    return faceUp_ ? TileImageNumber(tile, LyingSet(seat_)) : StandingBackImage(seat_);
  }
  // Hand pictures share the line's outer edge.
  double StandingV(Extent e) const { return m_.handV + OuterDepth() - e.depth; }
  double OuterDepth() const { return FrameOf(seat_).Sideways() ? 30 : 44; }

  void PlaceMelds(HandPlacements& out) const {
    const auto k = static_cast<std::size_t>(seat_);
    const MeldRow& melds = s_.meldTiles[k];
    double uEnd = m_.handHalf;
    int pos = kFirstMeldPosition;
    for (int group = 1; group <= kMeldSlots; ++group) {
      const int size = s_.meldSizes[k][static_cast<std::size_t>(group)];
      if (size == 0) break;
      const bool concealedKan = s_.meldFromSeat[k][static_cast<std::size_t>(group)] == 0 && size == 4;
      std::array<Extent, 4> extents{};
      double length = 0;
      for (int j = 0; j < size; ++j) {
        extents[static_cast<std::size_t>(j)] = ExtentOf(seat_, LyingSet(seat_) + 1);
        length += extents[static_cast<std::size_t>(j)].length - (j + 1 < size ? m_.overlap : 0);
      }
      double u = uEnd - length;
      for (int j = 0; j < size && pos <= kLastMeldPosition; ++j, ++pos) {
        const TileCode tile = melds[static_cast<std::size_t>(pos)];
        const bool down = concealedKan && (j == 0 || j == 3);  // a concealed kan shows its middle two
        const int image = down ? WallBackImage(seat_) : TileImageNumber(tile, LyingSet(seat_));
        const Extent e = extents[static_cast<std::size_t>(j)];
        out[static_cast<std::size_t>(pos)] = Place(seat_, image, u, m_.handV + OuterDepth() - e.depth, e);
        u += e.length - m_.overlap;
      }
      uEnd -= length + kMeldGap;
    }
  }

  const TableState& s_;
  int seat_;
  bool faceUp_;
  const std::vector<int>& raised_;
  const SeatMetrics& m_;
};

int NextSeatOf(int seat) { return seat == 4 ? 1 : seat + 1; }

}  // namespace

HandPlacements PlaceHand(const TableState& state, int seat, bool faceUp, const std::vector<int>& raised) {
  return HandLayout(state, seat, faceUp, raised).Build();
}

RiverPlacements PlaceRiver(const TableState& state, int seat) {
  RiverPlacements out{};
  const auto k = static_cast<std::size_t>(seat);
  const SeatMetrics& m = MetricsOf(seat);
  const int count = std::min<int>(state.riverCount[k], kRiverCapacity);
  // The riichi tile lies sideways; if a call took it, the next tile does.
  int sideways = state.riichiTurn[k];
  while (sideways != 0 && sideways <= count && state.riverTakenByCall[k][static_cast<std::size_t>(sideways)]) ++sideways;
  double u = m.riverU;
  int row = 0;
  for (int pos = 1; pos <= count; ++pos) {
    // Rows of six, six and eleven; a seat fed by calls runs on in rows of eleven.
    const int rowOf = pos <= 12 ? (pos - 1) / 6 : 2 + (pos - 13) / 11;
    if (rowOf != row) {
      row = rowOf;
      u = m.riverU;
    }
    const TileCode tile = state.riverTiles[k][static_cast<std::size_t>(pos)];
    const int set = pos == sideways ? LyingSet(NextSeatOf(seat)) : LyingSet(seat);
    const int image = TileImageNumber(tile, set);
    const Extent normal = ExtentOf(seat, LyingSet(seat) + 1);
    const Extent e = ExtentOf(seat, image);
    // Every tile keeps the row's near edge.
    const double v = m.riverV + row * m.riverRowStep + normal.depth - e.depth;
    if (!state.riverTakenByCall[k][static_cast<std::size_t>(pos)] && tile != 0) {
      out[static_cast<std::size_t>(pos)] = Place(seat, image, u, v, e);
    }
    u += e.length - m.overlap;
  }
  return out;
}

WallPlacements PlaceWall(const TableState& state, bool faceUp) {
  WallPlacements out{};
  std::array<bool, kWallSize + 1> indicator{};
  for (int slot = 1; slot <= kDoraSlots; ++slot) {
    if (state.doraIndicators[static_cast<std::size_t>(slot)] != 0) {
      indicator[static_cast<std::size_t>(engine::DoraIndicatorPos(state.breakPos, slot))] = true;
    }
  }
  // Sides in wall order: seat 1's, then 4's, 3's and 2's, each from its
  // owner's right end, two tiles a stack.
  constexpr std::array<int, 4> kSideOwners = {1, 4, 3, 2};
  for (int index = 1; index <= kWallSize; ++index) {
    const auto i = static_cast<std::size_t>(index);
    if (state.wallTaken[i]) continue;
    const int seat = kSideOwners[static_cast<std::size_t>((index - 1) / 34)];
    const SeatMetrics& m = MetricsOf(seat);
    const int stack = ((index - 1) % 34) / 2 + 1;
    const bool upper = index % 2 == 1;
    const TileCode tile = state.wallTiles[i];
    const bool shown = (faceUp || indicator[i]) && tile != 0;
    const int image = shown ? TileImageNumber(tile, LyingSet(seat)) : WallBackImage(seat);
    const Extent e = ExtentOf(seat, image);
    const double u = m.wallHalf - stack * m.wallStep;
    TilePlacement p = Place(seat, image, u, m.wallV, e, upper ? kUpperLayerLift : 0);
    p.z += upper ? 1 : 0;  // the top of a stack covers the tile beneath
    out[i] = p;
  }
  return out;
}

QRectF CentrePanelRect() {
  const QSize size = TileImageSize(kCentrePanelImage);
  return QRectF(kTableCentre.x() - size.width() / 2.0, kTableCentre.y() - size.height() / 2.0, size.width(),
                size.height());
}

QRectF InfoPanelRect(int seat) {
  switch (seat) {
    case 2: return QRectF(780, 320, 170, 140);
    case 3: return QRectF(730, 6, 220, 106);
    case 4: return QRectF(10, 320, 170, 140);
    default: return QRectF(10, 668, 220, 106);
  }
}

QRectF ActionButtonRect(int button) {
  const int k = button - 4;  // 0-5
  return QRectF(730 + (k % 3) * 75, 690 + (k / 3) * 34, 70, 28);
}

QRectF RiichiStickRect(int seat) {
  const SeatFrame frame(seat, kTableCentre);
  const QRectF panel = CentrePanelRect();
  const double half = (seat == 2 || seat == 4 ? panel.height() : panel.width()) / 2;
  const double depth = (seat == 2 || seat == 4 ? panel.width() : panel.height()) / 2;
  return frame.ToTable(-half * 0.6, depth - 12, half * 1.2, 6);
}

QRectF MessageRect() { return QRectF(kTableCentre.x() - 110, kTableCentre.y() - 150, 220, 56); }

}  // namespace mj::ui
