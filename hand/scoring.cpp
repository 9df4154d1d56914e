/*
 * Scores a confirmed win in at most two passes: the seat's yaku list is walked for han, experience
 * and display lines, then han and fu become a limit label and points. The mangan-class flags are
 * priced on their own first. When they are worth at least what the list gives, the list is
 * rewritten to their codes and both steps run again. collectsDeposits is set from rule 10 before
 * the first walk, and the walks can only switch it on.
 */
#include "hand/scoring.h"

#include <cstddef>

#include "hand/chombo_penalty.h"
#include "hand/han_text.h"
#include "hand/limit_points.h"
#include "hand/yaku_codes.h"
#include "hand/yaku_tables.h"
#include "hand/yaku_values.h"

namespace mj::hand {
namespace {

bool IsRiichiCode(YakuCode code) {
  return code == yaku::kRiichi || code == yaku::kDoubleRiichi || code == yaku::kOpenRiichi ||
         code == yaku::kOpenRiichiRon;
}

bool IsChomboCode(YakuCode code) { return code == yaku::kChombo || code == yaku::kNotenRiichiChombo; }

// The flags' worth on their own: their han under 青天井 when rule 34 is 1, else a fixed band from
// that han; for example, 10 han pays 16000, or 24000 to the dealer.
Money ManganClassValue(const TableState& state, std::size_t s, int flags, bool dealer) {
  const int han = yaku::kManganFlagHan * flags;
  if (state.rules[34] == 1) return UnlimitedPoints(han, state.handFu[s], dealer);
  if (han < 8) return Money::FromPoints(dealer ? 12000 : 8000);
  if (han < 13) return Money::FromPoints(dealer ? 24000 : 16000);
  return Money::FromPoints(dealer ? 48000 : 32000);
}

// Han, experience and one line per code of the seat's list.
void WalkList(TableState& state, std::size_t s) {
  const int seat = static_cast<int>(s);
  int han = 0;
  int experience = 0;
  state.isYakumanHand = false;
  YakuLineRow& lines = state.yakuLines[s];
#pragma GCC unroll 12
  for (YakuLine& line : lines) line.Clear();
  const YakuRow& row = state.yakuList[s];
  for (std::size_t slot = 0; slot < row.size() && row[slot] != 0; ++slot) {
    const YakuCode code = row[slot];
    if (IsChomboCode(code)) {
      lines[0] = YakuLine(YakuName(code));
      han = 0;
      break;
    }
    const YakuValue value = YakuValueOf(state, seat, code);
    if (!value.inTable) continue;
    han += value.han;
    experience += value.experience;
    state.isYakumanHand = state.isYakumanHand || value.yakuman;
    if (IsRiichiCode(code)) state.collectsDeposits = true;
    // Lines are indexed by slot, so a code outside the table leaves its line empty.
    YakuLine& line = lines[slot];
    line.Append(YakuName(code)).Append(" ");
    AppendHanText(line, value.han);
  }
  state.handHan = static_cast<std::int16_t>(han);
  state.handExperience = static_cast<std::int16_t>(experience);
}

// limitLabel and handPoints from handHan and handFu.
void FixPoints(TableState& state, std::size_t s, bool dealer) {
  const int han = state.handHan;
  // A hand with no han, as after a chombo, is priced by the chombo penalty rule.
  if (han <= 0) {
    state.limitLabel = LimitLabel(ChomboPenaltyOf(state.rules).label);
    state.handPoints = ChomboHandPoints(state.rules, dealer);
    return;
  }
  if (state.rules[34] == 1) {
    state.limitLabel = HanLabel(han);
    state.handPoints = UnlimitedPoints(han, state.handFu[s], dealer);
    return;
  }
  HandValue value = LimitedHandValue(han, state.handFu[s], dealer, state.isYakumanHand, state.rules);
  state.limitLabel = value.label;
  state.handPoints = value.points;
}

void ReplaceByManganFlags(TableState& state, std::size_t s) {
  YakuRow& row = state.yakuList[s];
  row.fill(0);
  std::size_t slot = 0;
  for (int k = 1; k <= yaku::kManganFlagCount; ++k) {
    if (state.manganYakuFlags[s][static_cast<std::size_t>(k)]) row[slot++] = yaku::ManganFlagCode(k);
  }
}

}  // namespace

void ScoreHand(TableState& state, int seat) {
  const std::size_t s = static_cast<std::size_t>(seat);
  const bool dealer = state.dealerSeat == seat;
  const bool chombo = state.yakuList[s][0] == yaku::kChombo;
  const int flags = chombo ? 0 : ManganFlagCount(state, seat);
  state.manganClassPoints = flags > 0 ? ManganClassValue(state, s, flags, dealer) : Money();

  state.collectsDeposits = state.rules[10] == 1;
  WalkList(state, s);
  FixPoints(state, s, dealer);
  // Ties go to the flags, and the rescoring takes han and points from their codes alone.
  if (flags > 0 && state.manganClassPoints >= state.handPoints) {
    // A riichi in the replaced list still takes the sticks: collectsDeposits is kept.
    ReplaceByManganFlags(state, s);
    WalkList(state, s);
    FixPoints(state, s, dealer);
  }
}

}  // namespace mj::hand
