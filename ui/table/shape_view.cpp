/*
 * Paints one fixed shape in a fill colour that can be changed: a disc, a stick with a red centre
 * dot, or a rounded panel. Mouse events pass through the widget to whatever lies beneath it.
 */
#include "ui/table/shape_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace mj::ui {

ShapeView::ShapeView(Form form, QColor fill, QWidget* parent) : QWidget(parent), form_(form), fill_(fill) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeView::SetFill(QColor fill) {
  // An unchanged colour skips the repaint.
  if (fill == fill_) return;
  fill_ = fill;
  update();
}

void ShapeView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset keeps the antialiased one-pixel pen inside the widget.
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  switch (form_) {
    case Form::Disc:
      // The rim is a tenth of the width but at least one pixel: a 30-pixel disc gets a 3-pixel
      // rim.
      p.setPen(QPen(QColor(230, 230, 230), std::max(1.0, width() / 10.0)));
      p.setBrush(fill_);
      p.drawEllipse(r);
      break;
    case Form::Stick: {
      // A thousand-point stick: the colour with a red dot in its middle.
      const double radius = std::min(r.width(), r.height()) / 2;
      p.setPen(QPen(QColor(60, 60, 60), 1));
      p.setBrush(fill_);
      p.drawRoundedRect(r, radius, radius);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 30, 40));
      p.drawEllipse(r.center(), radius * 0.8, radius * 0.8);
      break;
    }
    case Form::Panel: {
      const double radius = std::min(r.width(), r.height()) / 10;
      p.setPen(QPen(QColor(255, 255, 255, 60), 1));
      p.setBrush(fill_);
      p.drawRoundedRect(r, radius, radius);
      break;
    }
  }
}

}  // namespace mj::ui
