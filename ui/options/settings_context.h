#pragma once
// What the options and sound windows work on: the player's settings as
// the run holds them, the data file they are stored in, and the desktop.
#include <cstdint>
#include <filesystem>

#include "common/dialogs.h"
#include "store/data_store.h"
#include "ui/options/file_services.h"
#include "ui/session.h"

namespace mj::ui {

struct SettingsContext {
  store::DataStore& store;
  Dialogs& dialogs;
  FileServices& files;
  std::int16_t humanUserCode = 0;
  PlayerSettings& settings;
  std::filesystem::path dataFolder;  // where the default sound files lie
};

// A settings window's failed save.
inline constexpr const char* kSettingsSaveFailedText = "予期せぬエラーが発生し正常に更新されませんでした";

}  // namespace mj::ui
