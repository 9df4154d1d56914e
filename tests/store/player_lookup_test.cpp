// The name window's look-ups and the highest CPU code the opponents are drawn from.
#include <gtest/gtest.h>

#include "store/player_lookup.h"
#include "tests/store/store_fixture.h"

namespace mj::store::test {
namespace {

using PlayerLookup = StoreTest;

// Relies on AddUserStats creating a user row for a new code. A failing ASSERT_TRUE in this void
// helper leaves only the helper, not the calling test.
void AddHuman(DataStore& store, std::int16_t code, const std::string& name) {
  ASSERT_TRUE(store.AddUserStats(StatsDelta{code, name, false, {}}).ok());
}

TEST_F(PlayerLookup, FindsAPlayerOrACharacterByItsExactName) {
  AddHuman(store, 3, "太郎");
  struct Row {
    const char* name;
    std::optional<NamedUser> found;
  } rows[] = {{"すみれ", NamedUser{1001, true}}, {"太郎", NamedUser{3, false}}, {"太", std::nullopt},
              {"太郎 ", std::nullopt},           {"' OR 1=1 --", std::nullopt}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Matching is exact: a prefix or a trailing space finds nothing, and the quote-laden string is
    // looked up as a plain name.
    auto found = FindUserByName(store, r.name);
    ASSERT_TRUE(found.ok()) << found.status().message();
    ASSERT_EQ(found->has_value(), r.found.has_value());
    if (r.found) {
      EXPECT_EQ((*found)->code, r.found->code);
      EXPECT_EQ((*found)->isCpu, r.found->isCpu);
    }
  }
}

TEST_F(PlayerLookup, TheNextCodeFollowsTheHighestHumanPlayer) {
  auto first = NextHumanCode(store);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(*first, 1);  // the CPU characters do not count
  AddHuman(store, 1, "太郎");
  AddHuman(store, 7, "花子");
  auto next = NextHumanCode(store);
  ASSERT_TRUE(next.ok());
  // The next code is the highest human code plus one, so the gap between 1 and 7 is not reused.
  EXPECT_EQ(*next, 8);
}

TEST_F(PlayerLookup, TheHighestEnabledCharacterBoundsTheOpponents) {
  auto shipped = HighestEnabledCpuCode(store);
  ASSERT_TRUE(shipped.ok());
  // The highest enabled character in the shipped file is 1005.
  EXPECT_EQ(*shipped, std::optional<std::int16_t>(1005));
  ASSERT_TRUE(store.UnlockCharacter(4));  // 1009
  EXPECT_EQ(*HighestEnabledCpuCode(store), std::optional<std::int16_t>(1009));
  // Once this outside update leaves no qualifying row, the answer is an empty optional, not a
  // failure.
  Outside(path, "UPDATE ユーザーマスタ SET 有効フラグ = 0 WHERE 人間フラグ = 1");
  EXPECT_EQ(*HighestEnabledCpuCode(store), std::nullopt);
}

TEST_F(PlayerLookup, AMissingFileIsAFailureNotAnEmptyAnswer) {
  // Without the file, every look-up must return an error rather than "no match" or a default code.
  std::filesystem::remove(path);
  EXPECT_FALSE(FindUserByName(store, "すみれ").ok());
  EXPECT_FALSE(NextHumanCode(store).ok());
  EXPECT_FALSE(HighestEnabledCpuCode(store).ok());
}

}  // namespace
}  // namespace mj::store::test
