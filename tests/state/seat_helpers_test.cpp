/*
 * Tests the 1-based seat and wall arithmetic: winds relative to the dealer, round and hand numbers
 * from a running hand count, renumbering between a LAN host and a guest, the 136-position wall
 * ring and the tile-code helpers.
 */
#include "state/seat_helpers.h"

#include <gtest/gtest.h>

#include "state/tile_types.h"

namespace mj {
namespace {

TEST(SeatHelpers, WindsFollowTheDealer) {
  struct Row {
    int seat, dealer, wind;
  };
  // The wind is the seat's distance after the dealer plus one, wrapping at 4: seat 1 with dealer 2
  // gives (1 − 2) mod 4 + 1 = 4.
  const Row rows[] = {{1, 1, 1}, {2, 1, 2}, {4, 1, 4}, {1, 2, 4}, {2, 2, 1}, {1, 4, 2}, {3, 4, 4}};
  for (const Row& r : rows) EXPECT_EQ(SeatWind(r.seat, r.dealer), r.wind) << r.seat << " dealer " << r.dealer;
  EXPECT_EQ(NextSeat(4), 1);
  // Hands 1–4 form round 1; hand 5 is the first hand of round 2, and hand 16 still falls in round
  // 4.
  EXPECT_EQ(RoundWind(4), 1);
  EXPECT_EQ(RoundWind(5), 2);
  EXPECT_EQ(HandInRound(5), 1);
  EXPECT_EQ(RoundWind(16), 4);
  EXPECT_EQ(RoundWindTile(9), kWest);
}

TEST(SeatHelpers, LanGuestsRenumberFromTheirOwnSeat) {
  // Lobby seat n of the host is the host's seat n; each guest is its own seat 1.
  struct Row {
    const char* name;
    // lanHostSeat is the guest's local number for the host's seat 1, and local = (hostSeat − 1 +
    // lanHostSeat − 1) mod 4 + 1. For the lobby-3 guest, host seat 4 gives (3 + 2) mod 4 + 1 = 2.
    int lanHostSeat;  // guest at lobby seat 2 has 4, lobby 3 has 3, lobby 4 has 2
    int hostSeat;
    int localSeat;
  };
  const Row rows[] = {
      {"lobby-2 guest sees itself as seat 1", 4, 2, 1},
      {"lobby-2 guest sees the host at seat 4", 4, 1, 4},
      {"lobby-4 guest sees the lobby-1 dealer at seat 2", 2, 1, 2},
      {"lobby-3 guest sees lobby 4 at its right", 3, 4, 2},
      {"the host keeps its numbering", 1, 3, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(LocalSeatFromHost(r.hostSeat, r.lanHostSeat), r.localSeat);
    EXPECT_EQ(HostSeatFromLocal(r.localSeat, r.lanHostSeat), r.hostSeat);
  }
}

TEST(SeatHelpers, WallIsARing) {
  EXPECT_EQ(WallNext(136), 1);
  EXPECT_EQ(WallPrev(1), 136);
  // Offsets wrap on 1–136: 5 − 6 = −1 becomes 135, and 125 + 52 = 177 becomes 41.
  EXPECT_EQ(WallOffset(5, -6), 135);
  EXPECT_EQ(WallOffset(125, 52), 41);
  // The rows pin sides of 34 positions: 34 is the last of seat 1, 35 starts seat 4, 102 still
  // belongs to seat 3 and 136 to seat 2.
  EXPECT_EQ(SideOwner(34), 1);
  EXPECT_EQ(SideOwner(35), 4);
  EXPECT_EQ(SideOwner(102), 3);
  EXPECT_EQ(SideOwner(136), 2);
}

TEST(TileTypes, RedFivesFoldToTheirKind) {
  EXPECT_EQ(TileKind(kRedFiveMan), 5);
  EXPECT_EQ(TileKind(kRedFivePin), 14);
  EXPECT_EQ(TileKind(kRedFiveSou), 23);
  EXPECT_EQ(TileKind(23), 23);
  EXPECT_TRUE(IsRedFive(55));
  EXPECT_FALSE(IsRedFive(34));
  EXPECT_FALSE(IsValidTileCode(35));
  EXPECT_FALSE(IsValidTileCode(0));
  EXPECT_TRUE(IsTerminal(19));
  EXPECT_FALSE(IsTerminal(28));
}

}  // namespace
}  // namespace mj
