#pragma once
// The rule shop's reads and trades. A purchase or a sale is one transaction:
// money, the rule's ownership or the yaku counts, and the check values land
// together or not at all, so the next start-up always accepts the file.
#include <cstdint>
#include <optional>
#include <vector>

#include "common/money.h"
#include "common/result.h"
#include "store/data_store.h"
#include "store/row_types.h"

namespace mj::store {

// What a trade came to. Anything but Done wrote nothing.
enum class TradeOutcome : std::uint8_t {
  Done,
  NotEnoughMoney,  // the price is above money
  MoneyChanged,    // 所持金 in the file is no longer the money this run holds
  CountsChanged,   // a yaku count in the file differs from the one shown
};

// The rules not owned yet (ルールフラグ -1), by 価格 or by コード.
Result<std::vector<RuleTableRow>> LoadRulesForSale(const DataStore& store, bool byPrice);

// Buys rule code at price: the rule becomes owned at value (its current,
// default, value) and store.money goes down by the price.
Result<TradeOutcome> BuyRule(DataStore& store, std::int16_t code, std::int16_t value, Money price);

// One yaku of a sale: the wins taken away and the count the shop showed.
struct SaleLine {
  std::int16_t code = 0;
  std::int32_t quantity = 0;
  std::int32_t shownCount = 0;
};

// Takes the wins away, removes the rows emptied (only that code's when
// onlyCode is given, else every emptied row of the player) and adds
// proceeds to store.money.
Result<TradeOutcome> SellYaku(DataStore& store, std::int16_t userCode, const std::vector<SaleLine>& lines,
                              Money proceeds, std::optional<std::int16_t> onlyCode);

}  // namespace mj::store
