#pragma once
// The table's surface: every control on it has a rectangle (and a font
// size) in the table's logical units, and the whole table is scaled
// uniformly to the widget, centred, keeping its aspect.
#include <QPixmap>
#include <QWidget>

namespace mj::ui {

class TableCanvas final : public QWidget {
  Q_OBJECT
 public:
  explicit TableCanvas(QSizeF logicalSize, QWidget* parent = nullptr);

  // The child follows every resize at this logical rectangle.
  void Place(QWidget* child, const QRectF& logical);
  // Its font, in logical pixels.
  void SetFontSize(QWidget* child, double logicalPixels);
  double Scale() const { return scale_; }
  QRect ToWidget(const QRectF& logical) const;
  // A picture that fills the background instead of the cloth; null for none.
  void SetWallpaper(const QPixmap& wallpaper);
  QSize sizeHint() const override;

 signals:
  // The table itself was clicked, not a control on it.
  void BackgroundClicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Fit(QWidget* child) const;
  void DrawBackground();

  QSizeF logicalSize_;
  double scale_ = 1;
  QPointF offset_;
  QPixmap wallpaper_;
  QPixmap background_;  // the cloth or the wallpaper at the widget's size, drawn once per size
};

}  // namespace mj::ui
