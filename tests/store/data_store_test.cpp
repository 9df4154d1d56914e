// The other tables, the check values and the file-level failures.
#include "store/data_store.h"

#include <gtest/gtest.h>

#include "store/file_problem.h"
#include "store/sqlite_connection.h"
#include "store/statement_helpers.h"
#include "tests/store/store_fixture.h"

namespace mj::store::test {
namespace {

using DataStoreTest = StoreTest;

// Returns the stored count, or −1 when the load fails or no row exists, so an absent row is told
// apart from one holding 0.
std::int32_t Wins(const DataStore& store, std::int16_t user, std::int16_t code) {
  auto row = store.LoadYakuRecord(user, code);
  EXPECT_TRUE(row.ok());
  return row.ok() && row->has_value() ? (*row)->winCount : -1;
}

TEST_F(DataStoreTest, YakuWinsAreAddedTakenAndRemoved) {
  ASSERT_TRUE(store.AddYakuWins(1001, 6, "役牌", 2).ok());
  // Adding to the same code sums the counts, 2 + 3 = 5, and keeps the name given by the first add.
  ASSERT_TRUE(store.AddYakuWins(1001, 6, "other name", 3).ok());
  ASSERT_TRUE(store.AddYakuWins(1001, 2, "リーチ", 1).ok());
  EXPECT_EQ(Wins(store, 1001, 6), 5);
  // Each add refreshes the check values, so a fresh start-up check still accepts the file.
  EXPECT_TRUE(VerifiesAtStartUp());

  auto rows = store.LoadYakuRecords(1001);
  ASSERT_TRUE(rows.ok());
  ASSERT_EQ(rows->size(), 2u);
  // Rows come back ordered by code: 2 before 6, though 6 was added first.
  EXPECT_EQ((*rows)[0].code, 2);
  EXPECT_EQ((*rows)[1].name, "役牌");  // the name given when the row was created

  // A negative amount subtracts: 5 − 5 leaves the row at 0 instead of deleting it.
  ASSERT_TRUE(store.AddYakuWins(1001, 6, "役牌", -5).ok());
  EXPECT_EQ(Wins(store, 1001, 6), 0);
  ASSERT_TRUE(store.AddYakuWins(1001, 9, "河底撈魚", -1).ok());  // nothing held, nothing taken
  auto none = store.LoadYakuRecord(1001, 9);
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(none->has_value());

  // Only rows at 0 are removed; code 2 with its 1 win stays, and the check still verifies.
  ASSERT_TRUE(store.RemoveEmptyYakuRecords(1001).ok());
  rows = store.LoadYakuRecords(1001);
  ASSERT_TRUE(rows.ok());
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].code, 2);
  EXPECT_TRUE(VerifiesAtStartUp());
}

TEST_F(DataStoreTest, OptionsAndSoundsAreWrittenOrInsertedOutsideTheCheck) {
  // Options and sounds lie outside the check, so the stored check values must stay exactly as they
  // were across all these writes.
  const CheckValues before = StoredCheckValues();
  ASSERT_TRUE(store.SaveOption(1, 4, 0, "/home/x/Tsubakiya.txt", "").ok());
  // Saving the same user and code again replaces the row, and the apostrophe in the path comes
  // back intact.
  ASSERT_TRUE(store.SaveOption(1, 4, 0, "/tmp/it's.txt", "/tmp/wall.bmp").ok());
  ASSERT_TRUE(store.SaveOption(1, 1, 2, "", "").ok());
  auto option = store.LoadOption(1, 4);
  ASSERT_TRUE(option.ok() && option->has_value());
  EXPECT_EQ(**option, (OptionRow{0, "/tmp/it's.txt", "/tmp/wall.bmp"}));
  option = store.LoadOption(1, 1);
  ASSERT_TRUE(option.ok() && option->has_value());
  EXPECT_EQ((*option)->flag, 2);

  ASSERT_TRUE(store.SaveSound(1, 3, "/snd/pon.wav").ok());
  // An empty path is kept as an empty string, which differs from a sound with no row at all, as
  // code 4 shows.
  ASSERT_TRUE(store.SaveSound(1, 3, "").ok());
  auto sound = store.LoadSound(1, 3);
  ASSERT_TRUE(sound.ok() && sound->has_value());
  EXPECT_EQ(**sound, "");
  sound = store.LoadSound(1, 4);
  ASSERT_TRUE(sound.ok());
  EXPECT_FALSE(sound->has_value());

  EXPECT_EQ(StoredCheckValues(), before);
  EXPECT_TRUE(VerifiesAtStartUp());
}

TEST_F(DataStoreTest, SetRuleFlagNeedsAnExistingRow) {
  // Rule 51 exists in the shipped file, so the flag is set and true is returned, with the check
  // values following the change.
  auto set = store.SetRuleFlag(51, 1);
  ASSERT_TRUE(set.ok());
  EXPECT_TRUE(*set);
  auto rule = store.LoadRule(51);
  ASSERT_TRUE(rule.ok() && rule->has_value());
  EXPECT_EQ((*rule)->flag, 1);
  EXPECT_TRUE(VerifiesAtStartUp());
  const CheckValues before = StoredCheckValues();
  // A code without a row gives ok with false rather than an error, and touches no check value.
  set = store.SetRuleFlag(99, 1);
  ASSERT_TRUE(set.ok());
  EXPECT_FALSE(*set);
  EXPECT_EQ(StoredCheckValues(), before);
}

TEST_F(DataStoreTest, MoneyIsStoredWithItsCheckValues) {
  store.money = Money::FromUnits(12345);  // 1.2345
  ASSERT_TRUE(store.SaveMoney().ok());
  auto wallet = store.LoadWallet();
  ASSERT_TRUE(wallet.ok() && wallet->has_value());
  // The amount round-trips to the unit, with nothing lost at four decimals.
  EXPECT_EQ((*wallet)->money, Money::FromUnits(12345));
  EXPECT_TRUE(VerifiesAtStartUp());
}

// The simulator never loads the wallet, and another machine's shop may have
// changed the money since this process started: neither may seal the file
// with its own idea of the money.
TEST_F(DataStoreTest, CheckValuesCoverTheStoredMoneyWhateverTheWritersCopy) {
  struct Row {
    const char* name;
    Money writersMoney;
    Status (*change)(DataStore&);
  } rows[] = {
      {"statistics by a writer that never loaded the wallet", Money(),
       [](DataStore& s) {
         StatsDelta d;
         d.code = 1001;
         d.amounts.games = 1;
         return s.AddUserStats(d).status();
       }},
      {"yaku wins by a writer with a stale copy", Money::FromPoints(5),
       [](DataStore& s) { return s.AddYakuWins(1001, 6, "役牌", 1); }},
      {"a rule flag by a writer that never loaded the wallet", Money(),
       [](DataStore& s) { return s.SetRuleFlag(51, 1).status(); }},
      {"the check values alone", Money::FromPoints(7), [](DataStore& s) { return s.StoreChecksum(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A second store on the same file whose money field differs from the stored money. After its
    // change, both a fresh start-up check and this writer's own VerifyChecksum must accept the
    // file.
    DataStore writer(path, dialogs);
    writer.money = row.writersMoney;
    ASSERT_TRUE(row.change(writer).ok());
    EXPECT_TRUE(VerifiesAtStartUp());
    auto verified = writer.VerifyChecksum();
    ASSERT_TRUE(verified.ok());
    EXPECT_TRUE(*verified);
  }
}

TEST_F(DataStoreTest, ACountedChangeMadeOutsideTheProgramIsNoticed) {
  struct Row {
    const char* name;
    const char* sql;
    bool stillValid;
  } rows[] = {
      {"a statistic", "UPDATE ユーザーマスタ SET 試合数 = 試合数 + 1 WHERE コード = 1001", false},
      {"a rating", "UPDATE ユーザーマスタ SET 総合雀力 = 2500 WHERE コード = 1002", false},
      {"a rule bought", "UPDATE ルールマスタ SET ルールフラグ = 0 WHERE コード = 3", false},
      {"a price", "UPDATE ルールマスタ SET 価格 = 1 WHERE コード = 3", false},
      {"yaku wins", "INSERT INTO 役マスタ VALUES (1001, 39, '天和', 3)", false},
      {"money", "UPDATE レジストマスタ SET 所持金 = 99999 WHERE コード = 1", false},
      {"a name", "UPDATE ユーザーマスタ SET ユーザー名称 = 'x' WHERE コード = 1001", true},
      {"a description", "UPDATE ルールマスタ SET ルール説明 = 'x' WHERE コード = 3", true},
      {"an option", "INSERT INTO オプションマスタ VALUES (1, 1, 2, '', '')", true},
      {"a sound", "INSERT INTO 効果音マスタ VALUES (1, 1, '/x.wav')", true},
      {"a lobby row", "INSERT INTO 通信マスタ VALUES (1, 'abc', 0, 0)", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Another connection edits the file. Counted columns break the check, while names,
    // descriptions, options, sounds and the lobby table leave it valid.
    Outside(path, row.sql);
    EXPECT_EQ(VerifiesAtStartUp(), row.stillValid);
    // The shipped file is put back after each row, so one row's edit cannot reach the next.
    std::filesystem::remove(path);
    std::filesystem::copy_file(ShippedDataFile(), path);
  }
}

TEST_F(DataStoreTest, AMissingFileIsReportedAndNeverCreated) {
  // Each call below must fail and report Missing instead of creating an empty database in the
  // file's place.
  std::filesystem::remove(path);
  auto row = store.LoadUser(1001, false);
  ASSERT_FALSE(row.ok());
  EXPECT_EQ(ProblemOf(row.status()), FileProblem::Missing);
  EXPECT_EQ(ProblemText(row.status()), "システムファイルが見つかりません");
  EXPECT_FALSE(store.AddUserStats(StatsDelta{1, "a", false, {}}).ok());
  EXPECT_EQ(ProblemOf(store.CheckFile()), FileProblem::Missing);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(DataStoreTest, TheStartUpCheckTakesAFileBackFromAWriteAheadLog) {
  Outside(path, "PRAGMA journal_mode = WAL");
  ASSERT_TRUE(store.CheckFile().ok());
  auto db = Connection::Open(path, nullptr);
  ASSERT_TRUE(db.ok());
  std::string mode;
  ASSERT_TRUE(ForEachRow(**db, "PRAGMA journal_mode", nullptr, [&](const Statement& st) { mode = st.Text(0); }).ok());
  EXPECT_EQ(mode, "delete");
}

TEST_F(DataStoreTest, AReadOnlyFileOrFolderIsReported) {
  EXPECT_TRUE(store.CheckFile().ok());
  namespace fs = std::filesystem;
  struct Row {
    const char* name;
    fs::path target;
  } rows[] = {{"the file", path}, {"its folder", folder.path()}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::perms before = fs::status(row.target).permissions();
    // Clears every write bit, from the file in the first row and from its folder in the second;
    // either case must be reported as ReadOnly with the same text.
    fs::permissions(row.target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const Status s = store.CheckFile();
    // Permissions are restored before the expectations, so the next row starts from a writable
    // file and folder.
    fs::permissions(row.target, before);
    EXPECT_EQ(ProblemOf(s), FileProblem::ReadOnly);
    EXPECT_EQ(ProblemText(s), "システムファイルが読み取り専用になっています");
  }
}

}  // namespace
}  // namespace mj::store::test
