/*
 * Tests the record-event helpers. Each builds a StatsDelta carrying the player's code, name and
 * CPU flag plus the amounts of its one event. Every other statistic must stay at its default.
 */
#include "state/record_events.h"

#include <gtest/gtest.h>

#include <functional>

namespace mj {
namespace {

Player Someone() {
  Player p;
  p.userCode = 1004;
  p.name = "こはる";
  p.isCpu = true;
  return p;
}

TEST(RecordEvents, EachEventAddsItsOneAmount) {
  struct Row {
    const char* name;
    // event builds the delta from the player; expect sets, on a default UserStats, only the fields
    // that event may touch, so any other non-zero field fails the comparison.
    std::function<StatsDelta(const Player&)> event;
    std::function<void(UserStats&)> expect;
  } rows[] = {
      {"table opened", TableOpenedDelta, [](UserStats& s) { s.games = 1; }},
      {"riichi", RiichiDelta, [](UserStats& s) { s.riichis = 1; }},
      {"first call", FirstCallDelta, [](UserStats& s) { s.calls = 1; }},
      {"win", WinDelta, [](UserStats& s) { s.wins = 1; }},
      {"deal-in", DealInDelta, [](UserStats& s) { s.dealIns = 1; }},
      {"hand ended", HandEndedDelta, [](UserStats& s) { s.hands = 1; }},
      {"experience", [](const Player& p) { return ExperienceDelta(p, 64); }, [](UserStats& s) { s.experience = 64; }},
      {"quit", QuitDelta, [](UserStats& s) { s.rating = -30.0f; }},
      {"game ended",
       [](const Player& p) { return GameEndedDelta(p, 3, Money::FromPoints(-20), 1.25f); },
       [](UserStats& s) {
         s.places[3] = 1;
         s.points = -20;
         s.rating = 1.25f;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const StatsDelta d = row.event(Someone());
    UserStats expected;
    row.expect(expected);
    EXPECT_EQ(d.amounts, expected);
    EXPECT_EQ(d.code, 1004);
    EXPECT_EQ(d.name, "こはる");
    EXPECT_TRUE(d.isCpu);
  }
}

TEST(RecordEvents, FinalPointsRoundHalfToEven) {
  struct Row {
    std::int64_t units;
    std::int32_t points;
  } rows[] = {{545000, 54}, {555000, 56}, {-205000, -20}, {-215000, -22}, {543000, 54}, {-546000, -55}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.units);
    // At 10000 units per point, ties go to the even point: 545000 is 54.5 → 54, 555000 is 55.5 →
    // 56 and −215000 is −21.5 → −22. Other values round to nearest, so −546000 is −54.6 → −55.
    EXPECT_EQ(GameEndedDelta(Someone(), 1, Money::FromUnits(row.units), 0).amounts.points, row.points);
  }
}

}  // namespace
}  // namespace mj
