/*
 * Turns a wall and its break position into the one-line "H" message and back, builds the "B"
 * hand-start line, and re-indexes a host's wall for this machine's seating. The message is "H",
 * then each tile code as two digits and a comma, then the break position as three digits.
 * ParseWallMessage rejects any message whose length, codes, per-kind counts or break position do
 * not fit, so its result can be handed straight to RotateHostWall.
 */
#include "engine/wall_message.h"

#include <cstdio>

#include "engine/lan_messages.h"

namespace mj::engine {
namespace {

// 1 + 408 + 3 = 412 characters with kWallSize at 136.
constexpr std::size_t kWallMessageLength = 1 + 3 * kWallSize + 3;

// Leaves value 0 when the field does not read as digits; the return value says whether it did.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  const std::optional<int> field = DecimalField(text, at, count);
  value = field.value_or(0);
  return field.has_value();
}

}  // namespace

std::string FormatHandStartMessage(int handSerial) {
  char buf[8];
  // Only the last three digits go out, so serial 1234 gives "B234".
  std::snprintf(buf, sizeof buf, "B%03d", handSerial % 1000);
  return buf;
}

std::string FormatWallMessage(const Wall& wall, int breakPos) {
  std::string text = "H";
  text.reserve(kWallMessageLength);
  char buf[8];
  for (int i = 1; i <= kWallSize; ++i) {
    std::snprintf(buf, sizeof buf, "%02d,", wall[static_cast<std::size_t>(i)]);
    text += buf;
  }
  std::snprintf(buf, sizeof buf, "%03d", breakPos);
  return text + buf;
}

Result<WallMessage> ParseWallMessage(std::string_view text) {
  if (text.size() != kWallMessageLength || text[0] != 'H') {
    return Status::Error(1, "a wall message is \"H\" and " + std::to_string(kWallMessageLength - 1) +
                                " characters; this one has " + std::to_string(text.size()) + " characters");
  }
  WallMessage message;
  std::array<int, kKindCount + 1> copies{};
  for (int i = 1; i <= kWallSize; ++i) {
    // For i = 1 the code is at 0-based characters 1-2 with its comma at 3; for i = 136 it is at
    // 406-407 with the comma at 408.
    const std::size_t at = 3 * static_cast<std::size_t>(i) - 2;  // chars 3i-1 and 3i, 1-based
    int code = 0;
    if (!ReadDigits(text, at, 2, code) || text[at + 2] != ',' || !IsValidTileCode(static_cast<TileCode>(code))) {
      return Status::Error(2, "wall index " + std::to_string(i) + " does not hold a tile code");
    }
    message.wall[static_cast<std::size_t>(i)] = static_cast<TileCode>(code);
    ++copies[static_cast<std::size_t>(TileKind(static_cast<TileCode>(code)))];
  }
  // Red fives count under their plain kind through TileKind, so each kind must come to exactly
  // four copies.
  for (int kind = 1; kind <= kKindCount; ++kind) {
    if (copies[static_cast<std::size_t>(kind)] != 4) {
      return Status::Error(3, "tile kind " + std::to_string(kind) + " appears " +
                                  std::to_string(copies[static_cast<std::size_t>(kind)]) + " times, not 4");
    }
  }
  // The last three characters, from 0-based position 409, hold the break position.
  if (!ReadDigits(text, kWallMessageLength - 3, 3, message.breakPos) || message.breakPos < 1 ||
      message.breakPos > kWallSize || message.breakPos % 2 == 0) {
    return Status::Error(4, "the break position must be an odd wall index 001-135");
  }
  return message;
}

WallMessage RotateHostWall(const WallMessage& host, int lanHostSeat) {
  const int shift = WallShiftForHostSeat(lanHostSeat);
  WallMessage local;
  for (int i = 1; i <= kWallSize; ++i) {
    local.wall[static_cast<std::size_t>(WallOffset(i, shift))] = host.wall[static_cast<std::size_t>(i)];
  }
  // The break moves by the same shift as every tile, so it still points at the same tile in the
  // local numbering.
  local.breakPos = WallOffset(host.breakPos, shift);
  return local;
}

}  // namespace mj::engine
