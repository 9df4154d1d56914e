/*
 * Drives seat 1, the human seat, through HumanTable: each test deals a written wall with Plan,
 * ticks the running timers until seat 1 is offered something or may discard, then presses a button
 * and checks the state it leaves. The state checked is the call made, the turn step, the recorded
 * answer, furiten and the toggles. LitButtons folds the CanPress and CanClickTable predicates into
 * one string in a fixed order, so a whole row of buttons is compared in a single assertion.
 */
#include <gtest/gtest.h>

#include <functional>

#include "hand/yaku_codes.h"
#include "tests/engine/human_table.h"

namespace mj::engine {
namespace {

using test::HumanTable;
using test::kNoWaitHand;
using test::Plan;
using test::WallPlan;

// Seat 1 waits on 5p alone with 断么九.
constexpr const char* kWaitsOn5p = "234m567m234s678s5p";
// Eleven kinds of terminals and honours: 九種九牌 on the first draw.
constexpr const char* kNineKinds = "1m9m1p9p1s9s1z2z3z4z5z2m3m";
// Three 1m: the fourth drawn makes a concealed kan.
constexpr const char* kThree1m = "1m1m1m5m8m3p6p9p2s5s8s1z2z";

// The lit buttons in display order, as the window would show them.
std::string LitButtons(const HumanSeat& t) {
  // Names are joined with single spaces in the order of the add calls below, so an empty string
  // means no button is lit.
  std::string lit;
  auto add = [&](bool on, const char* name) {
    if (on) lit += lit.empty() ? name : std::string(" ") + name;
  };
  add(t.CanPressPass(), "無視");
  add(t.CanPressChi(), "チー");
  add(t.CanPressPon(), "ポン");
  add(t.CanPressKan(), "カン");
  add(t.CanPressRiichi(), "立直");
  add(t.CanPressWin(), "倒牌");
  add(t.CanClickTable(), "卓");
  return lit;
}

// Ticks until seat 1 is asked something or may discard.
bool TickToSeat1Turn(HumanTable& t) {
  // Stops either when seat 1 may pass an offer or when it may throw from the drawn position;
  // TickUntil returns false if the hand ends or no timer runs first.
  return t.TickUntil([&] { return t.human.CanPressPass() || t.human.CanDiscard(kDrawnPosition); });
}

// One case: the wall, an action taken once seat 1 is reached, and the expected lit string.
struct ButtonRow {
  const char* name;
  WallPlan plan;
  std::function<void(HumanSeat&)> then;
  const char* lit;
};

// The rows show that the riichi stick takes カン off the row, that a chi selection keeps only 無視 and
// チー lit, and that an answered offer lights nothing.
TEST(HumanActions, EachPredicateLightsItsButton) {
  auto nothing = [](HumanSeat&) {};
  // Seat 1 holds two 7z for the pon on seat 3's 7z, and 2m3m for the chi on seat 4's 4m; seat 4 is
  // the seat just before seat 1, the one a chi takes from.
  const ButtonRow rows[] = {
      {"seat 1 to discard, nothing on offer", Plan(1, {"", kNoWaitHand}, {"", "5z"}), nothing, "立直"},
      {"a pon on seat 3's discard", Plan(3, {"", "2m5m8m3p6p9p2s5s8s1z2z7z7z", kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "", "", "7z"}),
       nothing, "無視 ポン 卓"},
      {"a chi on seat 4's discard", Plan(4, {"", "2m3m8m3p6p9p2s5s8s1z2z3z4z", kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "", "", "", "4m"}),
       nothing, "無視 チー 卓"},
      {"a concealed kan on the drawn tile", Plan(1, {"", kThree1m}, {"", "1m"}), nothing, "無視 カン 立直 卓"},
      {"the riichi stick out with a kan on offer", Plan(1, {"", kThree1m}, {"", "1m"}), [](HumanSeat& t) { t.PressRiichi(); },
       "無視 立直 卓"},
      {"a ron on seat 2's discard", Plan(2, {"", kWaitsOn5p, kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "", "5p"}), nothing,
       "無視 倒牌 卓"},
      {"nine kinds of terminals and honours on the first draw", Plan(1, {"", kNineKinds}, {"", "6z"}), nothing,
       "無視 立直 倒牌 卓"},
      {"during a chi selection", Plan(4, {"", "3m4m6m3p6p9p2s5s8s1z2z3z4z", kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "", "", "", "5m"}),
       [](HumanSeat& t) { t.PressChi(); }, "無視 チー"},
      {"after the answer", Plan(3, {"", "2m5m8m3p6p9p2s5s8s1z2z7z7z", kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "", "", "7z"}),
       [](HumanSeat& t) { t.PressPass(); }, ""},
  };
  for (const ButtonRow& row : rows) {
    SCOPED_TRACE(row.name);
    HumanTable t(row.plan);
    // ASSERT stops a row whose wall never brings seat 1 an offer or a discard, so no buttons are
    // read from the wrong state.
    ASSERT_TRUE(TickToSeat1Turn(t));
    row.then(t.human);
    EXPECT_EQ(LitButtons(t.human), row.lit);
  }
}

// With only one way to make the call, pressing its button makes the meld at once with no selection
// step, and play moves straight to seat 1's discard.
TEST(HumanActions, AnAnswerWithOneOptionIsCarriedOutAtOnce) {
  struct Row {
    const char* name;
    WallPlan plan;
    std::function<void(HumanSeat&)> press;
    std::function<bool(const TableState&)> done;
    const char* litAfter;  // a concealed kan leaves riichi open
  };
  const Row rows[] = {
      {"ポン", Plan(3, {"", "2m5m8m3p6p9p2s5s8s1z2z7z7z", kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "", "", "7z"}),
       [](HumanSeat& t) { t.PressPon(); }, [](const TableState& s) { return s.ponKinds[1][1] == mj::test::Tile("7z"); }, ""},
      {"チー", Plan(4, {"", "2m3m8m3p6p9p2s5s8s1z2z3z4z", kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "", "", "", "4m"}),
       [](HumanSeat& t) { t.PressChi(); }, [](const TableState& s) { return s.chiTiles[1][1] == mj::test::Tile("2m"); }, ""},
      {"カン", Plan(1, {"", kThree1m}, {"", "1m"}), [](HumanSeat& t) { t.PressKan(); },
       [](const TableState& s) { return s.closedKanKinds[1][1] == mj::test::Tile("1m"); }, "立直"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HumanTable t(row.plan);
    ASSERT_TRUE(TickToSeat1Turn(t));
    row.press(t.human);
    EXPECT_TRUE(row.done(t.State()));
    EXPECT_EQ(t.State().currentSeat, 1);
    // Step 2 is seat 1's discard step, the same step TickToSeat1Discard waits for.
    EXPECT_EQ(t.State().turnStep, 2);
    EXPECT_EQ(LitButtons(t.human), row.litAfter);
  }
}

// The nine-kinds draw is ended through PressWin, and the view records kNineTerminals as the only
// ending.
TEST(HumanActions, NineKindsAreDeclaredWithTheWinButton) {
  HumanTable t(Plan(1, {"", kNineKinds, kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "6z"}));
  ASSERT_TRUE(TickToSeat1Turn(t));
  t.human.PressWin();
  EXPECT_TRUE(t.HandEnded());
  EXPECT_EQ(t.fixture.view.endings, std::vector<YakuCode>{hand::yaku::kNineTerminals});
}

// Both inputs must record kAnswerPass for seat 1 and let play go on without a call.
TEST(HumanActions, TheTableClickPassesLikeTheButton) {
  for (bool click : {false, true}) {
    SCOPED_TRACE(click ? "a click on the table" : "無視");
    HumanTable t(Plan(3, {"", "2m5m8m3p6p9p2s5s8s1z2z7z7z", kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "", "", "7z"}));
    ASSERT_TRUE(TickToSeat1Turn(t));
    click ? t.human.ClickTable() : t.human.PressPass();
    EXPECT_EQ(t.State().callResponse[1], kAnswerPass);
    // Step 7 is 2*4-1, the draw step of seat 4, which follows seat 3.
    EXPECT_EQ(t.State().turnStep, 7);  // seat 4 draws next
    EXPECT_FALSE(t.State().hasCalled[1]);
  }
}

// With the no-calls toggle on, the pon on another seat's discard is passed with no response timer.
// A concealed kan on seat 1's own draw is still offered, with the timer running and カン lit.
TEST(HumanActions, NoCallsPassesDiscardOffersButStillWaitsOnTheOwnKan) {
  struct Row {
    const char* name;
    WallPlan plan;
    bool waits;
  };
  const Row rows[] = {
      {"a pon on a discard", Plan(3, {"", "2m5m8m3p6p9p2s5s8s1z2z7z7z", kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "", "", "7z"}), false},
      {"a concealed kan on the own draw", Plan(1, {"", kThree1m}, {"", "1m"}), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HumanTable t(row.plan);
    t.human.ToggleNoCalls();
    ASSERT_TRUE(t.State().noCallsToggle);
    // Tick until the offered tile has been answered one way or the other.
    ASSERT_TRUE(t.TickUntil([&] { return t.fixture.timers.responseRunning || t.State().riverCount[1] > 0 || t.State().turnStep == 7; }));
    // The tick condition stops on whichever happens first: seat 1 being asked, seat 1 discarding,
    // or seat 4 reaching its draw.
    EXPECT_EQ(t.fixture.timers.responseRunning, row.waits);
    EXPECT_EQ(t.human.CanPressKan(), row.waits);
    EXPECT_FALSE(t.human.CanPressPon());
  }
}

TEST(HumanActions, LettingRonsPassMakesTheSeatFuritenUntilItsNextDraw) {
  // Seat 2 deals and throws 5p, seat 3 another; seat 1 waits on 5p.
  for (bool letPass : {false, true}) {
    SCOPED_TRACE(letPass ? "栄和見逃し checked" : "unchecked");
    // Seat 2 deals; the draws are 7z for seat 1, 5p for seats 2 and 3, and 6z for seat 4.
    HumanTable t(Plan(2, {"", kWaitsOn5p, kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "7z", "5p", "5p", "6z"}));
    if (letPass) t.human.ToggleLetRonsPass();
    // Stops right after seat 2's first discard, the 5p seat 1 could ron.
    ASSERT_TRUE(t.TickUntil([&] { return t.State().riverCount[2] == 1; }));
    const TableState& s = t.State();
    EXPECT_EQ(t.human.CanPressWin(), !letPass);
    // The unchecked case ends once the win button is shown lit.
    if (!letPass) continue;
    EXPECT_TRUE(s.missedWinFuriten[1]);
    EXPECT_FALSE(t.fixture.timers.responseRunning);  // passed silently
    // Seat 3's 5p passes the same way; seat 1's own draw ends the furiten.
    ASSERT_TRUE(t.TickUntil([&] { return s.turnStep == 1 && s.handTiles[1][kDrawnPosition] == 0 && s.riverCount[3] == 1; }));
    // Seat 1 is still furiten while it sits at its own draw step with no tile drawn yet.
    EXPECT_TRUE(s.missedWinFuriten[1]);
    // This single tick draws seat 1's tile, and the draw clears the missed-win furiten.
    ASSERT_TRUE(t.Tick());
    EXPECT_FALSE(s.missedWinFuriten[1]);
  }
}

// No-calls is toggled twice and so is back off. Only let-rons-pass is still on when StartHand
// runs, so its reset is what the last check shows.
TEST(HumanActions, TogglesFlipAndANewHandClearsThem) {
  HumanTable t(Plan(1, {"", kNoWaitHand}, {"", "5z"}));
  t.human.ToggleNoCalls();
  t.human.ToggleLetRonsPass();
  EXPECT_TRUE(t.State().noCallsToggle && t.State().letRonsPassToggle);
  t.human.ToggleNoCalls();
  EXPECT_FALSE(t.State().noCallsToggle);
  ASSERT_TRUE(t.table().StartHand().ok());
  EXPECT_FALSE(t.State().letRonsPassToggle);
}

}  // namespace
}  // namespace mj::engine
