#pragma once
// Everything the program does before its menu: the data file's checks, the
// player at this machine, three CPU opponents, the rules, options and sounds.
// A failure shows its message and there is no menu; the run ends.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/dialogs.h"
#include "common/random_source.h"
#include "store/data_store.h"
#include "ui/session.h"

namespace mj::ui {

// Picks the player at this machine: the code, or 0 to end the run without a
// message. The default shows the name window.
using NameChooser = std::function<std::int16_t(store::DataStore&, Dialogs&, const std::filesystem::path& dataFolder)>;
std::int16_t ChooseNameInWindow(store::DataStore& store, Dialogs& dialogs, const std::filesystem::path& dataFolder);

// The filled session, or nullopt once a failure has been shown (or the name
// window was closed). dialogs shows every message and must outlive the
// session, whose data store reports through it. random draws the
// opponents: the program passes a clock-seeded generator.
std::optional<Session> RunStartUp(Dialogs& dialogs, RandomSource& random, const std::filesystem::path& dataFolder,
                                  const NameChooser& chooseName = ChooseNameInWindow);

}  // namespace mj::ui
