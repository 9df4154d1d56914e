/*
 * Checks the figures derived from a player's record. Average place and rates are held in
 * thousandths and shown with three decimals, with exact halves going to the even digit. Ratings
 * show two decimals. Yaku codes map to display slots, and the completion and yakuman counts are
 * built from the yaku rows. The last test writes a stats row and yaku wins through the store
 * fixture and loads them back as one record.
 */
#include "store/record_figures.h"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.h"

namespace mj::store {
namespace {

// Places are indexed from 1, so slot 0 stays 0 and p1..p4 are the games that ended in first
// through fourth.
UserStats Places(int p1, int p2, int p3, int p4) {
  UserStats s;
  s.places = {0, p1, p2, p3, p4};
  return s;
}

TEST(RecordFigures, AveragePlace) {
  struct Row {
    const char* name;
    UserStats stats;
    const char* shown;
  } rows[] = {
      {"1, 1, 0, 2 places", Places(1, 1, 0, 2), "2.750"},
      {"no games", Places(0, 0, 0, 0), "0.000"},
      {"always first", Places(5, 0, 0, 0), "1.000"},
      {"thirds", Places(1, 1, 1, 0), "2.000"},
      {"1.0625 rounds down to even", Places(15, 1, 0, 0), "1.062"},
      {"1.1875 rounds up to even", Places(13, 3, 0, 0), "1.188"},
      {"a repeating fraction", Places(1, 0, 2, 0), "2.333"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormatThousandths(AveragePlaceThousandths(row.stats)), row.shown);
  }
}

// A rate is count over hands as a percentage in thousandths. So 3/7 reads 42.857, 1/64 = 1.5625%
// shows 1.562, and 3/64 = 4.6875% shows 4.688. Zero hands reads 0.000 whatever the count.
TEST(RecordFigures, Rates) {
  struct Row {
    const char* name;
    std::int32_t count, hands;
    const char* shown;
  } rows[] = {
      {"3 in 7", 3, 7, "42.857"},
      {"none in none", 0, 0, "0.000"},
      {"none in some", 0, 12, "0.000"},
      {"all", 9, 9, "100.000"},
      {"1.5625 rounds down to even", 1, 64, "1.562"},
      {"4.6875 rounds up to even", 3, 64, "4.688"},
      {"counts without hands read 0", 2, 0, "0.000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormatThousandths(RateThousandths(row.count, row.hands)), row.shown);
  }
}

// 1532.125 is exact in a float and lies halfway, and it shows 1532.12; negative ratings keep their
// sign.
TEST(RecordFigures, RatingIsShownWithTwoDecimals) {
  EXPECT_EQ(FormatRating(1500.0f), "1500.00");
  EXPECT_EQ(FormatRating(1532.125f), "1532.12");
  EXPECT_EQ(FormatRating(-30.5f), "-30.50");
}

// The rows pin the ends of each run: 1 to 45 keep their number, 50 and 52 take 46 and 48, 101 to
// 140 take 49 to 88, and 198 and 199 take 89 and 90. Codes between runs, such as 46, 53, 141 and
// 200, give 0, meaning no slot.
TEST(RecordFigures, SlotsMapCodesToDisplayOrder) {
  struct Row {
    int code, slot;
  } rows[] = {{1, 1},  {45, 45},   {46, 0},   {50, 46}, {52, 48}, {53, 0},  {100, 0},
              {101, 49}, {140, 88}, {141, 0}, {151, 0}, {198, 89}, {199, 90}, {200, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(YakuSlotOf(row.code), row.slot);
  }
}

TEST(RecordFigures, CompletionAndYakumanCountTheRightSlots) {
  // Only codes 29, 45 and 124 count as yakuman here, so their wins 2 + 1 + 3 add up, while code 2
  // and code 28 do not.
  const std::vector<YakuRecord> rows = {
      {2, "リーチ", 10}, {28, "清一色", 5},  {29, "国士無双", 2}, {45, "九連宝燈９面待", 1}, {51, "ウラドラ", 0},
      {124, "四連刻", 3}, {141, "", 4},      {199, "チョンボ", 6}};
  const RecordFigures f = FiguresOf(UserStats{}, rows);
  EXPECT_EQ(f.yakumanWins, 2 + 1 + 3);
  EXPECT_EQ(f.completion, 5);  // 2, 28, 29, 45, 124; 51 has no win, 141 and 199 do not count
  // The count is zero-padded to two digits against the 88 slots.
  EXPECT_EQ(CompletionCaption(f.completion), "和了役 05/88");
  // Code 51 fills slot 47 even with no wins, while slot 3 has no row at all.
  ASSERT_TRUE(f.yakuSlots[47].has_value());
  EXPECT_EQ(f.yakuSlots[47]->winCount, 0);
  EXPECT_FALSE(f.yakuSlots[3].has_value());
  // Code 199 fills slot 90, past the 88 that completion counts, yet its name is still kept there.
  ASSERT_TRUE(f.yakuSlots[90].has_value());
  EXPECT_EQ(f.yakuSlots[90]->name, "チョンボ");

  // One win in every slot from 1 to 88: 45 codes from 1, 3 from 50 and 40 from 101.
  std::vector<YakuRecord> all;
  for (int code : {1, 50, 101}) {
    for (int i = 0; i < (code == 1 ? 45 : code == 50 ? 3 : 40); ++i) {
      all.push_back({static_cast<std::int16_t>(code + i), "x", 1});
    }
  }
  EXPECT_EQ(FiguresOf(UserStats{}, all).completion, 88);
  EXPECT_EQ(CompletionCaption(88), "和了役 COMPLETE!!");
  EXPECT_EQ(CompletionCaption(12), "和了役 12/88");
}

using PlayerRecordTest = test::StoreTest;

// Player 5 has 3 wins in 7 hands and places 1,1,0,2. Of the two yaku only code 36 adds a yakuman
// win, and both fill a slot, so completion is 2.
TEST_F(PlayerRecordTest, ReadsTheRowAndTheYakuOfOnePlayer) {
  StatsDelta d{5, "花子", false, {}};
  d.amounts.hands = 7;
  d.amounts.wins = 3;
  d.amounts.places = {0, 1, 1, 0, 2};
  ASSERT_TRUE(store.AddUserStats(d).ok());
  ASSERT_TRUE(store.AddYakuWins(5, 36, "九連宝燈", 1).ok());
  ASSERT_TRUE(store.AddYakuWins(5, 1, "門前清摸和", 4).ok());
  auto record = LoadPlayerRecord(store, 5);
  ASSERT_TRUE(record.ok() && record->has_value());
  EXPECT_EQ((*record)->row.name, "花子");
  EXPECT_EQ(FormatThousandths((*record)->figures.winRate), "42.857");
  EXPECT_EQ(FormatThousandths((*record)->figures.averagePlace), "2.750");
  EXPECT_EQ((*record)->figures.yakumanWins, 1);
  EXPECT_EQ((*record)->figures.completion, 2);
  // A player without a stats row loads as an ok result holding nothing, not as an error.
  auto none = LoadPlayerRecord(store, 6);
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(none->has_value());
}

}  // namespace
}  // namespace mj::store
