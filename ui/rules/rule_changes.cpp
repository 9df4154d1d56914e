/*
 * Compares the rules as they were when the screen opened with the current ones. After one Yes/No
 * question it writes each changed code to the data store, or restores the opening values. Rule
 * codes and local yaku codes share one numbering, which ValueOf maps onto the two arrays.
 */
#include "ui/rules/rule_changes.h"

#include <cstdint>

namespace mj::ui {
namespace {

int ValueOf(const RuleSet& rules, int code) {
  // Codes up to kRuleCount are rules. Larger codes index localYakuFlags by code minus 100, so code
  // 101 reads localYakuFlags[1].
  if (code <= kRuleCount) return rules[code];
  return rules.localYakuFlags[static_cast<std::size_t>(code - 100)];
}

}  // namespace

std::vector<int> ChangedRuleCodes(const RuleSet& atOpen, const RuleSet& rules) {
  std::vector<int> codes;
  for (int code = 1; code <= kRuleCount; ++code) {
    if (rules.ruleOwned[static_cast<std::size_t>(code)] && rules[code] != atOpen[code]) codes.push_back(code);
  }
  for (int code = kFirstLocalYaku; code <= kLastLocalYaku; ++code) {
    if (ValueOf(rules, code) != ValueOf(atOpen, code)) codes.push_back(code);
  }
  return codes;
}

bool StoreRuleChanges(const RuleSet& atOpen, RuleSet& rules, Dialogs& dialogs, store::DataStore& store) {
  const std::vector<int> codes = ChangedRuleCodes(atOpen, rules);
  if (codes.empty()) return false;
  if (!dialogs.AskYesNo(kSaveOnCloseQuestion)) {
    rules.value = atOpen.value;
    rules.localYakuFlags = atOpen.localYakuFlags;
    return false;
  }
  bool stored = false;
  for (int code : codes) {
    const Result<bool> written =
        store.SetRuleFlag(static_cast<std::int16_t>(code), static_cast<std::int16_t>(ValueOf(rules, code)));
    // A missing row stores nothing, which is a failure as much as a failed write.
    if (!written.ok() || !*written) {
      dialogs.ShowError(kSettingsSaveFailedText);
      return stored;
    }
    stored = true;
  }
  return stored;
}

}  // namespace mj::ui
