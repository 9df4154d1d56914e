/*
 * Checks the ladder of stage presets. ApplyStagePreset overwrites a rule set with a fixed rule
 * string for each stage and turns off local yaku, but it leaves the ownership flags alone. Stages
 * outside the ladder fall back to kDefaultRuleString. The tests also pin each condition text and
 * its padding blanks against the title form, which stages need more than first place to clear, and
 * each stage's reward code.
 */
#include "rules/stage_presets.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

TEST(StagePresets, EachStagePlaysItsRuleString) {
  struct Row {
    int stage;
    const char* rules;
  };
  // Each expected value is the whole ToString form after the preset, so a change to any single
  // preset rule shows up as a mismatch of the full string.
  const Row rows[] = {
      {1, "0302112001101011112012010011101110100211001001111031001000"},
      {2, "1102112001101011112012010011101110100111001001111031100000"},
      {3, "2302112001100011112012010011101110100011001001111031100000"},
      {4, "3102112001101011112012010011101110100211001001111031101000"},
      {5, "0302112001100011112012010011101110100111001001111031100000"},
      {6, "1102112001100111112012010011101110100011001001111031100000"},
      {7, "2302112001100111112012010011101110100211001001111030101000"},
      {8, "3102112001120111112012010011101111100111001001111031100000"},
      {9, "0302112001100111112012010011101110100011001001111031100000"},
      {10, "1102112101100111112012010011101110100211001001111031101000"},
      {11, "2302112001100011112012010011101110100111001001111031100000"},
      {12, "3102112001100011112012010011101110100011001001111031100000"},
      {13, "0302112001100011112012010011101110100011001001111031101000"},
      {14, "1102112001100011112012010011101110100011001001111031100000"},
      {15, "4302112001100011112012010011101110100011111001111031100000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stage);
    // Rules played before, some not owned, local yaku on: none of it carries over.
    RuleSet rules = *RuleSet::FromString("4612322111111100000120111101010001011410101110000300111111");
    rules.ruleOwned[1] = rules.ruleOwned[38] = rules.ruleOwned[55] = false;
    rules.SetLocalYaku(101, 1);
    rules.SetLocalYaku(140, 1);
    ApplyStagePreset(rules, row.stage);
    EXPECT_EQ(rules.ToString(), row.rules);
    EXPECT_FALSE(rules.LocalYakuOn(101));
    EXPECT_FALSE(rules.LocalYakuOn(140));
    EXPECT_FALSE(rules.ruleOwned[1]) << "ownership is the player's, the preset leaves it";
    // Entry 2 was never cleared, so it must still be true: the preset neither sets nor clears
    // ownership.
    EXPECT_TRUE(rules.ruleOwned[2]);
    // Statistics are kept in every stage game.
    EXPECT_EQ(rules[56] + rules[57] + rules[58], 0);
  }
}

TEST(StagePresets, OutsideTheLadderLeavesTheDefaults) {
  // The rows above cover stages 1 to 15. Here 0 and 16 sit just outside that range and -1 tests a
  // negative. Each must reset to the defaults and give an empty condition text.
  for (int stage : {0, 16, -1}) {
    RuleSet rules = *RuleSet::FromString("4612322111111100000120111101010001011410101110000300111111");
    rules.SetLocalYaku(120, 1);
    ApplyStagePreset(rules, stage);
    EXPECT_EQ(rules.ToString(), kDefaultRuleString);
    EXPECT_FALSE(rules.LocalYakuOn(120));
    EXPECT_EQ(StageConditionText(stage), "");
  }
}

TEST(StagePresets, ConditionTextsCarryTheirBlanks) {
  EXPECT_EQ(StageConditionText(1), "鳴きなしルールの試合で１位になって下さい");
  EXPECT_EQ(StageConditionText(4), "試合中に三色同順を和了して" + std::string(20, ' ') + "１位になって下さい");
  EXPECT_EQ(StageConditionText(13), "試合中にドラ８（裏含む）以上を和了して" + std::string(9, ' ') + "１位になって下さい");
  EXPECT_EQ(StageConditionTitle(13), "試合中にドラ８（裏含む）以上を和了して１位になって下さい");
  EXPECT_EQ(StageConditionText(15), "試合中にＷ役満を和了して１位になって下さい");
  EXPECT_EQ(StageTitleSuffix(4), " ＜STAGE 4 試合中に三色同順を和了して１位になって下さい＞");
  // The index is the stage number, and index 0 is unused. Each value is how many spaces the
  // display text holds beyond the title form. For example, stage 4 has 20, as in the explicit
  // std::string(20, ' ') above.
  const int blanks[] = {0, 0, 0, 0, 20, 11, 17, 0, 6, 0, 20, 0, 0, 9, 0, 0};
  for (int stage = 1; stage <= kStageCount; ++stage) {
    const std::string text = StageConditionText(stage);
    // The two forms differ only by the inserted one-byte spaces, so the byte difference between
    // their sizes equals the blank count.
    EXPECT_EQ(text.size() - StageConditionTitle(stage).size(), static_cast<std::size_t>(blanks[stage])) << stage;
  }
}

TEST(StagePresets, ClearedOnFirstPlaceAndTheConditionWhereThereIsOne) {
  for (int stage = 1; stage <= kStageCount; ++stage) {
    SCOPED_TRACE(stage);
    // Stages 1, 7 and 8 are cleared by first place alone. Every other stage also needs its
    // condition met, which is passed as the third argument.
    const bool ruleOnly = stage == 1 || stage == 7 || stage == 8;
    EXPECT_EQ(StageHasExtraCondition(stage), !ruleOnly);
    EXPECT_TRUE(StageCleared(stage, 1, true));
    EXPECT_EQ(StageCleared(stage, 1, false), ruleOnly);
    for (int place = 2; place <= 4; ++place) EXPECT_FALSE(StageCleared(stage, place, true));
    // Reward codes run one after another, from 1006 for stage 1 to 1020 for stage 15.
    EXPECT_EQ(StageRewardCode(stage), 1005 + stage);
  }
  // Stage 0 is outside the ladder, so even first place with the condition met clears nothing.
  EXPECT_FALSE(StageCleared(0, 1, true));
}

}  // namespace
}  // namespace mj
