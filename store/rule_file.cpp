/*
 * Saves and loads rule files as small SQLite databases. A save first turns away a file that is
 * already there (unless replacing) or read-only, then writes every row into a fresh file made
 * beside the target and renames it over the target. A load checks that the name it reads is a real
 * table, then reads rules 1 to kRuleCount by code. Each owned rule takes the file's value if that
 * value is one of its choices. A rule not owned keeps its own value, and any difference is noted
 * in refused.
 */
#include "store/rule_file.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "rules/rule_catalog.h"
#include "store/file_problem.h"
#include "store/schema_names.h"
#include "store/sql_text.h"
#include "store/sqlite_connection.h"

namespace mj::store {
namespace {

namespace fs = std::filesystem;
using namespace rules;

// errno 0 becomes EIO, so a failure never reports code 0. It must be called right after the
// failing call, before anything else can overwrite errno.
Status ErrnoStatus(const std::string& what) {
  const int err = errno == 0 ? EIO : errno;
  return Status::Error(err, what + ": " + std::strerror(err));
}

// A new empty file beside target, with the permissions a newly made file gets.
Result<std::string> MakeFileBeside(const fs::path& target) {
  // A bare file name has no parent path. The current directory is then used, so the temporary file
  // is always made in the target's own directory.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // mkstemp replaces the six X's in place. A target "rules/a.T42" gives "rules/.a.T42.XXXXXX", a
  // hidden file beside it.
  std::string name = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  // Cleared so that ErrnoStatus reports this call's failure and not an older one.
  errno = 0;
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return ErrnoStatus("cannot make a file in " + folder.string());
  // The umask can only be read by setting it, so it is set to 0 and put back at once. mkstemp
  // makes the file 0600, and fchmod widens it; a mask of 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, static_cast<mode_t>(0666 & ~mask));
  ::close(fd);
  // The file is left empty and closed. WriteRows opens it again by name.
  return name;
}

// Creates the table and all kRuleFileRows rows inside one write transaction. Any error returns
// before Commit.
Status WriteRows(const std::string& path, const RuleSet& rules) {
  // The engine has no ADD CONSTRAINT: the key is declared with the table.
  static const std::string create = Sql({"CREATE TABLE ", kTable, " (", kCode, "           INTEGER,", kFlag,
                                         "     INTEGER , CONSTRAINT PrimaryKey PRIMARY KEY (", kCode, "));"});
  static const std::string insert = Sql({"INSERT INTO ", kTable, " (", kCode, ", ", kFlag, ") VALUES (?1, ?2)"});
  Result<std::unique_ptr<Connection>> db = Connection::Create(path);
  if (!db.ok()) return db.status();
  Transaction write(**db, Transaction::Kind::Write);
  if (Status s = write.Begin(); !s.ok()) return s;
  if (Status s = (*db)->Exec(create); !s.ok()) return s;
  // Codes above kRuleCount are the spare rows, and each is written as 0.
  for (int code = 1; code <= kRuleFileRows; ++code) {
    Result<Statement> st = (*db)->Prepare(insert);
    if (!st.ok()) return st.status();
    st->Bind(1, std::int64_t{code}).Bind(2, std::int64_t{code <= kRuleCount ? rules[code] : 0});
    if (Status s = st->Run(); !s.ok()) return s;
  }
  return write.Commit();
}

// Accepts only an integer column (not text or null) from 0 to the rule's choice count minus one. A
// rule with 3 choices takes 0, 1 or 2; -1 or 3 are refused.
bool IsValue(int code, const Statement& st) {
  if (!st.IsInteger(0)) return false;
  const std::int64_t v = st.Int(0);
  return v >= 0 && static_cast<std::size_t>(v) < RuleInfoOf(code).choices.size();
}

}  // namespace

// The error_code form makes a failed existence check count as "absent" instead of throwing. Only a
// file that exists can be read-only.
bool IsReadOnlyFile(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec) && NotWritable(path);
}

RuleFileSave SaveRuleFile(const std::string& path, const RuleSet& rules, bool replace) {
  std::error_code ec;
  // The checks are made in order: Exists first, then ReadOnly. Nothing is created on disk until
  // both have passed.
  if (fs::exists(path, ec)) {
    if (!replace) return {RuleFileSaved::Exists, {}};
    if (IsReadOnlyFile(path)) return {RuleFileSaved::ReadOnly, {}};
  }
  Result<std::string> temp = MakeFileBeside(path);
  if (!temp.ok()) return {RuleFileSaved::Failed, temp.status()};
  Status written = WriteRows(*temp, rules);
  if (written.ok()) {
    // The rename swaps in the finished file in one step. A rename error falls through to the
    // cleanup below, the same as a write error.
    fs::rename(*temp, path, ec);
    if (!ec) return {RuleFileSaved::Saved, {}};
    written = Status::Error(ec.value(), "cannot move the rule file to " + path + ": " + ec.message());
  }
  // Also removes SQLite's rollback journal beside the temporary file, which is named with
  // "-journal". Errors here are ignored so that the first failure's status is the one returned.
  fs::remove(*temp, ec);
  fs::remove(*temp + "-journal", ec);
  return {RuleFileSaved::Failed, written};
}

// Writes into rules as it goes, so a load that stops partway keeps the owned values already taken.
RuleFileLoad LoadRuleFile(const std::string& path, RuleSet& rules) {
  // sqlite_master lists every schema object with its type, so a view, index or trigger of the same
  // name is told apart from a table.
  static const std::string kind = "SELECT type FROM sqlite_master WHERE name = ?1";
  static const std::string select = Sql({"SELECT ", kFlag, " FROM ", kTable, " WHERE ", kCode, " = ?1"});
  RuleFileLoad load;
  Result<std::unique_ptr<Connection>> db = Connection::Open(path, nullptr);
  if (!db.ok()) {
    load.status = db.status();
    return load;
  }
  Transaction read(**db, Transaction::Kind::Read);
  if (Status s = read.Begin(); !s.ok()) {
    load.status = s;
    return load;
  }
  // Only a table will do: a view of that name could run any query at all.
  Result<Statement> table = (*db)->Prepare(kind);
  if (!table.ok()) {
    // Only the low byte is compared, the primary code of an extended result. The engine may not
    // see that a file is not a database until its first statement, so the prepare and the step are
    // both checked.
    if ((table.status().code() & 0xff) == SQLITE_NOTADB) load.outcome = RuleFileLoaded::NotADatabase;
    load.status = table.status();
    return load;
  }
  table->Bind(1, kTable);
  Result<bool> found = table->Next();
  if (!found.ok()) {
    if ((found.status().code() & 0xff) == SQLITE_NOTADB) load.outcome = RuleFileLoaded::NotADatabase;
    load.status = found.status();
    return load;
  }
  // No row means no object of that name. Any type other than "table" is treated the same way.
  if (!*found || table->Text(0) != "table") {
    load.outcome = RuleFileLoaded::NoTable;
    load.status = Status::Error(SQLITE_ERROR, "no table " + std::string(kTable));
    return load;
  }
  for (int code = 1; code <= kRuleCount; ++code) {
    // The statement is prepared again for each code. A table without kFlag or kCode fails here, at
    // prepare time.
    Result<Statement> st = (*db)->Prepare(select);
    if (!st.ok()) {
      // A table of that name without the columns is no rule table either.
      if ((st.status().code() & 0xff) == SQLITE_ERROR) load.outcome = RuleFileLoaded::NoTable;
      load.status = st.status();
      return load;
    }
    st->Bind(1, std::int64_t{code});
    Result<bool> row = st->Next();
    if (!row.ok()) {
      load.status = row.status();
      return load;
    }
    // Set before the checks, so MissingRow and BadValue report this code. A full load resets it to
    // 0 below.
    load.stoppedAt = code;
    if (!*row) {
      load.outcome = RuleFileLoaded::MissingRow;
      return load;
    }
    const auto n = static_cast<std::size_t>(code);
    const bool valid = IsValue(code, *st);
    // A rule not owned never takes the file's value, and an invalid value does not stop the load.
    // Held 2 with file 2: nothing is noted. Held 2 with file 1 or 7: the code goes into refused
    // and 2 stays.
    if (!rules.ruleOwned[n]) {
      if (!valid || st->Int(0) != rules[code]) load.refused.push_back(code);
      continue;
    }
    // An owned rule with an invalid value stops the load. Owned rules before it have already been
    // changed.
    if (!valid) {
      load.outcome = RuleFileLoaded::BadValue;
      return load;
    }
    rules.value[n] = static_cast<std::int16_t>(st->Int(0));
  }
  load.stoppedAt = 0;
  load.outcome = RuleFileLoaded::Loaded;
  return load;
}

}  // namespace mj::store
