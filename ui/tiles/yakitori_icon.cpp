// The ヤキトリ marker: a skewer of negima. Steam rises by turns while the
// seat has time; from the last regular hand it sits over flames; once the
// game is over it is charred.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/tiles/table_pictures.h"
#include "ui/tiles/tile_palette.h"

namespace mj::ui {
namespace {

using namespace palette;

// The skewer runs from bottom left to top right in a 32x32 design frame, which PaintYakitoriIcon
// scales to the device.
constexpr QPointF kSkewerFrom(3, 29), kSkewerTo(29, 3);

// Linear from kSkewerFrom at t = 0 to kSkewerTo at t = 1; t = 0.5 gives (16, 16).
QPointF AlongSkewer(qreal t) { return kSkewerFrom + (kSkewerTo - kSkewerFrom) * t; }

void PaintPiece(QPainter& p, qreal t, QColor colour, QColor marks, bool leek) {
  p.save();
  p.translate(AlongSkewer(t));
  // Each piece is turned to follow the skewer's slant; leek pieces get squarer corners than
  // chicken.
  p.rotate(-42);
  const QRectF body(-5.2, -5.6, 10.4, 11.2);
  p.setPen(QPen(colour.darker(150), 0.8));
  p.setBrush(colour);
  p.drawRoundedRect(body, leek ? 1.8 : 4, leek ? 1.8 : 4);
  p.setPen(QPen(marks, leek ? 0.6 : 1.1, Qt::SolidLine, Qt::RoundCap));
  // Two slanted grill marks, thinner on leek.
  for (qreal x : {-2.4, 0.8}) p.drawLine(QPointF(x, -4.2), QPointF(x + 1.4, 4.2));
  p.restore();
}

void PaintSteam(QPainter& p, qreal shift) {
  QColor steam(0xff, 0xff, 0xff, 170);
  p.setPen(QPen(steam, 1.3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Two wisps; icons 101 and 102 shift them by 0 and 2.5 units, so the steam sways as the two
  // alternate.
  for (qreal x : {4.5, 10.0}) {
    QPainterPath wisp;
    wisp.moveTo(x + shift, 13);
    wisp.cubicTo(x + shift - 2.5, 9.5, x + shift + 2.5, 6, x + shift, 1.5);
    p.drawPath(wisp);
  }
}

void PaintFlames(QPainter& p, bool high) {
  QRadialGradient glow(QPointF(22, 28), 13);
  glow.setColorAt(0, QColor(0xff, 0x8a, 0x2a, 200));
  glow.setColorAt(1, QColor(0xff, 0x40, 0x10, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(22, 28), 13, 10);
  // Icons 103 and 104 swap which flames are tall, so the fire flickers as they alternate.
  const qreal heights[] = {high ? 9.0 : 6.0, high ? 6.0 : 9.0, high ? 10.0 : 7.0};
  const qreal xs[] = {14, 20.5, 27};
  for (int i = 0; i < 3; ++i) {
    QPainterPath flame;
    flame.moveTo(xs[i] - 3.5, 31);
    flame.quadTo(xs[i] - 3.5, 31 - heights[i] * 0.6, xs[i], 31 - heights[i]);
    flame.quadTo(xs[i] + 3.5, 31 - heights[i] * 0.6, xs[i] + 3.5, 31);
    flame.closeSubpath();
    QLinearGradient fire(QPointF(0, 31), QPointF(0, 31 - heights[i]));
    fire.setColorAt(0, QColor(kInkRed));
    fire.setColorAt(1, QColor(0xff, 0xc8, 0x30));
    p.setBrush(fire);
    p.drawPath(flame);
  }
}

}  // namespace

void PaintYakitoriIcon(QPainter& p, int icon, QSize size) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size.width() / 32.0, size.height() / 32.0);
  const bool urgent = icon == 103 || icon == 104;
  const bool over = icon == 105;
  // The flames come first so the skewer is drawn over them.
  if (urgent) PaintFlames(p, icon == 104);

  const QColor stick = over ? QColor(0x6e, 0x66, 0x5e) : QColor(0xd9, 0xbc, 0x7f);
  p.setPen(QPen(stick, 1.8, Qt::SolidLine, Qt::RoundCap));
  // The stick reaches a little past both end points, so it shows beyond the outer pieces.
  p.drawLine(kSkewerFrom + QPointF(-1.5, 1.5), kSkewerTo + QPointF(1.2, -1.2));

  const QColor chicken = over ? QColor(0x3a, 0x2c, 0x26) : QColor(0xb0, 0x60, 0x2c);
  const QColor grill = over ? QColor(0x18, 0x12, 0x10) : QColor(0x5e, 0x2a, 0x0e);
  const QColor leek = over ? QColor(0x55, 0x55, 0x48) : QColor(0xd6, 0xe6, 0x9a);
  // Chicken, leek, then chicken, at 20%, 45% and 70% along the skewer.
  PaintPiece(p, 0.2, chicken, grill, false);
  PaintPiece(p, 0.45, leek, leek.darker(140), true);
  PaintPiece(p, 0.7, chicken, grill, false);
  if (!over) {
    // The glaze catches the light.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf0, 0xd0, 150));
    for (qreal t : {0.2, 0.7}) p.drawEllipse(AlongSkewer(t) + QPointF(-1.6, -2.2), 1.6, 1.1);
  }
  // Steam is drawn only for 101 and 102, flames only for 103 and 104, and grey colours only for
  // 105; any other number gets the plain skewer.
  if (icon == 101 || icon == 102) PaintSteam(p, icon == 101 ? 0 : 2.5);
  p.restore();
}

}  // namespace mj::ui
