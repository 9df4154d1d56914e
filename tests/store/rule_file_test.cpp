// Rule files: what is written, what is taken over, and what a damaged or
// foreign file leaves alone.
#include "store/rule_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "rules/rule_catalog.h"
#include "store/sqlite_connection.h"
#include "tests/store/store_fixture.h"

namespace mj::store::test {
namespace {

namespace fs = std::filesystem;

// Every rule at a value other than its default where it has one.
RuleSet Varied() {
  // Each value is (default + code) mod the rule's choice count, so it always lies inside the
  // choices. A rule at code 3 with default 1 and four choices would get (1 + 3) % 4 = 0.
  RuleSet rules = RuleSet::Defaults();
  for (int code = 1; code <= kRuleCount; ++code) {
    const auto choices = static_cast<int>(RuleInfoOf(code).choices.size());
    rules.value[static_cast<std::size_t>(code)] = static_cast<std::int16_t>((DefaultRuleValue(code) + code) % choices);
  }
  return rules;
}

// Every test gets a fresh temporary folder, so FolderNames can show that saving and loading leave
// no extra file behind.
class RuleFileTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name = "rules.T42") const { return (folder.path() / name).string(); }
  // A good file of Varied() with sql run on it afterwards.
  std::string Saved(const std::string& sql = "") {
    // Saving with replace on must succeed; any sql is then run on the saved file from outside, as
    // another program would.
    const std::string path = File();
    EXPECT_EQ(SaveRuleFile(path, Varied(), true).outcome, RuleFileSaved::Saved);
    if (!sql.empty()) Outside(path, sql);
    return path;
  }
  // Sorted, so the listing compares equal to a literal vector whatever order the directory yields.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder folder;
};

// Loading starts from the defaults, so matching Varied() shows each of the 58 values came from the
// file.
TEST_F(RuleFileTest, ARoundTripGivesBackAll58Values) {
  const std::string path = Saved();
  RuleSet loaded = RuleSet::Defaults();
  const RuleFileLoad load = LoadRuleFile(path, loaded);
  EXPECT_EQ(load.outcome, RuleFileLoaded::Loaded) << load.status.message();
  EXPECT_TRUE(load.refused.empty());
  EXPECT_EQ(loaded.value, Varied().value);
  EXPECT_EQ(FolderNames(), std::vector<std::string>({"rules.T42"}));
}

// Beyond the 58 rules the file carries rows 59 to 70, twelve in all and each with flag 0, making
// seventy rows in its only table.
TEST_F(RuleFileTest, TheFileHoldsOneTableOfSeventyRows) {
  const std::string path = Saved();
  auto db = Connection::Open(path, nullptr);
  ASSERT_TRUE(db.ok());
  // group_concat joins every table name with commas, so a result of exactly one name shows there
  // is no second table.
  auto tables = (*db)->Prepare("SELECT group_concat(name) FROM sqlite_master WHERE type = 'table'");
  ASSERT_TRUE(tables.ok());
  ASSERT_TRUE(*tables->Next());
  EXPECT_EQ(tables->Text(0), "ルールマスタ");
  auto rows = (*db)->Prepare("SELECT count(*), min(コード), max(コード), sum(ルールフラグ) FROM ルールマスタ WHERE コード > 58");
  ASSERT_TRUE(rows.ok());
  ASSERT_TRUE(*rows->Next());
  EXPECT_EQ(rows->Int(0), 12);
  EXPECT_EQ(rows->Int(1), 59);
  EXPECT_EQ(rows->Int(2), 70);
  EXPECT_EQ(rows->Int(3), 0);
  // コード is the key: a second row 1 is refused.
  EXPECT_FALSE((*db)->Exec("INSERT INTO ルールマスタ (コード, ルールフラグ) VALUES (1, 0)").ok());
}

// Without replace, an existing file is reported and kept. With replace, a read-only file is still
// kept. Only after owner write is added back is it overwritten.
TEST_F(RuleFileTest, AnExistingFileIsReplacedOnlyWhenAskedAndNeverWhenReadOnly) {
  const std::string path = File();
  std::ofstream(path) << "keep me";
  EXPECT_EQ(SaveRuleFile(path, Varied(), false).outcome, RuleFileSaved::Exists);
  EXPECT_EQ(ReadBytes(path), "keep me");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(SaveRuleFile(path, Varied(), true).outcome, RuleFileSaved::ReadOnly);
  EXPECT_EQ(ReadBytes(path), "keep me");
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(SaveRuleFile(path, Varied(), true).outcome, RuleFileSaved::Saved);
  RuleSet loaded = RuleSet::Defaults();
  EXPECT_EQ(LoadRuleFile(path, loaded).outcome, RuleFileLoaded::Loaded);
  EXPECT_EQ(loaded.value, Varied().value);
  EXPECT_EQ(FolderNames(), std::vector<std::string>({"rules.T42"}));
}

// The parent folder does not exist, so the file cannot be made; the failure carries a non-ok
// status and leaves the folder empty.
TEST_F(RuleFileTest, AFileThatCannotBeMadeIsAFailureAndLeavesNothing) {
  const RuleFileSave save = SaveRuleFile(File("missing/rules.T42"), Varied(), true);
  EXPECT_EQ(save.outcome, RuleFileSaved::Failed);
  EXPECT_FALSE(save.status.ok());
  EXPECT_TRUE(FolderNames().empty());
}

// The rules a malformed file leaves: Varied() taken over for rules before
// takenUpTo, the defaults from there on.
RuleSet TakenUpTo(int takenUpTo) {
  // TakenUpTo(1) is the plain defaults, since no rule comes before code 1.
  RuleSet rules = RuleSet::Defaults();
  for (int code = 1; code < takenUpTo; ++code) rules.value[static_cast<std::size_t>(code)] = Varied()[code];
  return rules;
}

// Loading goes in code order and stops at the first bad rule. Rules before it keep the file's
// values; that rule and the ones after keep the defaults. An empty file opens as an empty SQLite
// database and so has no table. 65536 would wrap to 0 in 16 bits, so that row shows such a value
// is refused rather than narrowed.
TEST_F(RuleFileTest, AMalformedFileTakesOverNoWrongValue) {
  const struct {
    const char* name;
    const char* bytes;  // the whole file, when not a changed good one
    const char* sql;    // run on a good file
    RuleFileLoaded outcome;
    int stoppedAt;
  } rows[] = {
      {"text, not a database", "ルール\n1102112001100011112012010011101110100011001001111031100000\n", nullptr,
       RuleFileLoaded::NotADatabase, 0},
      {"an empty file", "", nullptr, RuleFileLoaded::NoTable, 0},
      {"another table", nullptr, "ALTER TABLE ルールマスタ RENAME TO 役マスタ", RuleFileLoaded::NoTable, 0},
      {"a view of that name", nullptr,
       "ALTER TABLE ルールマスタ RENAME TO r; CREATE VIEW ルールマスタ AS SELECT * FROM r", RuleFileLoaded::NoTable, 0},
      {"no value column", nullptr, "ALTER TABLE ルールマスタ DROP COLUMN ルールフラグ", RuleFileLoaded::NoTable, 0},
      {"row 40 missing", nullptr, "DELETE FROM ルールマスタ WHERE コード = 40", RuleFileLoaded::MissingRow, 40},
      {"rule 21 beyond its choices", nullptr, "UPDATE ルールマスタ SET ルールフラグ = 11 WHERE コード = 21",
       RuleFileLoaded::BadValue, 21},
      {"rule 1 negative", nullptr, "UPDATE ルールマスタ SET ルールフラグ = -1 WHERE コード = 1", RuleFileLoaded::BadValue, 1},
      {"rule 30 text", nullptr, "UPDATE ルールマスタ SET ルールフラグ = 'あり' WHERE コード = 30",
       RuleFileLoaded::BadValue, 30},
      {"rule 33 empty", nullptr, "UPDATE ルールマスタ SET ルールフラグ = NULL WHERE コード = 33",
       RuleFileLoaded::BadValue, 33},
      {"rule 2 a fraction", nullptr, "UPDATE ルールマスタ SET ルールフラグ = 1.5 WHERE コード = 2",
       RuleFileLoaded::BadValue, 2},
      {"rule 9 huge", nullptr, "UPDATE ルールマスタ SET ルールフラグ = 65536 WHERE コード = 9", RuleFileLoaded::BadValue, 9},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string path;
    // A whole-file row writes its bytes outright; the other rows change a good saved file with
    // SQL.
    if (row.bytes != nullptr) {
      path = File();
      std::ofstream(path, std::ios::binary | std::ios::trunc) << row.bytes;
    } else {
      path = Saved(row.sql);
    }
    const std::string before = ReadBytes(path);
    RuleSet rules = RuleSet::Defaults();
    const RuleFileLoad load = LoadRuleFile(path, rules);
    EXPECT_EQ(load.outcome, row.outcome) << load.status.message();
    EXPECT_EQ(load.stoppedAt, row.stoppedAt);
    // A stoppedAt of 0 means no rule was read, so it is turned into 1 to expect all defaults.
    EXPECT_EQ(rules, TakenUpTo(row.stoppedAt == 0 ? 1 : row.stoppedAt));
    if (row.outcome == RuleFileLoaded::NotADatabase) {
      // The low byte of an SQLite extended result code is its primary code, and 26 is
      // SQLITE_NOTADB.
      EXPECT_EQ(load.status.code() & 0xff, 26) << load.status.message();
    }
    // Loading only reads: the file's bytes are the same afterwards.
    EXPECT_EQ(ReadBytes(path), before);
    // Whatever the failure, every rule ends inside its own choices.
    for (int code = 1; code <= kRuleCount; ++code) {
      ASSERT_LT(static_cast<std::size_t>(rules[code]), RuleInfoOf(code).choices.size()) << code;
    }
  }
}

// A rule not owned keeps its current value. refused lists, in code order, those whose file value
// differs. The ruleOwned marks are left as they were, and an owned rule such as 6 still takes the
// file's value.
TEST_F(RuleFileTest, ARuleNotOwnedKeepsItsValueAndIsNamedWhenTheFileDiffers) {
  const std::string path = Saved("UPDATE ルールマスタ SET ルールフラグ = 3 WHERE コード = 51");
  RuleSet rules = RuleSet::Defaults();
  for (int code : {4, 5, 51}) rules.ruleOwned[static_cast<std::size_t>(code)] = false;
  const RuleFileLoad load = LoadRuleFile(path, rules);
  EXPECT_EQ(load.outcome, RuleFileLoaded::Loaded);
  EXPECT_EQ(load.refused, std::vector<int>({4, 5}));  // 51 holds 3 already: equal, no word
  EXPECT_EQ(rules[4], DefaultRuleValue(4));
  EXPECT_EQ(rules[5], DefaultRuleValue(5));
  EXPECT_EQ(rules[51], 3);
  EXPECT_EQ(rules[6], Varied()[6]);
  EXPECT_FALSE(rules.ruleOwned[4]);
  EXPECT_TRUE(rules.ruleOwned[6]);
}

// Local yaku settings lie outside the rule values, so a load leaves yaku 120 switched on.
TEST_F(RuleFileTest, LocalYakuAreNoPartOfARuleFile) {
  const std::string path = Saved();
  RuleSet rules = RuleSet::Defaults();
  rules.SetLocalYaku(120, 1);
  ASSERT_EQ(LoadRuleFile(path, rules).outcome, RuleFileLoaded::Loaded);
  EXPECT_TRUE(rules.LocalYakuOn(120));
}

// Only an existing file without write permission is read-only; a missing file is not.
TEST_F(RuleFileTest, TheReadOnlyMark) {
  const std::string path = File();
  std::ofstream(path) << "x";
  EXPECT_FALSE(IsReadOnlyFile(path));
  fs::permissions(path, fs::perms::owner_read);
  EXPECT_TRUE(IsReadOnlyFile(path));
  EXPECT_FALSE(IsReadOnlyFile(File("none.T42")));
}

}  // namespace
}  // namespace mj::store::test
