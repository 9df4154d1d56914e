#include "app/watched_games.h"

#include <QApplication>
#include <QTimer>
#include <memory>

#include "common/headless_dialogs.h"
#include "common/random_source.h"
#include "state/memory_records.h"
#include "ui/ports/qt_dialogs.h"
#include "ui/results/shown_results.h"
#include "ui/table/table_setup.h"
#include "ui/table/table_window.h"

namespace mj::app {
namespace {

constexpr int kResultShownMs = 1000;

}  // namespace

int RunWatchedGames(int games, const std::filesystem::path& dataFolder) {
  // Messages of a watched game (a level-up, the end of the game) answer
  // themselves; the windows show what happened.
  HeadlessDialogs dialogs(/*answerYes=*/true, /*echoToStderr=*/false);
  SeededRandom random(SeedFromClock());
  SystemClock clock;
  const ui::TableSetup setup = ui::WatchedTableSetup(dataFolder, random);
  ui::ShownResults results(dataFolder, dialogs, clock, kResultShownMs);
  MemoryRecords records;
  std::unique_ptr<ui::TableWindow> table;
  int played = 0;
  std::function<void()> next = [&] {
    if (played == games) {
      QApplication::quit();
      return;
    }
    ++played;
    std::unique_ptr<ui::TableWindow> finished = std::move(table);
    table = std::make_unique<ui::TableWindow>(setup, ui::TableServices{dialogs, records, random, clock, results});
    QObject::connect(table.get(), &ui::TableWindow::GameFinished, [&] { QTimer::singleShot(0, next); });
    table->show();
    table->OpenTable();
    // The finished table goes once the new one is up, so the run does not end in between.
    if (finished) finished.release()->deleteLater();
  };
  QTimer::singleShot(0, next);
  return QApplication::exec();
}

}  // namespace mj::app
