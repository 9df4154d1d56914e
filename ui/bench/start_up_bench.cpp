// From the start of the program's own work to the main menu on the screen:
// the data file's checks and check values, the player (chosen at once, as a
// returning player does with Enter), the opponents, rules, options and
// sounds, then the menu shown and painted. Offscreen, on a copy of the
// shipped data file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>

#include "common/headless_dialogs.h"
#include "common/random_source.h"
#include "store/data_location.h"
#include "store/new_player.h"
#include "ui/menu/main_menu.h"
#include "ui/startup/start_up.h"

namespace {

namespace fs = std::filesystem;

void BM_StartUpToMenu(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / "tsubakiya-start-up-bench";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(TSUBAKIYA_SHIPPED_DATA_FILE, folder / mj::store::kDataFileName);
  mj::HeadlessDialogs dialogs;
  mj::SeededRandom random(1);
  // A returning player: the name already has its rows.
  std::int16_t code = 0;
  auto choose = [&](mj::store::DataStore& store, mj::Dialogs& d, const fs::path& dataFolder) {
    if (code == 0) {
      code = 1;
      if (!mj::store::CreatePlayer(store, code, "ベンチ", dataFolder).ok()) d.ShowError("create");
    }
    return code;
  };
  for (auto _ : state) {
    std::optional<mj::ui::Session> session = mj::ui::RunStartUp(dialogs, random, folder, choose);
    if (!session) {
      state.SkipWithError(dialogs.lastError.c_str());
      break;
    }
    mj::ui::MainMenu menu(dialogs, folder);
    menu.show();
    menu.repaint();
    QApplication::processEvents();
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_StartUpToMenu)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
