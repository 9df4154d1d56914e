/*
 * Opens each result window modally over the table through Run. Run first arms an automatic close
 * when autoCloseMs_ is positive. The hand window also gets the data folder, the clock and the
 * dialogs.
 */
#include "ui/results/shown_results.h"

#include "ui/results/final_result_window.h"
#include "ui/results/hand_result_window.h"
#include "ui/results/result_style.h"

namespace mj::ui {

void ShownResults::Run(QDialog& window) const {
  if (autoCloseMs_ > 0) CloseAfter(&window, autoCloseMs_);
  window.exec();
}

void ShownResults::ShowHandResult(QWidget* table, const TableState& state) {
  HandResultWindow window(state, HandResultContext{state.mode.isLanGame, dataFolder_, &clock_, table}, dialogs_, table);
  Run(window);
}

void ShownResults::ShowFinalResult(QWidget* table, const TableState& state, const engine::FinalResult& result) {
  (void)state;
  FinalResultWindow window(result, table);
  Run(window);
}

}  // namespace mj::ui
