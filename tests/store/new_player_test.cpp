// Creating a player: the user row and its default option and sound rows.
#include <gtest/gtest.h>

#include <fstream>

#include "store/new_player.h"
#include "tests/store/store_fixture.h"

namespace mj::store::test {
namespace {

using NewPlayer = StoreTest;

TEST_F(NewPlayer, GetsTheDefaultRowsAndKeepsTheCheckValid) {
  // Cleared first to show that CreatePlayer turns statistics back on.
  store.statsEnabled = false;
  const CreatePlayerOutcome created = CreatePlayer(store, 1, "太郎", "/games/tsubakiya");
  ASSERT_TRUE(created.ok()) << created.status.message();
  EXPECT_TRUE(store.statsEnabled);

  const UserRow user = User(1);
  EXPECT_EQ(user.name, "太郎");
  EXPECT_FALSE(user.isCpu);
  EXPECT_TRUE(user.enabled);
  // A new player starts with every statistic at zero except a rating of 1500.
  UserStats fresh;
  fresh.rating = 1500.0f;
  EXPECT_EQ(user.stats, fresh);

  for (std::int16_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    auto option = store.LoadOption(1, k);
    ASSERT_TRUE(option.ok() && option->has_value());
    // Options 1–3 hold flag 1 with empty paths; option 4 holds flag 0 and a text-file path under
    // the folder given to CreatePlayer.
    const OptionRow expected = k <= 3 ? OptionRow{1, "", ""} : OptionRow{0, "/games/tsubakiya/Tsubakiya.txt", ""};
    EXPECT_EQ(**option, expected);
  }
  // The eleven sound files in the order of sound codes 1–11, each expected under the given folder
  // with a .wav suffix.
  const char* sounds[] = {"dahai", "chii", "pon", "kan", "reach", "tumo",
                          "ron", "chonbo", "ryukyoku", "lvup", "alarm"};
  for (std::int16_t k = 1; k <= 11; ++k) {
    SCOPED_TRACE(k);
    auto sound = store.LoadSound(1, k);
    ASSERT_TRUE(sound.ok() && sound->has_value());
    EXPECT_EQ(**sound, std::string("/games/tsubakiya/") + sounds[k - 1] + ".wav");
  }
  EXPECT_TRUE(VerifiesAtStartUp());
}

TEST_F(NewPlayer, AFailureNamesItsTableAndLeavesNoPartOfThePlayer) {
  const std::string fresh = ReadBytes(path);
  struct Row {
    const char* name;
    std::int16_t code;
    const char* sabotage;  // what another program did to the file first
    std::string_view text;
  } rows[] = {
      {"the code is taken", 1001, "", kUserCreateFailedText},
      {"options refused", 1,
       "CREATE TRIGGER refuse BEFORE INSERT ON オプションマスタ WHEN NEW.コード = 4 BEGIN SELECT RAISE(ABORT, 'no'); END",
       kOptionCreateFailedText},
      {"sounds refused", 1,
       "CREATE TRIGGER refuse BEFORE INSERT ON 効果音マスタ WHEN NEW.コード = 11 BEGIN SELECT RAISE(ABORT, 'no'); END",
       kSoundCreateFailedText},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row starts from a byte copy of the untouched file, so one row's trigger or partial rows
    // cannot leak into the next.
    std::filesystem::remove(path);
    { std::ofstream(path, std::ios::binary) << fresh; }
    // Each trigger refuses only the last insert of its table, option 4 or sound 11. The player's
    // earlier rows in that table are already written when the failure comes, so they must be
    // undone.
    if (*r.sabotage != '\0') Outside(path, r.sabotage);
    const CreatePlayerOutcome created = CreatePlayer(store, r.code, "太郎", folder.path());
    EXPECT_FALSE(created.ok());
    EXPECT_EQ(created.failureText, r.text);
    // Code 1001 already belongs to a shipped character, so its user row exists and is not checked.
    // For the other rows no user, option or sound row may remain.
    if (r.code != 1001) {
      EXPECT_FALSE(store.LoadUser(r.code, false)->has_value());
    }
    EXPECT_FALSE(store.LoadOption(r.code, 1)->has_value());
    EXPECT_FALSE(store.LoadSound(r.code, 1)->has_value());
    // The rolled-back attempt must also leave the check values consistent.
    EXPECT_TRUE(VerifiesAtStartUp());
  }
}

}  // namespace
}  // namespace mj::store::test
