#pragma once
// The table a fuzz target plays on: four CPU seats, no window, no time
// passing, the invariants checked after every step.
#include <cstdint>
#include <optional>

#include "engine/wall_message.h"
#include "rules/rule_set.h"

namespace mj::fuzz {

// Plays the first hand under rules, dealt from wall when one is given.
// A broken invariant, or a hand that does not end, aborts the process, which
// is how libFuzzer learns of it.
void PlayFirstHand(const RuleSet& rules, const std::optional<engine::WallMessage>& wall, std::uint32_t seed);

}  // namespace mj::fuzz
