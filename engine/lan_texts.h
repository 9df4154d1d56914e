#pragma once
// The messages a LAN game ends with.
#include <string_view>

namespace mj::engine {

// A line from another machine that cannot be applied: the game is damaged.
constexpr std::string_view kGameDamagedText = "ゲームが破壊されました";
// The message file is gone: some client closed its table.
constexpr std::string_view kGameAbortedText = "誰かがゲームを中断しました";

}  // namespace mj::engine
