#pragma once
// Rule files (.T42): a small SQLite database holding one table ルールマスタ
// with rows 1-58 for the rule values and rows 59-70 kept for later, each 0.
// Local yaku are not part of a rule file. The files are plain SQLite: there
// is no file encryption to switch on.
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "rules/rule_set.h"

namespace mj::store {

constexpr std::string_view kRuleFileExtension = "T42";
constexpr int kRuleFileRows = 70;

// The read-only mark: the file has no write bit at all, or this process may
// not write it.
bool IsReadOnlyFile(const std::string& path);

enum class RuleFileSaved : std::uint8_t {
  Saved,
  Exists,    // a file is there and replacing was not asked for
  ReadOnly,  // the file to replace carries the read-only mark
  Failed,    // the file could not be made; status says why
};

struct RuleFileSave {
  RuleFileSaved outcome = RuleFileSaved::Failed;
  Status status;
};

// Writes rules' 58 values into a new rule file at path. With replace, an
// existing file (not read-only) is replaced. The file is written beside the
// target and moved over it only when complete, so a failure leaves whatever
// was there before untouched and no half-written file behind.
RuleFileSave SaveRuleFile(const std::string& path, const RuleSet& rules, bool replace);

enum class RuleFileLoaded : std::uint8_t {
  Loaded,
  NotOpened,      // it could not be opened or read; status has the engine's number
  NotADatabase,   // some other kind of file
  NoTable,        // a database without the table ルールマスタ
  MissingRow,     // rule stoppedAt has no row
  BadValue,       // rule stoppedAt's value is not one of its choices
};

struct RuleFileLoad {
  RuleFileLoaded outcome = RuleFileLoaded::NotOpened;
  Status status;
  // MissingRow, BadValue: the rule the load stopped at; rules before it were
  // taken over, it and those after keep their values.
  int stoppedAt = 0;
  // Rules not owned whose value in the file differs from the one held: they
  // keep theirs. In rule order, up to where the load stopped.
  std::vector<int> refused;
};

// Takes rule N's value from the file for N = 1 … 58, each looked up by its
// code; an owned rule takes the file's value, a rule not owned keeps its own.
// Ownership and local yaku are never changed.
RuleFileLoad LoadRuleFile(const std::string& path, RuleSet& rules);

}  // namespace mj::store
