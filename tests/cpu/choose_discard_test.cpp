/*
 * Tests ChooseDiscard. Each case builds seat hands with CpuTable and scripts the random choices
 * with ScriptedRandom. It passes the stored plan and a preferred position, then checks the tile at
 * the returned position with TileAt and, where it matters, the plan left in handPlan. The cases
 * cover choosing a plan, each plan's discard order, keeping a stored plan, tiles of no use, red
 * fives, tiles a chi forbids, and turning to defence after a riichi.
 */
#include "cpu/choose_discard.h"

#include <gtest/gtest.h>

#include "tests/cpu/cpu_fixtures.h"

namespace mj::cpu {
namespace {

using namespace test;

struct PlanRow {
  const char* name;
  const char* hand;
  std::vector<int> random;  // the scripted answers (0 scans upward, 1 downward)
  // Only the value 4 has an effect: the loop then gives the seat 20000, putting it last.
  int placement;            // 4 puts the seat last, anything else leaves all four level
  int plan;                 // handPlan afterwards
  const char* discard;
};

// Rows that differ only in random show the scan direction. The thirteen-orphans hand holds 5m, 5m,
// 6p and 2s outside its set; upward the 5m leaves, downward the 2s.
TEST(ChooseDiscard, EachPlanThrowsInItsOwnOrder) {
  const PlanRow rows[] = {
      {"seven pairs: a triplet before any single", "11m44m77p33s66s555p3z", {}, 1, kPlanSevenPairs, "5p"},
      {"seven pairs: the lowest single that is not dora", "11m44m77p33s66s2p8s9s3z", {}, 1, kPlanSevenPairs, "2p"},
      {"thirteen orphans upward: a simple", "19m19p19s1234z55m6p2s", {0}, 1, kPlanThirteenOrphans, "5m"},
      {"thirteen orphans downward: a simple", "19m19p19s1234z55m6p2s", {1}, 1, kPlanThirteenOrphans, "2s"},
      {"thirteen orphans: then a second copy", "119m19p199s123456z", {1}, 1, kPlanThirteenOrphans, "9s"},
      {"one suit upward: the first tile of another suit", "11234678m99m11z3p7s", {0}, 1, kPlanCharacters, "3p"},
      {"one suit downward", "11234678m99m11z3p7s", {1}, 1, kPlanCharacters, "7s"},
      {"one suit, last place: honours go upward", "1123467899m1156z", {0}, 4, kPlanCharacters, "1z"},
      {"one suit, last place: honours go downward", "1123467899m1156z", {1}, 4, kPlanCharacters, "6z"},
      {"one suit with nothing outside it: the rating", "1123467899m1156z", {0}, 1, kPlanCharacters, "1m"},
      {"pair hand upward: a single", "1199m3m11p6p5558s27z", {0}, 1, kPlanPairHand, "3m"},
      {"pair hand downward", "1199m3m11p6p5558s27z", {1}, 1, kPlanPairHand, "7z"},
  };
  for (const PlanRow& row : rows) {
    SCOPED_TRACE(row.name);
    TableState s = CpuTable(2, row.hand);
    if (row.placement == 4) SetScore(s, 2, 20000);
    ScriptedRandom random(row.random);
    const int position = ChooseDiscard(s, 2, s.handPlan[static_cast<std::size_t>(2)], 0, random);
    EXPECT_EQ(s.handPlan[2], row.plan);
    // The failure message prints the hand from index 1 on.
    EXPECT_EQ(TileAt(s, 2, position), row.discard) << Notation({s.handTiles[2].begin() + 1, s.handTiles[2].end()});
  }
}

// An indicator of 1p makes the 2p single a dora. The lowest single that is not dora is then 8s,
// where the row above without dora threw 2p.
TEST(ChooseDiscard, SevenPairsKeepsTheDoraSingle) {
  TableState s = CpuTable(2, "11m44m77p33s66s2p8s9s3z");
  SetDoraIndicator(s, "1p");
  ScriptedRandom random;
  EXPECT_EQ(TileAt(s, 2, ChooseDiscard(s, 2, s.handPlan[static_cast<std::size_t>(2)], 0, random)), "8s");
}

// The terminal and honour kinds held are 1m, 9m, 1p, 9p, 1s, 9s, 1z, 2z, 3z and 4z, ten in all.
// With the upward scan the first of them, 1m, leaves.
TEST(ChooseDiscard, ThirteenOrphansOutranksSevenPairs) {
  // Four edge pairs would make seven pairs, but ten terminal and honour kinds are held.
  TableState s = CpuTable(2, "1199m119p19s11z234z");
  ScriptedRandom random({0});
  const int position = ChooseDiscard(s, 2, s.handPlan[static_cast<std::size_t>(2)], 0, random);
  EXPECT_EQ(s.handPlan[2], kPlanThirteenOrphans);
  EXPECT_EQ(TileAt(s, 2, position), "1m");
}

TEST(ChooseDiscard, WithoutCallsNoOneSuitPlanIsChosen) {
  TableState s = CpuTable(2, "11234678m99m11z3p7s");
  // Rule 53 at 0 is the case the test name calls "without calls". The same hand that chose
  // kPlanCharacters above now keeps kPlanNone.
  s.rules.value[53] = 0;
  ScriptedRandom random;
  const int position = ChooseDiscard(s, 2, s.handPlan[static_cast<std::size_t>(2)], 0, random);
  EXPECT_EQ(s.handPlan[2], kPlanNone);
  EXPECT_EQ(TileAt(s, 2, position), "1m");  // rated: 123m and 678m are sets, the lone 1m is worth least
}

// The hand has nothing outside characters, so the preferred position 12 is used. It comes back as
// 11, the first position of the same kind.
TEST(ChooseDiscard, OneSuitWithNothingOutsideFallsBackOnThePreferredPosition) {
  TableState s = CpuTable(2, "1123467899m1156z");
  ScriptedRandom random({0});
  // Position 12 is the second 1z; the kind leaves from its first position.
  EXPECT_EQ(ChooseDiscard(s, 2, s.handPlan[static_cast<std::size_t>(2)], 12, random), 11);
}

TEST(ChooseDiscard, AStoredPlanKeepsItsOrder) {
  struct Row {
    const char* name;
    std::int16_t stored;
    int preferred;
    std::vector<int> random;
    const char* discard;
  } rows[] = {
      {"no plan: the isolated 9p", kPlanNone, 0, {0}, "9p"},
      {"the pair hand downward, offered a ready discard", kPlanPairHand, 3, {1}, "5z"},
      {"the pair hand upward", kPlanPairHand, 3, {0}, "2m"},
      {"defence stays without a riichi: an honour", kPlanDefence, 0, {0}, "5z"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row uses this hand. Only the stored plan, the preferred position and the scan
    // direction change.
    TableState s = CpuTable(2, "234m456p789s9p11s3m5z");
    s.handPlan[2] = row.stored;
    ScriptedRandom random(row.random);
    EXPECT_EQ(TileAt(s, 2, ChooseDiscard(s, 2, s.handPlan[static_cast<std::size_t>(2)], row.preferred, random)), row.discard);
    // Checks that ChooseDiscard left the stored plan as it was.
    EXPECT_EQ(s.handPlan[2], row.stored);
  }
}

// The first two rows differ only in seat, and each keeps its own seat wind while throwing another.
// The last two rows script two random answers.
TEST(ChooseDiscard, UselessTilesGoBeforeTheRating) {
  struct Row {
    const char* name;
    int seat;
    const char* hand;
    std::vector<int> random;
    const char* discard;
  } rows[] = {
      {"a guest wind: south seat keeps south", 2, "123m456p789s2z3z4z99m", {}, "3z"},
      {"a guest wind: west seat keeps west", 3, "123m456p789s2z3z4z99m", {}, "2z"},
      {"an isolated terminal, in order", 1, "1m5m6m7m3p4p5p5s6s7s9s9s1z1z", {1}, "1m"},
      {"an isolated terminal, in reverse: 9s has 6s7s and 5s", 1, "1m5m6m7m3p4p5p5s6s7s9p9s1z1z", {0}, "9p"},
      {"an isolated two", 1, "2m5m6m7m3p4p5p5s6s7s8s8s1z1z", {1, 1}, "2m"},
      {"a single dragon", 1, "2m3m5m6m7m3p4p5p5s6s7s8s8s5z", {0, 0}, "5z"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TableState s = CpuTable(row.seat, row.hand);
    ScriptedRandom random(row.random);
    EXPECT_EQ(TileAt(s, row.seat, ChooseDiscard(s, row.seat, s.handPlan[static_cast<std::size_t>(row.seat)], 0, random)), row.discard);
    EXPECT_EQ(s.handPlan[static_cast<std::size_t>(row.seat)], kPlanNone);
  }
}

// The hand holds three fives of pins, one of them red, so the seven-pairs order throws one of the
// three. With rule 38 at 0 position 11 leaves, and with 1 position 12 leaves.
TEST(ChooseDiscard, APlainFiveLeavesBeforeARedOneOnlyWhileRedFivesArePlayed) {
  for (int rule38 : {0, 1}) {
    SCOPED_TRACE(rule38);
    TableState s = CpuTable(2, "11m44m77p33s66s055p3z");
    s.rules.value[38] = static_cast<std::int16_t>(rule38);
    ScriptedRandom random;
    EXPECT_EQ(ChooseDiscard(s, 2, s.handPlan[static_cast<std::size_t>(2)], 0, random), rule38 == 0 ? 11 : 12);
  }
}

// Seat 2 called 2s3s on a 4s: 4s and 1s may not be thrown next.
TableState AfterChi(std::string_view hand) {
  TableState s = CpuTable(2, hand);
  s.hasCalled[2] = true;
  s.chiTiles[2][1] = Tile("2s");
  s.chiTiles[2][2] = Tile("3s");
  s.chiTiles[2][3] = Tile("4s");
  s.kuikaeBan[1] = Tile("4s");
  s.kuikaeBan[2] = Tile("1s");
  return s;
}

// With one forbidden 1s, it is left out of the counts and 5p is chosen. With two, neither copy may
// leave, and the choice falls to 1m.
TEST(ChooseDiscard, ATileTheCallForbidsIsNeverChosen) {
  struct Row {
    const char* name;
    const char* hand;
    const char* discard;
  } rows[] = {
      {"a single forbidden 1s is out of the counts", "123m456m789p1s5p", "5p"},
      {"nor does its second copy leave", "123m456m789p1s1s", "1m"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TableState s = AfterChi(row.hand);
    ScriptedRandom random;
    EXPECT_EQ(TileAt(s, 2, ChooseDiscard(s, 2, s.handPlan[static_cast<std::size_t>(2)], 0, random)), row.discard);
  }
}

// Seat 3's riichi with 8m and 9p listed as safe turns the 45000 leader to defence, and it throws
// the 9p it holds. After the score drops to 20000, the plan stays and the same tile leaves.
TEST(ChooseDiscard, AfterARiichiTheSeatTurnsToDefenceAndThrowsASafeTile) {
  TableState s = CpuTable(1, "23m456p789s1z2z3m5p9p7z");
  AddToRiver(s, 3, "1m2m3p4s5z");
  SetRiichi(s, 3, 5);
  s.riichiSafeTiles[1] = Tile("8m");
  s.riichiSafeTiles[2] = Tile("9p");
  SetScore(s, 1, 45000);
  ScriptedRandom random;
  EXPECT_EQ(TileAt(s, 1, ChooseDiscard(s, 1, s.handPlan[static_cast<std::size_t>(1)], 0, random)), "9p");
  EXPECT_EQ(s.handPlan[1], kPlanDefence);
  // Defence stays for the rest of the hand, even once the seat is behind.
  SetScore(s, 1, 20000);
  EXPECT_EQ(TileAt(s, 1, ChooseDiscard(s, 1, s.handPlan[static_cast<std::size_t>(1)], 0, random)), "9p");
}

// Seat 3's river of 1m, 2m, 3p, 4s and 5z does not hold the 4z, so that tile counts as dangerous.
// The seat throws the listed safe 9p and turns to defence.
TEST(ChooseDiscard, ADangerousUselessTileTurnsALeaderToDefence) {
  // 4z is a guest wind for the east seat, but the riichi seat has not thrown it.
  TableState s = CpuTable(1, "23m456p789s4z3m5p9p7z7z");
  AddToRiver(s, 3, "1m2m3p4s5z");
  SetRiichi(s, 3, 5);
  s.riichiSafeTiles[1] = Tile("9p");
  ScriptedRandom random;
  EXPECT_EQ(TileAt(s, 1, ChooseDiscard(s, 1, s.handPlan[static_cast<std::size_t>(1)], 0, random)), "9p");
  EXPECT_EQ(s.handPlan[1], kPlanDefence);
}

}  // namespace
}  // namespace mj::cpu
