// The lobby's steps on a copy of the shipped data file: joining, the host's
// start with CPU characters for the empty seats, the 通信マスタ rows and
// every client's seats.
#include <gtest/gtest.h>

#include <cstdio>

#include "common/random_source.h"
#include "lan/lan_rules.h"
#include "lan/lobby.h"
#include "lan/message_file.h"
#include "store/player_lookup.h"
#include "store/row_types.h"
#include "tests/store/store_fixture.h"

namespace mj::lan {
namespace {

// A store test with three human users, codes 1 to 3, added as 太郎, 花子 and 次郎, so that lobby names
// can be looked up.
class Lobby : public store::test::StoreTest {
 protected:
  Lobby() {
    for (const auto& [code, name] : {std::pair<std::int16_t, const char*>{1, "太郎"}, {2, "花子"}, {3, "次郎"}}) {
      EXPECT_TRUE(store.AddUserStats(StatsDelta{code, name, false, {}}).ok());
    }
  }
  std::string file = (folder.path() / "Q_LANTERN.tmp").string();
};

TEST_F(Lobby, AGuestJoinsOnceAndIsRefusedWhereNoEntryIsOpen) {
  // Join's outcomes are traced in order. With no file it is NotOpen. After 太郎 opens the entry, 花子
  // joins. Her second attempt gives SameName and leaves the file byte for byte unchanged. 次郎 and A
  // fill four names, so B gets Full.
  EXPECT_EQ(Join(file, "花子"), JoinOutcome::NotOpen);  // no file
  ASSERT_TRUE(OpenEntry(file, "太郎").ok());
  EXPECT_EQ(Join(file, "花子"), JoinOutcome::Joined);
  const std::string before = store::test::ReadBytes(file);
  EXPECT_EQ(Join(file, "花子"), JoinOutcome::SameName);
  EXPECT_EQ(store::test::ReadBytes(file), before);  // unchanged
  EXPECT_EQ(OtherParticipants(*ReadLobbyLines(file), "花子"), std::vector<std::string>{"太郎"});
  EXPECT_EQ(Join(file, "次郎"), JoinOutcome::Joined);
  EXPECT_EQ(Join(file, "A"), JoinOutcome::Joined);
  EXPECT_EQ(Join(file, "B"), JoinOutcome::Full);
  // A file that carries a running game's messages is no entry.
  ASSERT_TRUE(ReplaceLines(file, {"LANEOS0001B001LANEOS"}, false).ok());
  EXPECT_EQ(Join(file, "C"), JoinOutcome::NotOpen);
}

// The file ends in "Bo" with no line end. Join finishes that line before appending, so "Bo" and 花子
// stay separate names.
TEST_F(Lobby, AJoinAfterALineLeftWithoutItsEndKeepsTheNamesApart) {
  {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    std::fputs("Alice\r\nBo", f);
    std::fclose(f);
  }
  EXPECT_EQ(Join(file, "花子"), JoinOutcome::Joined);
  EXPECT_EQ(*ReadLobbyLines(file), (std::vector<std::string>{"Alice", "Bo", "花子"}));
}

TEST_F(Lobby, StartingWithOneGuestSeatsTwoDifferentCharacters) {
  ASSERT_TRUE(OpenEntry(file, "太郎").ok());
  ASSERT_EQ(Join(file, "花子"), JoinOutcome::Joined);
  // Twenty seeds vary the draw. With one guest, two seats go to CPU characters. Each seed must
  // pick two different codes between 1001 and the 1005 passed to StartGame, and the host must stay
  // at seat 1.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    SeededRandom random(seed);
    ASSERT_TRUE(StartGame(store, random, file, "Q_LANTERN", "太郎", {"花子"}, 1005).ok());
    const Result<std::vector<std::string>> lines = ReadLobbyLines(file);
    ASSERT_TRUE(lines.ok());
    const std::optional<StartBlock> block = ParseStartBlock(*lines);
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->names[1], "太郎");
    std::vector<std::int16_t> cpus;
    for (int seat = 2; seat <= kSeats; ++seat) {
      const auto found = store::FindUserByName(store, block->names[static_cast<std::size_t>(seat)]);
      ASSERT_TRUE(found.ok() && found->has_value());
      if ((*found)->isCpu) cpus.push_back((*found)->code);
    }
    ASSERT_EQ(cpus.size(), 2u);
    EXPECT_NE(cpus[0], cpus[1]);
    for (std::int16_t code : cpus) EXPECT_TRUE(code >= 1001 && code <= 1005);
    // Written back as an entry for the next round of the loop.
    ASSERT_TRUE(OpenEntry(file, "太郎").ok());
  }
}

// Each guest's acknowledgement is recorded under the passphrase. The check turns true only after
// both 花子 (code 2) and 次郎 (code 3) have acknowledged. A passphrase with no rows at all already
// reads as acknowledged.
TEST_F(Lobby, TheHostWaitsForEveryGuestsAcknowledgement) {
  ASSERT_TRUE(OpenEntry(file, "太郎").ok());
  SeededRandom random(4);
  ASSERT_TRUE(StartGame(store, random, file, "Q_LANTERN", "太郎", {"花子", "次郎"}, 1005).ok());
  EXPECT_FALSE(*EveryoneAcknowledged(store, "Q_LANTERN"));
  ASSERT_TRUE(Acknowledge(store, 2, "Q_LANTERN").ok());
  EXPECT_FALSE(*EveryoneAcknowledged(store, "Q_LANTERN"));
  ASSERT_TRUE(Acknowledge(store, 3, "Q_LANTERN").ok());
  EXPECT_TRUE(*EveryoneAcknowledged(store, "Q_LANTERN"));
  // A start under another passphrase leaves these rows alone.
  EXPECT_TRUE(*EveryoneAcknowledged(store, "OTHER"));
}

TEST_F(Lobby, EveryClientSeesTheTableFromItsOwnSeat) {
  StartBlock block;
  block.firstDealer = 1;
  block.names = {"", "太郎", "花子", "すみれ", "次郎"};
  // Each client seats the same block from its own name. The host is at seat 1. For 花子, at lobby
  // seat 2, the host is at seat 4 and lobby seat 3's CPU すみれ is at seat 2. A name absent from the
  // block fails.
  const Result<LanSeating> host = SeatPlayers(store, block, "太郎");
  const Result<LanSeating> guest = SeatPlayers(store, block, "花子");
  ASSERT_TRUE(host.ok() && guest.ok());
  EXPECT_EQ(host->lanHostSeat, 1);
  EXPECT_EQ(guest->lanHostSeat, 4);  // the host to the guest's left
  EXPECT_EQ(guest->players[1].name, "花子");
  EXPECT_EQ(guest->players[2].name, "すみれ");
  EXPECT_TRUE(guest->players[2].isCpu);
  EXPECT_EQ(guest->players[4].userCode, 1);
  EXPECT_FALSE(SeatPlayers(store, block, "誰か").ok());
}

// The second reload finds no change and shows no notice. After the store's rule flag 1 is set to
// 0, the next reload reports the change and loads the 0. Renaming the flag column from an outside
// connection makes the reload fail with the read-failed error.
TEST_F(Lobby, ALanTableOpensUnderTheSharedRulesAndSaysWhenTheyChanged) {
  RuleSet rules = RuleSet::Defaults();
  ASSERT_TRUE(ReloadRulesForLanTable(store, rules, dialogs));
  dialogs.infos.clear();
  ASSERT_TRUE(ReloadRulesForLanTable(store, rules, dialogs));
  EXPECT_TRUE(dialogs.infos.empty());  // nothing changed since
  // Another machine changes a rule in the shared file.
  ASSERT_TRUE(store.SetRuleFlag(1, 0).ok());
  ASSERT_TRUE(ReloadRulesForLanTable(store, rules, dialogs));
  EXPECT_EQ(dialogs.infos, std::vector<std::string>{std::string(kRulesChangedText)});
  EXPECT_EQ(rules[1], 0);
  store::test::Outside(path, "ALTER TABLE ルールマスタ RENAME COLUMN ルールフラグ TO 旧フラグ");
  EXPECT_FALSE(ReloadRulesForLanTable(store, rules, dialogs));
  EXPECT_EQ(dialogs.errors, std::vector<std::string>{std::string(kLanRulesReadFailedText)});
}

}  // namespace
}  // namespace mj::lan
