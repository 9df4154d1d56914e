#pragma once
// Single-row reads and writes inside an open cycle that the caller owns, so
// an operation that writes several tables (creating a player, a sale in the
// shop) lands whole or not at all.
#include <cstdint>
#include <string_view>

#include "common/money.h"
#include "common/result.h"
#include "state/records_port.h"
#include "store/sqlite_connection.h"

namespace mj::store {

// 所持金 as the file holds it.
Result<Money> ReadStoredMoney(Connection& db);
// Inserts a user row with the delta as its values and 有効フラグ 1.
Status InsertUserRow(Connection& db, const StatsDelta& delta);
// Writes an option row's value columns, inserting the row when it is missing.
Status WriteOptionRow(Connection& db, std::int16_t userCode, std::int16_t code, std::int16_t value,
                      std::string_view recordPath, std::string_view wallpaperPath);
// Writes a sound row's path, inserting the row when it is missing.
Status WriteSoundRow(Connection& db, std::int16_t userCode, std::int16_t code, std::string_view path);

}  // namespace mj::store
