#pragma once
// A caption that acts as a button (the table's action buttons): white while
// it may be pressed, grey when not; a click on a grey one does nothing.
#include <QLabel>

namespace mj::ui {

class ClickLabel final : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(const QString& text, QWidget* parent);
  void SetLit(bool lit);
  bool Lit() const { return lit_; }

 signals:
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool lit_ = false;
};

}  // namespace mj::ui
