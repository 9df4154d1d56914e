#pragma once
// The rule shop's lists as the window shows them: the rules for sale, the
// player's won yaku with their values and grades, and the two bundles that
// follow them. No widget here, so the arithmetic is tested on its own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/money.h"
#include "store/row_types.h"
#include "store/shop_trades.h"

namespace mj::ui {

constexpr std::int16_t kKeepOneBundle = 4999;  // 各役一つまで
constexpr std::int16_t kSellAllBundle = 5000;  // 全て
constexpr std::int32_t kMostSoldAtOnce = 10000;

struct ShopItem {
  std::int16_t code = 0;
  std::string name;
  std::int64_t price = 0;     // unit price in 貫 (a bundle's: all of it)
  std::string description;    // buy list only
  std::string grade;          // sell list only
  std::int64_t count = 0;     // wins held (a bundle's: all it sells)
  bool IsBundle() const { return code == kKeepOneBundle || code == kSellAllBundle; }
};

// "-" for a local yaku, else by unit price: C below 100, B to 999, A to
// 9999, S to 19999, SS from 20000.
std::string GradeOf(int code, std::int64_t price);

std::vector<ShopItem> BuyItems(const std::vector<store::RuleTableRow>& rules);
// The player's rows of codes 1-140 (the chombo codes are never offered),
// each at its rarity, then the two bundles.
std::vector<ShopItem> SellItems(const std::vector<store::YakuRecord>& records);

// How many of the item can be sold: 0 for a bundle (always the whole), else
// the owned count up to kMostSoldAtOnce.
std::int64_t QuantityLimit(const ShopItem& item);

// What selling quantity of items[index] takes away and brings.
struct Sale {
  std::vector<store::SaleLine> lines;
  Money proceeds;
  std::optional<std::int16_t> onlyCode;  // a single yaku's row alone is removed when emptied
};
Sale SaleOf(const std::vector<ShopItem>& items, std::size_t index, std::int64_t quantity);

}  // namespace mj::ui
