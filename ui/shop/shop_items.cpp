/*
 * Turns the stored rule rows and the player's yaku records into the rows the shop lists, and works
 * out what a sale removes and pays. SellItems prices each held yaku at its rarity, then appends
 * the two bundles, whose price and count are sums over the rows before them. SaleOf reads those
 * rows and sums back, so it must be given the list SellItems built.
 */
#include "ui/shop/shop_items.h"

#include <algorithm>

#include "hand/yaku_tables.h"

namespace mj::ui {
namespace {

constexpr int kLastSoldCode = 140;
constexpr int kFirstLocal = 101;

bool IsReal(const ShopItem& item) { return !item.IsBundle(); }

}  // namespace

std::string GradeOf(int code, std::int64_t price) {
  // Codes 101-140 get "-" whatever their price; otherwise, for example, code 5 at 150 falls past
  // the first two tests and gets "B".
  if (code >= kFirstLocal && code <= kLastSoldCode) return "-";
  if (price < 100) return "C";
  if (price < 1000) return "B";
  if (price < 10000) return "A";
  if (price < 20000) return "S";
  return "SS";
}

std::vector<ShopItem> BuyItems(const std::vector<store::RuleTableRow>& rules) {
  std::vector<ShopItem> items;
  for (const store::RuleTableRow& row : rules) {
    items.push_back(ShopItem{row.code, row.name, row.price, row.description, "", 0});
  }
  return items;
}

std::vector<ShopItem> SellItems(const std::vector<store::YakuRecord>& records) {
  std::vector<ShopItem> items;
  // Both bundles start at zero and grow row by row below; their grade is always "-".
  ShopItem keepOne{kKeepOneBundle, "各役一つまで", 0, "", "-", 0};
  ShopItem all{kSellAllBundle, "全て", 0, "", "-", 0};
  for (const store::YakuRecord& row : records) {
    // Rows outside 1-140 are skipped, so they add to neither a row of their own nor either bundle.
    if (row.code < 1 || row.code > kLastSoldCode) continue;
    const std::int64_t price = hand::YakuRarity(row.code);
    items.push_back(ShopItem{row.code, row.name, price, "", GradeOf(row.code, price), row.winCount});
    // Wins beyond the first, floored at 0: a yaku won 3 times at 200 adds 2 wins and 400 to
    // keepOne, and 3 wins and 600 to all.
    const std::int64_t spare = std::max<std::int64_t>(row.winCount - 1, 0);
    keepOne.price += spare * price;
    keepOne.count += spare;
    all.price += std::max<std::int64_t>(row.winCount, 0) * price;
    all.count += std::max<std::int64_t>(row.winCount, 0);
  }
  // With no sellable row the list stays empty, without the bundles.
  if (items.empty()) return items;
  items.push_back(keepOne);
  items.push_back(all);
  return items;
}

std::int64_t QuantityLimit(const ShopItem& item) {
  if (item.IsBundle()) return 0;
  return std::min<std::int64_t>(item.count, kMostSoldAtOnce);
}

Sale SaleOf(const std::vector<ShopItem>& items, std::size_t index, std::int64_t quantity) {
  const ShopItem& chosen = items[index];
  Sale sale;
  if (!chosen.IsBundle()) {
    // The upper bound is at least 1, so the clamp range stays valid when the count is 0; quantity
    // 0 with 5 held sells 1, and 50000 with 20000 held sells 10000.
    const std::int64_t n = std::clamp<std::int64_t>(quantity, 1, std::max<std::int64_t>(QuantityLimit(chosen), 1));
    sale.lines.push_back({chosen.code, static_cast<std::int32_t>(n), static_cast<std::int32_t>(chosen.count)});
    sale.proceeds = Money::FromPoints(n * chosen.price);
    sale.onlyCode = chosen.code;
    return sale;
  }
  const bool keepOne = chosen.code == kKeepOneBundle;
  for (const ShopItem& item : items) {
    if (!IsReal(item)) continue;
    const std::int64_t taken = keepOne ? item.count - 1 : item.count;
    if (taken <= 0) continue;  // nothing to take, and its count not checked
    sale.lines.push_back({item.code, static_cast<std::int32_t>(taken), static_cast<std::int32_t>(item.count)});
  }
  // A bundle's proceeds are the sum SellItems stored in it, not recomputed from the lines.
  sale.proceeds = Money::FromPoints(chosen.price);
  return sale;
}

}  // namespace mj::ui
