#pragma once
// A run started as the program starts one, on a copy of the shipped file:
// player 1 太郎 is created the first time and chosen every time after.
#include <gtest/gtest.h>

#include <optional>

#include "common/random_source.h"
#include "store/new_player.h"
#include "tests/support/fake_dialogs.h"
#include "tests/ui/ui_fixture.h"
#include "ui/startup/start_up.h"

namespace mj::ui::test {

inline std::optional<Session> StartSession(const DataFolder& data, mj::test::FakeDialogs& dialogs,
                                           std::uint32_t seed = 1) {
  SeededRandom random(seed);
  auto choose = [](store::DataStore& store, Dialogs&, const std::filesystem::path& folder) -> std::int16_t {
    Result<std::optional<store::UserRow>> taro = store.LoadUser(1, false);
    if (taro.ok() && taro->has_value()) return 1;
    return store::CreatePlayer(store, 1, "太郎", folder).ok() ? 1 : 0;
  };
  std::optional<Session> session = RunStartUp(dialogs, random, data.path(), choose);
  EXPECT_TRUE(session.has_value()) << (dialogs.errors.empty() ? "" : dialogs.errors[0]);
  return session;
}

}  // namespace mj::ui::test
