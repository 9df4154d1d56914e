#pragma once
// Image1: a picture shown whole within its box, which reports a click.
#include <QLabel>
#include <QPixmap>

namespace mj::ui {

class PicturePreview final : public QLabel {
  Q_OBJECT
 public:
  explicit PicturePreview(QWidget* parent);
  // An empty path or a picture that cannot be read leaves the box empty.
  void ShowPicture(const QString& path);
  bool HasPicture() const { return !picture_.isNull(); }

 signals:
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();
  QPixmap picture_;
};

}  // namespace mj::ui
