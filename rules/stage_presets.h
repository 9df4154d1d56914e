#pragma once
// The fifteen stages of stage mode: the rules each one plays under, what it
// asks of the player, and what clearing it earns.
#include <string>
#include <string_view>

#include "rules/rule_set.h"

namespace mj {

constexpr int kStageCount = 15;

// Every rule at its default and every local yaku off, then the stage's own
// values. Whether the player owns those rules does not matter. Any other
// number leaves the defaults.
void ApplyStagePreset(RuleSet& rules, int stage);

// The condition as the stage window shows it: its text, a run of blanks
// that breaks the label's line where the window wants it, and
// "１位になって下さい". Empty outside 1-15.
std::string StageConditionText(int stage);
// The same text without its blanks, as the table's title carries it.
std::string StageConditionTitle(int stage);

// What the table's title gains in a stage game: " ＜STAGE k condition＞".
std::string StageTitleSuffix(int stage);

// Stages 1, 7 and 8 ask only for first place: their rules are the challenge.
bool StageHasExtraCondition(int stage);
// First place (shared or not), and the extra condition met during the game
// where the stage has one.
bool StageCleared(int stage, int placementOfSeat1, bool conditionMet);

// The CPU character that clearing the stage enables.
constexpr int StageRewardCode(int stage) { return 1005 + stage; }

}  // namespace mj
