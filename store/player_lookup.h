#pragma once
// The look-ups of the name window and of drawing the CPU opponents.
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/result.h"
#include "store/data_store.h"

namespace mj::store {

struct NamedUser {
  std::int16_t code = 0;
  bool isCpu = false;  // 人間フラグ 1
};

// The user row of that exact name, the lowest code first; nullopt for a new name.
Result<std::optional<NamedUser>> FindUserByName(const DataStore& store, std::string_view name);

// 1 + the highest human player's code, 1 when there is none yet. The caller
// refuses a code of 1001 or more: those belong to the CPU characters.
Result<std::int16_t> NextHumanCode(const DataStore& store);

// The highest code among the enabled CPU characters; nullopt when none is enabled.
Result<std::optional<std::int16_t>> HighestEnabledCpuCode(const DataStore& store);

}  // namespace mj::store
