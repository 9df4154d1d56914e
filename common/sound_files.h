#pragma once
// The eleven sound effects by number and the file each one plays by default,
// in the program folder.
#include <array>
#include <string_view>

namespace mj {

constexpr int kSoundCount = 11;

// Index = sound number 1-11: 打牌, チー, ポン, カン, 立直, 自摸, 栄和, 錯和, 流局,
// level up, alarm; [0] unused.
inline constexpr std::array<std::string_view, kSoundCount + 1> kSoundFileNames = {
    "",        "dahai.wav",  "chii.wav",     "pon.wav",  "kan.wav",  "reach.wav",
    "tumo.wav", "ron.wav",   "chonbo.wav", "ryukyoku.wav", "lvup.wav", "alarm.wav"};

}  // namespace mj
