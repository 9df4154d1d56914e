#pragma once
// The result windows the table opens over itself, shown modally: the hand
// result after each settlement and the final result at the end of the game.
#include <filesystem>

#include "common/clock.h"
#include "common/dialogs.h"
#include "ui/session.h"
#include "ui/table/table_window.h"

namespace mj::ui {

class ShownResults final : public ResultWindows {
 public:
  // A game played here: screenshots go to the session's data folder.
  ShownResults(const Session& session, Dialogs& dialogs, Clock& clock);
  // A watched game: each window closes itself after autoCloseMs (0: stays).
  ShownResults(std::filesystem::path dataFolder, Dialogs& dialogs, Clock& clock, int autoCloseMs);

  void ShowHandResult(QWidget* table, const TableState& state) override;
  void ShowFinalResult(QWidget* table, const TableState& state, const engine::FinalResult& result) override;

 private:
  std::filesystem::path dataFolder_;
  Dialogs& dialogs_;
  Clock& clock_;
  int autoCloseMs_ = 0;
};

}  // namespace mj::ui
