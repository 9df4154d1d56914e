#pragma once
// What scoring leaves for the settlement and the result window.
#include <array>
#include <cstdint>

#include "common/money.h"
#include "state/fixed_text.h"
#include "state/win_state.h"

namespace mj {

// "国士無双１３面待 二十六飜" is 37 bytes; the longest label "トリプル役満" 18.
using YakuLine = FixedText<64>;
using LimitLabel = FixedText<32>;
using YakuLineRow = std::array<YakuLine, kYakuSlots>;

// ClearScoreState below resets each field: keep the two in step.
struct ScoreState {
  std::int16_t handHan = 0;
  bool isYakumanHand = false;
  bool collectsDeposits = false;  // the winner takes the riichi sticks on the table
  std::int16_t handExperience = 0;
  std::array<YakuLineRow, kResultRow + 1> yakuLines{};  // rows 1-4 the seats, 5 the shown copy
  LimitLabel limitLabel;
  Money handPoints;         // the whole ron value or the sum of the tsumo shares, before honba
  Money manganClassPoints;  // the hand counted from its mangan-class flags alone
};

// Back to the defaults above, in place: a temporary ScoreState would be
// built and copied whole, and the lines' unread bytes need no clearing.
inline void ClearScoreState(ScoreState& score) {
  score.handHan = 0;
  score.isYakumanHand = false;
  score.collectsDeposits = false;
  score.handExperience = 0;
  for (YakuLineRow& row : score.yakuLines) {
    for (YakuLine& line : row) line.Clear();
  }
  score.limitLabel.Clear();
  score.handPoints = Money();
  score.manganClassPoints = Money();
}

}  // namespace mj
