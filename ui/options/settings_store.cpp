/*
 * Writes a player's option rows and sound rows, each set inside one store write, and returns the
 * status of the first row that fails.
 */
#include "ui/options/settings_store.h"

#include "store/row_writes.h"

namespace mj::ui {

Status SaveOptions(store::DataStore& store, std::int16_t userCode, const PlayerSettings& settings) {
  return store.Write([&](store::Connection& db) -> Status {
    // Index 0 of optionFlags is unused. Codes 1-3 are the three switches, written with empty path
    // fields.
    for (std::int16_t code = 1; code <= 3; ++code) {
      const auto flag = static_cast<std::int16_t>(settings.optionFlags[static_cast<std::size_t>(code)]);
      if (Status s = store::WriteOptionRow(db, userCode, code, flag, "", ""); !s.ok()) return s;
    }
    // Row 4 carries no flag, only the record path and the wallpaper path.
    return store::WriteOptionRow(db, userCode, 4, 0, settings.recordPathOption, settings.wallpaperPath);
  });
}

Status SaveSounds(store::DataStore& store, std::int16_t userCode, const PlayerSettings& settings) {
  return store.Write([&](store::Connection& db) -> Status {
    for (std::int16_t code = 1; code <= kSoundCount; ++code) {
      const std::string& path = settings.soundPaths[static_cast<std::size_t>(code)];
      if (Status s = store::WriteSoundRow(db, userCode, code, path); !s.ok()) return s;
    }
    return Status::Ok();
  });
}

}  // namespace mj::ui
