/*
 * Checks SettleHand on hand-built table states without playing a hand. It covers win payments with
 * honba, the wareme multiplier and deposits, riichi made on the winning discard, double ron,
 * yakuman liability, chombo and noten-riichi penalties, noten payments at the draw, nagashi mangan
 * and a failed record write. Settle seats four players at 25000, with seat 1 human, a 300-point
 * honba value and 30 tiles left. WinWith writes a winner's yaku list and fu and marks tsumo or ron
 * through currentSeat and turnStep. Run settles one seat against MemoryRecords, and Deltas reads
 * the per-seat point changes.
 */
#include "hand/settlement.h"

#include <gtest/gtest.h>

#include "state/memory_records.h"
#include "hand/win_evaluation.h"
#include "hand/yaku_codes.h"
#include "tests/support/tile_notation.h"

namespace mj::hand {
namespace {

constexpr const char* kDeadHand = "2m5m8m2p5p8p2s5s8s3m6m3p6p";

struct Settle {
  TableState s;
  StandardWinEvaluator evaluator;
  MemoryRecords records;

  explicit Settle(int dealer = 1) {
    s.dealerSeat = static_cast<std::int16_t>(dealer);
    // Each honba adds 300 to a win in total. A non-dealer 30 fu 1 han tsumo at one honba collects
    // 500+100 from the dealer and 300+100 from each other seat, 1400 in all.
    s.honbaValue = Money::FromPoints(300);
    s.wallRemaining = 30;
    for (int seat = 1; seat <= kSeats; ++seat) {
      Player& p = s.players[static_cast<std::size_t>(seat)];
      p.score = Money::FromPoints(25000);
      p.seatWind = static_cast<std::int16_t>(s.SeatWindOf(seat));
      p.userCode = static_cast<std::int16_t>(seat);
      p.isCpu = seat != 1;
    }
  }
  // A win whose yaku list is given directly: the settlement scores it itself.
  void WinWith(int winner, std::initializer_list<YakuCode> codes, int fu, bool tsumo, int discarder = 0) {
    YakuRow& list = s.yakuList[static_cast<std::size_t>(winner)];
    list = {};
    std::size_t slot = 0;
    for (YakuCode c : codes) list[slot++] = c;
    s.handFu[static_cast<std::size_t>(winner)] = static_cast<std::int16_t>(fu);
    s.currentSeat = static_cast<std::int16_t>(tsumo ? winner : discarder);
    // A tsumo by seat 2 gives step 3 (2*2-1), and a ron off seat 4's discard gives step 8 (2*4).
    s.turnStep = static_cast<std::int16_t>(tsumo ? 2 * winner - 1 : 2 * discarder);
  }
  SettlementReport Run(int seat) { return SettleHand(s, seat, evaluator, records); }
  // Seats 1 to 4 in order. A later Run replaces them, as the double-ron test shows.
  std::array<std::int64_t, 4> Deltas() const {
    return {s.pointDeltas[1].WholePoints(), s.pointDeltas[2].WholePoints(), s.pointDeltas[3].WholePoints(),
            s.pointDeltas[4].WholePoints()};
  }
};

using Deltas = std::array<std::int64_t, 4>;

TEST(SettleHand, WinPaymentsWithHonbaWaremeAndDeposits) {
  struct Row {
    const char* name;
    int dealer, winner, discarder;  // discarder 0 = tsumo
    std::vector<YakuCode> yaku;
    int fu, honba, rule12, wareme, deposits;
    Deltas deltas;
  };
  // Row two: 2 han 30 fu tsumo is 1000 from the dealer and 500 from each of the others, plus two
  // sticks (2000), giving 4000. With rule 12 at 2 and the winner on the wareme seat, the dealer
  // mangan 12000 is multiplied by four. In the last row rule 12 at 1 doubles the 1300 ron to 2600,
  // and two undoubled honba add 600, giving 3200.
  const std::vector<Row> rows = {
      {"non-dealer 30 fu 1 han tsumo, one honba", 1, 2, 0, {yaku::kMenzenTsumo}, 30, 1, 0, 0, 0, {-600, 1400, -400, -400}},
      {"the winner also takes the sticks", 1, 2, 0, {yaku::kRiichi, yaku::kMenzenTsumo}, 30, 0, 0, 0, 2, {-1000, 4000, -500, -500}},
      {"dealer mangan tsumo", 1, 1, 0, {yaku::kHonitsu, yaku::kYakuhai}, 40, 0, 0, 0, 0, {12000, -4000, -4000, -4000}},
      {"dealer mangan tsumo as the wareme seat, 収支４倍", 1, 1, 0, {yaku::kHonitsu, yaku::kYakuhai}, 40, 0, 2, 1, 0, {48000, -16000, -16000, -16000}},
      {"ron on the wareme seat, 収支２倍: honba not doubled", 2, 3, 4, {yaku::kTanyao}, 40, 2, 1, 4, 0, {0, 0, 3200, -3200}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Settle t(r.dealer);
    t.s.honba = static_cast<std::int16_t>(r.honba);
    t.s.rules.value[12] = static_cast<std::int16_t>(r.rule12);
    t.s.waremeSeat = static_cast<std::int16_t>(r.wareme);
    t.s.depositSticks = static_cast<std::int16_t>(r.deposits);
    // Two yakuhai counts give the honitsu plus yakuhai rows the mangan their deltas expect.
    if (r.yaku.size() == 2 && r.yaku[1] == yaku::kYakuhai) t.s.yakuhaiCount[static_cast<std::size_t>(r.winner)] = 2;
    // WinWith gets an empty list because the row's yaku are held in a vector, which cannot be
    // passed as an initializer_list. The list is filled in the loop that follows.
    t.WinWith(r.winner, {}, r.fu, r.discarder == 0, r.discarder);
    std::size_t slot = 0;
    for (YakuCode c : r.yaku) t.s.yakuList[static_cast<std::size_t>(r.winner)][slot++] = c;
    const SettlementReport report = t.Run(r.winner);
    ASSERT_TRUE(report.status.ok());
    EXPECT_EQ(t.Deltas(), r.deltas);
    // Every tsumo row reports sound 6 and every ron row reports sound 7.
    EXPECT_EQ(report.sound, r.discarder == 0 ? 6 : 7);
    EXPECT_EQ(t.s.depositSticks, 0);
    EXPECT_EQ(t.records.users[r.winner].amounts.wins, 1);
  }
}

// Seat 4's riichi stake on the discard that dealt in is still pending. It is handed back (24000 to
// 25000) before the 1300 payment, and the one stick on the table, which is that stake, does not go
// to the winner.
TEST(SettleHand, RiichiOnTheWinningDiscardIsVoid) {
  Settle t(1);
  t.s.players[4].score = Money::FromPoints(24000);
  t.s.depositSticks = 1;
  t.s.riichiStakePending[4] = true;
  t.WinWith(3, {yaku::kTanyao}, 40, false, 4);
  ASSERT_TRUE(t.Run(3).status.ok());
  EXPECT_EQ(t.s.players[4].score.WholePoints(), 25000 - 1300);  // stake back, then the payment
  EXPECT_EQ(t.s.depositSticks, 0);
  EXPECT_FALSE(t.s.riichiStakePending[4]);
}

// With rule 10 at 0, sticks go only to winners who declared riichi. Seat 2 did not, so both sticks
// stay on the table and only the 1300 ron moves.
TEST(SettleHand, SticksStayWhenOnlyRiichiWinnersCollect) {
  Settle t(1);
  t.s.rules.value[10] = 0;
  t.s.depositSticks = 2;
  t.WinWith(2, {yaku::kTanyao}, 40, false, 3);
  ASSERT_TRUE(t.Run(2).status.ok());
  EXPECT_EQ(t.s.depositSticks, 2);
  EXPECT_EQ(t.Deltas(), (Deltas{0, 1300, -1300, 0}));
}

// Each ron off seat 1 pays its own 300 honba, but the stick goes only to the seat settled first.
// That gives seat 2 1300+300+1000 = 2600 and seat 3 1600. Seat 1's deal-ins count twice.
TEST(SettleHand, DoubleRonPaysHonbaToEachAndSticksToTheFirst) {
  Settle t(1);
  t.s.honba = 1;
  t.s.depositSticks = 1;
  t.WinWith(2, {yaku::kTanyao}, 40, false, 1);
  t.WinWith(3, {yaku::kTanyao}, 40, false, 1);
  ASSERT_TRUE(t.Run(2).status.ok());
  EXPECT_EQ(t.Deltas(), (Deltas{-1600, 2600, 0, 0}));
  ASSERT_TRUE(t.Run(3).status.ok());
  EXPECT_EQ(t.Deltas(), (Deltas{-1600, 0, 1600, 0}));
  EXPECT_EQ(t.records.users[1].amounts.dealIns, 2);
}

TEST(SettleHand, LiableSeatPaysTheWholeYakuman) {
  struct Row {
    const char* name;
    int dealer, winner, discarder, liable;
    Deltas deltas;
  };
  // Daisangen is 32000 for a non-dealer or 48000 for the dealer, plus 300 honba. A tsumo is paid
  // wholly by liable seat 3. A ron by seat 4 splits the yakuman into 16000 each, with the honba on
  // the discarder. A ron by seat 3 itself leaves it paying everything.
  const Row rows[] = {
      {"tsumo: the liable seat alone", 2, 1, 0, 3, {32300, 0, -32300, 0}},
      {"dealer tsumo", 1, 1, 0, 3, {48300, 0, -48300, 0}},
      {"ron by another seat: half each", 2, 1, 4, 3, {32300, 0, -16000, -16300}},
      {"ron by the liable seat itself", 2, 1, 3, 3, {32300, 0, -32300, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Settle t(r.dealer);
    t.s.rules.value[25] = 1;
    t.s.honba = 1;
    t.s.liableSeats[static_cast<std::size_t>(r.winner)][static_cast<std::size_t>(r.liable)] = true;
    t.WinWith(r.winner, {yaku::kDaisangen}, 40, r.discarder == 0, r.discarder);
    ASSERT_TRUE(t.Run(r.winner).status.ok());
    EXPECT_EQ(t.Deltas(), r.deltas);
  }
}

TEST(SettleHand, ChomboPaysByRule21) {
  struct Row {
    const char* name;
    int rule21, dealer, offender;
    Deltas deltas;
  };
  // Under rule 21 at 1, a non-dealer offender pays 8000 (4000 to the dealer and 2000 to each other
  // seat), and a dealer offender pays 4000 to each seat. Rule 21 at 6 makes the offender pay 4000
  // to every seat, and rule 21 at 0 moves nothing.
  const Row rows[] = {
      {"満貫払い by a non-dealer", 1, 1, 2, {4000, -8000, 2000, 2000}},
      {"満貫払い by the dealer", 1, 1, 1, {-12000, 4000, 4000, 4000}},
      {"4000ALL whoever erred", 6, 1, 2, {4000, -12000, 4000, 4000}},
      {"no penalty", 0, 1, 2, {0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Settle t(r.dealer);
    t.s.rules.value[21] = static_cast<std::int16_t>(r.rule21);
    t.WinWith(r.offender, {yaku::kChombo}, 0, true);
    const SettlementReport report = t.Run(r.offender);
    EXPECT_EQ(report.sound, 8);
    EXPECT_EQ(t.Deltas(), r.deltas);
    EXPECT_EQ((t.records.yakuWins[{r.offender, yaku::kChombo}]), 1);
    EXPECT_EQ(t.s.yakuList[kResultRow][0], yaku::kChombo);
    EXPECT_EQ(t.s.yakuLines[kResultRow][0], "チョンボ");
    EXPECT_TRUE(t.s.yakuLines[kResultRow][1].empty());
  }
}

// A wallRemaining of -1 sends Run down the draw path. Seats 2 and 4 hold riichi turns with noten
// hands, so each pays the mangan penalty. The expected deltas are just the two penalties added
// together, and only those two seats get a penalty record.
TEST(SettleHand, NotenRiichiAtTheDrawIsRecordedForEachOffender) {
  Settle t(1);
  t.s.rules.value[21] = 1;
  t.s.wallRemaining = -1;
  test::SetHand(t.s, 1, "123m456m789m123p4p");
  for (int seat = 2; seat <= 4; ++seat) test::SetHand(t.s, seat, kDeadHand);
  t.s.riichiTurn[2] = 3;
  t.s.riichiTurn[4] = 5;
  const SettlementReport report = t.Run(1);
  ASSERT_TRUE(report.status.ok());
  EXPECT_EQ(report.sound, 8);
  EXPECT_EQ(t.Deltas(), (Deltas{4000 + 4000, -8000 + 2000, 2000 + 2000, 2000 - 8000}));
  EXPECT_EQ((t.records.yakuWins[{2, yaku::kNotenRiichiChombo}]), 1);
  EXPECT_EQ((t.records.yakuWins[{4, yaku::kNotenRiichiChombo}]), 1);
  EXPECT_EQ(t.records.yakuWins.count({1, yaku::kNotenRiichiChombo}), 0U);
  EXPECT_EQ(t.s.yakuList[kResultRow][0], yaku::kNotenRiichiChombo);
  EXPECT_EQ(t.s.yakuLines[kResultRow][0], "チョンボ(ノーテンリーチ)");
  EXPECT_EQ(t.s.limitLabel, "満貫払い");
}

TEST(SettleHand, ExhaustiveDrawNotenPayments) {
  struct Row {
    const char* name;
    std::array<bool, 4> tenpai;
    Deltas deltas;
  };
  // The 3000 noten payment is shared between the tenpai seats and paid evenly by the noten seats.
  // One tenpai seat takes 1000 from each of three. Two take 1500 each from two. Three take 1000
  // each from the one seat paying 3000. All tenpai or none moves nothing.
  const Row rows[] = {
      {"one tenpai", {true, false, false, false}, {3000, -1000, -1000, -1000}},
      {"two tenpai", {true, false, true, false}, {1500, -1500, 1500, -1500}},
      {"three tenpai", {true, true, false, true}, {1000, 1000, -3000, 1000}},
      {"all tenpai", {true, true, true, true}, {0, 0, 0, 0}},
      {"none", {false, false, false, false}, {0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Settle t(1);
    t.s.wallRemaining = -1;
    const char* tenpaiHands[] = {"123m456m789m123p4p", "123m456m789m12s4p4p", "456m789m123s456s7p", "111m234p567s789s5z"};
    for (int seat = 1; seat <= 4; ++seat) {
      test::SetHand(t.s, seat, r.tenpai[static_cast<std::size_t>(seat - 1)] ? tenpaiHands[seat - 1] : kDeadHand);
      t.s.riverTiles[static_cast<std::size_t>(seat)][1] = test::Tile("5s");  // no nagashi
      t.s.riverCount[static_cast<std::size_t>(seat)] = 1;
    }
    const SettlementReport report = t.Run(1);
    EXPECT_EQ(report.sound, 9);
    EXPECT_EQ(t.s.yakuList[1][0], yaku::kExhaustiveDraw);
    EXPECT_EQ(t.Deltas(), r.deltas);
  }
}

// Seat 1's river is all terminals and honours and the others are all simples. Only seat 1 gets
// nagashi, paid as a dealer mangan tsumo of 4000 from each seat.
TEST(SettleHand, NagashiManganAtTheDraw) {
  Settle t(1);
  t.s.wallRemaining = -1;
  for (int seat = 1; seat <= 4; ++seat) test::SetHand(t.s, seat, kDeadHand);
  const std::vector<TileCode> orphans = test::Tiles("1m9m1p9p1s9s1z2z3z4z5z6z7z");
  const std::vector<TileCode> simples = test::Tiles("2m3m4m5m6m7m8m2p3p4p5p6p7p");
  for (int seat = 1; seat <= 4; ++seat) {
    const auto& river = seat == 1 ? orphans : simples;
    for (std::size_t n = 0; n < river.size(); ++n) t.s.riverTiles[static_cast<std::size_t>(seat)][n + 1] = river[n];
    t.s.riverCount[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(river.size());
  }
  ASSERT_TRUE(t.Run(1).status.ok());
  EXPECT_TRUE(t.s.nagashiFlags[1]);
  EXPECT_EQ(t.s.yakuList[1][0], yaku::kNagashi);
  EXPECT_EQ(t.Deltas(), (Deltas{12000, -4000, -4000, -4000}));
  EXPECT_EQ(t.s.shownExperience, 64);
  EXPECT_EQ((t.records.yakuWins[{1, yaku::kNagashi}]), 1);

  // A tile called away from the river spoils it.
  Settle called(1);
  // The whole state, rivers included, is copied. The deltas are then cleared and the scores reset
  // to 25000, so only the third river tile of seat 1, now marked as taken by a call, differs.
  called.s = t.s;
  called.s.pointDeltas = {};
  called.s.riverTakenByCall[1][3] = true;
  called.s.players = Settle(1).s.players;
  ASSERT_TRUE(called.Run(1).status.ok());
  EXPECT_FALSE(called.s.nagashiFlags[1]);
}

TEST(SettleHand, FailedYakuWriteStopsWithItsMessage) {
  Settle t(1);
  // With failWrites set, the records reject writes. Settlement then stops with a status that is
  // not ok and the message shown below.
  t.records.failWrites = true;
  t.WinWith(2, {yaku::kTanyao}, 40, false, 3);
  const SettlementReport report = t.Run(2);
  EXPECT_FALSE(report.status.ok());
  EXPECT_EQ(report.message, "役マスタの更新処理に失敗しました");
}

}  // namespace
}  // namespace mj::hand
