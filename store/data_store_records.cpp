/*
 * Adapts the data file's operations to the game's Records interface. It turns DataStore's bool and
 * Result answers into plain Status values, so a missing player row or a refused unlock reaches the
 * caller as an error with code 1.
 */
#include "store/data_store_records.h"

namespace mj::store {

Status DataStoreRecords::AddUserStats(const StatsDelta& delta) {
  const Result<bool> written = store_.AddUserStats(delta);
  if (!written.ok()) return written.status();
  if (!*written) return Status::Error(1, "no player row for code " + std::to_string(delta.code));
  return Status::Ok();
}

Status DataStoreRecords::AddYakuWins(int userCode, int yakuCode, std::string_view yakuName, int count) {
  return store_.AddYakuWins(static_cast<std::int16_t>(userCode), static_cast<std::int16_t>(yakuCode), yakuName, count);
}

Status DataStoreRecords::UnlockCharacter(int stage) {
  if (store_.UnlockCharacter(stage)) return Status::Ok();
  // Stage 0 names character 1005, the same 1005 + stage that DataStore::UnlockCharacter enables.
  return Status::Error(1, "character " + std::to_string(stage + 1005) + " was not enabled");
}

}  // namespace mj::store
