// A --wall message (the host's "H" message): refused with a message, or a
// wall that formats back to the same text and deals a hand that plays out.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/wall_message.h"
#include "fuzz/fuzz_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const mj::Result<mj::engine::WallMessage> wall = mj::engine::ParseWallMessage(text);
  if (!wall.ok()) {
    if (wall.status().message().empty()) std::abort();
    return 0;
  }
  if (mj::engine::FormatWallMessage(wall->wall, wall->breakPos) != text) {
    std::fprintf(stderr, "the wall does not format back to its message\n");
    std::abort();
  }
  for (int hostSeat = 1; hostSeat <= 4; ++hostSeat) {
    const mj::engine::WallMessage turned = mj::engine::RotateHostWall(*wall, hostSeat);
    if (!mj::engine::ParseWallMessage(mj::engine::FormatWallMessage(turned.wall, turned.breakPos)).ok()) std::abort();
  }
  mj::fuzz::PlayFirstHand(mj::RuleSet::Defaults(), *wall, static_cast<std::uint32_t>(size));
  return 0;
}
