/*
 * Maps a fixed logical table onto the widget. resizeEvent computes one scale and a centring
 * offset, and Fit applies them to each child that carries a logicalRect or logicalFont property,
 * set through Place or SetFontSize. The background is either the wallpaper stretched over the
 * widget or a radial felt gradient. It is rendered into a cached pixmap at the widget's size and
 * device pixel ratio, and rebuilt when either of these changes or the wallpaper is replaced.
 * paintEvent only copies the damaged regions from that cache.
 */
#include "ui/table/table_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace mj::ui {
namespace {

constexpr const char* kLogicalRect = "logicalRect";
constexpr const char* kLogicalFont = "logicalFont";

}  // namespace

TableCanvas::TableCanvas(QSizeF logicalSize, QWidget* parent) : QWidget(parent), logicalSize_(logicalSize) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The widget cannot shrink below half the table's logical size.
  setMinimumSize((logicalSize * 0.5).toSize());
}

QSize TableCanvas::sizeHint() const { return logicalSize_.toSize(); }

QRect TableCanvas::ToWidget(const QRectF& logical) const {
  const QRectF r(offset_ + logical.topLeft() * scale_, logical.size() * scale_);
  // Neighbouring tiles share their edges exactly.
  const int left = static_cast<int>(std::lround(r.left()));
  const int top = static_cast<int>(std::lround(r.top()));
  const int right = static_cast<int>(std::lround(r.right()));
  const int bottom = static_cast<int>(std::lround(r.bottom()));
  // Tiny rectangles still get at least one pixel each way.
  return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

void TableCanvas::Place(QWidget* child, const QRectF& logical) {
  // Placing a child again at the same rectangle skips the geometry update.
  if (child->property(kLogicalRect).toRectF() == logical && child->parentWidget() == this) return;
  child->setProperty(kLogicalRect, logical);
  Fit(child);
}

void TableCanvas::SetFontSize(QWidget* child, double logicalPixels) {
  child->setProperty(kLogicalFont, logicalPixels);
  Fit(child);
}

void TableCanvas::Fit(QWidget* child) const {
  const QVariant rect = child->property(kLogicalRect);
  if (rect.isValid()) child->setGeometry(ToWidget(rect.toRectF()));
  const QVariant font = child->property(kLogicalFont);
  if (font.isValid()) {
    QFont f = child->font();
    // The font never goes below 6 pixels: 12 logical pixels at scale 0.4 would give 4.8, so it
    // becomes 6.
    f.setPixelSize(std::max(6, static_cast<int>(std::lround(font.toDouble() * scale_))));
    child->setFont(f);
  }
}

void TableCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The smaller ratio wins, so the whole table fits. Example: a 1000×800 table in a 1500×800
  // widget gets scale 1 and a 250-pixel offset at the left and right.
  scale_ = std::min(width() / logicalSize_.width(), height() / logicalSize_.height());
  offset_ = QPointF((width() - logicalSize_.width() * scale_) / 2, (height() - logicalSize_.height() * scale_) / 2);
  for (QObject* object : children()) {
    if (auto* child = qobject_cast<QWidget*>(object)) Fit(child);
  }
}

void TableCanvas::SetWallpaper(const QPixmap& wallpaper) {
  wallpaper_ = wallpaper;
  background_ = QPixmap();
  update();
}

void TableCanvas::DrawBackground() {
  const qreal dpr = devicePixelRatioF();
  background_ = QPixmap(size() * dpr);
  background_.setDevicePixelRatio(dpr);
  QPainter p(&background_);
  if (!wallpaper_.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), wallpaper_);
    return;
  }
  // A felt cloth, lighter towards the middle of the table.
  const QPointF middle(width() / 2.0, height() / 2.0);
  QRadialGradient cloth(middle, std::max(width(), height()) * 0.7);
  cloth.setColorAt(0, QColor(30, 112, 72));
  cloth.setColorAt(1, QColor(12, 60, 38));
  p.fillRect(rect(), cloth);
}

void TableCanvas::paintEvent(QPaintEvent* event) {
  // The cache is redrawn when it is missing, when the widget was resized, or when it moved to a
  // screen with a different pixel ratio.
  if (background_.isNull() || background_.deviceIndependentSize().toSize() != size() ||
      background_.devicePixelRatio() != devicePixelRatioF()) {
    DrawBackground();
  }
  QPainter p(this);
  // The source rectangle is scaled by the pixmap's pixel ratio because the cache is stored in
  // device pixels.
  for (const QRect& r : event->region()) p.drawPixmap(r, background_, QRectF(QPointF(r.topLeft()) * background_.devicePixelRatio(), QSizeF(r.size()) * background_.devicePixelRatio()));
}

void TableCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit BackgroundClicked();
  // The press still reaches QWidget's own handling after the signal.
  QWidget::mousePressEvent(event);
}

}  // namespace mj::ui
