/*
 * Paints the first-dealer plaque by scaling a 51×35 design. The plaque is an ivory gradient with a
 * double red frame. It shows the round's wind in a red seal on the left, with 起 above 家 on the
 * right.
 */
#include <QLinearGradient>
#include <QPainter>

#include "ui/tiles/glyph_painter.h"
#include "ui/tiles/table_pictures.h"
#include "ui/tiles/tile_palette.h"

namespace mj::ui {

void PaintFirstDealerMarker(QPainter& p, int roundWind, QSize size) {
  using namespace palette;
  static const QString kWinds[] = {QStringLiteral("東"), QStringLiteral("南"), QStringLiteral("西"),
                                   QStringLiteral("北")};
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size.width() / 51.0, size.height() / 35.0);

  const QRectF plaque(0.8, 0.8, 49.4, 33.4);
  QLinearGradient ivory(plaque.topLeft(), plaque.bottomRight());
  ivory.setColorAt(0, QColor(kFaceLight));
  ivory.setColorAt(1, QColor(kSide));
  p.setBrush(ivory);
  p.setPen(QPen(QColor(kInkRedDark), 1.6));
  p.drawRoundedRect(plaque, 5, 5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(kInkRed), 0.6));
  p.drawRoundedRect(plaque.adjusted(2.2, 2.2, -2.2, -2.2), 3.5, 3.5);

  // The wind large in a red seal, 起家 beside it.
  const QPointF seal(17.5, 17.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kInkRed));
  p.drawEllipse(seal, 12.5, 12.5);
  // Subtracting 1 and masking with 3 maps round winds 1-4 to indexes 0-3: 2 gives 南, and 5 wraps
  // to 東.
  const QString& wind = kWinds[(roundWind - 1) & 3];
  PaintGlyph(p, wind, QRectF(seal.x() - 8.5, seal.y() - 8.5, 17, 17), QColor(kFaceLight), {{}, 1.0, 0.6});
  // Both characters use 家 as the reference, so they come out at the same scale.
  PaintGlyph(p, QStringLiteral("起"), QRectF(33, 5, 13.5, 12), QColor(kInk), {QStringLiteral("家"), 1.0, 0.4});
  PaintGlyph(p, QStringLiteral("家"), QRectF(33, 18, 13.5, 12), QColor(kInk), {QStringLiteral("家"), 1.0, 0.4});
  p.restore();
}

}  // namespace mj::ui
