#pragma once
// Picture1 of the records window: the rating as a bar of 2551 one-unit
// lines, x = 0 … 2550, each drawn when x is not above the rating, shading
// from blue-green through yellow towards orange. The picture is drawn in
// its own units and shown scaled to the box.
#include <QColor>
#include <QImage>
#include <QWidget>

namespace mj::ui {

constexpr int kGaugeUnits = 2551;  // x = 0 … 2550
constexpr int kGaugeHeight = 316;  // y = 0 … 315
inline const QColor kGaugeBackground(28, 30, 38);

// The gauge in picture units: one pixel per unit.
QImage DrawRatingGauge(float rating);

class RatingGauge final : public QWidget {
  Q_OBJECT
 public:
  explicit RatingGauge(QWidget* parent);
  void SetRating(float rating);
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace mj::ui
