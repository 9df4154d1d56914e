#pragma once
// The round caption and the wind names the table shows.
#include <string>

#include "engine/game_over.h"
#include "state/table_state.h"

namespace mj::ui {

inline const char* WindName(int wind) {
  static constexpr const char* kWinds[] = {"", "東", "南", "西", "北"};
  return wind >= 1 && wind <= 4 ? kWinds[wind] : "";
}

constexpr int kGameOverHand = 99;

// "東一局" … "北四局" by hand number, "終  了" once the game is over.
inline std::string RoundCaption(int handNumber) {
  static constexpr const char* kNumbers[] = {"", "一", "二", "三", "四"};
  if (handNumber == kGameOverHand) return "終  了";
  if (handNumber < 1 || handNumber > 16) return "";
  return std::string(WindName(RoundWind(handNumber))) + kNumbers[HandInRound(handNumber)] + "局";
}

// The round wind whose first-dealer marker shows; the last round stays after the game.
inline int RoundWindOf(int handNumber) { return handNumber >= 1 && handNumber <= 16 ? RoundWind(handNumber) : 4; }

// From the regular last hand on, the ヤキトリ markers turn urgent.
inline bool FromLastRegularHand(const TableState& s) { return s.handNumber >= engine::LastRegularHand(s.rules); }

}  // namespace mj::ui
