/*
 * Answers the name window's look-ups and the CPU-opponent draw with single-value queries on the
 * user table. Each query runs through the store's own read path, which opens the file for that
 * call alone.
 */
#include "store/player_lookup.h"

#include <string>

#include "store/schema_names.h"
#include "store/sql_text.h"
#include "store/statement_helpers.h"

namespace mj::store {

using namespace users;

Result<std::optional<NamedUser>> FindUserByName(const DataStore& store, std::string_view name) {
  // Ordered by code so that, when several rows share a name, the lowest code comes first.
  static const std::string sql = Sql({"SELECT ", ColumnList({kCode, kHumanFlag}), " FROM ", kTable, " WHERE ", kName,
                                      " = ?1 ORDER BY ", kCode});
  return ReadOneRow<NamedUser>(
      store, sql, [&](Statement& st) { st.Bind(1, name); },
      [](const Statement& st) { return NamedUser{static_cast<std::int16_t>(st.Int(0)), st.Int(1) == 1}; });
}

Result<std::int16_t> NextHumanCode(const DataStore& store) {
  // COALESCE turns the NULL that MAX gives over no human rows into 0, so the first human gets 1;
  // e.g. codes 1, 2 and 5 give 6.
  static const std::string sql =
      Sql({"SELECT COALESCE(MAX(", kCode, "), 0) + 1 FROM ", kTable, " WHERE ", kHumanFlag, " = 0"});
  Result<std::optional<std::int64_t>> next =
      ReadOneRow<std::int64_t>(store, sql, nullptr, [](const Statement& st) { return st.Int(0); });
  if (!next.ok()) return next.status();
  // MAX always yields one row, so value_or(1) only covers a read that returned none.
  return static_cast<std::int16_t>(next->value_or(1));
}

Result<std::optional<std::int16_t>> HighestEnabledCpuCode(const DataStore& store) {
  static const std::string sql = Sql({"SELECT MAX(", kCode, ") FROM ", kTable, " WHERE ", kHumanFlag, " = 1 AND ",
                                      kEnabledFlag, " = 1"});
  std::optional<std::int16_t> highest;
  Status s = store.Read([&](Connection& db) {
    return ForEachRow(db, sql, nullptr, [&](const Statement& st) {
      // MAX over no matching rows gives one NULL row rather than none, so the NULL test is what
      // leaves highest empty when no CPU character is enabled.
      if (!st.IsNull(0)) highest = static_cast<std::int16_t>(st.Int(0));
    });
  });
  if (!s.ok()) return s;
  return highest;
}

}  // namespace mj::store
