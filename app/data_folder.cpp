/*
 * Chooses the run's data folder from the program's folder; on failure it shows the problem's text,
 * or the status message when that text is empty, and returns nullopt.
 */
#include "app/data_folder.h"

#include "store/data_location.h"
#include "store/file_problem.h"

namespace mj::app {

std::optional<std::filesystem::path> DataFolderOfRun(Dialogs& dialogs) {
  Result<std::filesystem::path> folder = store::UsableDataFolder(store::ProgramFolder());
  if (folder.ok()) return *folder;
  const std::string text = store::ProblemText(folder.status());
  dialogs.ShowError(text.empty() ? folder.status().message() : text);
  return std::nullopt;
}

}  // namespace mj::app
