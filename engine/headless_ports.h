#pragma once
// Ports for a table that runs without a window: tools and tests.
#include "engine/ports.h"

namespace mj::engine {

class Table;

class NullView final : public TableView {};

class SilentSounds final : public Sounds {
 public:
  void Play(int /*effect*/) override {}
};

// Remembers what the engine asked for; the driver fires the ticks itself.
class ManualTimers final : public TableTimers {
 public:
  void SetTurnTimer(int intervalMs) override { turnIntervalMs = intervalMs; }
  void SetResponseTimer(bool running) override { responseRunning = running; }
  int turnIntervalMs = 0;
  bool responseRunning = false;
};

// Fires whichever timer the engine left running, as a window's QTimer would;
// false when neither runs and the table waits for someone's action.
bool FireRunningTimer(Table& table, const ManualTimers& timers);

}  // namespace mj::engine
