// The extra condition of a stage, tested by the settlement of each of the
// player's wins and kept for the rest of the game.
#include <gtest/gtest.h>

#include "hand/settlement.h"
#include "hand/win_evaluation.h"
#include "state/memory_records.h"
#include "tests/hand/win_fixture.h"

namespace mj::test {
namespace {

// A four-seat table set to one stage, with the standard evaluator and the in-memory records that
// settlement writes to. One instance keeps its state across calls to Win, which lets a test settle
// several wins in the same game.
struct StageWin {
  TableState state;
  hand::StandardWinEvaluator evaluator;
  MemoryRecords records;

  // Seats are indexed 1 to kSeats. Each seat starts at 25000 points with its user code equal to
  // its seat number, and only seat 1 is not CPU-played.
  explicit StageWin(int stage) {
    state.mode.stageNumber = stage;
    for (int seat = 1; seat <= kSeats; ++seat) {
      Player& p = state.players[static_cast<std::size_t>(seat)];
      p.score = Money::FromPoints(25000);
      p.userCode = static_cast<std::int16_t>(seat);
      p.isCpu = seat != 1;
    }
  }
  // Evaluates and settles the case's hand for seat 1; whether it was a win.
  bool Win(const HandCase& c) {
    // Prepare writes the case's rule words into state.rules, so they stay in force for later wins
    // on the same table.
    const hand::WinSituation w = Prepare(state, c);
    // A hand that the evaluator rejects returns here, before settlement, so the stage condition is
    // never evaluated for it.
    if (!EvaluateSituation(state, w)) return false;
    // Settlement reads turnStep. A tsumo uses 1; a ron uses twice the seat that hand::DiscarderFor
    // gives for seat 1.
    state.turnStep = static_cast<std::int16_t>(w.tsumo ? 1 : 2 * hand::DiscarderFor(1));
    // Only the settlement's status is checked here; the callers read stageConditionMet from the
    // state afterwards.
    return SettleHand(state, 1, evaluator, records).status.ok();
  }
};

// Each row gets a fresh table, so the flag shows only that row's win. Most stages pair a hand that
// meets the condition with a near miss, e.g. stage 2's 234m against 123m with riichi. The win
// itself is asserted first, so a hand that is not a win fails loudly instead of reading as "not
// met".
TEST(StageCondition, EachStageFromAConstructedWin) {
  struct Row {
    const char* name;
    int stage;
    HandCase hand;
    bool met;
  };
  // Stage 13 is met both by four dora with four ura and by eight dora without riichi, but not by
  // four dora with two ura. Stages 1, 7, 8 and free play (0) stay unmet even for a hand that meets
  // stage 3.
  const Row rows[] = {
      {"2 断ヤオ", 2, {"234m567p234s678s55p"}, true},
      {"2 riichi without 断ヤオ", 2, {"123m567p234s678s55p", "", "riichi"}, false},
      {"3 平和", 3, {"234m567p234s55p678s"}, true},
      {"3 断ヤオ on a double single wait", 3, {"234m567p234s678s88p"}, false},
      {"4 三色同順", 4, {"123m123p55p789m123s"}, true},
      {"4 riichi, no 三色", 4, {"123m123p55p789m234s", "", "riichi"}, false},
      {"5 リーチ 断ヤオ 平和 三色同順 together", 5, {"234m234p55s678s342s", "", "riichi"}, true},
      {"5 the same without リーチ", 5, {"234m234p55s678s342s"}, false},
      {"5 リーチ 平和 三色 with a terminal", 5, {"123m123p55s678s231s", "", "riichi"}, false},
      {"6 混一色 七対子", 6, {"11m33m55m77m99m11z22z"}, true},
      {"6 七対子 in two suits", 6, {"11m33m55m77m99m11p22p"}, false},
      {"9 清一色", 9, {"123456789m11m234m"}, true},
      {"9 混一色", 9, {"123456789m11z234m"}, false},
      {"10 嶺上開花", 10, {"234m567p678s55p", "a1111z", "tsumo rinshan"}, true},
      {"10 the same hand's plain tsumo", 10, {"234m567p678s55p", "a1111z", "tsumo"}, false},
      {"11 混老頭", 11, {"11m99m11p99p11s99s11z"}, true},
      {"11 七対子 with an 8", 11, {"11m99m11p99p11s88s11z"}, false},
      // 5 han and six dora: 11 han, ３倍満貫 under rule 49's 11-12.
      {"12 ３倍満貫", 12, {"234m234p55s678s342s", "", "riichi dora=4s1m1p3m3p"}, true},
      {"12 ten han is 倍満貫", 12, {"234m234p55s678s342s", "", "riichi dora=4s1m1p3m"}, false},
      {"13 four dora and four ura", 13, {"22m33m44m55p66p77s88s", "", "riichi dora=1m2m ura=3m4p"}, true},
      {"13 four dora and two ura", 13, {"22m33m44m55p66p77s88s", "", "riichi dora=1m2m ura=3m3p"}, false},
      {"13 eight dora without ura", 13, {"22m33m44m55p66p77s88s", "", "dora=1m2m3m4p"}, true},
      {"14 国士無双", 14, {"19m19p19s1234567z1m"}, true},
      {"14 a plain win", 14, {"234m567p234s678s55p"}, false},
      {"15 国士無双１３面待 as Ｗ役満", 15, {"19m19p19s1234567z1m", "", "", "41=1"}, true},
      {"15 国士無双 as a single 役満", 15, {"19m19p19s1234567z1m"}, false},
      {"1 has no extra condition", 1, {"234m567p234s55p678s"}, false},
      {"7 has no extra condition", 7, {"234m567p234s55p678s"}, false},
      {"8 has no extra condition", 8, {"234m567p234s55p678s"}, false},
      {"free play", 0, {"234m567p234s678s55p"}, false},
  };
  for (const Row& row : rows) {
    // The trace names the failing row, because every row runs inside this one test.
    SCOPED_TRACE(row.name);
    StageWin t(row.stage);
    ASSERT_TRUE(t.Win(row.hand)) << YakuListText(YakuListOf(t.state));
    // On failure this prints seat 1's yaku codes, limit label, dora count and ura count, so a
    // wrong result shows which part of the win decided it.
    EXPECT_EQ(t.state.mode.stageConditionMet, row.met)
        << YakuListText(YakuListOf(t.state)) << " " << t.state.limitLabel.Str() << " dora " << t.state.doraCount[1]
        << " ura " << t.state.uraCount[1];
  }
}

// The second win is riichi without 断ヤオ, which fails stage 2 on its own. The flag set by the first
// win is not cleared by it.
TEST(StageCondition, OnceMetItStaysForTheGame) {
  StageWin t(2);
  ASSERT_TRUE(t.Win({"234m567p234s678s55p"}));
  ASSERT_TRUE(t.state.mode.stageConditionMet);
  ASSERT_TRUE(t.Win({"123m567p234s678s55p", "", "riichi"}));
  EXPECT_TRUE(t.state.mode.stageConditionMet);
}

// This is the same 断ヤオ hand that meets stage 2 for seat 1, but here the situation is moved to seat
// 3. Its turnStep is derived from DiscarderFor(3) as in Win, and it is settled for seat 3, so the
// flag stays unset.
TEST(StageCondition, AnotherSeatsWinDoesNotCount) {
  StageWin t(2);
  HandCase tanyao{"234m567p234s678s55p"};
  hand::WinSituation w = Prepare(t.state, tanyao);
  w.seat = 3;
  ASSERT_TRUE(EvaluateSituation(t.state, w));
  t.state.turnStep = static_cast<std::int16_t>(2 * hand::DiscarderFor(3));
  ASSERT_TRUE(SettleHand(t.state, 3, t.evaluator, t.records).status.ok());
  EXPECT_FALSE(t.state.mode.stageConditionMet);
}

}  // namespace
}  // namespace mj::test
