#include "hand/tile_counts.h"

#include <cstring>

#include <cstddef>

namespace mj::hand {
namespace {

constexpr std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void AddMeldCounts(const TableState& state, int seat, TileCounts& counts) {
  const std::size_t s = Index(seat);
  for (int i = 1; i <= 12; ++i) {
    const TileCode t = state.chiTiles[s][Index(i)];
    if (t != kNoTile) ++counts[Index(TileKind(t))];
  }
  for (const KindSlots* slots : {&state.ponKinds[s], &state.openKanKinds[s], &state.closedKanKinds[s]}) {
    for (int i = 1; i <= 4; ++i) {
      const TileCode t = (*slots)[Index(i)];
      if (t != kNoTile) counts[Index(TileKind(t))] = static_cast<std::int16_t>(counts[Index(TileKind(t))] + 3);
    }
  }
}

TileCounts ConcealedCounts(const TableState& state, int seat, int first, int last) {
  TileCounts counts{};
  const HandRow& hand = state.handTiles[Index(seat)];
  // Empty positions count into kind 0, cleared after: no test per tile.
  for (int p = first; p <= last; ++p) ++counts[Index(TileKind(hand[Index(p)]))];
  counts[0] = 0;
  return counts;
}

TileCounts BuildTileCounts(const TableState& state, int seat) {
  TileCounts counts = ConcealedCounts(state, seat);
  AddMeldCounts(state, seat, counts);
  return counts;
}

int MeldCount(const TableState& state, int seat) {
  const std::size_t s = Index(seat);
  int melds = 0;
  for (int group = 1; group <= 10; group += 3) {
    if (state.chiTiles[s][Index(group)] != kNoTile) ++melds;
  }
  for (const KindSlots* slots : {&state.ponKinds[s], &state.openKanKinds[s], &state.closedKanKinds[s]}) {
    for (int i = 1; i <= 4; ++i) {
      if ((*slots)[Index(i)] != kNoTile) ++melds;
    }
  }
  return melds;
}

int TotalTiles(const TileCounts& counts) {
  int total = 0;
  for (int k = 1; k <= kKindCount; ++k) total += counts[Index(k)];
  return total;
}

// Four counts a word: a lane's high bit after adding 0x8000 - n says it
// holds n or more (counts stay far below 0x8000, so no lane carries into
// the next); the four high bits gather into bits 48-51 by one multiply,
// every other product landing below bit 48 or beyond bit 63.
std::uint64_t KindsWithAtLeast(const TileCounts& counts, int n) {
  constexpr std::size_t kLanes = sizeof(std::uint64_t) / sizeof(std::int16_t);
  constexpr std::uint64_t kLaneOnes = 0x0001000100010001;
  constexpr std::uint64_t kLaneHighBits = 0x8000800080008000;
  constexpr std::uint64_t kGather = std::uint64_t{1} << 48 | std::uint64_t{1} << 33 | std::uint64_t{1} << 18 | 8;
  const std::uint64_t add = (0x8000 - static_cast<std::uint64_t>(n)) * kLaneOnes;
  std::uint64_t kinds = 0;
  std::size_t k = 0;
  for (; k + kLanes <= counts.size(); k += kLanes) {
    std::uint64_t word = 0;
    std::memcpy(&word, counts.data() + k, sizeof word);
    kinds |= (((((word + add) & kLaneHighBits) >> 15) * kGather) >> 48 & 0xF) << k;
  }
  for (; k < counts.size(); ++k) kinds |= static_cast<std::uint64_t>(counts[k] >= n) << k;
  return kinds & ~std::uint64_t{1};  // kind 0 is not a kind
}

}  // namespace mj::hand
