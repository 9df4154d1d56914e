#pragma once
// Characters drawn as outlines fitted to a box, so they fill a tile's face at
// any size whatever the font's own metrics.
#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace mj::ui {

struct GlyphFit {
  // Text whose outline sets the scale; empty: the text's own. Glyphs of one
  // row share a reference so that 一 stays a thin stroke.
  QString reference;
  // How far one axis may stretch beyond the other.
  qreal maxStretch = 1.15;
  // Extra stroke around the outline, in device pixels: a bolder hand.
  qreal weight = 0;
};

void PaintGlyph(QPainter& painter, const QString& text, const QRectF& box, QColor colour, const GlyphFit& fit);

}  // namespace mj::ui
