// A --wall message (the host's "H" message): refused with a message, or a
// wall that formats back to the same text and deals a hand that plays out.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "engine/wall_message.h"
#include "fuzz/fuzz_table.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Byte changes almost never leave 136 tiles with four of each kind, so half
// the time a valid wall is kept valid: two tiles change places, or the break
// moves.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  mj::Result<mj::engine::WallMessage> wall = mj::engine::ParseWallMessage(text);
  if (!wall.ok() || seed % 2 == 1) return LLVMFuzzerMutate(data, size, maxSize);
  std::mt19937 random(seed);
  if (seed % 4 == 0) {
    wall->breakPos = 1 + 2 * static_cast<int>(random() % (mj::kWallSize / 2));
  } else {
    std::swap(wall->wall[1 + random() % mj::kWallSize], wall->wall[1 + random() % mj::kWallSize]);
  }
  const std::string mutated = mj::engine::FormatWallMessage(wall->wall, wall->breakPos);
  if (mutated.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, mutated.data(), mutated.size());
  return mutated.size();
}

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
