/*
 * Paints the centre panel at any size by scaling a 135×119 design. The design has a
 * lacquer-gradient rounded plaque in a gold frame, an inner panel with a radial glow and a faint
 * gold line, and a camellia near each inner corner. save and restore hand the caller's painter
 * back unchanged.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "ui/tiles/table_pictures.h"
#include "ui/tiles/tile_palette.h"

namespace mj::ui {

namespace {

using namespace palette;

// A camellia, the house flower, in each corner.
void PaintCamellia(QPainter& p, QPointF centre, qreal radius) {
  p.save();
  p.translate(centre);
  p.setPen(QPen(QColor(kInkRedDark), radius * 0.08));
  p.setBrush(QColor(kInkRed));
  for (int i = 0; i < 5; ++i) {
    p.save();
    // Five petals turned 72° apart close the full circle.
    p.rotate(72.0 * i);
    p.drawEllipse(QPointF(0, -radius * 0.5), radius * 0.42, radius * 0.5);
    p.restore();
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kGold));
  p.drawEllipse(QPointF(0, 0), radius * 0.3, radius * 0.3);
  p.restore();
}

}  // namespace

// A dark lacquered panel in a gold frame; the middle is left plain for the
// round caption and the counters the window draws on it.
void PaintCentrePanel(QPainter& p, QSize size) {
  using namespace palette;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Later coordinates are in design units: a 270×238 size doubles both axes.
  p.scale(size.width() / 135.0, size.height() / 119.0);

  // The 1-unit inset keeps the 1.6-wide gold pen inside the panel.
  const QRectF outer(1, 1, 133, 117);
  QLinearGradient lacquer(outer.topLeft(), outer.bottomRight());
  lacquer.setColorAt(0, QColor(0x3a, 0x2a, 0x24));
  lacquer.setColorAt(1, QColor(0x1c, 0x12, 0x10));
  p.setBrush(lacquer);
  p.setPen(QPen(QColor(kGold), 1.6));
  p.drawRoundedRect(outer, 10, 10);

  const QRectF inner = outer.adjusted(6, 6, -6, -6);
  QRadialGradient glow(inner.center(), inner.width() * 0.7);
  glow.setColorAt(0, QColor(0x2a, 0x1d, 0x19));
  glow.setColorAt(1, QColor(0x16, 0x0e, 0x0c));
  p.setBrush(glow);
  QColor thinGold(kGold);
  // Alpha 120 of 255 makes the inner line about half as strong as the outer frame.
  thinGold.setAlpha(120);
  p.setPen(QPen(thinGold, 0.8));
  p.drawRoundedRect(inner, 6, 6);

  for (const QPointF corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
    // Each camellia sits 9 units in from its corner along both axes. The inner panel runs from
    // (7,7), so the top-left flower is centred at (16,16).
    const QPointF towardsMiddle((inner.center().x() - corner.x()) > 0 ? 9 : -9,
                                (inner.center().y() - corner.y()) > 0 ? 9 : -9);
    PaintCamellia(p, corner + towardsMiddle, 6);
  }
  p.restore();
}

}  // namespace mj::ui
