#pragma once
// Single-row writes inside an open cycle that the caller owns, so an
// operation that writes several tables (creating a player) lands whole or
// not at all.
#include <cstdint>
#include <string_view>

#include "common/result.h"
#include "state/records_port.h"
#include "store/sqlite_connection.h"

namespace mj::store {

// Inserts a user row with the delta as its values and 有効フラグ 1.
Status InsertUserRow(Connection& db, const StatsDelta& delta);
// Writes an option row's value columns, inserting the row when it is missing.
Status WriteOptionRow(Connection& db, std::int16_t userCode, std::int16_t code, std::int16_t value,
                      std::string_view recordPath, std::string_view wallpaperPath);
// Writes a sound row's path, inserting the row when it is missing.
Status WriteSoundRow(Connection& db, std::int16_t userCode, std::int16_t code, std::string_view path);

}  // namespace mj::store
