/*
 * Writes a new player's user, option and sound rows inside one DataStore::Change, and builds the
 * default record and sound paths under the data folder. The failure text moves forward as each
 * group of rows begins, so the outcome names the group where the transaction stopped.
 */
#include "store/new_player.h"

#include "common/sound_files.h"
#include "store/row_types.h"
#include "store/row_writes.h"

namespace mj::store {

std::string DefaultRecordPath(const std::filesystem::path& dataFolder) {
  return (dataFolder / kDefaultRecordFileName).string();
}

std::string DefaultSoundPath(const std::filesystem::path& dataFolder, int sound) {
  return (dataFolder / kSoundFileNames[static_cast<std::size_t>(sound)]).string();
}

CreatePlayerOutcome CreatePlayer(DataStore& store, std::int16_t code, std::string_view name,
                                 const std::filesystem::path& dataFolder) {
  store.statsEnabled = true;
  StatsDelta row;
  row.code = code;
  row.name = std::string(name);
  row.amounts.rating = kNewPlayerRating;
  const std::string recordPath = DefaultRecordPath(dataFolder);

  std::string_view failed = kUserCreateFailedText;
  Status s = store.Change([&](Connection& db) -> Result<bool> {
    // The empty-name check runs inside the body, so it fails through the same rollback path and is
    // reported with the user-row text.
    if (row.name.empty()) return Status::Error(-1, "a player needs a name");
    if (Status w = InsertUserRow(db, row); !w.ok()) return w;
    failed = kOptionCreateFailedText;
    for (std::int16_t option = 1; option <= 3; ++option) {
      if (Status w = WriteOptionRow(db, code, option, 1, "", ""); !w.ok()) return w;
    }
    if (Status w = WriteOptionRow(db, code, 4, 0, recordPath, ""); !w.ok()) return w;
    failed = kSoundCreateFailedText;
    for (std::int16_t sound = 1; sound <= kSoundCount; ++sound) {
      if (Status w = WriteSoundRow(db, code, sound, DefaultSoundPath(dataFolder, sound)); !w.ok()) return w;
    }
    // Returning true marks the body as a counted change, so Change commits it together with fresh
    // check values.
    return true;
  });
  if (s.ok()) return {};
  // failed holds the text of the last group reached, e.g. a failing sound row reports the sound
  // text.
  return {s, failed};
}

}  // namespace mj::store
