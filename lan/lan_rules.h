#pragma once
// A LAN table opens under the rules as they stand in the shared data file:
// another player may have changed them since this program started.
#include <string_view>

#include "common/dialogs.h"
#include "rules/rule_set.h"
#include "store/data_store.h"

namespace mj::lan {

constexpr std::string_view kRulesChangedText = "いずれかの対戦者によりルールが変更されています";
constexpr std::string_view kLanRulesReadFailedText = "ルール情報の取得に失敗しました";

// Reads every rule and local yaku into rules, and says so when any differs
// from what was held. False when the file cannot be read: the error has
// been shown and the table must not open.
bool ReloadRulesForLanTable(const store::DataStore& store, RuleSet& rules, Dialogs& dialogs);

}  // namespace mj::lan
