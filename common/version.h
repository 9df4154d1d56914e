#pragma once
// The version every program of the game reports, as the windows show it.
#include <string_view>

namespace mj {

inline constexpr std::string_view kVersionLabel = "Ver.2.03";

}  // namespace mj
