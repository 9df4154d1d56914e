/*
 * A label that keeps the original picture and rescales a copy into its contents box whenever the
 * picture or the widget's size changes; a left press also emits Clicked.
 */
#include "ui/options/picture_preview.h"

#include <QMouseEvent>

namespace mj::ui {

PicturePreview::PicturePreview(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  setCursor(Qt::PointingHandCursor);
}

void PicturePreview::ShowPicture(const QString& path) {
  // A null pixmap stands for no picture, and Fit then clears the label.
  picture_ = path.isEmpty() ? QPixmap() : QPixmap(path);
  Fit();
}

void PicturePreview::Fit() {
  if (picture_.isNull()) {
    clear();
    return;
  }
  // Scaled in device pixels and tagged with the ratio, so the picture stays sharp on high-DPI
  // screens.
  const QSize room = contentsRect().size() * devicePixelRatioF();
  QPixmap fitted = picture_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  fitted.setDevicePixelRatio(devicePixelRatioF());
  setPixmap(fitted);
}

void PicturePreview::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Clicked();
  QLabel::mousePressEvent(event);
}

void PicturePreview::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

}  // namespace mj::ui
