#pragma once
// tsubakiya-sim as one client of a LAN game: it gathers with the others in
// the lobby on the message file beside the data file, plays seat 1 through
// the human's engine calls, and reports the game as it saw it, in the
// host's seat numbers, so every client of one game prints the same digest.
#include <nlohmann/json.hpp>

#include "tools/sim/sim_options.h"

namespace mj::sim {

// The JSON summary; "stopped" names why a game did not end normally. The
// exit status is 0 for a game played to its end.
struct LanClientResult {
  nlohmann::ordered_json summary;
  int exitCode = 0;
};

LanClientResult RunLanClient(const SimOptions& options);

}  // namespace mj::sim
