/*
 * Checks which hand positions seat 1 may throw and what a click on a tile does: the kuikae refusal
 * after a pon, the riichi lock to the drawn tile, no discard outside seat 1's turn, and the chi
 * and kan selections where a click picks among raised tiles. Each test ticks HumanTable to the
 * needed state, clicks through ClickHandTile as the window would, and reads riverCount to see
 * whether a click discarded.
 */
#include <gtest/gtest.h>

#include "tests/engine/human_table.h"

namespace mj::engine {
namespace {

using test::HumanTable;
using test::kNoWaitHand;
using test::Plan;

// Like kNoWaitHand, with no 5m.
constexpr const char* kNo5mHand = "1m4m7m3p6p9p2s5s8s1z2z3z4z";
// The exact dialog text expected when a click is refused because the tile is of the kind just
// called.
constexpr std::string_view kKuikaeRefused = "喰い換えなしルールの為この牌を切る事はできません";

struct KuikaeRow {
  const char* name;
  const char* hand;      // dealt in this order; with 理牌 off it stays so
  const char* refused;   // the tile of the called kind left in the hand
};

// Both rows keep a third tile of the called kind after the pon, once a plain 5m and once the red
// 0m.
TEST(HumanDiscard, AfterAPonOf5mNo5mMayBeDiscarded) {
  const KuikaeRow rows[] = {
      {"a plain 5m", "5m5m5m8m3p6p9p2s5s8s1z2z3z", "5m"},
      {"a red 5m", "5m5m0m8m3p6p9p2s5s8s1z2z3z", "0m"},
  };
  for (const KuikaeRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Seat 3 deals and throws a 5m; seat 1 pons it with the first two of its 5m.
    HumanTable t(Plan(3, {"", row.hand, kNo5mHand, kNo5mHand, kNo5mHand}, {"", "", "", "5m"}), [](RuleSet& rules) {
      rules.value[39] = 0;
      rules.value[52] = 0;
    });
    ASSERT_TRUE(t.TickUntil([&] { return t.human.CanPressPon(); }));
    t.human.PressPon();
    // The pon is made and seat 1 now owes a discard, with no drawn tile.
    ASSERT_EQ(t.State().turnStep, 2);
    // PositionOf matches the exact code, so the red 0m is found apart from the plain 5m.
    const int refused = t.PositionOf(row.refused);
    ASSERT_NE(refused, 0);

    // The refused click only shows the dialog: the river stays empty and CanDiscard agrees.
    t.human.ClickHandTile(refused);
    EXPECT_EQ(t.fixture.dialogs.infos, std::vector<std::string>{std::string(kKuikaeRefused)});
    EXPECT_EQ(t.State().riverCount[1], 0);
    EXPECT_FALSE(t.human.CanDiscard(refused));
    t.human.ClickHandTile(kDrawnPosition);  // no drawn tile after a call
    EXPECT_EQ(t.State().riverCount[1], 0);

    // 8m is of another kind, so it goes to the river and no second dialog appears.
    t.human.ClickHandTile(t.PositionOf("8m"));
    EXPECT_EQ(t.State().riverCount[1], 1);
    EXPECT_EQ(t.fixture.dialogs.infos.size(), 1u);
  }
}

// Seat 1 draws 5z and then 7z; it throws 5z with riichi, then waits for its next draw.
TEST(HumanDiscard, InRiichiOnlyTheDrawnTileGoes) {
  HumanTable t(Plan(1, {"", kNoWaitHand, kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "5z7z", "6z", "6z", "6z"}));
  ASSERT_TRUE(t.TickToSeat1Discard());
  t.human.PressRiichi();
  t.human.ClickHandTile(kDrawnPosition);
  ASSERT_TRUE(t.TickUntil([&] { return t.State().turnStep == 2 && t.State().handTiles[1][kDrawnPosition] != 0; }));
  // A snapshot of the hand, to show that each refused click leaves it untouched.
  const HandRow before = t.State().handTiles[1];
  for (int pos = 1; pos < kDrawnPosition; ++pos) {
    SCOPED_TRACE(pos);
    EXPECT_FALSE(t.human.CanDiscard(pos));
    t.human.ClickHandTile(pos);
    EXPECT_EQ(t.State().handTiles[1], before);
    EXPECT_EQ(t.State().riverCount[1], 1);
  }
  t.human.ClickHandTile(kDrawnPosition);
  EXPECT_EQ(t.State().riverCount[1], 2);
  // The drawn 7z becomes the second river tile, after the 5z thrown with riichi.
  EXPECT_EQ(t.State().riverTiles[1][2], mj::test::Tile("7z"));
}

TEST(HumanDiscard, NoDiscardBeforeTheDrawOrOnAnotherSeatsTurn) {
  HumanTable t(Plan(2, {"", kNoWaitHand, kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "5z", "6z", "6z", "6z"}));
  // Seat 2 deals, so before any tick it is not seat 1's turn.
  for (int pos = 1; pos <= kDrawnPosition; ++pos) EXPECT_FALSE(t.human.CanDiscard(pos));
  // Step 1 is seat 1's draw step; no position may go before the tile is drawn.
  ASSERT_TRUE(t.TickUntil([&] { return t.State().turnStep == 1; }));
  for (int pos = 1; pos <= kDrawnPosition; ++pos) EXPECT_FALSE(t.human.CanDiscard(pos));
  t.human.ClickHandTile(1);
  EXPECT_EQ(t.State().riverCount[1], 0);
}

TEST(HumanDiscard, AChiSelectionWithTwoOptions) {
  // Seat 4 throws 5m; seat 1 may chi it with 3m4m or with 4m6m.
  HumanTable t(Plan(4, {"", "3m4m6m3p6p9p2s5s8s1z2z3z4z", kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "", "", "", "5m"}));
  ASSERT_TRUE(t.TickUntil([&] { return t.human.CanPressChi(); }));
  t.human.PressChi();
  // The selection is open and no answer is recorded until a raised tile is clicked.
  ASSERT_EQ(t.State().chiSelecting, 1);
  ASSERT_EQ(t.State().callResponse[1], kAnswerNone);
  const int m3 = t.PositionOf("3m"), m4 = t.PositionOf("4m"), m6 = t.PositionOf("6m"), p9 = t.PositionOf("9p");
  // 4m belongs to both pairs. Clicking 3m raises 3m4m, clicking 6m raises 4m6m, and 9p is in
  // neither pair, so it raises nothing.
  EXPECT_EQ(t.human.RaisedPositions(m3), (std::vector<int>{m3, m4}));
  EXPECT_EQ(t.human.RaisedPositions(m6), (std::vector<int>{m4, m6}));
  EXPECT_EQ(t.human.RaisedPositions(p9), std::vector<int>{});

  t.human.ClickHandTile(p9);  // not raised: nothing happens
  EXPECT_EQ(t.State().chiSelecting, 1);
  EXPECT_EQ(t.State().callResponse[1], kAnswerNone);
  EXPECT_FALSE(t.human.CanClickTable());

  // Choosing 6m makes the chi 4m5m6m: 4m and 6m leave the hand, 3m stays, and seat 1 moves to its
  // discard step.
  t.human.ClickHandTile(m6);
  const TableState& s = t.State();
  EXPECT_EQ(s.chiTiles[1][1], mj::test::Tile("4m"));
  EXPECT_EQ(s.chiTiles[1][3], mj::test::Tile("6m"));
  EXPECT_NE(t.PositionOf("3m"), 0);
  EXPECT_EQ(t.PositionOf("4m"), 0);
  EXPECT_EQ(s.currentSeat, 1);
  EXPECT_EQ(s.turnStep, 2);
}

TEST(HumanDiscard, AKanSelectionEndsOnAClickOutsideItsOptions) {
  // Seat 1 holds three 1m and four 9p; the drawn 1m gives two possible concealed kans, so pressing
  // カン opens a selection.
  HumanTable t(Plan(1, {"", "1m1m1m9p9p9p9p5m8m2s5s8s1z"}, {"", "1m"}));
  ASSERT_TRUE(t.TickUntil([&] { return t.human.CanPressKan(); }));
  t.human.PressKan();
  ASSERT_EQ(t.State().kanSelecting, 1);
  EXPECT_EQ(t.human.RaisedPositions(t.PositionOf("9p")).size(), 4u);

  // A click outside the raised tiles closes the selection with no answer and no discard, and
  // leaves カン lit to try again.
  t.human.ClickHandTile(t.PositionOf("8m"));
  EXPECT_EQ(t.State().kanSelecting, 0);
  EXPECT_EQ(t.State().callResponse[1], kAnswerNone);
  EXPECT_EQ(t.State().riverCount[1], 0);  // the click did not discard either
  EXPECT_TRUE(t.human.CanPressKan());

  t.human.PressKan();
  t.human.ClickHandTile(t.PositionOf("9p"));
  EXPECT_EQ(t.State().closedKanKinds[1][1], mj::test::Tile("9p"));
  // Only the chosen 9p kan is made; the 1m kan is not made with it.
  EXPECT_EQ(t.State().closedKanKinds[1][2], 0);
}

}  // namespace
}  // namespace mj::engine
