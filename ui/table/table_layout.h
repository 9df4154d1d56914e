#pragma once
// Where everything on the table goes, in the table's logical units (the
// tile pictures' own pixel sizes); the window scales the whole table
// uniformly. Pure geometry over the table state, so it can be checked
// without a window.
#include <QRectF>
#include <QSizeF>
#include <array>
#include <vector>

#include "state/table_state.h"

namespace mj::ui {

inline constexpr QSizeF kTableSize{960, 780};
inline constexpr QPointF kTableCentre{480, 390};

// One picture on the table: image 0 is hidden. z orders overlapping
// pictures: the nearer the viewer (lower on the table), the higher.
struct TilePlacement {
  int image = 0;
  QRectF rect;
  double z = 0;
};

using HandPlacements = std::array<TilePlacement, kLastMeldPosition + 1>;  // 1-30
using RiverPlacements = std::array<TilePlacement, kRiverCapacity + 1>;    // 1-kRiverCapacity
using WallPlacements = std::array<TilePlacement, kWallSize + 1>;          // 1-136

// A seat's hand (1-13, the drawn tile at 14) and its melds (15-30).
// Seat 1's own hand always stands face up; the others show their backs
// unless faceUp. raised holds the positions lifted by a tile selection.
HandPlacements PlaceHand(const TableState& state, int seat, bool faceUp, const std::vector<int>& raised = {});
// The river in three rows (1-6, 7-12, 13-23), and rows of eleven beyond for
// a seat that calls often; the riichi tile sideways; a tile taken by a call
// leaves its place empty.
RiverPlacements PlaceRiver(const TableState& state, int seat);
// The wall by side, face down; the tiles dealt or drawn are gone; the dora
// indicators, or the whole wall when faceUp, lie face up.
WallPlacements PlaceWall(const TableState& state, bool faceUp);

QRectF CentrePanelRect();
// The name, wind, score and markers of a seat.
QRectF InfoPanelRect(int seat);
// The action buttons 4-9 (無視 … 倒牌).
QRectF ActionButtonRect(int button);
// The riichi stick of a seat, on the centre panel's edge towards it.
QRectF RiichiStickRect(int seat);
// The temporary caption over the table.
QRectF MessageRect();

}  // namespace mj::ui
