#pragma once
// The table's pictures besides the tiles, each painted upright over
// (0, 0, size); the caller turns a marker for its seat.
#include <QSize>

class QPainter;

namespace mj::ui {

// 起家 with the round's wind (1 東 ... 4 北), as seat 1 reads it.
void PaintFirstDealerMarker(QPainter& painter, int roundWind, QSize size);
void PaintCentrePanel(QPainter& painter, QSize size);
// Icon 101-105 of the ヤキトリ marker.
void PaintYakitoriIcon(QPainter& painter, int icon, QSize size);

}  // namespace mj::ui
