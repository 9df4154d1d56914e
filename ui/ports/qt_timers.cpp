/*
 * Wraps two member QTimers that call the engine's handlers on timeout. The response timer's
 * interval is fixed, while the turn timer's interval is given on each call.
 */
#include "ui/ports/qt_timers.h"

#include "engine/timing.h"
#include "ui/control_names.h"

namespace mj::ui {

QtTimers::QtTimers(std::function<void()> onTurn, std::function<void()> onResponse, QObject* parent)
    : QObject(parent) {
  NameControl(&turn_, QStringLiteral("Timer1"));
  NameControl(&response_, QStringLiteral("Timer2"));
  turn_.setParent(this);
  response_.setParent(this);
  response_.setInterval(engine::kResponseIntervalMs);
  connect(&turn_, &QTimer::timeout, this, std::move(onTurn));
  connect(&response_, &QTimer::timeout, this, std::move(onResponse));
}

void QtTimers::SetTurnTimer(int intervalMs) {
  if (intervalMs <= 0) {
    turn_.stop();
    return;
  }
  // Restarts only for a new interval, so repeated calls with the same interval do not reset a
  // running timer's count.
  if (!turn_.isActive() || turn_.interval() != intervalMs) turn_.start(intervalMs);
}

void QtTimers::SetResponseTimer(bool running) {
  if (!running) {
    response_.stop();
  } else if (!response_.isActive()) {
    response_.start();
  }
}

}  // namespace mj::ui
