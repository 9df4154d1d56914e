#pragma once
// One run as a player has it: start-up, the main menu, then the table.

namespace mj::app {

// The exit status: 0 when the run ended normally (also after a start-up
// failure, whose message has been shown).
int RunFreePlay();

}  // namespace mj::app
