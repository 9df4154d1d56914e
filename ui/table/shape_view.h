#pragma once
// A plain shape on the table: the dealer marker, a riichi stick, the riichi
// marker, a caption's frame, a seat's panel.
#include <QColor>
#include <QWidget>

namespace mj::ui {

class ShapeView final : public QWidget {
  Q_OBJECT
 public:
  enum class Form { Disc, Stick, Panel };
  ShapeView(Form form, QColor fill, QWidget* parent);
  void SetFill(QColor fill);
  QColor Fill() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Form form_;
  QColor fill_;
};

}  // namespace mj::ui
