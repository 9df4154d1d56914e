/*
 * Derives the records window's figures from a player's stored counts with integer arithmetic
 * alone. Averages and rates become whole thousandths rounded half to even, then are written with a
 * fixed number of decimals. Yaku rows are placed into 90 display slots; the first 88 slots that
 * hold a win give the completion count and its caption. LoadPlayerRecord reads the user row and
 * the yaku rows and combines them.
 */
#include "store/record_figures.h"

#include <cmath>

namespace mj::store {
namespace {

// numerator / denominator rounded half to even, on the exact fraction.
std::int64_t DivideHalfEven(std::int64_t numerator, std::int64_t denominator) {
  // Moving the sign to the numerator lets the floor division below work with a positive divisor.
  if (denominator < 0) numerator = -numerator, denominator = -denominator;
  std::int64_t q = numerator / denominator;
  std::int64_t r = numerator % denominator;
  // C++ division truncates toward zero; e.g. -7 / 2 gives q -3 and r -1, which this corrects to q
  // -4 and r 1.
  if (r < 0) r += denominator, --q;  // floor division: 0 <= r < denominator
  // A remainder of exactly half goes to the even quotient: 5/2 gives 2 and 7/2 gives 4.
  if (2 * r > denominator || (2 * r == denominator && q % 2 != 0)) ++q;
  return q;
}

// value in units of 10^-decimals, written with exactly that many decimals.
std::string FormatScaled(std::int64_t value, int decimals) {
  std::int64_t unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  const std::int64_t magnitude = value < 0 ? -value : value;
  // Adding unit before printing keeps leading zeros: 42 with unit 1000 becomes 1042, then "042",
  // giving "0.042".
  std::string fraction = std::to_string(magnitude % unit + unit).substr(1);  // leading zeros kept
  return (value < 0 ? "-" : "") + std::to_string(magnitude / unit) + "." + fraction;
}

}  // namespace

std::int64_t AveragePlaceThousandths(const UserStats& s) {
  std::int64_t weighted = 0, games = 0;
  for (std::size_t place = 1; place <= 4; ++place) {
    // places is indexed by place, 1 to 4; index 0 is not read.
    weighted += static_cast<std::int64_t>(place) * s.places[place];
    games += s.places[place];
  }
  if (weighted == 0 || games == 0) return 0;
  // E.g. places 3, 1, 0, 0 give weighted 5 over 4 games: 5000 / 4 is 1250, shown as "1.250".
  return DivideHalfEven(weighted * 1000, games);
}

std::int64_t RateThousandths(std::int32_t count, std::int32_t hands) {
  if (count == 0 || hands == 0) return 0;
  // E.g. 3 wins in 7 hands: 300000 / 7 is 42857.14, which becomes 42857, shown as "42.857".
  return DivideHalfEven(std::int64_t{count} * 100000, hands);
}

std::string FormatThousandths(std::int64_t thousandths) { return FormatScaled(thousandths, 3); }

std::string FormatRating(float rating) {
  // nearbyint rounds in the current rounding mode, which is half to even by default; 1500 becomes
  // 150000, shown as "1500.00".
  return FormatScaled(static_cast<std::int64_t>(std::nearbyint(static_cast<double>(rating) * 100.0)), 2);
}

int YakuSlotOf(int code) {
  if (code >= 1 && code <= 45) return code;
  if (code >= 50 && code <= 52) return code - 4;
  if (code >= 101 && code <= 140) return code - 52;
  // 198 maps to 89 and 199 to 90, past the 88 collectable slots.
  if (code == 198 || code == 199) return code - 109;
  return 0;
}

bool IsYakumanCode(int code) { return (code >= 29 && code <= 45) || (code >= 124 && code <= 140); }

RecordFigures FiguresOf(const UserStats& stats, const std::vector<YakuRecord>& yakuRows) {
  RecordFigures f;
  f.averagePlace = AveragePlaceThousandths(stats);
  f.winRate = RateThousandths(stats.wins, stats.hands);
  f.dealInRate = RateThousandths(stats.dealIns, stats.hands);
  f.riichiRate = RateThousandths(stats.riichis, stats.hands);
  f.callRate = RateThousandths(stats.calls, stats.hands);
  for (const YakuRecord& r : yakuRows) {
    const int slot = YakuSlotOf(r.code);
    // A code outside the mapped ranges is skipped: it fills no slot and adds no yakuman wins.
    if (slot == 0) continue;
    f.yakuSlots[static_cast<std::size_t>(slot)] = YakuSlot{r.name, r.winCount};
    if (IsYakumanCode(r.code)) f.yakumanWins += r.winCount;
  }
  // Only slots 1-88 count toward completion, so wins in slots 89 and 90 never raise it.
  for (int slot = 1; slot <= kCollectableSlots; ++slot) {
    const auto& s = f.yakuSlots[static_cast<std::size_t>(slot)];
    if (s && s->winCount > 0) ++f.completion;
  }
  return f;
}

std::string CompletionCaption(int completion) {
  if (completion >= kCollectableSlots) return "和了役 COMPLETE!!";
  const std::string count = std::to_string(completion < 0 ? 0 : completion);
  // A single digit is padded to two, e.g. 5 gives "和了役 05/88"; a negative count is shown as 00.
  return "和了役 " + (count.size() < 2 ? "0" + count : count) + "/88";
}

Result<std::optional<PlayerRecord>> LoadPlayerRecord(const DataStore& store, std::int16_t code) {
  Result<std::optional<UserRow>> row = store.LoadUser(code, false);
  if (!row.ok()) return row.status();
  // With no user row the yaku rows are not read, and the result is an empty optional.
  if (!row->has_value()) return std::optional<PlayerRecord>();
  Result<std::vector<YakuRecord>> yaku = store.LoadYakuRecords(code);
  if (!yaku.ok()) return yaku.status();
  return std::optional<PlayerRecord>(PlayerRecord{**row, FiguresOf((*row)->stats, *yaku)});
}

}  // namespace mj::store
