/*
 * Draws one tile or yakitori icon from its image number, showing itself only while that number is
 * non-zero and it is not blinked off. When made clickable it turns left clicks and pointer entry
 * into signals that carry the control's index.
 */
#include "ui/table/tile_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/control_names.h"
#include "ui/tiles/tile_art.h"

namespace mj::ui {

TileView::TileView(TileArt& art, QWidget* parent, Kind kind) : QWidget(parent), art_(art), kind_(kind) {
  // The widget does not paint its background, so the table shows through any part the picture
  // leaves transparent.
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void TileView::SetImage(int image) {
  if (image == image_) return;
  image_ = image;
  setVisible(image_ != 0 && !blinkedOff_);
  update();
}

void TileView::SetBlinkedOff(bool off) {
  blinkedOff_ = off;
  setVisible(image_ != 0 && !blinkedOff_);
}

void TileView::paintEvent(QPaintEvent*) {
  if (image_ == 0) return;
  QPainter p(this);
  const qreal dpr = devicePixelRatioF();
  p.drawPixmap(rect(), kind_ == Kind::Tile ? art_.Image(image_, size(), dpr) : art_.YakitoriIcon(image_, size(), dpr));
}

void TileView::mousePressEvent(QMouseEvent* event) {
  // Ignoring the event passes the click on to the parent widget.
  if (!clickable_) {
    event->ignore();
    return;
  }
  if (event->button() == Qt::LeftButton) emit Clicked(ControlIndex(this));
}

void TileView::enterEvent(QEnterEvent*) {
  if (clickable_) emit Hovered(ControlIndex(this));
}

}  // namespace mj::ui
