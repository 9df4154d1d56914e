// The shop's trades: money, ownership or yaku counts and the check values
// change together, or nothing changes.
#include "store/shop_trades.h"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.h"

namespace mj::store::test {
namespace {

// The one player whose yaku are won and sold in these tests.
constexpr std::int16_t kPlayer = 1;

// The helpers read from the store file rather than the store's copy in memory, so each check sees
// what was actually written.
class ShopTrades : public StoreTest {
 protected:
  std::int16_t RuleFlag(std::int16_t code) {
    auto row = store.LoadRule(code);
    EXPECT_TRUE(row.ok() && row->has_value());
    // -99 stands apart from the flags seen here, -1 for sale and 0 once bought, and the EXPECT
    // above has already failed when it is returned.
    return row.ok() && row->has_value() ? (*row)->flag : std::int16_t{-99};
  }
  Money StoredMoney() {
    auto wallet = store.LoadWallet();
    EXPECT_TRUE(wallet.ok() && wallet->has_value());
    return wallet.ok() && wallet->has_value() ? (*wallet)->money : Money();
  }
  std::int32_t Wins(std::int16_t code) {
    auto row = store.LoadYakuRecord(kPlayer, code);
    EXPECT_TRUE(row.ok());
    return row.ok() && row->has_value() ? (*row)->winCount : -1;  // -1: no row
  }
  void Won(std::int16_t code, const char* name, std::int32_t count) {
    ASSERT_TRUE(store.AddYakuWins(kPlayer, code, name, count).ok());
  }
};

// Each rule for sale has flag -1. Listing by code gives strictly rising codes, and listing by
// price gives the same number of rules in non-decreasing price.
TEST_F(ShopTrades, TheShippedFileStartsWith300AndRulesForSale) {
  EXPECT_EQ(store.money, Money::FromPoints(300));
  auto byCode = LoadRulesForSale(store, false);
  ASSERT_TRUE(byCode.ok());
  ASSERT_FALSE(byCode->empty());
  for (std::size_t i = 0; i < byCode->size(); ++i) {
    EXPECT_EQ((*byCode)[i].flag, -1);
    if (i > 0) {
      EXPECT_LT((*byCode)[i - 1].code, (*byCode)[i].code);
    }
  }
  auto byPrice = LoadRulesForSale(store, true);
  ASSERT_TRUE(byPrice.ok());
  ASSERT_EQ(byPrice->size(), byCode->size());
  for (std::size_t i = 1; i < byPrice->size(); ++i) EXPECT_LE((*byPrice)[i - 1].price, (*byPrice)[i].price);
}

// A purchase writes the flag, the money in memory and in the file, and the check values together.
// VerifiesAtStartUp confirms the seal, and the bought rule leaves the sale list.
TEST_F(ShopTrades, APurchaseOwnsTheRuleSpendsTheMoneyAndSealsTheFile) {
  // Rule 9 (ハコテン終了) costs 300, all the money there is.
  auto bought = BuyRule(store, 9, 0, Money::FromPoints(300));
  ASSERT_TRUE(bought.ok()) << bought.status().message();
  EXPECT_EQ(*bought, TradeOutcome::Done);
  EXPECT_EQ(store.money, Money());
  EXPECT_EQ(StoredMoney(), Money());
  EXPECT_EQ(RuleFlag(9), 0);
  EXPECT_TRUE(VerifiesAtStartUp());
  auto left = LoadRulesForSale(store, false);
  ASSERT_TRUE(left.ok());
  for (const RuleTableRow& row : *left) EXPECT_NE(row.code, 9);
}

// A refusal is an outcome, not an error. It leaves the flag at -1, both money values at 300 and
// the check values as they were. Money changed outside is refused even though 5000 would cover
// 800, because it no longer matches the 300 held in memory.
TEST_F(ShopTrades, RefusedPurchasesWriteNothing) {
  struct Row {
    const char* name;
    std::string outside;  // what another program did first
    std::int16_t code;
    int price;
    TradeOutcome outcome;
  } rows[] = {
      {"one 貫 short", "", 3, 301, TradeOutcome::NotEnoughMoney},
      {"money changed since start-up", "UPDATE レジストマスタ SET 所持金 = 5000", 3, 800, TradeOutcome::MoneyChanged},
  };
  // In this order: the first refusal leaves the file as it was for the second.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (!row.outside.empty()) Outside(path, row.outside);
    const Money before = StoredMoney();
    const CheckValues sealed = StoredCheckValues();
    auto outcome = BuyRule(store, row.code, 0, Money::FromPoints(row.price));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(*outcome, row.outcome);
    EXPECT_EQ(RuleFlag(row.code), -1);
    EXPECT_EQ(StoredMoney(), before);
    EXPECT_EQ(store.money, Money::FromPoints(300));
    EXPECT_EQ(StoredCheckValues(), sealed);
  }
}

// Buying a rule that is no longer for sale is an error status rather than an outcome, and only the
// first 100 is spent.
TEST_F(ShopTrades, ARuleNoLongerForSaleIsNotBoughtTwice) {
  ASSERT_EQ(*BuyRule(store, 9, 0, Money::FromPoints(100)), TradeOutcome::Done);
  auto again = BuyRule(store, 9, 0, Money::FromPoints(100));
  EXPECT_FALSE(again.ok());
  EXPECT_EQ(store.money, Money::FromPoints(200));
  EXPECT_EQ(StoredMoney(), Money::FromPoints(200));
  EXPECT_TRUE(VerifiesAtStartUp());
}

// Each sale line holds the code, the count sold and the count the seller saw. Selling 2 of 3
// leaves 1 win and adds 24, giving 324. Selling the only win of code 14 deletes its row, and 48
// more makes 372.
TEST_F(ShopTrades, ASaleTakesTheWinsAddsTheMoneyAndRemovesAnEmptiedRow) {
  Won(5, "断ヤオ", 3);
  Won(14, "三色同順", 1);
  auto sold = SellYaku(store, kPlayer, {{5, 2, 3}}, Money::FromPoints(24), std::int16_t{5});
  ASSERT_TRUE(sold.ok()) << sold.status().message();
  EXPECT_EQ(*sold, TradeOutcome::Done);
  EXPECT_EQ(Wins(5), 1);
  EXPECT_EQ(store.money, Money::FromPoints(324));
  EXPECT_EQ(StoredMoney(), Money::FromPoints(324));
  EXPECT_TRUE(VerifiesAtStartUp());

  ASSERT_EQ(*SellYaku(store, kPlayer, {{14, 1, 1}}, Money::FromPoints(48), std::int16_t{14}), TradeOutcome::Done);
  EXPECT_EQ(Wins(14), -1) << "the emptied row is removed";
  EXPECT_EQ(Wins(5), 1);
  EXPECT_EQ(StoredMoney(), Money::FromPoints(372));
  EXPECT_TRUE(VerifiesAtStartUp());
}

// Selling 3 + 7 wins for 3 * 12 + 7 = 43 takes money from 300 to 343 and removes both rows.
TEST_F(ShopTrades, SellingEverythingEmptiesTheRecord) {
  Won(5, "断ヤオ", 3);
  Won(50, "ドラ", 7);
  auto sold = SellYaku(store, kPlayer, {{5, 3, 3}, {50, 7, 7}}, Money::FromPoints(3 * 12 + 7), std::nullopt);
  ASSERT_TRUE(sold.ok());
  EXPECT_EQ(*sold, TradeOutcome::Done);
  auto rows = store.LoadYakuRecords(kPlayer);
  ASSERT_TRUE(rows.ok());
  EXPECT_TRUE(rows->empty());
  EXPECT_EQ(StoredMoney(), Money::FromPoints(343));
  EXPECT_TRUE(VerifiesAtStartUp());
}

// Another program drops code 50 to 6 wins while the seller saw 7. That mismatch refuses the whole
// sale: code 5 keeps 3, code 50 keeps the outside 6, and the money and check values stay put.
TEST_F(ShopTrades, CountsChangedElsewhereSellNothing) {
  Won(5, "断ヤオ", 3);
  Won(50, "ドラ", 7);
  Outside(path, "UPDATE 役マスタ SET 和了回数 = 6 WHERE コード = 50");
  const CheckValues sealed = StoredCheckValues();
  // The first line alone would be fine: the whole sale is refused.
  auto sold = SellYaku(store, kPlayer, {{5, 2, 3}, {50, 6, 7}}, Money::FromPoints(30), std::nullopt);
  ASSERT_TRUE(sold.ok());
  EXPECT_EQ(*sold, TradeOutcome::CountsChanged);
  EXPECT_EQ(Wins(5), 3);
  EXPECT_EQ(Wins(50), 6);
  EXPECT_EQ(store.money, Money::FromPoints(300));
  EXPECT_EQ(StoredMoney(), Money::FromPoints(300));
  EXPECT_EQ(StoredCheckValues(), sealed);
}

}  // namespace
}  // namespace mj::store::test
