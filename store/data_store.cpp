/*
 * Wraps each access to the data file in open, use and close: Use opens a fresh connection per
 * call, runs a body, and turns a damaged-file result into a copy set aside. Read and Write run
 * their bodies inside a read or write transaction; Change, when its body reports a change, writes
 * new check values into wallet row 1 in the same transaction before committing. The check values
 * combine sums over the user, rule and yaku tables with the stored money, and checkValues caches
 * the latest values after a successful compute, store or verify.
 */
#include "store/data_store.h"

#include <sqlite3.h>

#include <optional>
#include <utility>

#include "common/text_file.h"
#include "store/column_values.h"
#include "store/file_problem.h"
#include "store/row_writes.h"
#include "store/schema_names.h"
#include "store/sql_text.h"
#include "store/sqlite_connection.h"
#include "store/statement_helpers.h"

namespace mj::store {
namespace {

// Fifteen integer columns, then the rating at index 15, read as a real; the order must match
// kUserIntegerColumns.
const std::string& UserSumsSql() {
  using namespace users;
  static const std::string sql =
      Sql({"SELECT ",
           ColumnList({kCode, kHumanFlag, kGames, kHands, kWins, kDealIns, kRiichis, kCalls, kPoints, kFirsts,
                       kSeconds, kThirds, kFourths, kExperience, kEnabledFlag, kRating}),
           " FROM ", kTable, " ORDER BY ", kCode});
  return sql;
}

const std::string& RuleSumsSql() {
  using namespace rules;
  static const std::string sql =
      Sql({"SELECT ", ColumnList({kCode, kFlag, kPrice}), " FROM ", kTable, " ORDER BY ", kCode});
  return sql;
}

const std::string& YakuSumsSql() {
  using namespace yaku;
  static const std::string sql = Sql({"SELECT ", ColumnList({kUserCode, kCode, kWinCount}), " FROM ", kTable,
                                      " ORDER BY ", kUserCode, ", ", kCode});
  return sql;
}

// The user query's leading integer columns; the column at this index is the rating.
constexpr int kUserIntegerColumns = 15;
// The count of game tables CheckFile looks for by name: users, rules, yaku, options, sounds,
// wallet and lobby.
constexpr std::int64_t kTableCount = 7;

// Rows in key order, so every process adds the ratings in the same order and
// reaches the same single-precision sum.
Result<CheckSums> ReadCheckSums(Connection& db) {
  CheckSums sums;
  Status s = ForEachRow(db, UserSumsSql(), nullptr, [&](const Statement& st) {
    // Every integer column of every user row goes into one 64-bit sum.
    for (int c = 0; c < kUserIntegerColumns; ++c) sums.integerSum += st.Int(c);
    sums.singleSum += static_cast<float>(st.Real(kUserIntegerColumns));
  });
  if (s.ok()) {
    s = ForEachRow(db, RuleSumsSql(), nullptr, [&](const Statement& st) {
      // Rule rows add code, flag and the price rounded by RoundToWhole.
      sums.integerSum += st.Int(0) + st.Int(1) + ReadCurrency(st, 2).RoundToWhole();
    });
  }
  if (s.ok()) {
    // Yaku rows add user code, yaku code and win count.
    s = ForEachRow(db, YakuSumsSql(), nullptr, [&](const Statement& st) { sums.integerSum += st.Int(0) + st.Int(1) + st.Int(2); });
  }
  // The first failed query skips the later ones and its status is returned.
  if (!s.ok()) return s;
  return sums;
}

Status NoWalletRow() { return Status::Error(SQLITE_ERROR, Sql({wallet::kTable, " has no row 1"})); }

}  // namespace

// The money the check values cover is the one in the file, read in the same
// transaction as the tables: a process that never loaded the wallet (the
// simulator, another machine of a LAN game) must not seal the file with its
// own copy.
Result<Money> ReadStoredMoney(Connection& db) {
  using namespace wallet;
  static const std::string sql = Sql({"SELECT ", kMoney, " FROM ", kTable, " WHERE ", kCode, " = 1"});
  std::optional<Money> money;
  Status s = ForEachRow(db, sql, nullptr, [&](const Statement& st) { money = ReadCurrency(st, 0); });
  if (!s.ok()) return s;
  // A missing wallet row 1 is an error rather than zero money, so no check values are made for
  // such a file.
  if (!money) return NoWalletRow();
  return *money;
}

namespace {

// The check values of the file as it stands inside the caller's transaction.
Result<CheckValues> CheckValuesIn(Connection& db) {
  Result<CheckSums> sums = ReadCheckSums(db);
  if (!sums.ok()) return sums.status();
  Result<Money> money = ReadStoredMoney(db);
  if (!money.ok()) return money.status();
  // ChecksumTotal joins the table sums with the stored money, and CheckValuesOf turns that total
  // into the two stored values.
  return CheckValuesOf(ChecksumTotal(*sums, *money));
}

}  // namespace

DataStore::DataStore(std::string dataFilePath, Dialogs& dialogs, LockWait* lockWait)
    : dataFilePath_(std::move(dataFilePath)), dialogs_(dialogs), lockWait_(lockWait) {}

Status DataStore::Use(const std::function<Status(Connection&)>& body) const {
  // A missing file is reported before any open is tried.
  if (!FileExists(dataFilePath_)) {
    return Status::Error(SQLITE_CANTOPEN, std::string(kMissingText) + ": " + dataFilePath_);
  }
  Status result;
  {
    // The inner scope closes the connection before the file is copied aside.
    Result<std::unique_ptr<Connection>> db = Connection::Open(dataFilePath_, lockWait_);
    result = db.ok() ? body(**db) : db.status();
  }  // closed before anything looks at the file again
  // Only a damaged-file result leads to a copy; every other result, success included, returns
  // unchanged.
  if (ProblemOf(result) != FileProblem::Damaged) return result;
  Result<std::string> copy = CopyDamagedFileAside(dataFilePath_);
  // When the copy fails, the message carries its reason and the original error code is kept.
  if (!copy.ok()) return Status::Error(result.code(), std::string(kDamagedText) + "（" + copy.status().message() + "）");
  return DamagedStatus(result.code(), *copy);
}

Status DataStore::CheckFile() const {
  // Only an existing file is checked here; Use reports a missing one.
  if (FileExists(dataFilePath_) && CannotWrite(dataFilePath_)) {
    return Status::Error(SQLITE_READONLY, std::string(kReadOnlyText) + ": " + dataFilePath_);
  }
  Status journal = Use([](Connection& db) -> Status {
    // The file may sit on a share used by several machines, where a
    // write-ahead log does not work: a file switched to one goes back to the
    // rollback journal before anything else uses it.
    std::string mode;
    Status s = ForEachRow(db, "PRAGMA journal_mode", nullptr, [&](const Statement& st) { mode = st.Text(0); });
    // Any mode other than wal, or a failed query, returns as it is.
    if (!s.ok() || mode != "wal") return s;
    return db.Exec("PRAGMA journal_mode = DELETE");
  });
  if (!journal.ok()) return journal;
  // The integrity check opens a second connection after the journal change has closed its own.
  return Read([](Connection& db) -> Status {
    std::string verdict;
    Status s = ForEachRow(db, "PRAGMA quick_check", nullptr, [&](const Statement& st) {
      // quick_check may return several rows; only the first is kept, and it must read exactly
      // "ok".
      if (verdict.empty()) verdict = st.Text(0);
    });
    if (!s.ok()) return s;
    if (verdict != "ok") return Status::Error(SQLITE_CORRUPT, verdict);
    // A file without the game's tables (an empty or cut-short copy) is as
    // unusable as a damaged one.
    static const std::string tables = Sql({"SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN ('",
                                           users::kTable, "', '", rules::kTable, "', '", yaku::kTable, "', '",
                                           options::kTable, "', '", sounds::kTable, "', '", wallet::kTable, "', '",
                                           lobby::kTable, "')"});
    std::int64_t found = 0;
    s = ForEachRow(db, tables, nullptr, [&](const Statement& st) { found = st.Int(0); });
    // Fewer than the seven named tables reads as damage, so Use sets the file aside.
    if (s.ok() && found != kTableCount) return Status::Error(SQLITE_CORRUPT, "the file lacks the game's tables");
    return s;
  });
}

Status DataStore::Read(const std::function<Status(Connection&)>& body) const {
  return Use([&](Connection& db) {
    // The transaction lives until the lambda returns, so it covers the whole body.
    Transaction tx(db, Transaction::Kind::Read);
    Status s = tx.Begin();
    return s.ok() ? body(db) : s;
  });
}

Status DataStore::Write(const std::function<Status(Connection&)>& body) {
  return Use([&](Connection& db) {
    Transaction tx(db, Transaction::Kind::Write);
    Status s = tx.Begin();
    if (s.ok()) s = body(db);
    // Commit is reached only when both begin and body succeed.
    return s.ok() ? tx.Commit() : s;
  });
}

Status DataStore::Change(const std::function<Result<bool>(Connection&)>& body) {
  return Use([&](Connection& db) -> Status {
    Transaction tx(db, Transaction::Kind::Write);
    if (Status s = tx.Begin(); !s.ok()) return s;
    Result<bool> changed = body(db);
    // A failed body or one reporting no change returns without calling Commit and without touching
    // the check values.
    if (!changed.ok()) return changed.status();
    if (!*changed) return Status::Ok();
    // The check values are computed from the changed rows inside the same transaction, so the
    // values and the rows are committed together.
    Result<CheckValues> values = StoreChecksumIn(db);
    if (!values.ok()) return values.status();
    if (Status s = tx.Commit(); !s.ok()) return s;
    // The cache changes only after a successful commit.
    checkValues = *values;
    return Status::Ok();
  });
}

Result<CheckValues> DataStore::StoreChecksumIn(Connection& db) const {
  Result<CheckValues> computed = CheckValuesIn(db);
  if (!computed.ok()) return computed.status();
  const CheckValues values = *computed;
  using namespace wallet;
  static const std::string sql =
      Sql({"UPDATE ", kTable, " SET ", kCheckDigit, " = ?1, ", kCheckCalc, " = ?2 WHERE ", kCode, " = 1"});
  Result<int> changed = RunStatement(db, sql, [&](Statement& st) {
    st.Bind(1, std::int64_t{values.checkDigit}).Bind(2, std::int64_t{values.checkCalc});
  });
  if (!changed.ok()) return changed.status();
  // No row updated means wallet row 1 is missing.
  if (*changed == 0) return NoWalletRow();
  return values;
}

// Reads without writing; the cache is set only when the read succeeds.
Result<CheckValues> DataStore::ComputeChecksum() {
  CheckValues values;
  Status s = Read([&](Connection& db) {
    Result<CheckValues> read = CheckValuesIn(db);
    if (read.ok()) values = *read;
    return read.status();
  });
  if (!s.ok()) return s;
  checkValues = values;
  return checkValues;
}

Status DataStore::StoreChecksum() {
  // A body that claims a change without editing anything makes Change store fresh check values for
  // the file as it stands.
  Status s = Change([](Connection&) -> Result<bool> { return true; });
  if (!s.ok()) dialogs_.ShowError(kWalletUpdateFailedText);
  return s;
}

Result<bool> DataStore::VerifyChecksum() {
  std::optional<CheckValues> stored;
  CheckValues computed;
  Status s = Read([&](Connection& db) -> Status {
    using namespace wallet;
    static const std::string sql =
        Sql({"SELECT ", ColumnList({kCheckDigit, kCheckCalc}), " FROM ", kTable, " WHERE ", kCode, " = 1"});
    Status s = ForEachRow(db, sql, nullptr, [&](const Statement& st) {
      // Stored values are narrowed to 32 bits for the comparison.
      stored = CheckValues{static_cast<std::int32_t>(st.Int(0)), static_cast<std::int32_t>(st.Int(1))};
    });
    // With no wallet row 1, the sums are not computed and the read ends successfully.
    if (!s.ok() || !stored) return s;
    Result<CheckValues> read = CheckValuesIn(db);
    if (read.ok()) computed = *read;
    return read.status();
  });
  if (!s.ok()) return s;
  // A file without wallet row 1 reads as not matching rather than as an error.
  if (!stored) return false;
  // The cache takes the computed values even when they differ from the stored ones.
  checkValues = computed;
  return *stored == checkValues;
}

}  // namespace mj::store
