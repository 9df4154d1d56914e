#pragma once
// What start-up loads once for the whole run and every window reads: the
// data file, the player at this machine and the three opponents, the rules
// and the player's settings. The table copies what it needs when it opens.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "common/sound_files.h"
#include "rules/rule_set.h"
#include "state/player_types.h"
#include "state/seat_helpers.h"
#include "store/data_store.h"

namespace mj::ui {

// One player's rows of オプションマスタ and 効果音マスタ.
struct PlayerSettings {
  // [1] 打牌速度 0 遅い / 1 普通 / 2 早い, [2] 効果音 0/1, [3] 牌譜出力 0/1; [0] unused.
  std::array<int, 4> optionFlags{0, 1, 1, 1};
  std::string recordPathOption;  // 牌譜パス
  std::string wallpaperPath;     // 壁紙パス, empty for none
  std::array<std::string, kSoundCount + 1> soundPaths;  // 1-11, empty for no sound
};

struct Session {
  std::filesystem::path dataFolder;  // the data file, sounds, records and screenshots live here
  std::unique_ptr<store::DataStore> store;
  std::int16_t humanUserCode = 0;
  std::int16_t maxCpuCode = 0;
  PerSeat<Player> players{};  // seat 1 the player at this machine, 2-4 the CPU opponents
  RuleSet rules = RuleSet::Defaults();
  PlayerSettings settings;
  GameMode mode;
  bool shopSortByPrice = false;  // the shop's buy list by 価格 rather than コード
};

}  // namespace mj::ui
