/*
 * Paints a tile picture from an image number. Numbers from 900 up, and numbers whose last two
 * digits are not a valid tile code, get the back. All other numbers get a rounded ivory face:
 * suited tiles show a numeral above the suit character, and honours show one larger character.
 * FaceOf picks the characters and the ink, and PaintFace lays them out.
 */
#include "ui/tile_picture.h"

#include <QPainter>
#include <QPainterPath>

#include "state/tile_types.h"
#include "ui/japanese_font.h"

namespace mj::ui {
namespace {

struct Face {
  QString top;     // the number, or the honour
  QString bottom;  // the suit's character; empty for honours
  QColor ink;
};

Face FaceOf(TileCode code) {
  // Index 0 is empty, so a suit number from 1 to 9 indexes this array directly.
  static const QString kNumbers[] = {{}, "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  static const QString kHonours[] = {"東", "南", "西", "北", "白", "發", "中"};
  const TileCode kind = TileKind(code);
  const QColor red(0xc0, 0x18, 0x18);
  if (IsHonor(kind)) {
    const QColor ink = kind == kRed ? red : kind == kGreen ? QColor(0x10, 0x80, 0x30) : QColor(0x20, 0x20, 0x30);
    // This lookup relies on the honour codes running consecutively from kEast in the same order as
    // kHonours.
    return {kHonours[kind - kEast], {}, ink};
  }
  static const QString kSuits[] = {"萬", "筒", "索"};
  static const QColor kInks[] = {QColor(0x20, 0x20, 0x30), QColor(0x10, 0x40, 0xa0), QColor(0x10, 0x80, 0x30)};
  const int suit = SuitOf(kind);
  // A red five takes the red ink whatever its suit.
  return {kNumbers[SuitNumber(kind)], kSuits[suit], IsRedFive(code) ? red : kInks[suit]};
}

void PaintBack(QPainter& p, const QRectF& r) {
  QPainterPath path;
  // The half-pixel inset keeps the 1-pixel outline inside the picture.
  path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() * 0.15, r.width() * 0.15);
  p.fillPath(path, QColor(0xd8, 0x82, 0x2e));
  p.setPen(QPen(QColor(0x7a, 0x42, 0x10), 1));
  p.drawPath(path);
}

void PaintFace(QPainter& p, const QRectF& r, TileCode code) {
  QPainterPath path;
  path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() * 0.15, r.width() * 0.15);
  p.fillPath(path, QColor(0xfb, 0xf7, 0xec));
  p.setPen(QPen(QColor(0x9a, 0x90, 0x78), 1));
  p.drawPath(path);
  const Face face = FaceOf(code);
  p.setPen(face.ink);
  // The numeral and the suit character each take half the height at 0.72 of the width; an honour
  // is drawn alone at 0.8.
  const int glyph = static_cast<int>(r.width() * 0.72);
  if (face.bottom.isEmpty()) {
    p.setFont(JapaneseFont(static_cast<int>(r.width() * 0.8), QFont::Bold));
    p.drawText(r, Qt::AlignCenter, face.top);
    return;
  }
  p.setFont(JapaneseFont(glyph, QFont::Bold));
  p.drawText(QRectF(r.left(), r.top(), r.width(), r.height() / 2), Qt::AlignHCenter | Qt::AlignBottom, face.top);
  p.drawText(QRectF(r.left(), r.center().y(), r.width(), r.height() / 2), Qt::AlignHCenter | Qt::AlignTop,
             face.bottom);
}

}  // namespace

QPixmap TilePicture(int imageNumber, QSize size, qreal dpr) {
  // The pixmap is sized in device pixels and painted in logical ones. For example, 24×42 at ratio
  // 2 gives a 48×84 pixmap.
  QPixmap pixmap(size * dpr);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF r(QPointF(0, 0), QSizeF(size));
  // The hundreds are dropped to get the tile code, so 105 gives code 5.
  const auto code = static_cast<TileCode>(imageNumber % 100);
  if (imageNumber >= 900 || !IsValidTileCode(code)) {
    PaintBack(p, r);
  } else {
    PaintFace(p, r, code);
  }
  return pixmap;
}

}  // namespace mj::ui
