// A .T42 rule file opened from arbitrary bytes, as ロード opens it. Whatever
// the file holds, every rule ends with a value it has a choice for, a rule
// not owned keeps its own, ownership and the local yaku never change, the
// file is not altered, and what was taken over saves and reads back whole.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "rules/rule_catalog.h"
#include "rules/rule_set.h"
#include "store/rule_file.h"

namespace {

namespace fs = std::filesystem;

void Fail(const char* what, int code) {
  std::fprintf(stderr, "rule file: %s (rule %d)\n", what, code);
  std::abort();
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& folder = mj::fuzz::EmptyFuzzFolder();
  const std::string path = (folder / "rules.T42").string();
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(path, std::ios::binary) << input;

  // Every third rule not owned, a few local yaku on.
  mj::RuleSet rules = mj::RuleSet::Defaults();
  for (int code = 3; code <= mj::kRuleCount; code += 3) rules.ruleOwned[static_cast<std::size_t>(code)] = false;
  for (int code : {101, 120, 140}) rules.SetLocalYaku(code, 1);
  const mj::RuleSet before = rules;

  const mj::store::RuleFileLoad load = mj::store::LoadRuleFile(path, rules);
  if (rules.ruleOwned != before.ruleOwned) Fail("ownership changed", 0);
  if (rules.localYakuFlags != before.localYakuFlags) Fail("a local yaku changed", 0);
  for (int code = 1; code <= mj::kRuleCount; ++code) {
    const auto n = static_cast<std::size_t>(code);
    if (rules[code] < 0 || static_cast<std::size_t>(rules[code]) >= mj::RuleInfoOf(code).choices.size()) {
      Fail("a value without a choice", code);
    }
    if (!before.ruleOwned[n] && rules[code] != before[code]) Fail("a rule not owned changed", code);
    const bool stopped = load.outcome != mj::store::RuleFileLoaded::Loaded;
    if (stopped && (load.stoppedAt == 0 || code >= load.stoppedAt) && rules[code] != before[code]) {
      Fail("a rule changed at or after the stop", code);
    }
  }
  for (int code : load.refused) {
    if (before.ruleOwned[static_cast<std::size_t>(code)]) Fail("an owned rule refused", code);
  }
  // The bytes of a file that is present are as they were, whatever the
  // outcome; SQLite may only have dropped a journal beside it.
  if (Bytes(path) != input) Fail("the file was altered", 0);

  const std::string copy = (folder / "copy.T42").string();
  if (mj::store::SaveRuleFile(copy, rules, false).outcome != mj::store::RuleFileSaved::Saved) Fail("save failed", 0);
  mj::RuleSet back = mj::RuleSet::Defaults();
  if (mj::store::LoadRuleFile(copy, back).outcome != mj::store::RuleFileLoaded::Loaded || back.value != rules.value) {
    Fail("the saved copy reads back otherwise", 0);
  }
  return 0;
}
