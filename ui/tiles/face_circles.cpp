// Circles: the dot patterns, laid out in fractions of the face so they fit
// a tall standing face as well as a squarer sideways one.
#include <QPainter>
#include <algorithm>
#include <vector>

#include "ui/tiles/face_symbols.h"
#include "ui/tiles/tile_palette.h"

namespace mj::ui {
namespace {

using namespace palette;

constexpr Ink B = Ink::Blue, G = Ink::Green, R = Ink::Red;

struct Dot {
  qreal x, y;  // centre, in fractions of the box
  Ink ink;
};

struct Layout {
  // The radius is the smaller of the box's width and height divided by these.
  qreal perWidth, perHeight;
  std::vector<Dot> dots;
};

// Index = number - 2; the one of circles has its own picture.
const Layout kLayouts[] = {
    {2.3, 4.6, {{0.5, 0.25, G}, {0.5, 0.75, B}}},
    {4.4, 6.6, {{0.2, 0.17, B}, {0.5, 0.5, R}, {0.8, 0.83, G}}},
    {4.3, 4.6, {{0.27, 0.25, B}, {0.73, 0.25, G}, {0.27, 0.75, G}, {0.73, 0.75, B}}},
    {4.7, 5.6, {{0.22, 0.18, B}, {0.78, 0.18, G}, {0.5, 0.5, R}, {0.22, 0.82, G}, {0.78, 0.82, B}}},
    {4.4, 6.8,
     {{0.27, 0.15, G}, {0.73, 0.15, G}, {0.27, 0.55, R}, {0.73, 0.55, R}, {0.27, 0.85, R}, {0.73, 0.85, R}}},
    {6.3, 9.2,
     {{0.19, 0.1, G}, {0.5, 0.22, G}, {0.81, 0.34, G}, {0.29, 0.62, R}, {0.71, 0.62, R}, {0.29, 0.88, R},
      {0.71, 0.88, R}}},
    {4.4, 8.6,
     {{0.28, 0.12, B}, {0.72, 0.12, B}, {0.28, 0.375, B}, {0.72, 0.375, B}, {0.28, 0.625, B}, {0.72, 0.625, B},
      {0.28, 0.88, B}, {0.72, 0.88, B}}},
    {6.4, 6.4,
     {{0.17, 0.17, B}, {0.5, 0.17, B}, {0.83, 0.17, B}, {0.17, 0.5, R}, {0.5, 0.5, R}, {0.83, 0.5, R},
      {0.17, 0.83, G}, {0.5, 0.83, G}, {0.83, 0.83, G}}},
};

void Disc(QPainter& p, QPointF c, qreal r, const QColor& colour) {
  p.setBrush(colour);
  p.drawEllipse(c, r, r);
}

// A ring of colour around an ivory ring and a coloured eye; only the filled
// disc where there are too few pixels for rings.
void PaintDot(QPainter& p, QPointF c, qreal r, Ink ink) {
  p.setPen(Qt::NoPen);
  Disc(p, c, r, InkShade(ink));
  Disc(p, c, r * 0.84, InkColour(ink));
  if (r >= 3.2) {
    Disc(p, c, r * 0.56, QColor(kFaceLight));
    Disc(p, c, r * 0.34, InkColour(ink));
  } else {
    Disc(p, c, r * 0.32, QColor(kFaceLight));
  }
}

// The one of circles: a large rosette.
void PaintOne(QPainter& p, const QRectF& box) {
  const QPointF c = box.center();
  const qreal r = std::min(box.width(), box.height()) * 0.47;
  p.setPen(Qt::NoPen);
  Disc(p, c, r, QColor(kInkGreenDark));
  Disc(p, c, r * 0.9, QColor(kInkGreen));
  Disc(p, c, r * 0.76, QColor(kFaceLight));
  Disc(p, c, r * 0.68, QColor(kInkRed));
  // Petals of ivory around the red heart.
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(c);
    p.rotate(45.0 * i);
    Disc(p, QPointF(0, -r * 0.46), r * 0.11, QColor(kFaceLight));
    p.restore();
  }
  Disc(p, c, r * 0.26, QColor(kFaceLight));
  Disc(p, c, r * 0.15, QColor(kInkRedDark));
}

}  // namespace

void PaintCircles(QPainter& p, int number, bool red, const QRectF& box) {
  if (number == 1) {
    PaintOne(p, box);
    return;
  }
  const Layout& layout = kLayouts[number - 2];
  const qreal r = std::min(box.width() / layout.perWidth, box.height() / layout.perHeight);
  for (const Dot& dot : layout.dots) {
    const QPointF c(box.left() + dot.x * box.width(), box.top() + dot.y * box.height());
    PaintDot(p, c, r, red ? R : dot.ink);
  }
}

}  // namespace mj::ui
