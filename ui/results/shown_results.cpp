#include "ui/results/shown_results.h"

#include "ui/results/final_result_window.h"
#include "ui/results/hand_result_window.h"
#include "ui/results/result_style.h"

namespace mj::ui {

ShownResults::ShownResults(const Session& session, Dialogs& dialogs, Clock& clock)
    : ShownResults(session.dataFolder, dialogs, clock, 0) {}

ShownResults::ShownResults(std::filesystem::path dataFolder, Dialogs& dialogs, Clock& clock, int autoCloseMs)
    : dataFolder_(std::move(dataFolder)), dialogs_(dialogs), clock_(clock), autoCloseMs_(autoCloseMs) {}

void ShownResults::ShowHandResult(QWidget* table, const TableState& state) {
  HandResultWindow window(state, HandResultContext{state.mode.isLanGame, dataFolder_, &clock_, table}, dialogs_, table);
  if (autoCloseMs_ > 0) CloseAfter(&window, autoCloseMs_);
  window.exec();
}

void ShownResults::ShowFinalResult(QWidget* table, const TableState&, const engine::FinalResult& result) {
  FinalResultWindow window(result, table);
  if (autoCloseMs_ > 0) CloseAfter(&window, autoCloseMs_);
  window.exec();
}

}  // namespace mj::ui
