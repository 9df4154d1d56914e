/*
 * Draws a label as a rounded button. Its lit state sets the text colour, cursor, frame and fill,
 * and a left press emits Clicked only while the label is lit.
 */
#include "ui/table/click_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace mj::ui {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setAlignment(Qt::AlignCenter);
  // A new label starts grey, with an arrow cursor, and cannot be clicked.
  SetLit(false);
}

void ClickLabel::SetLit(bool lit) {
  lit_ = lit;
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, lit ? QColor(255, 255, 255) : QColor(128, 128, 128));
  setPalette(palette);
  setCursor(lit ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && lit_) emit Clicked();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(lit_ ? QColor(255, 255, 255, 150) : QColor(128, 128, 128, 90), 1));
  p.setBrush(lit_ ? QColor(150, 40, 40, 220) : QColor(0, 0, 0, 110));
  p.drawRoundedRect(r, r.height() / 4, r.height() / 4);
  p.end();
  // The rounded shape is painted first so that QLabel draws the text over it.
  QLabel::paintEvent(event);
}

}  // namespace mj::ui
