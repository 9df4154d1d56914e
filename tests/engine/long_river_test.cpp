// A seat that is fed calls discards more often than the others: its river
// must hold every discard, and the tiles past the 23rd count like the rest.
#include <gtest/gtest.h>

#include <algorithm>

#include "cpu/discard_context.h"
#include "hand/unseen_count.h"
#include "tests/engine/arranged_wall.h"
#include "tests/engine/table_fixture.h"

namespace mj::engine {
namespace {

// Seat 1 pons every discard it can; seat 4 pons seat 1's discards. Nobody
// else calls, nobody wins or kans. Each seat throws its draw, or after a call
// its last tile the call allows (the hands keep their pairs in front of the
// honours they give away).
class FeedingSeat final : public SeatController {
 public:
  SeatAnswer Respond(const SeatView& view) override {
    const TableState& s = view.table;
    const int seat = view.seat;
    const auto i = static_cast<std::size_t>(seat);
    if (seat == 1 && s.mayPon[i]) return {kAnswerPon};
    if (seat == 4 && s.currentSeat == 1 && s.mayPon[i]) return {kAnswerPon};
    return {kAnswerPass};
  }
  std::optional<DiscardChoice> ChooseDiscard(const SeatView& view) override {
    const TableState& s = view.table;
    const int seat = view.seat;
    const HandRow& hand = s.handTiles[static_cast<std::size_t>(seat)];
    if (hand[kDrawnPosition] != kNoTile) return DiscardChoice{kDrawnPosition};
    for (int p = kDrawnPosition - 1; p >= 1; --p) {
      const TileCode tile = hand[static_cast<std::size_t>(p)];
      if (tile != kNoTile && !cpu::IsForbiddenAfterCall(s, tile)) return DiscardChoice{p};
    }
    return DiscardChoice{LastTilePosition(s, seat)};
  }
};

// Seat 1 (the dealer) throws 7p, 8s, 3m and 5p, each ponned by seat 4, which
// skips seats 2 and 3; then seat 2 throws 2m, 6m, 3p and 4s, each ponned by
// seat 1, which skips seats 3 and 4. Nine draws give seat 1 nine turns; the
// 61 draws left in turn give it 15 more: 24 discards.
test::WallPlan FedWall() {
  test::WallPlan plan;
  plan.dealer = 1;
  plan.breakPos = 1;
  plan.hands = {"", "2m2m6m6m3p3p4s4s1z2z3z4z5z", "", "", "3m3m5p5p7p7p8s8s1z2z3z4z5z"};
  // The live wall in draw order: 7p 8s 3m 5p 9m 2m 6m 3p 4s (slots by seat in turn).
  plan.draws = {"", "7p9m4s", "8s2m", "3m6m", "5p3p"};
  return plan;
}

TEST(LongRiver, ASeatFedWithCallsKeepsEveryDiscardPastTheTwentyThird) {
  test::TableFixture f;
  FeedingSeat seats;
  for (int seat = 1; seat <= kSeats; ++seat) f.table.SetSeatController(seat, seats);
  f.table.SetNextWall(test::ArrangedWall(FedWall()));
  f.table.SetFirstDealer(1);
  f.table.OpenTable();
  const Money total = StartingScore(f.State().rules) * kSeats;
  int most = 0;
  TileCode twentyFourth = kNoTile;
  int unseenBefore = -1, unseenAfter = -1;
  for (int step = 0; step < 2000 && f.view.handsEnded == 0; ++step) {
    const TableState before = f.State();
    ASSERT_TRUE(f.Tick());
    ASSERT_EQ(CheckTableInvariants(f.State(), total), "") << "step " << step;
    const TableState& s = f.State();
    most = std::max<int>(most, s.riverCount[1]);
    if (before.riverCount[1] == 23 && s.riverCount[1] == 24) {
      twentyFourth = s.riverTiles[1][24];
      const TileCode kind = TileKind(twentyFourth);
      unseenBefore = hand::UnseenCount(before, 3, kind, false);
      unseenAfter = hand::UnseenCount(s, 3, kind, false);
    }
  }
  EXPECT_EQ(f.view.handsEnded, 1);
  EXPECT_EQ(most, 24);
  EXPECT_NE(twentyFourth, kNoTile);
  // The 24th discard is seen like any other.
  EXPECT_EQ(unseenAfter, unseenBefore - 1);
}

}  // namespace
}  // namespace mj::engine
