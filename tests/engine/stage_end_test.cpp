// The end of a stage game: after the final result, the clear or fail message
// and the reward character.
#include <gtest/gtest.h>

#include "hand/yaku_codes.h"
#include "rules/stage_presets.h"
#include "tests/engine/table_fixture.h"

namespace mj::engine::test {
namespace {

// A stage game opened, then its last hand (東四局 of the 東風戦) drawn with
// the dealer passing, so the game ends on these scores.
struct StageEnd : TableFixture {
  StageEnd(int stage, std::array<int, 4> scores, bool conditionMet) {
    TableState& s = State();
    s.mode.stageNumber = stage;
    ApplyStagePreset(s.rules, stage);
    s.rules.value[1] = 0;  // 東風戦, whatever the stage plays
    s.players[1].isCpu = false;
    table.OpenTable();
    s.mode.stageConditionMet = conditionMet;
    timers.SetTurnTimer(0);
    timers.SetResponseTimer(false);
    s.handNumber = 4;
    s.dealerSeat = 2;
    s.honba = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
      s.players[static_cast<std::size_t>(seat)].score = Money::FromPoints(scores[static_cast<std::size_t>(seat - 1)]);
      s.yakuList[static_cast<std::size_t>(seat)] = {};
      s.tenpaiAtDraw[static_cast<std::size_t>(seat)] = 0;
    }
    s.yakuList[1][0] = hand::yaku::kExhaustiveDraw;
    dialogs.infos.clear();
    table.EndHand(1, false);
  }
};

TEST(StageEnd, ClearedOrNotAfterTheFinalResult) {
  struct Row {
    const char* name;
    int stage;
    std::array<int, 4> scores;
    bool conditionMet;
    const char* message;
    bool unlocked;
  };
  const Row rows[] = {
      {"stage 1 alone on top", 1, {40000, 30000, 20000, 10000}, false, "STAGE 1 クリアーおめでとう！！", true},
      {"stage 1 on a shared first place", 1, {35000, 35000, 20000, 10000}, false, "STAGE 1 クリアーおめでとう！！", true},
      {"stage 7 second", 7, {30000, 40000, 20000, 10000}, false, "STAGE 7 の条件を満たせませんでした", false},
      {"stage 2 first without 断ヤオ", 2, {40000, 30000, 20000, 10000}, false, "STAGE 2 の条件を満たせませんでした", false},
      {"stage 2 first with 断ヤオ met", 2, {40000, 30000, 20000, 10000}, true, "STAGE 2 クリアーおめでとう！！", true},
      {"stage 13 met but third", 13, {20000, 30000, 20000, 30000}, true, "STAGE 13 の条件を満たせませんでした", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StageEnd t(row.stage, row.scores, row.conditionMet);
    ASSERT_TRUE(t.table.IsGameOver());
    EXPECT_EQ(t.view.gamesEnded, 1);
    // The final result comes first, the stage's message after it.
    ASSERT_EQ(t.dialogs.infos.size(), 2u) << (t.dialogs.infos.empty() ? "" : t.dialogs.infos[0]);
    EXPECT_EQ(t.dialogs.infos[0], "試合が終了しました");
    EXPECT_EQ(t.dialogs.infos[1], row.message);
    EXPECT_EQ(t.records.unlockedStages.count(row.stage), row.unlocked ? 1u : 0u);
  }
}

TEST(StageEnd, FreePlayShowsNoStageMessage) {
  StageEnd t(0, {40000, 30000, 20000, 10000}, true);
  ASSERT_TRUE(t.table.IsGameOver());
  EXPECT_EQ(t.dialogs.infos, (std::vector<std::string>{"試合が終了しました"}));
  EXPECT_TRUE(t.records.unlockedStages.empty());
}

}  // namespace
}  // namespace mj::engine::test
