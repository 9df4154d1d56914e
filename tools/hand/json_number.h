#pragma once
// Whole numbers of a request, range-checked before they are narrowed: a
// value out of range must be refused, never wrapped into one in range.
#include <cstdint>
#include <optional>

#include "tools/hand/query_registry.h"

namespace mj::tools {

// The value when it is a whole JSON number from low to high; nullopt for
// anything else (a fraction, a string, a number out of range).
inline std::optional<std::int64_t> WholeNumberIn(const Json& value, std::int64_t low, std::int64_t high) {
  if (value.is_number_unsigned()) {
    const std::uint64_t n = value.get<std::uint64_t>();
    if (high < 0 || n > static_cast<std::uint64_t>(high)) return std::nullopt;
    const auto v = static_cast<std::int64_t>(n);
    return v < low ? std::nullopt : std::optional<std::int64_t>(v);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const std::int64_t v = value.get<std::int64_t>();
  return v < low || v > high ? std::nullopt : std::optional<std::int64_t>(v);
}

}  // namespace mj::tools
