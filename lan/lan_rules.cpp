/*
 * Loads the rules from the data store's rule table. A read failure shows an error and returns
 * false; any change to the rules shows a notice.
 */
#include "lan/lan_rules.h"

#include "store/rule_table_source.h"

namespace mj::lan {

bool ReloadRulesForLanTable(const store::DataStore& store, RuleSet& rules, Dialogs& dialogs) {
  store::RuleTableSource source(store);
  const Result<bool> changed = LoadRules(source, rules);
  if (!changed.ok()) {
    dialogs.ShowError(kLanRulesReadFailedText);
    return false;
  }
  if (*changed) dialogs.ShowInfo(kRulesChangedText);
  return true;
}

}  // namespace mj::lan
