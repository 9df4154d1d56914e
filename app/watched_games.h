#pragma once
// --watch: four CPU seats play at the fast speed, each result window closes
// by itself after a second, and nothing is written to the data file.
#include <filesystem>

namespace mj::app {

// Plays the games one after another; 0 once the last final result closed.
int RunWatchedGames(int games, const std::filesystem::path& dataFolder);

}  // namespace mj::app
