#pragma once
// Leaving the rules screen: what changed since it opened is stored in the
// rule table, after one question, or put back.
#include <string_view>

#include "common/dialogs.h"
#include "rules/rule_set.h"
#include "store/data_store.h"

namespace mj::ui {

constexpr std::string_view kSaveOnCloseQuestion = "保存して終了しますか？";
constexpr std::string_view kSettingsSaveFailedText = "予期せぬエラーが発生し正常に更新されませんでした";

// The codes whose values differ: rules 1-58 first, then local yaku 101-140.
// A rule the player does not own never counts: it is not his to store.
std::vector<int> ChangedRuleCodes(const RuleSet& atOpen, const RuleSet& rules);

// Nothing changed: nothing is asked. Otherwise asks once; Yes stores every
// changed value with SetRuleFlag, stopping with a message at the first that
// fails (the ones before stay stored, the rules in memory stay as edited);
// No puts every value back. The value is whether anything was stored.
bool StoreRuleChanges(const RuleSet& atOpen, RuleSet& rules, Dialogs& dialogs, store::DataStore& store);

}  // namespace mj::ui
