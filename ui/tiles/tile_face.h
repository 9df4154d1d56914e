#pragma once
// The face of a tile, painted upright; the caller turns it for its seat.
#include <QSize>

#include "state/tile_types.h"

class QPainter;

namespace mj::ui {

// Paints the ivory face of code and its symbols over (0, 0, size).
void PaintTileFace(QPainter& painter, TileCode code, QSize size);

}  // namespace mj::ui
