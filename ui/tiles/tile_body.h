#pragma once
// The body of a tile picture: its ivory or indigo surfaces and the edge that
// shows its thickness. The face is painted separately into TileFaceRect.
#include <QRect>
#include <QSize>

#include "ui/tiles/image_number.h"

class QPainter;

namespace mj::ui {

// Where the face goes in a picture of deviceSize pixels; empty for the backs.
// Whole pixels, so that a face turned by a quarter or a half fits exactly.
QRect TileFaceRect(const ImageNumber& image, QSize deviceSize);

// Paints the body of a face, a wall back or a standing back over the whole
// device; the painter is untransformed.
void PaintTileBody(QPainter& painter, const ImageNumber& image, QSize deviceSize);

}  // namespace mj::ui
