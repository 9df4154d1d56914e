/*
 * Fills a text's outline into a box. The text becomes a path at a 100-pixel font. It is then
 * scaled so a reference outline, by default its own, fits the box less half the stroke weight.
 * Finally it is centred on its own ink and filled, then stroked when a weight is given.
 */
#include "ui/tiles/glyph_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/japanese_font.h"

namespace mj::ui {
namespace {

QPainterPath Outline(const QString& text) {
  QFont font = JapaneseFont();
  font.setPixelSize(100);
  QPainterPath path;
  path.addText(0, 0, font, text);
  return path;
}

}  // namespace

void PaintGlyph(QPainter& painter, const QString& text, const QRectF& box, QColor colour, const GlyphFit& fit) {
  const QPainterPath path = Outline(text);
  const QRectF ink = path.boundingRect();
  const QRectF ref = fit.reference.isEmpty() ? ink : Outline(fit.reference).boundingRect();
  if (ref.isEmpty() || box.isEmpty()) return;
  // The half-weight inset keeps the stroke inside the box.
  const QRectF room = box.adjusted(fit.weight / 2, fit.weight / 2, -fit.weight / 2, -fit.weight / 2);
  qreal sx = room.width() / ref.width();
  qreal sy = room.height() / ref.height();
  const qreal even = std::min(sx, sy);
  // This caps the stretch along one axis: with sx 2, sy 1 and maxStretch 1.3, the result is sx 1.3
  // and sy 1.
  sx = std::min(sx, even * fit.maxStretch);
  sy = std::min(sy, even * fit.maxStretch);

  QTransform place;
  place.translate(room.center().x(), room.center().y());
  place.scale(sx, sy);
  // These steps apply last first: the ink centre moves to the origin, is scaled, then lands on the
  // room's centre.
  place.translate(-ink.center().x(), -ink.center().y());
  const QPainterPath placed = place.map(path);

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(placed, colour);
  if (fit.weight > 0) {
    painter.strokePath(placed, QPen(colour, fit.weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  painter.restore();
}

}  // namespace mj::ui
