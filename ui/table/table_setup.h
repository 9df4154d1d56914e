#pragma once
// What a table opens with: a player's game from the session start-up
// filled, or a watched game of four CPU characters.
#include <filesystem>

#include "common/random_source.h"
#include "ui/session.h"
#include "ui/table/table_window.h"

namespace mj::ui {

TableSetup TableSetupFor(const Session& session);
// The engine's part of a player's settings: speed and game record.
engine::TableOptions TableOptionsFor(const PlayerSettings& settings);

// Four different CPU characters from the data file (generic names when it
// cannot be read), the standard rules, the fast speed, the sounds in the
// data folder, no record.
TableSetup WatchedTableSetup(const std::filesystem::path& dataFolder, RandomSource& random);

}  // namespace mj::ui
