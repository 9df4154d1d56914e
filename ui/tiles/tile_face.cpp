/*
 * Paints a tile's face upright over its whole size: an ivory gradient on an opaque fill, then the
 * symbols in an inset box, chosen by the suit of the code's kind.
 */
#include "ui/tiles/tile_face.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "ui/tiles/face_symbols.h"
#include "ui/tiles/tile_palette.h"

namespace mj::ui {

void PaintTileFace(QPainter& painter, TileCode code, QSize size) {
  const QRectF face(0, 0, size.width(), size.height());
  // Corners are a tenth of the shorter side, so a 40x73 face gets 4.
  const qreal corner = std::min(face.width(), face.height()) * 0.1;
  QLinearGradient ivory(face.topLeft(), face.bottomRight());
  ivory.setColorAt(0, QColor(palette::kFaceLight));
  ivory.setColorAt(1, QColor(palette::kFace));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Opaque to its corners: the face turns with the seat, the body under it
  // does not.
  painter.fillRect(face, QColor(palette::kFace));
  painter.setPen(Qt::NoPen);
  painter.setBrush(ivory);
  painter.drawRoundedRect(face, corner, corner);

  // The symbols keep 7% of the width and 5% of the height clear on each side: 2.8 and 3.65 for a
  // 40x73 face.
  const QRectF box = face.adjusted(face.width() * 0.07, face.height() * 0.05, -face.width() * 0.07,
                                   -face.height() * 0.05);
  const TileCode kind = TileKind(code);
  // Redness is read from code itself and passed beside the kind's suit number.
  const bool red = IsRedFive(code);
  switch (SuitOf(kind)) {
    case 0: PaintCharacters(painter, SuitNumber(kind), red, box); break;
    case 1: PaintCircles(painter, SuitNumber(kind), red, box); break;
    case 2: PaintBamboo(painter, SuitNumber(kind), red, box); break;
    default: PaintHonour(painter, kind, box); break;
  }
  painter.restore();
}

}  // namespace mj::ui
