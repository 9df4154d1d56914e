#pragma once
// The game's own switches. A player starts it without any; --watch is for
// first impressions, screenshots and soak runs.
#include <optional>
#include <string>
#include <vector>

namespace mj::app {

struct Arguments {
  bool watch = false;  // four CPU seats at the fast speed, nothing written
  int games = 1;       // watched games in a row
  bool help = false;
  bool version = false;
};

// nullopt with a message in error for an unknown or malformed switch.
std::optional<Arguments> ParseArguments(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace mj::app
