// Per-player options and sound paths; outside the check values.
#include <string>

#include "store/data_store.h"
#include "store/row_writes.h"
#include "store/schema_names.h"
#include "store/sql_text.h"
#include "store/statement_helpers.h"

namespace mj::store {

Result<std::optional<OptionRow>> DataStore::LoadOption(std::int16_t userCode, std::int16_t code) const {
  using namespace options;
  // The SQL text is built once, on first use, and only the two placeholders are bound on each
  // call; a pair that matches no row gives nullopt.
  static const std::string sql = Sql({"SELECT ", ColumnList({kFlag, kRecordPath, kWallpaperPath}), " FROM ", kTable,
                                      " WHERE ", kUserCode, " = ?1 AND ", kCode, " = ?2"});
  return ReadOneRow<OptionRow>(
      *this, sql, [&](Statement& st) { st.Bind(1, std::int64_t{userCode}).Bind(2, std::int64_t{code}); },
      [](const Statement& st) { return OptionRow{static_cast<std::int16_t>(st.Int(0)), st.Text(1), st.Text(2)}; });
}

Result<std::optional<std::string>> DataStore::LoadSound(std::int16_t userCode, std::int16_t code) const {
  using namespace sounds;
  static const std::string sql =
      Sql({"SELECT ", kPath, " FROM ", kTable, " WHERE ", kUserCode, " = ?1 AND ", kCode, " = ?2"});
  return ReadOneRow<std::string>(
      *this, sql, [&](Statement& st) { st.Bind(1, std::int64_t{userCode}).Bind(2, std::int64_t{code}); },
      [](const Statement& st) { return st.Text(0); });
}

Status WriteOptionRow(Connection& db, std::int16_t userCode, std::int16_t code, std::int16_t value,
                      std::string_view recordPath, std::string_view wallpaperPath) {
  using namespace options;
  // An upsert on the (user, code) pair. A new pair is inserted; an existing one has its flag and
  // both paths replaced by the bound values. SaveOption therefore needs no prior read, and
  // repeated calls still leave one row.
  static const std::string sql =
      Sql({"INSERT INTO ", kTable, " (", ColumnList({kUserCode, kCode, kFlag, kRecordPath, kWallpaperPath}),
           ") VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (", ColumnList({kUserCode, kCode}), ") DO UPDATE SET ", kFlag,
           " = excluded.", kFlag, ", ", kRecordPath, " = excluded.", kRecordPath, ", ", kWallpaperPath,
           " = excluded.", kWallpaperPath});
  return RunStatement(db, sql, [&](Statement& st) {
           // Codes and value are widened to int64 for binding, and the paths are bound as text,
           // empty ones included, as CreatePlayer passes for options 1-3.
           st.Bind(1, std::int64_t{userCode}).Bind(2, std::int64_t{code}).Bind(3, std::int64_t{value});
           st.Bind(4, recordPath).Bind(5, wallpaperPath);
         })
      .status();
}

Status WriteSoundRow(Connection& db, std::int16_t userCode, std::int16_t code, std::string_view path) {
  using namespace sounds;
  // The same upsert pattern as the option row, except that a conflict replaces only the path.
  static const std::string sql = Sql({"INSERT INTO ", kTable, " (", ColumnList({kUserCode, kCode, kPath}),
                                      ") VALUES (?1, ?2, ?3) ON CONFLICT (", ColumnList({kUserCode, kCode}),
                                      ") DO UPDATE SET ", kPath, " = excluded.", kPath});
  // RunStatement's changed-row count is dropped; only its status is returned.
  return RunStatement(db, sql, [&](Statement& st) {
           st.Bind(1, std::int64_t{userCode}).Bind(2, std::int64_t{code}).Bind(3, path);
         })
      .status();
}

Status DataStore::SaveOption(std::int16_t userCode, std::int16_t code, std::int16_t value,
                             std::string_view recordPath, std::string_view wallpaperPath) {
  // Uses Write rather than Change because options lie outside the check values, so no checksum is
  // recomputed and the money column is not touched.
  return Write([&](Connection& db) { return WriteOptionRow(db, userCode, code, value, recordPath, wallpaperPath); });
}

Status DataStore::SaveSound(std::int16_t userCode, std::int16_t code, std::string_view path) {
  // Sound paths are also outside the check values, so they go through the same Write cycle as
  // options.
  return Write([&](Connection& db) { return WriteSoundRow(db, userCode, code, path); });
}

}  // namespace mj::store
