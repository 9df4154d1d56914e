// Bamboo: sticks with a joint, laid out in fractions of the face; the one of
// bamboo is a bird.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

#include "ui/tiles/face_symbols.h"
#include "ui/tiles/tile_palette.h"

namespace mj::ui {
namespace {

using namespace palette;

constexpr Ink B = Ink::Blue, G = Ink::Green, R = Ink::Red;

struct Stick {
  qreal x, y;  // centre, in fractions of the box
  qreal tilt;  // degrees, clockwise
  Ink ink;
};

struct Layout {
  qreal length;     // in fractions of the box's height
  qreal thickness;  // in fractions of the box's width
  std::vector<Stick> sticks;
};

// Index = number - 2.
const Layout kLayouts[] = {
    {0.42, 0.27, {{0.5, 0.25, 0, B}, {0.5, 0.75, 0, G}}},
    {0.42, 0.25, {{0.5, 0.25, 0, G}, {0.27, 0.75, 0, B}, {0.73, 0.75, 0, B}}},
    {0.42, 0.25, {{0.27, 0.25, 0, G}, {0.73, 0.25, 0, B}, {0.27, 0.75, 0, B}, {0.73, 0.75, 0, G}}},
    {0.42, 0.21,
     {{0.17, 0.25, 0, G}, {0.83, 0.25, 0, B}, {0.5, 0.5, 0, R}, {0.17, 0.75, 0, B}, {0.83, 0.75, 0, G}}},
    {0.42, 0.21,
     {{0.17, 0.25, 0, G}, {0.5, 0.25, 0, G}, {0.83, 0.25, 0, G}, {0.17, 0.75, 0, B}, {0.5, 0.75, 0, B},
      {0.83, 0.75, 0, B}}},
    {0.29, 0.21,
     {{0.5, 0.16, 0, R}, {0.17, 0.5, 0, G}, {0.5, 0.5, 0, G}, {0.83, 0.5, 0, G}, {0.17, 0.84, 0, B},
      {0.5, 0.84, 0, B}, {0.83, 0.84, 0, B}}},
    // Two rows bent into an M over a W.
    {0.42, 0.15,
     {{0.16, 0.25, 16, G}, {0.38, 0.25, -16, G}, {0.62, 0.25, 16, G}, {0.84, 0.25, -16, G},
      {0.16, 0.75, -16, B}, {0.38, 0.75, 16, B}, {0.62, 0.75, -16, B}, {0.84, 0.75, 16, B}}},
    {0.29, 0.21,
     {{0.17, 0.16, 0, G}, {0.5, 0.16, 0, R}, {0.83, 0.16, 0, G}, {0.17, 0.5, 0, B}, {0.5, 0.5, 0, R},
      {0.83, 0.5, 0, B}, {0.17, 0.84, 0, G}, {0.5, 0.84, 0, R}, {0.83, 0.84, 0, G}}},
};

// A stick of bamboo: rounded, with a pale joint across its middle and at
// both ends.
void PaintStick(QPainter& p, QPointF centre, qreal length, qreal thickness, qreal tilt, Ink ink) {
  p.save();
  p.translate(centre);
  p.rotate(tilt);
  const QRectF body(-thickness / 2, -length / 2, thickness, length);
  p.setPen(Qt::NoPen);
  p.setBrush(InkShade(ink));
  p.drawRoundedRect(body, thickness / 2, thickness / 2);
  p.setBrush(InkColour(ink));
  p.drawRoundedRect(body.adjusted(thickness * 0.16, thickness * 0.1, -thickness * 0.16, -thickness * 0.1),
                    thickness / 3, thickness / 3);
  const qreal joint = std::max(0.7, thickness * 0.2);
  p.setPen(QPen(QColor(kFaceLight), joint, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(-thickness / 2, 0), QPointF(thickness / 2, 0));
  if (thickness >= 4) {
    // A highlight along the stick reads as a rounded stem at larger sizes.
    QColor shine(kFaceLight);
    shine.setAlpha(120);
    p.setPen(QPen(shine, thickness * 0.14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-thickness * 0.12, -length / 2 + thickness * 0.6), QPointF(-thickness * 0.12, -joint));
    p.drawLine(QPointF(-thickness * 0.12, joint), QPointF(-thickness * 0.12, length / 2 - thickness * 0.6));
  }
  p.restore();
}

void Ellipse(QPainter& p, QPointF c, qreal rx, qreal ry, qreal tilt, const QColor& colour) {
  p.save();
  p.translate(c);
  p.rotate(tilt);
  p.setBrush(colour);
  p.drawEllipse(QPointF(0, 0), rx, ry);
  p.restore();
}

// The one of bamboo: a peacock with its tail fanned up behind it, drawn in a
// unit box of the face's proportions.
void PaintBird(QPainter& p, const QRectF& box) {
  const qreal w = box.width(), h = box.height();
  auto at = [&](qreal x, qreal y) { return QPointF(box.left() + x * w, box.top() + y * h); };
  const qreal u = std::min(w, h * 0.8);
  p.setPen(Qt::NoPen);

  // Tail feathers, each with an eye.
  const struct { qreal x, y, tilt; Ink ink; } feathers[] = {
      {0.2, 0.42, -40, B}, {0.3, 0.27, -18, R}, {0.47, 0.2, 4, G}, {0.13, 0.6, -62, G}};
  for (const auto& f : feathers) {
    Ellipse(p, at(f.x, f.y), u * 0.13, u * 0.3, f.tilt, InkShade(f.ink));
    Ellipse(p, at(f.x, f.y), u * 0.1, u * 0.26, f.tilt, InkColour(f.ink));
    Ellipse(p, at(f.x, f.y) + QPointF(0, -u * 0.04), u * 0.045, u * 0.06, f.tilt, QColor(kFaceLight));
  }
  // Body, wing and neck.
  Ellipse(p, at(0.5, 0.66), u * 0.3, u * 0.2, -25, QColor(kInkGreenDark));
  Ellipse(p, at(0.5, 0.66), u * 0.27, u * 0.17, -25, QColor(kInkGreen));
  Ellipse(p, at(0.47, 0.67), u * 0.16, u * 0.09, -30, QColor(kInkBlue));
  Ellipse(p, at(0.68, 0.5), u * 0.09, u * 0.2, 20, QColor(kInkGreen));
  // Head with a red crest, an eye and a beak.
  const QPointF head = at(0.74, 0.35);
  Ellipse(p, head + QPointF(-u * 0.02, -u * 0.14), u * 0.05, u * 0.08, -15, QColor(kInkRed));
  Ellipse(p, head, u * 0.11, u * 0.1, 0, QColor(kInkGreen));
  Ellipse(p, head + QPointF(u * 0.03, -u * 0.02), u * 0.035, u * 0.035, 0, QColor(kFaceLight));
  QPainterPath beak;
  beak.moveTo(head + QPointF(u * 0.09, -u * 0.04));
  beak.lineTo(head + QPointF(u * 0.22, u * 0.02));
  beak.lineTo(head + QPointF(u * 0.08, u * 0.05));
  beak.closeSubpath();
  p.setBrush(QColor(kInkRed));
  p.drawPath(beak);
  // Legs.
  p.setPen(QPen(QColor(kInkRedDark), std::max(0.8, u * 0.05), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(at(0.46, 0.8), at(0.42, 0.94));
  p.drawLine(at(0.56, 0.8), at(0.6, 0.94));
}

}  // namespace

void PaintBamboo(QPainter& p, int number, bool red, const QRectF& box) {
  if (number == 1) {
    PaintBird(p, box);
    return;
  }
  const Layout& layout = kLayouts[number - 2];
  const qreal length = layout.length * box.height();
  const qreal thickness = std::min(layout.thickness * box.width(), length * 0.4);
  for (const Stick& s : layout.sticks) {
    const QPointF c(box.left() + s.x * box.width(), box.top() + s.y * box.height());
    PaintStick(p, c, length, thickness, s.tilt, red ? R : s.ink);
  }
}

}  // namespace mj::ui
