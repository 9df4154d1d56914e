// The invariant checker against states broken on purpose: a checker that
// always passes would let every one of them through.
#include "engine/invariants.h"

#include <gtest/gtest.h>

#include "tests/engine/table_fixture.h"

namespace mj::engine {
namespace {

// A hand in progress: every seat has drawn and discarded a few times.
struct Playing {
  // The fixed seed makes the 24 ticks reach the same mid-hand state on every run.
  test::TableFixture fixture{7};
  Money total;
  Playing() {
    fixture.table.OpenTable();
    for (int tick = 0; tick < 24; ++tick) fixture.Tick();
    // The checker is given the table's total money, so any change that creates points, in scores
    // or in riichi sticks, shows up as a mismatch.
    total = StartingScore(fixture.State().rules) * kSeats;
  }
};

// Scans positions from 1 upward and returns the first that holds a tile, or 0 when the seat holds
// none.
int FirstTilePosition(const TableState& s, int seat) {
  for (int p = 1; p <= kHandPositions; ++p) {
    if (s.handTiles[static_cast<std::size_t>(seat)][static_cast<std::size_t>(p)] != kNoTile) return p;
  }
  return 0;
}

// Each row breaks its own copy of a valid state in one way and expects the checker's message to
// contain a fragment naming that break.
TEST(TableInvariants, EveryBrokenStateIsNamed) {
  struct Row {
    const char* name;
    void (*breakIt)(TableState&);
    const char* says;
  } rows[] = {
      {"a tile lost from a hand",
       [](TableState& s) { s.handTiles[2][static_cast<std::size_t>(FirstTilePosition(s, 2))] = kNoTile; }, "tiles in hands"},
      {"a tile copied into a river",
       [](TableState& s) {
         // Pre-incrementing the count appends a new river entry; the tile it copies still sits in
         // the hand, so one tile now exists twice.
         s.riverTiles[3][static_cast<std::size_t>(++s.riverCount[3])] =
             s.handTiles[3][static_cast<std::size_t>(FirstTilePosition(s, 3))];
       },
       "tile"},
      {"a fifth copy of a kind",
       [](TableState& s) {
         // Seat 1 keeps its tile, and four more copies go to seats 2, 3 and 4, so that kind
         // appears at least five times.
         const TileCode tile = s.handTiles[1][static_cast<std::size_t>(FirstTilePosition(s, 1))];
         for (int seat = 2; seat <= kSeats; ++seat) s.handTiles[static_cast<std::size_t>(seat)][1] = tile;
         s.handTiles[4][2] = tile;
       },
       "more often than the wall holds it"},
      {"points from nothing", [](TableState& s) { s.players[1].score += Money::FromPoints(1000); }, "add up to"},
      {"a riichi stick without its points", [](TableState& s) { ++s.depositSticks; }, "add up to"},
      {"a turn step out of range", [](TableState& s) { s.turnStep = 9; }, "turnStep"},
      {"a wall count that does not match the draws", [](TableState& s) { --s.wallRemaining; }, "wallRemaining"},
      {"a river longer than a seat can discard", [](TableState& s) { s.riverCount[2] = kRiverCapacity + 1; }, "discards"},
      {"fifteen tiles in a hand",
       [](TableState& s) {
         // Two pons are recorded without taking any tiles out of seat 1's hand, so its tile count
         // goes past 14.
         s.ponKinds[1][1] = 1;
         s.ponKinds[1][2] = 2;
       },
       "more than 14 tiles"},
  };
  Playing playing;
  // The unbroken state must pass first, so each row's message comes from its own change and not
  // from the state it starts from.
  ASSERT_EQ(CheckTableInvariants(playing.fixture.State(), playing.total), "");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row breaks a fresh copy, so the breaks never pile up.
    TableState broken = playing.fixture.State();
    row.breakIt(broken);
    const std::string said = CheckTableInvariants(broken, playing.total);
    // Only a fragment is matched, so the message may add detail as long as it names the broken
    // rule.
    EXPECT_NE(said.find(row.says), std::string::npos) << "said: \"" << said << "\"";
  }
}

}  // namespace
}  // namespace mj::engine
