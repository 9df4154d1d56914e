#pragma once
// A new player: the user row and the default option and sound rows,
// written together.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "store/data_store.h"

namespace mj::store {

constexpr std::string_view kDefaultRecordFileName = "Tsubakiya.txt";
constexpr std::string_view kUserCreateFailedText = "ユーザーマスタの生成に失敗しました";
constexpr std::string_view kOptionCreateFailedText = "オプションマスタの生成に失敗しました";
constexpr std::string_view kSoundCreateFailedText = "効果音マスタの生成に失敗しました";

// "<data folder>/Tsubakiya.txt" and, for sounds 1-11, "<data folder>/dahai.wav" …
std::string DefaultRecordPath(const std::filesystem::path& dataFolder);
std::string DefaultSoundPath(const std::filesystem::path& dataFolder, int sound);

struct CreatePlayerOutcome {
  Status status;
  std::string_view failureText;  // which of the three rows failed; empty on success

  bool ok() const { return status.ok(); }
};

// Inserts player code with all counts 0 and rating 1500, option rows 1-3 on
// (normal speed, sound, record) and row 4 with the default record path, and
// the eleven default sound paths, in one transaction: a failure leaves no
// part of the player behind, so a half-made player never blocks the next
// start-up. Switches statistics on, as a new player's first game counts.
CreatePlayerOutcome CreatePlayer(DataStore& store, std::int16_t code, std::string_view name,
                                 const std::filesystem::path& dataFolder);

}  // namespace mj::store
