#pragma once
// One tile picture on the table (hand, river, meld, wall). It draws its
// image number at its own size and the screen's pixel ratio, so it stays
// sharp at every scale of the table.
#include <QWidget>

namespace mj::ui {

class TileArt;

class TileView final : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Tile, YakitoriIcon };
  TileView(TileArt& art, QWidget* parent, Kind kind = Kind::Tile);
  int Image() const { return image_; }
  // 0 hides the picture.
  void SetImage(int image);
  // Blinking hides the picture without forgetting it.
  void SetBlinkedOff(bool off);
  // Seat 1's hand answers clicks and the pointer; other tiles let a click
  // through to the table.
  void SetClickable(bool clickable) { clickable_ = clickable; }

 signals:
  void Clicked(int index);
  void Hovered(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  TileArt& art_;
  Kind kind_;
  int image_ = 0;
  bool blinkedOff_ = false;
  bool clickable_ = false;
};

}  // namespace mj::ui
