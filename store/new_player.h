#pragma once
// A new player: the user row and the default option and sound rows,
// written together.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "store/data_store.h"

namespace mj::store {

constexpr std::string_view kDefaultRecordFileName = "Tsubakiya.txt";
// Sounds 1-11: 打牌, チー, ポン, カン, 立直, 自摸, 栄和, 錯和, 流局, level up, alarm; [0] unused.
constexpr std::array<std::string_view, 12> kDefaultSoundFileNames = {
    "",        "dahai.wav", "chii.wav",   "pon.wav",     "kan.wav",  "reach.wav",
    "tumo.wav", "ron.wav",  "chonbo.wav", "ryukyoku.wav", "lvup.wav", "alarm.wav"};

constexpr std::string_view kUserCreateFailedText = "ユーザーマスタの生成に失敗しました";
constexpr std::string_view kOptionCreateFailedText = "オプションマスタの生成に失敗しました";
constexpr std::string_view kSoundCreateFailedText = "効果音マスタの生成に失敗しました";

// "<data folder>/Tsubakiya.txt" and "<data folder>/dahai.wav" …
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
