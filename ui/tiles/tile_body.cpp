/*
 * Paints tile bodies in the design units of each picture's default size, and scales the painter so
 * one layout serves any device size. The face rectangle comes from the same layout, rounded to
 * whole device pixels for tile_art's face image. PaintTileBody picks a painter for each picture.
 * Lying faces and wall backs share PaintLying with their layer colours swapped. Seat 4's side-on
 * back is seat 2's, drawn through a horizontal flip.
 */
#include "ui/tiles/tile_body.h"

#include <QLinearGradient>
#include <QPainter>

#include "ui/tiles/tile_palette.h"

namespace mj::ui {
namespace {

using namespace palette;

// Layouts in logical pixels of the default sizes; scaled to the device.
constexpr qreal kCorner = 3;
constexpr qreal kStandingCap = 3.5;                   // the top edge seen above a standing tile
// Sideways pictures have a shorter surface, 28.5 of 37, than upright ones, 33 of 42; the rest of
// the height is the front edge.
constexpr qreal kLyingTop = 33, kSidewaysTop = 28.5;  // height of the top surface
constexpr qreal kUpperEdge = 3.5;                     // the first layer of the front edge

QSizeF DesignSize(const ImageNumber& image) { return QSizeF(PictureSize(image)); }

qreal LyingTop(const ImageNumber& image) { return IsSideways(image.seat) ? kSidewaysTop : kLyingTop; }

QRectF DesignFaceRect(const ImageNumber& image) {
  const QSizeF d = DesignSize(image);
  // Inset so that the whole rectangle lies on the flat of the surface.
  if (image.picture == Picture::StandingFace) {
    // Two units in from each side and below the cap: for 24x44 this is (2, 5.5, 20, 36.5).
    return {2, kStandingCap + 2, d.width() - 4, d.height() - kStandingCap - 4};
  }
  // The face ends 1.5 units above the surface's bottom at 0.5 + top: for 24x42 it spans 2 to 31.5,
  // and the surface ends at 33.5.
  return {2, 2, d.width() - 4, LyingTop(image) - 3.5};
}

QBrush Vertical(QRectF r, QRgb from, QRgb to) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(from));
  g.setColorAt(1, QColor(to));
  return g;
}

QBrush Diagonal(QRectF r, QRgb from, QRgb middle, QRgb to) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(from));
  g.setColorAt(0.45, QColor(middle));
  g.setColorAt(1, QColor(to));
  return g;
}

void Fill(QPainter& p, QRectF r, const QBrush& brush) {
  p.setPen(Qt::NoPen);
  p.setBrush(brush);
  p.drawRoundedRect(r, kCorner, kCorner);
}

void Outline(QPainter& p, QRectF r, int alpha, qreal width) {
  QColor c(kOutline);
  c.setAlpha(alpha);
  p.setPen(QPen(c, width));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r, kCorner, kCorner);
}

// A face-up tile shows ivory then indigo along its front edge; a face-down
// one the other way round.
void PaintLying(QPainter& p, QSizeF d, qreal top, bool faceUp) {
  // Half a unit in from the border, so the outline strokes, centred on these edges, stay inside
  // the image.
  const QRectF whole(0.5, 0.5, d.width() - 1, d.height() - 1);
  // Each layer is drawn over the last (whole, then upper reaching kUpperEdge below the surface,
  // then the surface), so each lower layer shows only as a band along the bottom.
  const QRectF upper(0.5, 0.5, d.width() - 1, top + kUpperEdge);
  const QRectF surface(0.5, 0.5, d.width() - 1, top);
  if (faceUp) {
    Fill(p, whole, Vertical(whole, kBack, kBackDark));
    Fill(p, upper, Vertical(upper, kSide, kSideShade));
    Fill(p, surface, QColor(kFace));
  } else {
    Fill(p, whole, Vertical(whole, kSide, kSideShade));
    Fill(p, upper, Vertical(upper, kBack, kBackDark));
    Fill(p, surface, Diagonal(surface, kBackLight, kBack, kBackDark));
    QColor shine(kBackLight);
    shine.setAlpha(150);
    p.setPen(QPen(shine, 0.8));
    // A faint line of light inset along the back's rim, with corners one unit tighter to follow
    // the inset.
    p.drawRoundedRect(surface.adjusted(1.5, 1.5, -1.5, -1.5), kCorner - 1, kCorner - 1);
  }
  // The inner outline is faint at alpha 90; the outer one is nearly opaque at 220.
  Outline(p, surface, 90, 0.6);
  Outline(p, whole, 220, 0.8);
}

void PaintStandingFace(QPainter& p, QSizeF d) {
  const QRectF whole(0.5, 0.5, d.width() - 1, d.height() - 1);
  Fill(p, whole, Vertical(whole, kSide, kSideShade));
  // The cap's gradient spans the whole height, so the cap shows only its first few units, close to
  // kBack.
  Fill(p, QRectF(0.5, 0.5, d.width() - 1, kStandingCap + 1), Vertical(whole, kBack, kBackDark));
  const QRectF body(0.5, kStandingCap, d.width() - 1, d.height() - kStandingCap - 0.5);
  Fill(p, body, Vertical(body, kFace, kSide));
  Outline(p, body, 90, 0.6);
  Outline(p, whole, 220, 0.8);
}

// Seat 3's hand shows its backs to seat 1, the ivory only along the top.
void PaintStandingBackFront(QPainter& p, QSizeF d) {
  const QRectF whole(0.5, 0.5, d.width() - 1, d.height() - 1);
  Fill(p, whole, Vertical(whole, kFaceLight, kSide));
  const QRectF back(0.5, kStandingCap, d.width() - 1, d.height() - kStandingCap - 0.5);
  Fill(p, back, Diagonal(back, kBackLight, kBack, kBackDark));
  Outline(p, whole, 220, 0.8);
}

// Seats 2 and 4 stand side-on: indigo towards the centre, ivory towards the
// seat. Drawn for seat 2; seat 4 is its mirror.
void PaintStandingBackSide(QPainter& p, QSizeF d) {
  const QRectF whole(0.5, 0.5, d.width() - 1, d.height() - 1);
  Fill(p, whole, Vertical(whole, kFaceLight, kSideShade));
  // Indigo covers the left 64% of the width, which is towards the centre for seat 2.
  const QRectF back(0.5, 0.5, d.width() * 0.64, d.height() - 1);
  Fill(p, back, Vertical(back, kBackLight, kBackDark));
  QColor top(kFaceLight);
  top.setAlpha(110);
  // A translucent ivory band over the cap lets the colours below show through.
  Fill(p, QRectF(0.5, 0.5, d.width() - 1, kStandingCap), top);
  Outline(p, whole, 220, 0.8);
}

}  // namespace

QRect TileFaceRect(const ImageNumber& image, QSize deviceSize) {
  // Only standing and lying faces have a face rectangle; every other picture gets an empty one.
  if (image.picture != Picture::StandingFace && image.picture != Picture::LyingFace) return {};
  const QSizeF d = DesignSize(image);
  const qreal sx = deviceSize.width() / d.width(), sy = deviceSize.height() / d.height();
  const QRectF r = DesignFaceRect(image);
  // Each edge is rounded on its own: a standing face at 48x88 has sx = sy = 2, giving QRect(4, 11,
  // 40, 73).
  const int left = qRound(r.left() * sx), top = qRound(r.top() * sy);
  return QRect(left, top, qRound(r.right() * sx) - left, qRound(r.bottom() * sy) - top);
}

void PaintTileBody(QPainter& painter, const ImageNumber& image, QSize deviceSize) {
  const QSizeF d = DesignSize(image);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The flip comes before the design scale, so it mirrors across the device width.
  if (image.picture == Picture::StandingBack && image.seat == 4) {
    painter.translate(deviceSize.width(), 0);
    painter.scale(-1, 1);
  }
  painter.scale(deviceSize.width() / d.width(), deviceSize.height() / d.height());
  switch (image.picture) {
    case Picture::StandingFace: PaintStandingFace(painter, d); break;
    case Picture::LyingFace: PaintLying(painter, d, LyingTop(image), true); break;
    case Picture::WallBack: PaintLying(painter, d, LyingTop(image), false); break;
    case Picture::StandingBack:
      if (image.seat == 3) {
        PaintStandingBackFront(painter, d);
      } else {
        PaintStandingBackSide(painter, d);
      }
      break;
    // Markers, the centre panel and None paint no body.
    default: break;
  }
  painter.restore();
}

}  // namespace mj::ui
