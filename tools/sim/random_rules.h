#pragma once
// Rule sets drawn at random, for long runs that shake out rare rule
// combinations: every rule takes one of its values (but rule 56, under which
// four CPUs never win) and every local yaku is on or off, all decided by one
// seed, so a seed names its rule set.
#include <cstdint>

#include "rules/rule_set.h"

namespace mj::sim {

RuleSet RandomRules(std::uint32_t seed);

}  // namespace mj::sim
