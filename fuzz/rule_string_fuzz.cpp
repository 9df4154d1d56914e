// A --rules string: refused with a message naming the rule, or a rule set
// that writes back to the same string and plays a hand to its end.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_table.h"
#include "rules/rule_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const mj::Result<mj::RuleSet> rules = mj::RuleSet::FromString(text);
  if (!rules.ok()) {
    if (rules.status().message().empty()) std::abort();
    return 0;
  }
  if (rules->ToString() != text) {
    std::fprintf(stderr, "the rules do not write back to their string\n");
    std::abort();
  }
  std::uint32_t seed = 0;
  for (char c : text) seed = seed * 31 + static_cast<unsigned char>(c);
  mj::fuzz::PlayFirstHand(*rules, std::nullopt, seed);
  return 0;
}
