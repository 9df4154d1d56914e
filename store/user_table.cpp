// The user table: reading a row, adding statistics, unlocking characters.
#include <string>

#include "store/data_store.h"
#include "store/row_writes.h"
#include "store/schema_names.h"
#include "store/sql_text.h"
#include "store/statement_helpers.h"
#include "store/user_columns.h"

namespace mj::store {
namespace {

using namespace users;

// The count columns take ?1 to ?N, and the named parameters follow them. Both statements share
// these numbers so that one BindDelta fills either.
constexpr int kRatingParameter = static_cast<int>(kCountColumns.size()) + 1;  // ?13
constexpr int kCodeParameter = kRatingParameter + 1;                          // ?14
constexpr int kNameParameter = kCodeParameter + 1;                            // ?15
constexpr int kHumanFlagParameter = kNameParameter + 1;                       // ?16

// One statement adds every amount, so processes sharing the file never lose
// each other's increments; an empty column counts as 0.
const std::string& AddStatsSql() {
  // Built once, on first use. Static initialisation of a local is thread-safe in C++11 and later.
  static const std::string sql = [] {
    std::string text = Sql({"UPDATE ", kTable, " SET "});
    int parameter = 1;
    for (std::string_view c : kCountColumns) {
      // For a column c this adds "c = COALESCE(c, 0) + ?1, ". The rating assignment that follows
      // closes the list, so no comma is left dangling.
      text += Sql({c, " = COALESCE(", c, ", 0) + ?", std::to_string(parameter++), ", "});
    }
    return text + Sql({kRating, " = to_single(COALESCE(", kRating, ", 0) + ?", std::to_string(kRatingParameter),
                       ") WHERE ", kCode, " = ?", std::to_string(kCodeParameter)});
  }();
  return sql;
}

// The three leading columns and then the count columns must stay in the same order as their
// placeholders. The enabled flag is the literal 1, not a parameter.
const std::string& InsertUserSql() {
  static const std::string sql = [] {
    std::string columns = ColumnList({kCode, kName, kHumanFlag});
    std::string values = Sql({"?", std::to_string(kCodeParameter), ", ?", std::to_string(kNameParameter), ", ?",
                              std::to_string(kHumanFlagParameter)});
    int parameter = 1;
    for (std::string_view c : kCountColumns) {
      columns += Sql({", ", c});
      values += ", ?" + std::to_string(parameter++);
    }
    columns += Sql({", ", kRating, ", ", kEnabledFlag});
    values += ", to_single(?" + std::to_string(kRatingParameter) + "), 1";
    return Sql({"INSERT INTO ", kTable, " (", columns, ") VALUES (", values, ")"});
  }();
  return sql;
}

// Binds the counts in the order CountsOf returns them, which has to match kCountColumns, then the
// rating as a double and the code. The name and the human flag are left to InsertUserRow, because
// the UPDATE has no ?15 or ?16.
void BindDelta(Statement& st, const StatsDelta& delta) {
  const auto counts = CountsOf(delta.amounts);
  for (std::size_t i = 0; i < counts.size(); ++i) st.Bind(static_cast<int>(i) + 1, std::int64_t{counts[i]});
  st.Bind(kRatingParameter, static_cast<double>(delta.amounts.rating));
  st.Bind(kCodeParameter, std::int64_t{delta.code});
}

}  // namespace

// isCpu true writes 1 into kHumanFlag, as UserRow's own comment on isCpu records.
Status InsertUserRow(Connection& db, const StatsDelta& delta) {
  return RunStatement(db, InsertUserSql(), [&](Statement& st) {
           BindDelta(st, delta);
           st.Bind(kNameParameter, delta.name).Bind(kHumanFlagParameter, std::int64_t{delta.isCpu ? 1 : 0});
         })
      .status();
}

// ?2 = 0 switches the enabled filter off, so enabledOnly false also finds rows that are still
// locked. Callers treat an empty optional as "no such user".
Result<std::optional<UserRow>> DataStore::LoadUser(std::int16_t code, bool enabledOnly) const {
  static const std::string sql = Sql({"SELECT ", UserRowColumns(), " FROM ", kTable, " WHERE ", kCode,
                                      " = ?1 AND (?2 = 0 OR ", kEnabledFlag, " = 1)"});
  return ReadOneRow<UserRow>(
      *this, sql, [&](Statement& st) { st.Bind(1, std::int64_t{code}).Bind(2, std::int64_t{enabledOnly}); },
      ReadUserRow);
}

// false lists every row with flag 0, whether enabled or not. true lists only rows with flag 1,
// code at least kFirstCpuCode and enabled 1. Both are ordered by code.
Result<std::vector<UserRow>> DataStore::LoadUsers(bool cpuCharacters) const {
  static const std::string sql =
      Sql({"SELECT ", UserRowColumns(), " FROM ", kTable, " WHERE (?1 = 0 AND ", kHumanFlag, " = 0) OR (?1 = 1 AND ",
           kHumanFlag, " = 1 AND ", kCode, " >= ?2 AND ", kEnabledFlag, " = 1) ORDER BY ", kCode});
  return ReadRows<UserRow>(
      *this, sql,
      [&](Statement& st) { st.Bind(1, std::int64_t{cpuCharacters}).Bind(2, std::int64_t{kFirstCpuCode}); },
      ReadUserRow);
}

// With statistics off it reports true without touching the file. Otherwise it updates first and
// inserts only when no row matched. Both steps sit in one Change, so a new player's first
// statistics arrive with the row.
Result<bool> DataStore::AddUserStats(const StatsDelta& delta) {
  if (!statsEnabled) return true;
  bool written = false;
  Status s = Change([&](Connection& db) -> Result<bool> {
    Result<int> updated = RunStatement(db, AddStatsSql(), [&](Statement& st) { BindDelta(st, delta); });
    if (!updated.ok()) return updated.status();
    if (*updated == 0) {
      // With no name, no row can be made. The callback returns false, and the result stays false.
      if (delta.name.empty()) return false;
      if (Status inserted = InsertUserRow(db, delta); !inserted.ok()) return inserted;
    }
    written = true;
    return true;
  });
  if (!s.ok()) return s;
  return written;
}

// The stage maps straight onto a code: stage 1 is code 1006. The row is read with enabledOnly
// false so that a locked character is found.
bool DataStore::UnlockCharacter(int stage) {
  const auto code = static_cast<std::int16_t>(stage + 1005);
  Result<std::optional<UserRow>> row = LoadUser(code, false);
  if (!row.ok() || !row->has_value()) {
    dialogs_.ShowError(kUserReadFailedText);
    return false;
  }
  // An already unlocked character returns true and shows no message.
  if ((*row)->enabled) return true;
  bool unlocked = false;
  Status s = Change([&](Connection& db) -> Result<bool> {
    static const std::string sql = Sql({"UPDATE ", kTable, " SET ", kEnabledFlag, " = 1 WHERE ", kCode,
                                        " = ?1 AND COALESCE(", kEnabledFlag, ", 0) = 0"});
    Result<int> changed = RunStatement(db, sql, [&](Statement& st) { st.Bind(1, std::int64_t{code}); });
    if (!changed.ok()) return changed.status();
    // The UPDATE only changes a row whose flag is still 0 or null, so only the call that actually
    // flips it sees a count above 0.
    unlocked = *changed > 0;
    return unlocked;
  });
  if (!s.ok()) {
    dialogs_.ShowError(kUserUpdateFailedText);
    return false;
  }
  // Another machine may have unlocked it a moment earlier: then it was not won here.
  if (unlocked) dialogs_.ShowInfo("新キャラクター「" + (*row)->name + "」を入手しました");
  // Returns true both when this call unlocked the character and when another process had already
  // done so.
  return true;
}

}  // namespace mj::store
