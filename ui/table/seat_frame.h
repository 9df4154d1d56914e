#pragma once
// Each seat sees the table from its own edge: u runs along its row to its
// right, v from the centre towards it. One frame per seat turns those local
// coordinates into the table's logical coordinates (seat 1 at the bottom,
// seat 2 on the right, seat 3 opposite, seat 4 on the left).
#include <QPointF>
#include <QRectF>

namespace mj::ui {

class SeatFrame {
 public:
  SeatFrame(int seat, QPointF centre) : seat_(seat), centre_(centre) {}

  QPointF ToTable(double u, double v) const {
    switch (seat_) {
      case 2: return centre_ + QPointF(v, -u);
      case 3: return centre_ + QPointF(-u, -v);
      case 4: return centre_ + QPointF(-v, u);
      default: return centre_ + QPointF(u, v);
    }
  }
  // The local rectangle [u, u + length] x [v, v + depth] on the table.
  QRectF ToTable(double u, double v, double length, double depth) const {
    return QRectF(ToTable(u, v), ToTable(u + length, v + depth)).normalized();
  }
  // Seats 2 and 4 see their rows running up and down the table.
  bool Sideways() const { return seat_ == 2 || seat_ == 4; }

 private:
  int seat_;
  QPointF centre_;
};

}  // namespace mj::ui
