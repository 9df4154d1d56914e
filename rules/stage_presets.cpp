/*
 * Holds the per-stage tables for stage mode: display text with a blank count, and a list of (rule
 * code, value) overrides. ApplyStagePreset resets the rules and then writes the stage's overrides;
 * the text functions build condition strings from the text table. Entry 0 of each table is empty,
 * and out-of-range stages fall back to it.
 */
#include "rules/stage_presets.h"

#include <array>
#include <utility>
#include <vector>

namespace mj {
namespace {

struct StageText {
  std::string_view prefix;
  // The number of ASCII spaces put between prefix and the first-place text, used only by
  // StageConditionText.
  int blanks;
};

constexpr std::array<StageText, kStageCount + 1> kStageTexts = {{
    {"", 0},
    {"鳴きなしルールの試合で", 0},
    {"試合中に断ヤオを和了して", 0},
    {"試合中に平和を和了して", 0},
    {"試合中に三色同順を和了して", 20},
    {"試合中にメンタンピン三色を和了して", 11},
    {"試合中に混一七対子を和了して", 17},
    {"理牌なしルールの試合で", 0},
    {"ワレメ収支４倍＋青天井ルールの試合で", 6},
    {"試合中に清一色を和了して", 0},
    {"試合中に嶺上開花を和了して", 20},
    {"試合中に混老頭を和了して", 0},
    {"試合中に３倍満貫を和了して", 0},
    {"試合中にドラ８（裏含む）以上を和了して", 9},
    {"試合中に役満を和了して", 0},
    {"試合中にＷ役満を和了して", 0},
}};

constexpr std::string_view kFirstPlace = "１位になって下さい";

using Setting = std::pair<int, int>;  // rule code, value

bool InRange(int stage) { return stage >= 1 && stage <= kStageCount; }

const std::vector<Setting>& PresetOf(int stage) {
  static const std::array<std::vector<Setting>, kStageCount + 1> kPresets = {{
      {},
      {{1, 0}, {2, 3}, {13, 1}, {38, 2}, {53, 0}, {55, 1}},
      {{13, 1}, {38, 1}},
      {{1, 2}, {2, 3}},
      {{1, 3}, {13, 1}, {38, 2}, {55, 1}},
      {{1, 0}, {2, 3}, {38, 1}},
      {{14, 1}},
      {{1, 2}, {2, 3}, {14, 1}, {38, 2}, {52, 0}, {55, 1}},
      {{1, 3}, {12, 2}, {14, 1}, {34, 1}, {38, 1}},
      {{1, 0}, {2, 3}, {14, 1}},
      {{8, 1}, {14, 1}, {38, 2}, {55, 1}},
      {{1, 2}, {2, 3}, {38, 1}},
      {{1, 3}},
      {{1, 0}, {2, 3}, {55, 1}},
      {},  // 14 plays the default rules
      {{1, 4}, {2, 3}, {41, 1}, {42, 1}},
  }};
  // A stage outside 1-kStageCount reads entry 0, which is empty, so ApplyStagePreset then leaves
  // just the defaults.
  return kPresets[static_cast<std::size_t>(InRange(stage) ? stage : 0)];
}

}  // namespace

void ApplyStagePreset(RuleSet& rules, int stage) {
  // Defaults come first, so each list names only what it changes and no value from an earlier
  // stage carries over.
  SetRuleDefaults(rules, -1);
  // Each code indexes rules.value directly. For example, stage 12 sets rule 1 to 3 and leaves
  // every other rule at its default.
  for (const auto& [code, value] : PresetOf(stage)) rules.value[static_cast<std::size_t>(code)] = static_cast<std::int16_t>(value);
}

std::string StageConditionText(int stage) {
  if (!InRange(stage)) return {};
  const StageText& t = kStageTexts[static_cast<std::size_t>(stage)];
  // Stage 4 gives its prefix, 20 spaces, then "１位になって下さい"; a count of 0 joins the two parts
  // directly.
  return std::string(t.prefix) + std::string(static_cast<std::size_t>(t.blanks), ' ') + std::string(kFirstPlace);
}

std::string StageConditionTitle(int stage) {
  if (!InRange(stage)) return {};
  return std::string(kStageTexts[static_cast<std::size_t>(stage)].prefix) + std::string(kFirstPlace);
}

std::string StageTitleSuffix(int stage) {
  // There is no range check here, so stage 0 still gives " ＜STAGE 0 ＞", with the empty title in
  // between.
  return " ＜STAGE " + std::to_string(stage) + " " + StageConditionTitle(stage) + "＞";
}

// These three are the stages whose prefix names a rule set ("…ルールの試合で") rather than a winning
// hand.
bool StageHasExtraCondition(int stage) { return stage != 1 && stage != 7 && stage != 8; }

bool StageCleared(int stage, int placementOfSeat1, bool conditionMet) {
  // conditionMet is ignored for stages without an extra condition, and an out-of-range stage is
  // never cleared.
  return InRange(stage) && placementOfSeat1 == 1 && (!StageHasExtraCondition(stage) || conditionMet);
}

}  // namespace mj
