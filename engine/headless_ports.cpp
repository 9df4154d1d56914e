/*
 * Runs one tick of a headless table, firing the turn timer if an interval is set and otherwise the
 * running response timer, so the turn timer wins when both are set.
 */
#include "engine/headless_ports.h"

#include "engine/table.h"

namespace mj::engine {

bool FireRunningTimer(Table& table, const ManualTimers& timers) {
  if (timers.turnIntervalMs > 0) {
    table.OnTurnTimer();
  } else if (timers.responseRunning) {
    table.OnResponseTimer();
  } else {
    return false;
  }
  return true;
}

}  // namespace mj::engine
