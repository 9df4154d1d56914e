/*
 * Drives one hand from an arranged wall through the table's turn timer and checks how it ends: an
 * exhaustive draw with noten payments, the stop on an empty wall, several rons on one discard
 * under rule 20, and the four-winds abort under rule 24. Dealt builds a fixture. It applies an
 * optional rule tweak before the wall and first dealer are set and the table opens. PlayFirstHand
 * then ticks until the view counts one ended hand, and Score reads a seat's whole points.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hand/draw_evaluation.h"
#include "hand/yaku_codes.h"
#include "tests/engine/arranged_wall.h"
#include "tests/engine/table_fixture.h"

namespace mj::engine {
namespace {

// Noten shapes that no draw can complete, for seats that only pass tiles on.
constexpr const char* kDeadHand = "2m5m8m2p5p8p2s5s8s3m6m3p6p";

struct Dealt {
  test::TableFixture fixture;
  explicit Dealt(const test::WallPlan& plan, void (*tweak)(RuleSet&) = nullptr, bool record = false)
      : fixture(1, TableOptions{1, record, ""}) {
    TableState& s = fixture.State();
    // The tweak edits the rules before OpenTable, so the first hand is already dealt and played
    // under them.
    if (tweak != nullptr) tweak(s.rules);
    fixture.table.SetNextWall(test::ArrangedWall(plan));
    fixture.table.SetFirstDealer(plan.dealer);
    fixture.table.OpenTable();
  }
  // Ticks until the first hand has ended.
  void PlayFirstHand() {
    // The 2000-step cap stops a stuck table from looping forever. Tick returning false means no
    // timer is running, so nothing could move the hand on.
    for (int step = 0; step < 2000 && fixture.view.handsEnded == 0; ++step) {
      if (!fixture.Tick()) FAIL() << "waiting with no timer running";
    }
    ASSERT_EQ(fixture.view.handsEnded, 1);
  }
  std::int64_t Score(int seat) { return fixture.State().players[static_cast<std::size_t>(seat)].score.WholePoints(); }
};

test::WallPlan PlanWithDealerOne() {
  test::WallPlan plan;
  plan.dealer = 1;
  plan.breakPos = 1;
  return plan;
}

// Only dealer seat 1 is tenpai and the dead hands never win, so the wall runs out. Its 3000 noten
// payment is 1000 from each of the three: 25000 + 3000 = 28000 and 25000 - 1000 = 24000. The
// dealer stays and honba rises to 1.
TEST(TurnCycle, ExhaustiveDrawAfterTheSeventiethTilePaysNoten) {
  test::WallPlan plan = PlanWithDealerOne();
  plan.hands = {"", "111z222z333z444z5z", kDeadHand, kDeadHand, kDeadHand};  // the other 白 lie in the dead wall
  Dealt table(plan);
  ASSERT_EQ(table.fixture.State().dealerSeat, 1);
  table.PlayFirstHand();
  const TableState& s = table.fixture.State();
  EXPECT_EQ(table.Score(1), 28000);  // the tenpai dealer takes 3000
  for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(table.Score(seat), 24000);
  EXPECT_EQ(s.dealerSeat, 1);  // tenpai: the dealer stays
  EXPECT_EQ(s.handNumber, 1);
  EXPECT_EQ(s.honba, 1);
  // Each player's records, looked up by user code, count exactly one hand played.
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(table.fixture.records.users[s.players[static_cast<std::size_t>(seat)].userCode].amounts.hands, 1);
}

TEST(TurnCycle, HandEndsBeforeTheDrawOnAnEmptyWall) {
  test::WallPlan plan = PlanWithDealerOne();
  plan.hands = {"", "111z222z333z444z5z", kDeadHand, kDeadHand, kDeadHand};
  Dealt table(plan, nullptr, /*record=*/true);
  test::TableFixture& f = table.fixture;
  int draws = 0;
  int remainingBeforeLastTick = -2;
  for (int step = 0; step < 2000 && f.view.handsEnded == 0; ++step) {
    // Record lines whose second character is 'G' are counted as draws. Both the count and
    // wallRemaining are sampled before each tick, so after the loop they show the state the final
    // tick found.
    draws = static_cast<int>(std::count_if(f.State().recordLines.begin(), f.State().recordLines.end(),
                                           [](const std::string& e) { return e[1] == 'G'; }));
    remainingBeforeLastTick = f.State().wallRemaining;
    f.table.OnTurnTimer();
  }
  // A remaining count of 0 before the last tick, with 70 draws, shows the hand ended on finding
  // the wall empty rather than drawing again.
  EXPECT_EQ(remainingBeforeLastTick, 0);  // the hand ended on the tick that found the wall empty
  EXPECT_EQ(draws, 70);
  EXPECT_EQ(f.view.handsEnded, 1);
}

struct RonRow {
  const char* name;
  int rule20;
  bool seat4Waits;
  std::vector<int> settled;  // winners in the order they are paid
  bool aborted;
};

// Seat 1 draws 5p from a dead hand. Seats 2 and 3 wait on 5p, and seat 4 does too when seat4Waits
// is set. Rule 20 at 0 lets only the nearest seat win and aborts on three. At 1 it allows two
// winners but still aborts on three, and at 2 all three win. An abort shows seat 1 in settled with
// the triple-ron ending and adds a honba.
TEST(TurnCycle, SeveralRonsOnOneDiscardFollowRule20) {
  const RonRow rows[] = {
      {"no double ron: three abort", 0, true, {}, true},
      {"no double ron: the nearest wins", 0, false, {2}, false},
      {"double ron allowed, three abort", 1, true, {}, true},
      {"double ron", 1, false, {2, 3}, false},
      {"triple ron", 2, true, {2, 3, 4}, false},
  };
  for (const RonRow& row : rows) {
    SCOPED_TRACE(row.name);
    test::WallPlan plan = PlanWithDealerOne();
    plan.hands = {"", "1m4m7m1p4p7p9p1s9s8p3p6m9m", "234m567m234s678s5p", "345m678m345s456s5p",
                  row.seat4Waits ? "234m888p345s777s5p" : kDeadHand};
    plan.draws = {"", "5p", "", "", ""};
    const int rule20 = row.rule20;
    // A lambda that converts to the plain function pointer Dealt takes cannot capture, so the
    // row's rule value is passed through this static, set before each Dealt.
    static int ruleForTweak;
    ruleForTweak = rule20;
    Dealt table(plan, [](RuleSet& rules) { rules.value[20] = static_cast<std::int16_t>(ruleForTweak); });
    table.PlayFirstHand();
    const TableState& s = table.fixture.State();
    EXPECT_EQ(table.fixture.view.settled, row.aborted ? std::vector<int>{1} : row.settled);
    if (row.aborted) {
      EXPECT_EQ(table.fixture.view.endings, std::vector<YakuCode>{hand::yaku::kTripleRon});
      EXPECT_EQ(s.honba, 1);
      continue;
    }
    std::int64_t paid = 0;
    for (int winner : row.settled) {
      EXPECT_GT(table.Score(winner), 25000);
      paid += table.Score(winner) - 25000;
    }
    // The discarder's loss equals the sum of every winner's gain over 25000.
    EXPECT_EQ(25000 - table.Score(1), paid);  // the discarder pays each winner
  }
}

// Seat 1 is dealer and every seat draws 1z on its first turn. The test expects the four-winds
// abort with no points moving and honba rising to 1. Rule 24 at 1 keeps seat 1 as dealer, and at 0
// the deal passes to seat 2.
TEST(TurnCycle, FourWindsAbortOnTheFirstDiscards) {
  for (int rule24 : {0, 1}) {
    SCOPED_TRACE(rule24);
    test::WallPlan plan = PlanWithDealerOne();
    plan.hands = {"", kDeadHand, kDeadHand, kDeadHand, "1m4m7m1p4p7p9p1s9s8p3p6m9m"};
    plan.draws = {"", "1z", "1z", "1z", "1z"};
    static int ruleForTweak;
    ruleForTweak = rule24;
    Dealt table(plan, [](RuleSet& rules) { rules.value[24] = static_cast<std::int16_t>(ruleForTweak); });
    table.PlayFirstHand();
    const TableState& s = table.fixture.State();
    EXPECT_EQ(table.fixture.view.endings, std::vector<YakuCode>{hand::yaku::kFourWinds});
    EXPECT_EQ(s.honba, 1);
    EXPECT_EQ(s.dealerSeat, rule24 == 1 ? 1 : 2);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(table.Score(seat), 25000);
  }
}

}  // namespace
}  // namespace mj::engine
