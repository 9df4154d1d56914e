// Start-up: the data file's checks, the player, the opponents and the
// settings, each failure with its message and no session.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <set>

#include "rules/rule_set.h"
#include "store/new_player.h"
#include "store/player_name.h"
#include "store/rule_table_source.h"
#include "tests/support/fake_dialogs.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control_names.h"
#include "ui/startup/login_name.h"
#include "ui/startup/name_window.h"
#include "ui/startup/start_up.h"

namespace mj::ui::test {
namespace {

namespace fs = std::filesystem;
using store::test::Outside;

// Plays the given values in order.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
  // Returns the scripted values in turn and checks that each lies in [low, high]; a draw past the
  // script fails the test but returns low so the run can finish.
  int RandomBetween(int low, int high) override {
    EXPECT_LT(next_, values_.size()) << "more draws than scripted";
    const int v = next_ < values_.size() ? values_[next_] : low;
    ++next_;
    EXPECT_GE(v, low);
    EXPECT_LE(v, high);
    return v;
  }
  // True only when every scripted value was drawn, so a test also catches too few draws.
  bool AllUsed() const { return next_ == values_.size(); }

 private:
  std::vector<int> values_;
  std::size_t next_ = 0;
};

// The name window's part done headless: creates 太郎 as player 1, then lets
// another program change the file before start-up goes on.
NameChooser CreateTaro(std::string outside = "") {
  // Returns 0 when creating 太郎 fails, which start-up reads as a closed name window. The outside
  // statement runs after the player exists and before start-up reads on.
  return [outside](store::DataStore& store, Dialogs&, const fs::path& folder) -> std::int16_t {
    if (!store::CreatePlayer(store, 1, "太郎", folder).ok()) return 0;
    if (!outside.empty()) Outside(store.dataFilePath(), outside);
    return 1;
  };
}

TEST(StartUp, EachFailureShowsItsMessageAndEndsTheRun) {
  // Each row spoils the file, either before start-up or through the chooser, and expects exactly
  // that one error with no session and no info message. Changing a CPU's game count outside the
  // program breaks the file's check values, 77 is a code with no player, and disabling codes from
  // 1003 up leaves only 1001 and 1002 to draw.
  struct Row {
    const char* name;
    std::function<void(const DataFolder&)> before;
    NameChooser choose;
    std::string error;
    // The not-a-database row checks only the start of its message, since the full text may carry
    // more after it.
    bool prefixOnly = false;
  } rows[] = {
      {"missing file", [](const DataFolder& d) { fs::remove(d.file()); }, CreateTaro(),
       "システムファイルが見つかりません"},
      {"read-only file",
       [](const DataFolder& d) {
         // Leaves read permission only, so the file can be opened but not written.
         fs::permissions(d.file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       CreateTaro(), "システムファイルが読み取り専用になっています"},
      {"not a database", [](const DataFolder& d) { std::ofstream(d.file(), std::ios::binary) << std::string(4096, 'x'); },
       CreateTaro(), "システムファイルが壊れています", true},
      {"no wallet row", [](const DataFolder& d) { Outside(d.file(), "DELETE FROM レジストマスタ"); }, CreateTaro(),
       "ＤＡＯが正しくインストールされていない可能性があります"},
      {"a statistic changed outside",
       [](const DataFolder& d) { Outside(d.file(), "UPDATE ユーザーマスタ SET 試合数 = 試合数 + 1 WHERE コード = 1001"); },
       CreateTaro(), "データが不正です"},
      {"the chosen player is gone", nullptr, [](store::DataStore&, Dialogs&, const fs::path&) -> std::int16_t { return 77; },
       "ユーザー情報の取得に失敗しました"},
      {"fewer than three opponents", nullptr,
       CreateTaro("UPDATE ユーザーマスタ SET 有効フラグ = 0 WHERE コード >= 1003"), "ユーザー情報の取得に失敗しました"},
      {"an unreadable rule table", nullptr,
       CreateTaro("ALTER TABLE ルールマスタ RENAME COLUMN ルールフラグ TO 旧フラグ"), "ルール情報の取得に失敗しました"},
      {"an option row missing", nullptr, CreateTaro("DELETE FROM オプションマスタ WHERE コード = 4"),
       "オプション情報の取得に失敗しました"},
      {"a sound row missing", nullptr, CreateTaro("DELETE FROM 効果音マスタ WHERE コード = 11"),
       "効果音情報の取得に失敗しました"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DataFolder data;
    // Rows without a before step get their fault from the chooser instead.
    if (r.before) r.before(data);
    mj::test::FakeDialogs dialogs;
    SeededRandom random(1);
    const std::optional<Session> session = RunStartUp(dialogs, random, data.path(), r.choose);
    EXPECT_FALSE(session.has_value());
    ASSERT_EQ(dialogs.errors.size(), 1u);
    if (r.prefixOnly) {
      EXPECT_TRUE(dialogs.errors[0].starts_with(r.error)) << dialogs.errors[0];
    } else {
      EXPECT_EQ(dialogs.errors[0], r.error);
    }
    EXPECT_TRUE(dialogs.infos.empty());
  }
}

// A chooser returning 0 stands for a closed name window: the run ends with no session and no
// message at all.
TEST(StartUp, ClosingTheNameWindowEndsTheRunSilently) {
  DataFolder data;
  mj::test::FakeDialogs dialogs;
  SeededRandom random(1);
  auto closed = [](store::DataStore&, Dialogs&, const fs::path&) -> std::int16_t { return 0; };
  EXPECT_FALSE(RunStartUp(dialogs, random, data.path(), closed).has_value());
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_TRUE(dialogs.infos.empty());
}

TEST(StartUp, FillsTheSessionForTheChosenPlayer) {
  DataFolder data;
  mj::test::FakeDialogs dialogs;
  // The three scripted codes already differ, so exactly three draws are used.
  ScriptedRandom random({1004, 1002, 1005});
  auto choose = [](store::DataStore& store, Dialogs&, const fs::path& folder) -> std::int16_t {
    EXPECT_TRUE(store::CreatePlayer(store, 1, "太郎", folder).ok());
    // Code 1 gets 3 games and 250 experience, which the session's player must show.
    StatsDelta played{1, "", false, {}};
    played.amounts.games = 3;
    played.amounts.experience = 250;
    EXPECT_TRUE(store.AddUserStats(played).ok());
    // Option 1 is set to 2 and option 4 carries the record and wallpaper paths, while options 2
    // and 3 are left alone and read back as 1 below; sound 10 is saved empty.
    EXPECT_TRUE(store.SaveOption(1, 1, 2, "", "").ok());
    EXPECT_TRUE(store.SaveOption(1, 4, 0, "/records/mine.txt", "/pictures/felt.png").ok());
    EXPECT_TRUE(store.SaveSound(1, 10, "").ok());
    EXPECT_TRUE(store.SetRuleFlag(14, 0).ok());
    return 1;
  };
  std::optional<Session> session = RunStartUp(dialogs, random, data.path(), choose);
  ASSERT_TRUE(session.has_value()) << (dialogs.errors.empty() ? "" : dialogs.errors[0]);
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_TRUE(random.AllUsed());

  EXPECT_EQ(session->dataFolder, data.path());
  EXPECT_EQ(session->store->dataFilePath(), data.file());
  EXPECT_EQ(session->humanUserCode, 1);
  EXPECT_EQ(session->maxCpuCode, 1005);
  const Player& me = session->players[1];
  EXPECT_EQ(me.userCode, 1);
  EXPECT_EQ(me.name, "太郎");
  EXPECT_EQ(me.experience, 250);
  EXPECT_EQ(me.gamesPlayed, 3);
  EXPECT_EQ(me.rating, 1500.0f);
  EXPECT_FALSE(me.isCpu);
  const std::int16_t opponents[] = {1004, 1002, 1005};
  // Seats 2 to 4 hold the opponents in draw order, each with its stored name, games and rating,
  // and each marked as a CPU.
  for (int seat = 2; seat <= 4; ++seat) {
    SCOPED_TRACE(seat);
    const Player& p = session->players[static_cast<std::size_t>(seat)];
    EXPECT_EQ(p.userCode, opponents[seat - 2]);
    const store::UserRow row = **session->store->LoadUser(p.userCode, false);
    EXPECT_EQ(p.name, row.name);
    EXPECT_EQ(p.gamesPlayed, row.stats.games);
    EXPECT_EQ(p.rating, row.stats.rating);
    EXPECT_TRUE(p.isCpu);
  }

  EXPECT_EQ(session->rules[14], 0);
  // Rule 14 comes from the table and is flagged as owned, and the whole rule set equals the
  // defaults overlaid with the table as LoadRules reads it.
  EXPECT_TRUE(session->rules.ruleOwned[14]);
  RuleSet fromFile = RuleSet::Defaults();
  store::RuleTableSource source(*session->store);
  ASSERT_TRUE(LoadRules(source, fromFile).ok());
  EXPECT_EQ(session->rules, fromFile);

  const PlayerSettings& settings = session->settings;
  EXPECT_EQ(settings.optionFlags[1], 2);
  EXPECT_EQ(settings.optionFlags[2], 1);
  EXPECT_EQ(settings.optionFlags[3], 1);
  EXPECT_EQ(settings.recordPathOption, "/records/mine.txt");
  EXPECT_EQ(settings.wallpaperPath, "/pictures/felt.png");
  // Sounds not saved point at files in the data folder, while sound 10, saved empty, stays empty.
  EXPECT_EQ(settings.soundPaths[1], (data.path() / "dahai.wav").string());
  EXPECT_EQ(settings.soundPaths[10], "");
  EXPECT_EQ(settings.soundPaths[11], (data.path() / "alarm.wav").string());

  // The store's money matches the wallet row, and the mode starts as a non-LAN host game with no
  // stage.
  EXPECT_EQ(session->store->money, (*session->store->LoadWallet())->money);
  EXPECT_FALSE(session->mode.isLanGame);
  EXPECT_TRUE(session->mode.isLanHost);
  EXPECT_EQ(session->mode.stageNumber, 0);
}

TEST(StartUp, RedrawsUntilTheThreeOpponentsDiffer) {
  DataFolder data;
  mj::test::FakeDialogs dialogs;
  // Seat 3 redraws 1002 twice; seat 4 redraws both taken codes.
  ScriptedRandom random({1002, 1002, 1002, 1004, 1002, 1004, 1003});
  std::optional<Session> session = RunStartUp(dialogs, random, data.path(), CreateTaro());
  ASSERT_TRUE(session.has_value());
  // Seven draws in all, one for seat 2, three for seat 3 and three for seat 4, so a redraw loop
  // that stops early or draws too often fails here.
  EXPECT_TRUE(random.AllUsed());
  EXPECT_EQ(session->players[2].userCode, 1002);
  EXPECT_EQ(session->players[3].userCode, 1004);
  EXPECT_EQ(session->players[4].userCode, 1003);
}

TEST(StartUp, EverySeedGivesThreeDifferentEnabledOpponents) {
  DataFolder data;
  mj::test::FakeDialogs dialogs;
  // The player is created once through a separate store, and every seed's run then finds code 1
  // already present.
  store::DataStore store(data.file(), dialogs);
  store.money = (*store.LoadWallet())->money;  // the check values count it
  ASSERT_TRUE(store::CreatePlayer(store, 1, "太郎", data.path()).ok());
  auto existing = [](store::DataStore&, Dialogs&, const fs::path&) -> std::int16_t { return 1; };
  std::set<int> seen;
  // Thirty seeds run over the same file, and each must draw three distinct codes within 1001 to
  // 1005.
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    SeededRandom random(seed);
    std::optional<Session> session = RunStartUp(dialogs, random, data.path(), existing);
    ASSERT_TRUE(session.has_value());
    std::set<int> codes;
    for (int seat = 2; seat <= 4; ++seat) codes.insert(session->players[static_cast<std::size_t>(seat)].userCode);
    EXPECT_EQ(codes.size(), 3u);
    EXPECT_GE(*codes.begin(), 1001);
    EXPECT_LE(*codes.rbegin(), 1005);
    seen.insert(codes.begin(), codes.end());
  }
  EXPECT_EQ(seen.size(), 5u);  // every enabled character turns up
}

TEST(StartUp, AFirstStartOffersTheLoginNameAndCreatesThePlayer) {
  DataFolder data;
  mj::test::FakeDialogs dialogs;
  SeededRandom random(3);
  std::string offered;
  // The handler drives the real name window: the login name must be its only entry, and a click on
  // Command1 accepts it.
  WhenShown<NameWindow>([&](NameWindow* window) {
    auto* names = FindControl<QComboBox>(window, QStringLiteral("Combo1"));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->count(), 1);
    offered = names->currentText().toStdString();
    // An account name the checks refuse is replaced, so the test goes on.
    const std::string login = store::TrimName(offered);
    if (login.empty() || store::CheckName(login) != store::NameProblem::None) names->setEditText("はじめ");
    QTest::mouseClick(FindControl<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
  });
  // With no chooser given, start-up shows NameWindow itself.
  std::optional<Session> session = RunStartUp(dialogs, random, data.path());
  EXPECT_EQ(offered, LoginName());
  ASSERT_TRUE(session.has_value());
  EXPECT_EQ(session->humanUserCode, 1);
  EXPECT_EQ(session->players[1].rating, 1500.0f);
  // A new player's record path and sounds default to files in the data folder.
  EXPECT_EQ(session->settings.recordPathOption, (data.path() / "Tsubakiya.txt").string());
  EXPECT_EQ(session->settings.soundPaths[6], (data.path() / "tumo.wav").string());
  EXPECT_TRUE(dialogs.errors.empty());
}

}  // namespace
}  // namespace mj::ui::test
