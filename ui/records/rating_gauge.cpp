/*
 * Draws the gauge into an image once per rating, then paints that image stretched over the widget
 * with a one-pixel border.
 */
#include "ui/records/rating_gauge.h"

#include <QPainter>
#include <algorithm>

namespace mj::ui {
namespace {

constexpr int kColourStep = 18;  // the colour moves on after every 18th line
constexpr int kChannelStep = 3;

}  // namespace

QImage DrawRatingGauge(float rating) {
  QImage picture(kGaugeUnits, kGaugeHeight, QImage::Format_RGB32);
  picture.fill(kGaugeBackground);
  QPainter p(&picture);
  // Colour walk: at every 18th column from x = 0, red and green rise by 3 and blue falls by 3
  // (green capped at 255, blue floored at 0). Once red would pass 255, it stays at 255 and green
  // falls by 3 instead. At x = 0 the colour becomes (3, 130, 252).
  int r = 0, g = 127, b = 255;
  for (int x = 0; x < kGaugeUnits; ++x) {
    if (static_cast<float>(x) <= rating) {
      p.setPen(QColor(r, g, b));
      p.drawLine(x, 0, x, kGaugeHeight - 1);
    }
    if (x % kColourStep != 0) continue;
    if (r + kChannelStep <= 255) {
      r += kChannelStep;
      g = std::min(g + kChannelStep, 255);
    } else {
      r = 255;
      g -= kChannelStep;
    }
    b = std::max(b - kChannelStep, 0);
  }
  return picture;
}

// A rating of -1 draws no column, because x = 0 is already above it, so the gauge starts empty.
RatingGauge::RatingGauge(QWidget* parent) : QWidget(parent), picture_(DrawRatingGauge(-1.0f)) {}

void RatingGauge::SetRating(float rating) {
  picture_ = DrawRatingGauge(rating);
  update();
}

void RatingGauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), picture_);
  p.setPen(QColor(90, 96, 110));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace mj::ui
