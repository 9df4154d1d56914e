#pragma once
// The data folder of one run, chosen and (for an installed game's first
// start) made before any window opens.
#include <filesystem>
#include <optional>

#include "common/dialogs.h"

namespace mj::app {

// nullopt once dialogs has told the player why the folder cannot be used
// (no data file, or one that cannot be written).
std::optional<std::filesystem::path> DataFolderOfRun(Dialogs& dialogs);

}  // namespace mj::app
