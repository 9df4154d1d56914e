#pragma once
// The one painter of the table's pictures: every image number of
// tile_images.h and the ヤキトリ icons, drawn at any logical size and device
// pixel ratio and kept once drawn. Used from the GUI thread only.
#include <QCache>
#include <QPixmap>
#include <QSize>

#include "ui/tiles/tile_images.h"

namespace mj::ui {

class TileArt {
 public:
  TileArt();

  // The picture at logicalSize (any size; the default proportions are those
  // of TileImageSize) for a screen of device pixel ratio dpr. A null pixmap
  // for a number that names no picture.
  QPixmap Image(int number, QSize logicalSize, qreal dpr);
  QPixmap Image(int number, qreal dpr) { return Image(number, TileImageSize(number), dpr); }

  // Icon 101-105 of the ヤキトリ marker; null for any other number.
  QPixmap YakitoriIcon(int icon, QSize logicalSize, qreal dpr);
  QPixmap YakitoriIcon(int icon, qreal dpr) { return YakitoriIcon(icon, kYakitoriIconSize, dpr); }

 private:
  struct Key {
    bool icon;
    int number, width, height, milliDpr;
    friend bool operator==(const Key&, const Key&) = default;
    friend size_t qHash(const Key& k, size_t seed) {
      return qHashMulti(seed, k.icon, k.number, k.width, k.height, k.milliDpr);
    }
  };
  QPixmap Cached(const Key& key, qreal dpr);

  // Cost in kilobytes; a resized table renews its pictures, the oldest go.
  QCache<Key, QPixmap> cache_;
};

}  // namespace mj::ui
