#pragma once
// The hand and final result windows as the table opens them: modal over the
// table, or, in a watched game, closing by themselves after a while.
#include <filesystem>

#include "common/clock.h"
#include "common/dialogs.h"
#include "ui/session.h"
#include "ui/table/table_window.h"

namespace mj::ui {

class ShownResults final : public ResultWindows {
 public:
  // autoCloseMs 0: each window waits for the player.
  ShownResults(std::filesystem::path dataFolder, Dialogs& dialogs, Clock& clock, int autoCloseMs = 0)
      : dataFolder_(std::move(dataFolder)), dialogs_(dialogs), clock_(clock), autoCloseMs_(autoCloseMs) {}
  ShownResults(const Session& session, Dialogs& dialogs, Clock& clock)
      : ShownResults(session.dataFolder, dialogs, clock) {}

  void ShowHandResult(QWidget* table, const TableState& state) override;
  void ShowFinalResult(QWidget* table, const TableState& state, const engine::FinalResult& result) override;

 private:
  void Run(QDialog& window) const;

  std::filesystem::path dataFolder_;
  Dialogs& dialogs_;
  Clock& clock_;
  int autoCloseMs_;
};

}  // namespace mj::ui
