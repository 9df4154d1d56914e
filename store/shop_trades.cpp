/*
 * Holds the rule shop's reads and the two trades. LoadRulesForSale reads the rule rows still
 * marked -1. BuyRule and SellYaku each run their checks and writes in one store.Change callback.
 * The callback returns false, before any write, when the file no longer matches what this run
 * showed, and the reason is left in outcome. store.money in memory moves only after Change
 * succeeds with outcome Done, so it follows the file.
 */
#include "store/shop_trades.h"

#include <string>

#include "store/column_values.h"
#include "store/row_writes.h"
#include "store/schema_names.h"
#include "store/sql_text.h"
#include "store/statement_helpers.h"

namespace mj::store {
namespace {

// Writes the wallet's row 1 only. If no row was changed, that is an error, so a missing wallet row
// cannot count as paid.
Status WriteMoney(Connection& db, Money money) {
  using namespace wallet;
  static const std::string sql = Sql({"UPDATE ", kTable, " SET ", kMoney, " = ?1 WHERE ", kCode, " = 1"});
  Result<int> changed = RunStatement(db, sql, [&](Statement& st) { BindCurrency(st, 1, money); });
  if (!changed.ok()) return changed.status();
  if (*changed == 0) return Status::Error(1, Sql({kTable, " has no row 1"}));
  return Status::Ok();
}

// The wins held now, nullopt when the player has no row of that yaku.
Result<std::optional<std::int32_t>> HeldWins(Connection& db, std::int16_t userCode, std::int16_t code) {
  using namespace yaku;
  static const std::string sql =
      Sql({"SELECT COALESCE(", kWinCount, ", 0) FROM ", kTable, " WHERE ", kUserCode, " = ?1 AND ", kCode, " = ?2"});
  std::optional<std::int32_t> held;
  Status s = ForEachRow(
      db, sql, [&](Statement& st) { st.Bind(1, std::int64_t{userCode}).Bind(2, std::int64_t{code}); },
      [&](const Statement& st) { held = static_cast<std::int32_t>(st.Int(0)); });
  if (!s.ok()) return s;
  return held;
}

// Subtracts the quantity even from a null count, treating it as 0. The number of rows changed is
// not checked: the callers compare counts first.
Status TakeWins(Connection& db, std::int16_t userCode, const SaleLine& line) {
  using namespace yaku;
  static const std::string sql = Sql({"UPDATE ", kTable, " SET ", kWinCount, " = COALESCE(", kWinCount,
                                      ", 0) - ?3 WHERE ", kUserCode, " = ?1 AND ", kCode, " = ?2"});
  Result<int> changed = RunStatement(db, sql, [&](Statement& st) {
    st.Bind(1, std::int64_t{userCode}).Bind(2, std::int64_t{line.code}).Bind(3, std::int64_t{line.quantity});
  });
  return changed.status();
}

// ?2 = 0 turns the code filter off. A missing onlyCode removes every emptied row of the player,
// and so does an onlyCode of 0.
Status RemoveEmptied(Connection& db, std::int16_t userCode, std::optional<std::int16_t> onlyCode) {
  using namespace yaku;
  static const std::string sql = Sql({"DELETE FROM ", kTable, " WHERE ", kUserCode, " = ?1 AND COALESCE(", kWinCount,
                                      ", 0) <= 0 AND (?2 = 0 OR ", kCode, " = ?2)"});
  Result<int> changed = RunStatement(db, sql, [&](Statement& st) {
    st.Bind(1, std::int64_t{userCode}).Bind(2, std::int64_t{onlyCode.value_or(0)});
  });
  return changed.status();
}

}  // namespace

// byPrice orders by price (a null price counts as 0), then by code to break ties. Otherwise the
// order is by code alone.
Result<std::vector<RuleTableRow>> LoadRulesForSale(const DataStore& store, bool byPrice) {
  using namespace rules;
  static const std::string head = Sql({"SELECT ", ColumnList({kCode, kName, kDescription, kFlag, kPrice}), " FROM ",
                                       kTable, " WHERE ", kFlag, " = -1 ORDER BY "});
  static const std::string byCodeSql = head + std::string(kCode);
  static const std::string byPriceSql = Sql({head, "COALESCE(", kPrice, ", 0), ", kCode});
  return ReadRows<RuleTableRow>(store, byPrice ? byPriceSql : byCodeSql, nullptr, [](const Statement& st) {
    // The price is read as currency, rounded to a whole number and narrowed to int16.
    return RuleTableRow{static_cast<std::int16_t>(st.Int(0)), st.Text(1), st.Text(2),
                        static_cast<std::int16_t>(st.Int(3)),
                        static_cast<std::int16_t>(ReadCurrency(st, 4).RoundToWhole())};
  });
}

// after is worked out from the money held in memory before the transaction. It is written only if
// the stored money still equals that amount.
Result<TradeOutcome> BuyRule(DataStore& store, std::int16_t code, std::int16_t value, Money price) {
  TradeOutcome outcome = TradeOutcome::Done;
  const Money after = store.money - price;
  Status s = store.Change([&](Connection& db) -> Result<bool> {
    Result<Money> stored = ReadStoredMoney(db);
    if (!stored.ok()) return stored.status();
    // Checked before the price, so a stale balance reports MoneyChanged even if the price would
    // also be too high.
    if (*stored != store.money) {
      outcome = TradeOutcome::MoneyChanged;
      return false;
    }
    // Money 500 with price 800 gives NotEnoughMoney. A price equal to the money is allowed and
    // leaves 0.
    if (price > store.money) {
      outcome = TradeOutcome::NotEnoughMoney;
      return false;
    }
    using namespace rules;
    // Only a rule still for sale is bought: another machine may have bought it a moment ago.
    static const std::string sql =
        Sql({"UPDATE ", kTable, " SET ", kFlag, " = ?1 WHERE ", kCode, " = ?2 AND ", kFlag, " = -1"});
    Result<int> changed =
        RunStatement(db, sql, [&](Statement& st) { st.Bind(1, std::int64_t{value}).Bind(2, std::int64_t{code}); });
    if (!changed.ok()) return changed.status();
    // Losing the race to the -1 guard comes back as an error status, not as a TradeOutcome.
    if (*changed == 0) return Status::Error(1, "rule " + std::to_string(code) + " is not for sale");
    if (Status w = WriteMoney(db, after); !w.ok()) return w;
    return true;
  });
  if (!s.ok()) return s;
  // Skipped on any other outcome, so memory keeps the amount the file still holds.
  if (outcome == TradeOutcome::Done) store.money = after;
  return outcome;
}

// Shown 3, held 3, selling 2 leaves the row at 1. Selling 3 leaves 0, and RemoveEmptied deletes
// it. A missing row counts as 0 held.
Result<TradeOutcome> SellYaku(DataStore& store, std::int16_t userCode, const std::vector<SaleLine>& lines,
                              Money proceeds, std::optional<std::int16_t> onlyCode) {
  TradeOutcome outcome = TradeOutcome::Done;
  const Money after = store.money + proceeds;
  Status s = store.Change([&](Connection& db) -> Result<bool> {
    // Every line is checked before any line is changed, so a mismatch on a later line leaves the
    // earlier ones as they were.
    for (const SaleLine& line : lines) {
      Result<std::optional<std::int32_t>> held = HeldWins(db, userCode, line.code);
      if (!held.ok()) return held.status();
      if (held->value_or(0) != line.shownCount || line.quantity > line.shownCount) {
        outcome = TradeOutcome::CountsChanged;
        return false;
      }
    }
    for (const SaleLine& line : lines) {
      if (Status t = TakeWins(db, userCode, line); !t.ok()) return t;
    }
    // Runs only after all the subtractions, so it sees every count this sale brought down to 0.
    if (Status r = RemoveEmptied(db, userCode, onlyCode); !r.ok()) return r;
    if (Status w = WriteMoney(db, after); !w.ok()) return w;
    return true;
  });
  if (!s.ok()) return s;
  if (outcome == TradeOutcome::Done) store.money = after;
  return outcome;
}

}  // namespace mj::store
