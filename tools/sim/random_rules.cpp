#include "tools/sim/random_rules.h"

#include "common/random_source.h"
#include "rules/rule_catalog.h"

namespace mj::sim {
namespace {

constexpr std::size_t kCpuTsumogiriRule = 56;

}  // namespace

RuleSet RandomRules(std::uint32_t seed) {
  // Its own generator: the game's draws stay those of its seed.
  SeededRandom random(seed ^ 0x5eed5eedU);
  RuleSet rules = RuleSet::Defaults();
  for (int code = 1; code <= kRuleCount; ++code) {
    const int last = static_cast<int>(RuleInfoOf(code).choices.size()) - 1;
    rules.value[static_cast<std::size_t>(code)] = static_cast<std::int16_t>(random.RandomBetween(0, last));
  }
  // Under rule 56 no CPU ever wins: a table of four CPUs whose dealer stays
  // on a draw (rule 7) would play the same hand for ever.
  rules.value[kCpuTsumogiriRule] = 0;
  for (int code = kFirstLocalYaku; code <= kLastLocalYaku; ++code) rules.SetLocalYaku(code, random.RandomBetween(0, 1));
  return rules;
}

}  // namespace mj::sim
