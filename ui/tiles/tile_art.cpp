/*
 * Paints table pictures and ヤキトリ icons into transparent ARGB images and keeps them as pixmaps in a
 * QCache. Image and YakitoriIcon reject numbers that name nothing. Cached then returns a stored
 * pixmap, or paints one at device size. For tiles it paints the body first, then an upright face
 * turned for the seat and placed into the face rectangle; markers are painted upright and turned
 * whole.
 */
#include "ui/tiles/tile_art.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "ui/tiles/image_number.h"
#include "ui/tiles/table_pictures.h"
#include "ui/tiles/tile_body.h"
#include "ui/tiles/tile_face.h"

namespace mj::ui {
namespace {

// The cache holds 48 * 1024 kilobytes of pixels in all.
constexpr int kCacheKilobytes = 48 * 1024;

// Turns an upright picture for a seat: seat 2 sees its top pointing left
// (towards the centre), seat 3 turned round, seat 4 pointing right. Exact
// quarter turns, so no pixel is resampled.
QImage TurnedForSeat(const QImage& upright, int seat) {
  if (seat == 1) return upright;
  if (seat == 3) return upright.mirrored(true, true);
  return upright.transformed(QTransform().rotate(seat == 2 ? -90 : 90));
}

// The upright picture is the turned one with width and height exchanged for
// a sideways seat.
QSize UprightSize(QSize turned, int seat) { return IsSideways(seat) ? turned.transposed() : turned; }

template <class Paint>
QImage PaintedImage(QSize size, Paint paint) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paint(painter);
  return image;
}

QImage PaintTile(const ImageNumber& image, QSize device) {
  return PaintedImage(device, [&](QPainter& painter) {
    PaintTileBody(painter, image, device);
    const QRect faceRect = TileFaceRect(image, device);
    if (faceRect.isEmpty()) return;
    // For a sideways seat the face is painted with width and height exchanged, and the quarter
    // turn restores faceRect's size: seat 2 at 1x has faceRect 26x25, so it is painted 25x26.
    const QSize upright = UprightSize(faceRect.size(), image.seat);
    const QImage face = PaintedImage(upright, [&](QPainter& p) { PaintTileFace(p, image.code, upright); });
    painter.drawImage(faceRect.topLeft(), TurnedForSeat(face, image.seat));
  });
}

QImage PaintPicture(const ImageNumber& image, QSize device) {
  switch (image.picture) {
    case Picture::CentrePanel:
      return PaintedImage(device, [&](QPainter& p) { PaintCentrePanel(p, device); });
    case Picture::FirstDealerMarker: {
      const QSize upright = UprightSize(device, image.seat);
      const QImage marker =
          PaintedImage(upright, [&](QPainter& p) { PaintFirstDealerMarker(p, image.roundWind, upright); });
      return TurnedForSeat(marker, image.seat);
    }
    // Faces and backs both come here; for backs TileFaceRect is empty, so only the body is
    // painted.
    default: return PaintTile(image, device);
  }
}

}  // namespace

TileArt::TileArt() : cache_(kCacheKilobytes) {}

QPixmap TileArt::Image(int number, QSize logicalSize, qreal dpr) {
  if (DecodeImageNumber(number).picture == Picture::None) return {};
  // The icon flag keeps tile numbers apart from icons 101-105, which share numbers with set 100;
  // the ratio is kept in thousandths, so dpr 1.25 is stored as 1250.
  return Cached({false, number, logicalSize.width(), logicalSize.height(), qRound(dpr * 1000)}, dpr);
}

QPixmap TileArt::YakitoriIcon(int icon, QSize logicalSize, qreal dpr) {
  if (icon < kFirstYakitoriIcon || icon > kLastYakitoriIcon) return {};
  return Cached({true, icon, logicalSize.width(), logicalSize.height(), qRound(dpr * 1000)}, dpr);
}

QPixmap TileArt::Cached(const Key& key, qreal dpr) {
  if (const QPixmap* hit = cache_.object(key)) return *hit;
  if (key.width <= 0 || key.height <= 0 || dpr <= 0) return {};
  // Each side is at least one device pixel: 24x44 at dpr 1.5 becomes 36x66.
  const QSize device(std::max(1, qRound(key.width * dpr)), std::max(1, qRound(key.height * dpr)));
  const QImage image =
      key.icon ? PaintedImage(device, [&](QPainter& p) { PaintYakitoriIcon(p, key.number, device); })
               : PaintPicture(DecodeImageNumber(key.number), device);
  auto* pixmap = new QPixmap(QPixmap::fromImage(image));
  pixmap->setDevicePixelRatio(dpr);
  // The copy is taken before insert, since QCache deletes at once an object whose cost exceeds its
  // limit.
  const QPixmap result = *pixmap;
  // The cost is in whole kilobytes, at least 1: a 48x88 ARGB image is 16896 bytes, so it costs 16.
  cache_.insert(key, pixmap, std::max<qsizetype>(1, image.sizeInBytes() / 1024));
  return result;
}

}  // namespace mj::ui
