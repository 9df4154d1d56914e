// Renaming a player from the records window.
#include <string>

#include "store/error_text.h"
#include "store/player_name.h"
#include "store/records_maintenance.h"
#include "store/schema_names.h"
#include "store/sql_text.h"
#include "store/statement_helpers.h"

namespace mj::store {
namespace {

// The four ways StoreName can end; RenamePlayer maps each one to its own dialog.
enum class Stored : std::uint8_t { Renamed, NameTaken, LookupFailed, UpdateFailed };

// The lookup and the update in one transaction, so two machines cannot both
// take the same free name.
Stored StoreName(DataStore& store, std::int16_t code, const std::string& name, Status& failure) {
  using namespace users;
  static const std::string lookup = Sql({"SELECT ", kCode, " FROM ", kTable, " WHERE ", kName, " = ?1"});
  static const std::string update = Sql({"UPDATE ", kTable, " SET ", kName, " = ?1 WHERE ", kCode, " = ?2"});
  // LookupFailed is the starting value, so it is what remains when the lookup statement itself
  // fails.
  Stored result = Stored::LookupFailed;
  failure = store.Write([&](Connection& db) -> Status {
    bool taken = false;
    // Any row with the name marks it taken, whichever player owns it.
    Status s = ForEachRow(db, lookup, [&](Statement& st) { st.Bind(1, name); },
                          [&](const Statement&) { taken = true; });
    if (!s.ok()) return s;
    if (taken) {
      result = Stored::NameTaken;
      return Status::Ok();
    }
    // Set before the update, so both a failing statement and one that changes no row (no player
    // with that code) end as UpdateFailed.
    result = Stored::UpdateFailed;
    Result<int> changed =
        RunStatement(db, update, [&](Statement& st) { st.Bind(1, name).Bind(2, std::int64_t{code}); });
    // Zero changed rows keeps UpdateFailed while still returning a success status.
    if (changed.ok() && *changed > 0) result = Stored::Renamed;
    return changed.status();
  });
  // A commit that failed after the update leaves the old name in the file.
  if (!failure.ok() && result == Stored::Renamed) result = Stored::UpdateFailed;
  return result;
}

}  // namespace

MaintenanceOutcome RenamePlayer(DataStore& store, std::int16_t code, std::string_view oldName,
                                std::span<Player> players) {
  Dialogs& dialogs = store.dialogs();
  std::string name;
  for (;;) {
    // Asks again until the name passes CheckName; a cancelled or blank answer trims to empty and
    // ends the rename.
    std::optional<std::string> answer =
        dialogs.AskText("名前を入力して下さい\n\n最大で全角６文字、半角１２文字です", "名前変更", oldName);
    name = TrimName(answer.value_or(""));
    if (name.empty()) return MaintenanceOutcome::Cancelled;
    const NameProblem problem = CheckName(name);
    if (problem == NameProblem::None) break;
    dialogs.ShowInfo(NameProblemText(problem, name));
  }
  // Compared after trimming, so entering the same name with blanks around it changes nothing.
  if (name == oldName) return MaintenanceOutcome::Cancelled;

  Status failure;
  switch (StoreName(store, code, name, failure)) {
    case Stored::NameTaken:
      dialogs.ShowInfo("既に同一名のユーザーが存在しています");
      return MaintenanceOutcome::Cancelled;
    case Stored::LookupFailed:
      // Only the lookup failure shows the status code, inside the unexpected-error text.
      dialogs.ShowError(UnexpectedErrorText("(ERR01 =", failure.code()));
      return MaintenanceOutcome::Failed;
    case Stored::UpdateFailed:
      dialogs.ShowError(kUserUpdateFailedText);
      return MaintenanceOutcome::Failed;
    case Stored::Renamed: break;
  }
  // The players in memory take the new name only after the file has it, so a failure leaves both
  // as they were.
  for (Player& p : players) {
    if (p.userCode == code) p.name = name;
  }
  return MaintenanceOutcome::Done;
}

}  // namespace mj::store
