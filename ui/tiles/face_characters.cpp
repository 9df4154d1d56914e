// Characters and honours: ink glyphs fitted to the face.
#include <QPainter>
#include <algorithm>

#include "ui/tiles/face_symbols.h"
#include "ui/tiles/glyph_painter.h"
#include "ui/tiles/tile_palette.h"

namespace mj::ui {
namespace {

using namespace palette;

// The numerals one to nine, one character each.
const QString kNumerals = QStringLiteral("一二三四五六七八九");

// The stroke weight is 4.5% of the shorter side, so a 20×30 box gives 0.9. PaintGlyph also insets
// the box by half this weight.
qreal Weight(const QRectF& box) { return std::min(box.width(), box.height()) * 0.045; }

// 白 is a blank face with a double frame.
void PaintWhiteDragon(QPainter& p, const QRectF& box) {
  // Basing the sizes on the shorter side keeps the frame's proportions on both tall and wide
  // boxes.
  const qreal unit = std::min(box.width(), box.height());
  const QRectF outer = box.adjusted(unit * 0.08, unit * 0.08, -unit * 0.08, -unit * 0.08);
  // The inner frame sits a further 12% of the unit inside the outer one. With unit 20, the outer
  // inset is 1.6 and the inner frame is 2.4 further in.
  const QRectF inner = outer.adjusted(unit * 0.12, unit * 0.12, -unit * 0.12, -unit * 0.12);
  // With no brush, only the two frames are drawn and the face stays blank.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(kInkBlue), unit * 0.09));
  p.drawRoundedRect(outer, unit * 0.08, unit * 0.08);
  p.setPen(QPen(QColor(kInkBlue), unit * 0.04));
  p.drawRoundedRect(inner, unit * 0.04, unit * 0.04);
}

}  // namespace

void PaintCharacters(QPainter& p, int number, bool red, const QRectF& box) {
  // The numeral takes the top 42% and the suit character the lower 54%, leaving a 4% gap between
  // them.
  const QRectF upper(box.left(), box.top(), box.width(), box.height() * 0.42);
  const QRectF lower(box.left(), box.top() + box.height() * 0.46, box.width(), box.height() * 0.54);
  const qreal weight = Weight(box);
  // A red five is red throughout; the numeral is dark on every other.
  PaintGlyph(p, kNumerals.mid(number - 1, 1), upper, QColor(red ? kInkRed : kInk),
             {QStringLiteral("九"), 1.3, weight});
  PaintGlyph(p, QStringLiteral("萬"), lower, QColor(kInkRed), {{}, 1.3, weight});
}

void PaintHonour(QPainter& p, TileCode kind, const QRectF& box) {
  const qreal unit = std::min(box.width(), box.height());
  const QRectF glyphBox = box.adjusted(unit * 0.04, unit * 0.08, -unit * 0.04, -unit * 0.08);
  // Honour glyphs may stretch up to 1.2 times along one axis, and share one inset box.
  const GlyphFit fit{{}, 1.2, Weight(box)};
  switch (kind) {
    case kEast: PaintGlyph(p, QStringLiteral("東"), glyphBox, QColor(kInk), fit); break;
    case kSouth: PaintGlyph(p, QStringLiteral("南"), glyphBox, QColor(kInk), fit); break;
    case kWest: PaintGlyph(p, QStringLiteral("西"), glyphBox, QColor(kInk), fit); break;
    case kNorth: PaintGlyph(p, QStringLiteral("北"), glyphBox, QColor(kInk), fit); break;
    // 白 is drawn on the whole box, not the inset glyph box.
    case kWhite: PaintWhiteDragon(p, box); break;
    case kGreen: PaintGlyph(p, QStringLiteral("發"), glyphBox, QColor(kInkGreen), fit); break;
    case kRed: PaintGlyph(p, QStringLiteral("中"), glyphBox, QColor(kInkRed), fit); break;
    // Any other kind draws nothing.
    default: break;
  }
}

}  // namespace mj::ui
