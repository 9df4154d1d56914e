#pragma once
// Timer1 (the turn timer) and Timer2 (the response timer): the engine asks
// for them, the QTimers count the milliseconds and call its tick handlers.
#include <QObject>
#include <QTimer>
#include <functional>

#include "engine/ports.h"

namespace mj::ui {

class QtTimers final : public QObject, public engine::TableTimers {
  Q_OBJECT
 public:
  QtTimers(std::function<void()> onTurn, std::function<void()> onResponse, QObject* parent = nullptr);

  void SetTurnTimer(int intervalMs) override;
  void SetResponseTimer(bool running) override;
  bool TurnRunning() const { return turn_.isActive(); }
  bool ResponseRunning() const { return response_.isActive(); }
  int TurnInterval() const { return turn_.interval(); }

 private:
  QTimer turn_;
  QTimer response_;
};

}  // namespace mj::ui
