/*
 * Drives the bookkeeping for the kan, kanburi and last-copy local yaku: the Note functions are
 * called directly on a bare TableState and checked field by field, then whole hands are played
 * through a table fixture with an arranged wall. KanningSeat acts as all four seats and records
 * the kan inputs at each discard it chooses, so the tests can see what the engine held when the
 * discard was made. Riichi marking is checked both by calling NoteRiichiWait directly and by
 * declaring riichi on a live table, where the discard that fixes the riichi sets the mark.
 */
#include "engine/local_yaku_inputs.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/tsumogiri_seat.h"
#include "hand/yaku_codes.h"
#include "tests/engine/arranged_wall.h"
#include "tests/engine/call_fixtures.h"
#include "tests/engine/table_fixture.h"

namespace mj::engine {
namespace {

// The three kan fields in one value, so a whole snapshot can be compared with ==.
struct KanInputs {
  bool discardAfterKan;
  int kanRunCount;
  bool kanOfRedDragon;
  bool operator==(const KanInputs&) const = default;
};

KanInputs InputsOf(const TableState& s) { return {s.discardAfterKan, s.kanRunCount, s.kanOfRedDragon}; }

TEST(LocalYakuInputs, KansRunUntilTheTurnPasses) {
  TableState s;
  s.discardAfterKan = true;  // from an earlier replacement draw
  // Declaring a kan clears a discardAfterKan left over from earlier, starts the run at 1 and notes
  // whether the kan was of kRed.
  NoteKanDeclared(s, kRed);
  EXPECT_EQ(InputsOf(s), (KanInputs{false, 1, true}));
  s.discardAfterKan = true;  // the replacement draw
  // A second kan in the same turn raises the run to 2; kind 5 is not kRed, so the red-dragon flag
  // drops.
  NoteKanDeclared(s, 5);
  EXPECT_EQ(InputsOf(s), (KanInputs{false, 2, false}));
  s.discardAfterKan = true;
  // Passing the turn resets all three fields, including the discardAfterKan set just before.
  NoteTurnPassed(s);
  EXPECT_EQ(InputsOf(s), (KanInputs{false, 0, false}));
  NoteKanDeclared(s, kRed);
  s.lastCopyWin[2] = true;
  // Clearing per-hand state resets the kan run and also the last-copy marks.
  ClearPerHandState(s);
  EXPECT_EQ(InputsOf(s), (KanInputs{false, 0, false}));
  EXPECT_FALSE(s.lastCopyWin[2]);
}

TEST(LocalYakuInputs, RiichiOnTheLastCopy) {
  struct Row {
    const char* name;
    const char* hand;      // seat 1's thirteen tiles after its riichi discard
    const char* river2;    // seat 2's river
    const char* ponBy3;    // a pon seat 3 made on seat 2's last river tile
    const char* dora;
    bool inForce;
    bool marked;
  };
  // Seat 1 waits on 5s in every row except the fourth, where it waits on two kinds. A seat is
  // marked only when a single copy of the wait is left unseen: one in hand plus two in the river
  // leaves one in the first row, but two in the second row.
  const Row rows[] = {
      {"one 5s left of a single wait", "123m456m789m123p5s", "5s5s", "", "", true, true},
      {"two left", "123m456m789m123p5s", "5s", "", "", true, false},
      {"not in force", "123m456m789m123p5s", "5s5s", "", "", false, false},
      {"two kinds waited on", "123m456m789m23p55s", "1p1p1p", "", "", true, false},
      {"a dora indicator is seen", "123m456m789m11p46s", "5s5s", "", "5s", true, true},
      {"a pon's called tile counts once", "123m456m789m11p46s", "1z5s", "5s", "", true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TableState s;
    s.rules.SetLocalYaku(hand::yaku::kZetchou, row.inForce ? 1 : 0);
    mj::test::SetHand(s, 1, row.hand);
    mj::test::AddToRiver(s, 2, row.river2);
    // In a pon row, seat 2's last river tile is marked as taken and seat 3 gets a pon of that
    // kind. The pon's three tiles include the taken river tile, so three copies are seen, not
    // four.
    if (*row.ponBy3 != '\0') {
      s.riverTakenByCall[2][static_cast<std::size_t>(s.riverCount[2])] = true;
      s.ponKinds[3][1] = mj::test::Tile(row.ponBy3);
      s.hasCalled[3] = true;
    }
    if (*row.dora != '\0') s.doraIndicators[1] = mj::test::Tile(row.dora);
    // Seat 1's wait and the tiles seen by it are judged from the state as it stands, marking the
    // seat or not.
    NoteRiichiWait(s, 1);
    EXPECT_EQ(s.lastCopyWin[1], row.marked);
  }
}

// Declares every kan it is offered on its own tile, takes every win, and
// discards the first tile of one kind when it holds it (else the last tile).
// Each discard it chooses notes the kan inputs of the moment.
class KanningSeat final : public SeatController {
 public:
  // Wins whenever a ron is offered; kans only on its own turn and only as kanSeat; passes on
  // everything else.
  SeatAnswer Respond(const SeatView& v) override {
    const TableState& s = v.table;
    const auto i = static_cast<std::size_t>(v.seat);
    if (s.canRon[i]) return {kAnswerWin};
    return {s.mayKan[i] && s.currentSeat == v.seat && v.seat == kanSeat ? kAnswerKan : kAnswerPass};
  }
  // Records the seat and the kan inputs before choosing, so the tests see what the engine held at
  // that discard.
  std::optional<DiscardChoice> ChooseDiscard(const SeatView& v) override {
    const TableState& s = v.table;
    const int seat = v.seat;
    seen.push_back({seat, InputsOf(s)});
    const HandRow& hand = s.handTiles[static_cast<std::size_t>(seat)];
    for (int p = 1; p <= kHandPositions; ++p) {
      if (hand[static_cast<std::size_t>(p)] == discardKind) return DiscardChoice{p, false};
    }
    // Used when no tile of discardKind is held.
    return DiscardChoice{LastTilePosition(s, seat), false};
  }

  int kanSeat = 1;
  TileCode discardKind = 1;  // 1m
  std::vector<std::pair<int, KanInputs>> seen;
};

// Thirteen scattered tiles for the seats that neither kan nor wait.
constexpr const char* kDeadHand = "2m5m8m2p5p8p2s5s8s3m6m3p6p";

// Seat 1 deals, draws 7z onto its hand and kans; seat 2 waits on 1m with no
// yaku of its own.
struct KanTable {
  test::TableFixture fixture;
  KanningSeat seats;
  KanTable(const char* dealerHand, bool kanburi) {
    test::WallPlan plan;
    plan.dealer = 1;
    // Index 0 is unused because seats are numbered from 1. Seat 2's hand is the one waiting on 1m.
    plan.hands = {"", dealerHand, "23m456p789p456s11z", kDeadHand, kDeadHand};
    // The dealer's first draw of 7z gives it the four copies for the kan, and seats 2 to 4 each
    // draw 9s.
    plan.draws = {"", "7z", "9s", "9s", "9s"};
    TableState& s = fixture.State();
    // Whether kanburi counts as a yaku decides whether seat 2 can win on the discard after the
    // kan.
    s.rules.SetLocalYaku(hand::yaku::kKanburi, kanburi ? 1 : 0);
    for (int seat = 1; seat <= kSeats; ++seat) fixture.table.SetSeatController(seat, seats);
    fixture.table.SetNextWall(test::ArrangedWall(plan));
    fixture.table.SetFirstDealer(1);
    fixture.table.OpenTable();
  }
  // Ticks until `discards` discards were chosen or a hand was settled.
  void Play(std::size_t discards) {
    // The 200-step bound keeps a stuck hand from looping forever; the loop stops early on the
    // first settled win.
    for (int step = 0; step < 200 && seats.seen.size() < discards && fixture.view.settled.empty(); ++step) {
      ASSERT_TRUE(fixture.Tick()) << "waiting with no timer running";
    }
  }
};

// Three 7z plus the drawn 7z make the kan, and the 1m in it is the tile KanningSeat discards
// afterwards.
constexpr const char* kRedDragonKanHand = "777z1m2m5m8m2p5p8p2s5s";

TEST(LocalYakuInputs, TheDiscardAfterAKanIsWonAsKanburi) {
  KanTable table(kRedDragonKanHand, true);
  table.Play(2);
  ASSERT_EQ(table.seats.seen.size(), 1u);
  // Seat 1's discard after its kan sees discardAfterKan set, a run of one and a kan of kRed. Seat
  // 2 rons that 1m, so no second discard is ever chosen.
  EXPECT_EQ(table.seats.seen[0].second, (KanInputs{true, 1, true}));
  ASSERT_EQ(table.fixture.view.settled, std::vector<int>{2});
  EXPECT_EQ(table.fixture.view.settledLists[0][0], hand::yaku::kKanburi);
}

TEST(LocalYakuInputs, TheNextTurnStartsWithoutTheKan) {
  KanTable table(kRedDragonKanHand, false);
  table.Play(2);
  ASSERT_EQ(table.seats.seen.size(), 2u);
  EXPECT_EQ(table.seats.seen[0], std::make_pair(1, KanInputs{true, 1, true}));
  // With kanburi off, seat 2 passes on the 1m and discards on its own turn, by which time passing
  // the turn has reset all three fields.
  EXPECT_EQ(table.seats.seen[1], std::make_pair(2, KanInputs{false, 0, false}));
  EXPECT_TRUE(table.fixture.view.settled.empty()) << "without 槓振り seat 2 has no yaku";
}

TEST(LocalYakuInputs, TwoKansInOneTurnMakeARun) {
  // Four 6z and three 7z plus the drawn 7z give two kans before the first discard.
  KanTable table("6666z777z1m2m5m8m2p5p", false);
  table.Play(1);
  ASSERT_EQ(table.seats.seen.size(), 1u);
  EXPECT_TRUE(table.seats.seen[0].second.discardAfterKan);
  EXPECT_EQ(table.seats.seen[0].second.kanRunCount, 2);
  // The second closed kan recorded for seat 1 is kRed.
  EXPECT_EQ(table.fixture.State().closedKanKinds[1][2], kRed);
  EXPECT_TRUE(table.seats.seen[0].second.kanOfRedDragon) << "the last kan was of 中";
}

// The discard that fixes a riichi marks the seat.
TEST(LocalYakuInputs, TheRiichiDiscardMarksTheLastCopy) {
  // The same single wait on 5s, with and without riichi: only the riichi discard sets the mark.
  for (bool riichi : {true, false}) {
    SCOPED_TRACE(riichi);
    test::TableFixture fixture;
    test::WallPlan plan;
    plan.dealer = 1;
    plan.hands = {"", "123m456m789m123p5s", kDeadHand, kDeadHand, kDeadHand};
    plan.draws = {"", "1z"};
    TableState& s = fixture.State();
    s.rules.SetLocalYaku(hand::yaku::kZetchou, 1);
    fixture.table.SetNextWall(test::ArrangedWall(plan));
    fixture.table.SetFirstDealer(1);
    fixture.table.OpenTable();
    // Firing the turn timer once makes the dealer draw; turnStep 2 is the point where it may
    // discard.
    fixture.table.OnTurnTimer();  // the dealer draws 1z
    ASSERT_EQ(s.turnStep, 2);
    // Two 5s in seat 3's river, plus the 5s in seat 1's hand, leave one copy unseen.
    mj::test::AddToRiver(s, 3, "5s5s");
    if (riichi) fixture.table.DeclareRiichi(1, false);
    // The discard of the drawn tile is what fixes a pending riichi and, with it, sets the
    // last-copy mark.
    fixture.table.Discard(1, kDrawnPosition);
    EXPECT_EQ(s.InRiichi(1), riichi);
    EXPECT_EQ(s.lastCopyWin[1], riichi);
  }
}

}  // namespace
}  // namespace mj::engine
