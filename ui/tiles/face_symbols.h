#pragma once
// The symbols of each suit, painted upright into a box on the face.
#include <QRectF>

#include "state/tile_types.h"

class QPainter;

namespace mj::ui {

// number is 1-9 within the suit; red marks a red five.
void PaintCharacters(QPainter& painter, int number, bool red, const QRectF& box);
void PaintCircles(QPainter& painter, int number, bool red, const QRectF& box);
void PaintBamboo(QPainter& painter, int number, bool red, const QRectF& box);
// Winds and dragons, by kind 28-34.
void PaintHonour(QPainter& painter, TileCode kind, const QRectF& box);

}  // namespace mj::ui
