#pragma once
// One run as a player has it: start-up, the main menu, then the table.
#include <filesystem>

namespace mj::app {

// The exit status: 0 when the run ended normally (also after a start-up
// failure, whose message has been shown).
int RunFreePlay(const std::filesystem::path& dataFolder);

}  // namespace mj::app
