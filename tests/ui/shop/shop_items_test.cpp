// The shop's lists: grades, the two bundles, quantities and what a sale brings.
#include "ui/shop/shop_items.h"

#include <gtest/gtest.h>

namespace mj::ui::test {
namespace {

// The rows pin each grade edge from both sides: 99 is C and 100 is B, 999 is B and 1000 is A, 9999
// is A and 10000 is S, 19999 is S and 20000 is SS. Codes 101 and 140 grade as "-" even at price 1.
TEST(ShopItems, GradesByUnitPriceAndLocalYaku) {
  struct Row {
    int code;
    std::int64_t price;
    const char* grade;
  } rows[] = {
      {50, 1, "C"},     {1, 99, "C"},      {1, 100, "B"},     {1, 999, "B"},     {1, 1000, "A"},
      {1, 9999, "A"},   {36, 10000, "S"},  {1, 19999, "S"},   {33, 20000, "SS"}, {101, 1, "-"},
      {140, 1, "-"},    {45, 16000, "S"},
  };
  for (const Row& row : rows) EXPECT_EQ(GradeOf(row.code, row.price), row.grade) << row.code << " " << row.price;
}

TEST(ShopItems, SellListKeepsCodesUpTo140AndAddsTheBundles) {
  // Codes 198 and 199 lie above 140 and are dropped, which leaves five yaku ahead of the two
  // bundles.
  const std::vector<store::YakuRecord> records = {
      {5, "断ヤオ", 3}, {33, "四槓子", 1}, {36, "九連宝燈", 2}, {50, "ドラ", 15000},
      {120, "ローカル", 4}, {198, "チョンボ(ノーテンリーチ)", 2}, {199, "チョンボ", 1}};
  const std::vector<ShopItem> items = SellItems(records);
  ASSERT_EQ(items.size(), 7u);  // five yaku and the two bundles
  EXPECT_EQ(items[0].name, "断ヤオ");
  EXPECT_EQ(items[0].price, 12);
  EXPECT_EQ(items[0].grade, "C");
  EXPECT_EQ(items[1].grade, "SS");
  EXPECT_EQ(items[2].grade, "S");
  EXPECT_EQ(items[3].price, 1);
  EXPECT_EQ(items[4].grade, "-");
  EXPECT_EQ(items[4].price, 1);
  const ShopItem& keepOne = items[5];
  EXPECT_EQ(keepOne.code, kKeepOneBundle);
  EXPECT_EQ(keepOne.name, "各役一つまで");
  EXPECT_EQ(keepOne.grade, "-");
  // The keep-one bundle counts every copy but one of each yaku: 3-1, 1-1, 2-1, 15000-1 and 4-1.
  EXPECT_EQ(keepOne.count, 2 + 0 + 1 + 14999 + 3);
  // Its price weighs only those spare copies by each unit price, so the single 四槓子 adds nothing
  // even though one is worth 20000.
  EXPECT_EQ(keepOne.price, 2 * 12 + 1 * 10000 + 14999 * 1 + 3 * 1);
  const ShopItem& all = items[6];
  EXPECT_EQ(all.code, kSellAllBundle);
  EXPECT_EQ(all.name, "全て");
  EXPECT_EQ(all.count, 3 + 1 + 2 + 15000 + 4);
  // The sell-all bundle prices every copy at its unit price: 36 + 20000 + 20000 + 15000 + 4 =
  // 55040.
  EXPECT_EQ(all.price, 3 * 12 + 20000 + 2 * 10000 + 15000 + 4);
  // With only codes above 140 no yaku is left, and the bundles are not added to an empty list
  // either.
  EXPECT_TRUE(SellItems({{198, "チョンボ(ノーテンリーチ)", 2}}).empty()) << "nothing to sell: no bundles either";
}

TEST(ShopItems, QuantitiesAndWhatASaleBrings) {
  const std::vector<ShopItem> items = SellItems({{5, "断ヤオ", 15000}, {14, "三色同順", 1}, {50, "ドラ", 3}});
  // Holding 15000 still caps the quantity at 10000.
  EXPECT_EQ(QuantityLimit(items[0]), 10000);
  EXPECT_EQ(QuantityLimit(items[1]), 1);
  // Index 3 is the keep-one bundle, whose limit is 0.
  EXPECT_EQ(QuantityLimit(items[3]), 0);

  const Sale some = SaleOf(items, 0, 250);
  ASSERT_EQ(some.lines.size(), 1u);
  EXPECT_EQ(some.lines[0].code, 5);
  EXPECT_EQ(some.lines[0].quantity, 250);
  EXPECT_EQ(some.lines[0].shownCount, 15000);
  // 250 copies at 12 each bring 3000 points, and onlyCode names the one yaku sold.
  EXPECT_EQ(some.proceeds, Money::FromPoints(250 * 12));
  EXPECT_EQ(some.onlyCode, std::optional<std::int16_t>(5));
  EXPECT_EQ(SaleOf(items, 0, 20000).lines[0].quantity, 10000) << "never more than the bar allows";
  // An item held once sells its one copy even when 0 is asked for.
  EXPECT_EQ(SaleOf(items, 1, 0).lines[0].quantity, 1);

  // With the bundle chosen, the quantity 1 does not limit the lines: 14999 断ヤオ at 12 and 2 ドラ at 1
  // bring 179990 points, and no single code is named.
  const Sale keepOne = SaleOf(items, 3, 1);
  ASSERT_EQ(keepOne.lines.size(), 2u);  // 三色同順 is held once and stays
  EXPECT_EQ(keepOne.lines[0].quantity, 14999);
  EXPECT_EQ(keepOne.lines[1].code, 50);
  EXPECT_EQ(keepOne.lines[1].quantity, 2);
  EXPECT_EQ(keepOne.proceeds, Money::FromPoints(14999 * 12 + 2));
  EXPECT_FALSE(keepOne.onlyCode.has_value());

  const Sale all = SaleOf(items, 4, 1);
  ASSERT_EQ(all.lines.size(), 3u);
  // Selling all adds the lone 三色同順 at 48 to every 断ヤオ and ドラ copy.
  EXPECT_EQ(all.proceeds, Money::FromPoints(15000 * 12 + 48 + 3));
}

// When every count is 1 the keep-one bundle, index 2 here, has nothing spare, so its count and
// price are 0 and selling it lists no line.
TEST(ShopItems, KeepOneOfEachIsWorthNothingWhenEveryCountIsOne) {
  const std::vector<ShopItem> items = SellItems({{5, "断ヤオ", 1}, {14, "三色同順", 1}});
  EXPECT_EQ(items[2].price, 0);
  EXPECT_EQ(items[2].count, 0);
  EXPECT_TRUE(SaleOf(items, 2, 1).lines.empty());
}

}  // namespace
}  // namespace mj::ui::test
