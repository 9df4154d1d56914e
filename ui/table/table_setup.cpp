/*
 * Builds the TableSetup a TableWindow opens with. TableSetupFor copies the session's players,
 * rules and mode, replaces the rules with a stage preset when a stage number is set, and takes the
 * engine options, sound and wallpaper from the player's settings through TableOptionsFor.
 * WatchedTableSetup makes a game with every seat a CPU, drawing distinct characters from the data
 * file, and falls back to generic names when too few can be read.
 */
#include "ui/table/table_setup.h"

#include <algorithm>

#include "common/headless_dialogs.h"
#include "rules/stage_presets.h"
#include "store/data_location.h"
#include "store/data_store.h"

namespace mj::ui {
namespace {

// The discard speed a watched game always uses, on the same scale as the player's optionFlags[1].
constexpr int kFastSpeed = 2;

}  // namespace

TableSetup TableSetupFor(const Session& session) {
  TableSetup setup;
  setup.players = session.players;
  setup.rules = session.rules;
  setup.mode = session.mode;
  // A stage plays its own rules, whatever the player's are.
  if (session.mode.stageNumber != 0) {
    ApplyStagePreset(setup.rules, session.mode.stageNumber);
    setup.titleSuffix = StageTitleSuffix(session.mode.stageNumber);
  }
  const PlayerSettings& settings = session.settings;
  setup.options = TableOptionsFor(settings);
  // Sound is on only when optionFlags[2] is exactly 1; any other value leaves it off.
  setup.soundOn = settings.optionFlags[2] == 1;
  setup.soundPaths = settings.soundPaths;
  setup.wallpaperPath = settings.wallpaperPath;
  return setup;
}

engine::TableOptions TableOptionsFor(const PlayerSettings& settings) {
  engine::TableOptions options;
  // optionFlags[1] passes through unchanged as the speed; the record is written only when
  // optionFlags[3] is 1.
  options.discardSpeed = settings.optionFlags[1];
  options.recordOutput = settings.optionFlags[3] == 1;
  options.recordPath = settings.recordPathOption;
  return options;
}

TableSetup WatchedTableSetup(const std::filesystem::path& dataFolder, RandomSource& random) {
  TableSetup setup;
  setup.seat1IsCpu = true;
  setup.options.discardSpeed = kFastSpeed;
  setup.options.recordOutput = false;
  setup.mode.statsEnabled = false;
  for (int n = 1; n <= kSoundCount; ++n) {
    setup.soundPaths[static_cast<std::size_t>(n)] = (dataFolder / kSoundFileNames[static_cast<std::size_t>(n)]).string();
  }
  // The characters are only read: a watched game writes nothing.
  HeadlessDialogs quiet;
  const store::DataStore store((dataFolder / store::kDataFileName).string(), quiet);
  Result<std::vector<store::UserRow>> characters = store.LoadUsers(true);
  // A failed load leaves the pool empty, so every seat takes the generic CPU name below.
  std::vector<store::UserRow> pool = characters.ok() ? *characters : std::vector<store::UserRow>{};
  for (int seat = 1; seat <= kSeats; ++seat) {
    Player& p = setup.players[static_cast<std::size_t>(seat)];
    p.isCpu = true;
    // Generic seats keep this rating; a drawn character overwrites it with its own.
    p.rating = 1500.0f;
    if (pool.empty()) {
      p.userCode = static_cast<std::int16_t>(1000 + seat);
      p.name = "ＣＰＵ" + std::string(seat == 1 ? "１" : seat == 2 ? "２" : seat == 3 ? "３" : "４");
      continue;
    }
    // Drawing without replacement: the picked row is erased at the end of the loop, so no two
    // seats share a character. With only two rows, seats 1 and 2 get characters, and seats 3 and 4
    // become ＣＰＵ３ and ＣＰＵ４ with codes 1003 and 1004.
    const int pick = random.RandomBetween(0, static_cast<int>(pool.size()) - 1);
    const store::UserRow& row = pool[static_cast<std::size_t>(pick)];
    p.userCode = row.code;
    p.name = row.name;
    p.rating = row.stats.rating;
    p.gamesPlayed = row.stats.games;
    pool.erase(pool.begin() + pick);
  }
  return setup;
}

}  // namespace mj::ui
