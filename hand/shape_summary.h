#pragma once
// The fast path of the completeness and wait tests. One pass over the tiles
// counts them by kind and sums each group's table key and size, packed in
// two words, so a tile costs a byte increment and two adds. The special
// shapes are then read eight kinds at a time from the counts. Hands the
// tables cannot answer (a kind five times, a tile count that is not a hand)
// are left to the searches.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "state/table_state.h"
#include "hand/hand_shape.h"
#include "hand/suit_table.h"

namespace mj::hand {

using KindMask = std::uint64_t;  // bit k for kind k
constexpr KindMask KindBit(int kind) { return KindMask{1} << kind; }

namespace summary_detail {

constexpr int kKeyBits = 21;    // one suit key, 5^9 < 2^21
constexpr int kSizeShift = 32;  // group sizes in bytes 4-7 of the second word
struct Weights {
  std::array<std::uint64_t, kKindCount + 1> suitKeys{};
  std::array<std::uint64_t, kKindCount + 1> honourKeyAndSizes{};
};
constexpr Weights MakeWeights() {
  Weights w;
  for (int k = 1; k <= kKindCount; ++k) {
    const int group = k <= 27 ? (k - 1) / 9 : 3;
    const int digit = k <= 27 ? (k - 1) % 9 : k - kEast;
    std::uint64_t power = 1;
    for (int i = 0; i < digit; ++i) power *= 5;
    const auto g = static_cast<std::uint64_t>(group);
    w.suitKeys[static_cast<std::size_t>(k)] = group < 3 ? power << (kKeyBits * g) : 0;
    w.honourKeyAndSizes[static_cast<std::size_t>(k)] =
        (group == 3 ? power : 0) + (std::uint64_t{1} << (kSizeShift + 8 * g));
  }
  return w;
}
inline constexpr Weights kWeights = MakeWeights();

}  // namespace summary_detail

struct ShapeSummary {
  // Concealed counts by kind; [0] collects empty positions and is never
  // read. Padded to whole words for the byte-wise tests.
  alignas(8) std::array<std::uint8_t, 40> counts{};
  std::uint64_t suitKeys = 0;           // characters, circles, bamboo: 21 bits each
  std::uint64_t honourKeyAndSizes = 0;  // honour key, then one size byte per group
  int meldCount = 0;
  bool hasCalled = false;

  // group 0-2 the suits, 3 the honours.
  int Key(int group) const {
    if (group == 3) return static_cast<int>(honourKeyAndSizes & 0x1FFFF);
    return static_cast<int>((suitKeys >> (summary_detail::kKeyBits * group)) & 0x1FFFFF);
  }
  int Size(int group) const {
    return static_cast<int>((honourKeyAndSizes >> (summary_detail::kSizeShift + 8 * group)) & 0xFF);
  }
};

namespace summary_detail {

// Kinds held at least once, twice and three times: all that the special
// shapes' waits read.
struct Tally {
  // n 1 or 2.
  KindMask Exactly(int n) const {
    return atLeast[static_cast<std::size_t>(n - 1)] & ~atLeast[static_cast<std::size_t>(n)];
  }
  std::array<KindMask, 3> atLeast{};
};

// Each group's size, table key and passes (groups 0-2 the suits, 3 the
// honours), and how many groups hold the pair.
struct Groups {
  std::array<PassBits, 4> passes{};
  std::array<int, 4> size{};
  std::array<int, 4> key{};
  int pairGroups = 0;
};

}  // namespace summary_detail

// Positions 1..lastPosition and the melds.
ShapeSummary SummaryOf(const TableState& state, int seat, int lastPosition);
// The same, also counting those positions into concealed (16-bit counts by
// kind) and their red fives.
ShapeSummary SummaryOf(const TableState& state, int seat, int lastPosition, TileCounts& concealed, int& redFives);
ShapeSummary SummaryOf(const HandShape& shape);

// The kinds the summary's counts hold at least once.
KindMask KindsHeld(const ShapeSummary& summary);
// ... at least once, twice and three times.
summary_detail::Tally KindTally(const ShapeSummary& summary);

// Nothing when the hand is outside what the tables answer.
std::optional<bool> CompleteFromTables(const ShapeSummary& summary);
// Four sets and a pair only: the search passes that find a split (bits
// 0-1 triplets first, 2-3 sequences first).
std::optional<PassBits> StandardPassesFromTables(const ShapeSummary& summary);
std::optional<KindMask> WaitsFromTables(const ShapeSummary& summary);

// WaitsFromTables of a fourteen-tile summary with one tile taken off, for
// each tile in turn: what the tables read from the whole hand is read once,
// and each tile only changes its own kind and group.
class WaitsAfterDiscard {
 public:
  explicit WaitsAfterDiscard(const ShapeSummary& whole);
  // kind (1-34) held by the summary.
  std::optional<KindMask> Without(TileCode kind) const;

 private:
  ShapeSummary whole_;
  bool apply_;
  summary_detail::Tally tally_;
  summary_detail::Groups groups_;
};

// For each search pass (bit order of PassBits), the pair kinds with which
// that pass splits the whole hand; nothing when the tables do not apply.
using PairKinds = std::array<KindMask, 4>;
std::optional<PairKinds> PairKindsFromTables(const ShapeSummary& summary);

}  // namespace mj::hand
