#include "cpu/decide_riichi.h"

#include <array>
#include <bit>
#include <cstdint>

#include "cpu/discard_context.h"
#include "cpu/kind_set.h"
#include "cpu/seat_placement.h"
#include "cpu/unseen_table.h"
#include "hand/discard_waits.h"
#include "hand/hand_shape.h"
#include "hand/tile_counts.h"

namespace mj::cpu {
namespace {

constexpr std::size_t I(int i) { return static_cast<std::size_t>(i); }

struct WaitRating {
  bool known = false;
  bool ready = false;
  int score = 0;  // 10 per unseen copy of each wait (20 for an honour), -30 per wait in the own river
};

// B < RandomBetween (…) keeps the riichi silent: the later the hand, the
// better the waits must be to declare.
bool StaysSilent(int wallRemaining, int b, RandomSource& random) {
  if (wallRemaining >= 20 && wallRemaining <= 29) return b < random.RandomBetween(1, 4);
  if (wallRemaining >= 10 && wallRemaining <= 19) return b < random.RandomBetween(2, 5);
  if (wallRemaining >= 4 && wallRemaining <= 9) return b < random.RandomBetween(4, 7);
  return wallRemaining < 4;
}

// A single tile with no neighbour within two can only be completed into a
// pair, so a ready hand of sets holds at most one; taking one tile out of
// fourteen removes at most one. Seven pairs wants six pairs among the
// fourteen tiles, thirteen orphans twelve of its kinds.
// Read as kind masks: a single is alone when no kind within two of it in
// its suit is held (an honour always is).
bool NoDiscardCanBeReady(const TileCounts& c) {
  constexpr std::uint64_t kSuit = std::uint64_t{0x1FF} << 1;  // kinds 1-9
  constexpr std::uint64_t kTerminalsAndHonours = std::uint64_t{1} << 1 | std::uint64_t{1} << 9 | std::uint64_t{1} << 10 |
                                                 std::uint64_t{1} << 18 | std::uint64_t{1} << 19 | std::uint64_t{1} << 27 |
                                                 std::uint64_t{0x7F} << kEast;
  const std::uint64_t held = hand::KindsWithAtLeast(c, 1);
  const std::uint64_t pairs = hand::KindsWithAtLeast(c, 2);
  std::uint64_t near = 0;
  for (int suit = 0; suit < 3; ++suit) {
    const std::uint64_t own = kSuit << (9 * suit);
    const std::uint64_t h = held & own;
    near |= (h << 1 | h << 2 | h >> 1 | h >> 2) & own;
  }
  const std::uint64_t isolated = held & ~pairs & ~near;
  return std::popcount(isolated) >= 3 && std::popcount(pairs) < 6 && std::popcount(held & kTerminalsAndHonours) < 12;
}

}  // namespace

int DecideRiichi(const TableState& s, int seat, RandomSource& random) {
  DecisionUnseen unseen(s, seat);
  return DecideRiichi(s, seat, random, unseen);
}

int DecideRiichi(const TableState& s, int seat, RandomSource& random, DecisionUnseen& decisionUnseen) {
  const HandRow& hand = s.handTiles[I(seat)];
  const hand::HandShape shape = hand::HandShapeOf(s, seat);
  if (NoDiscardCanBeReady(shape.concealed)) return 0;
  const hand::DiscardWaits discardWaits(shape);
  const UnseenTable& unseen = decisionUnseen.Get();
  KindSet ownRiver;
  for (int r = 1; r <= s.riverCount[I(seat)] && r <= kRiverCapacity; ++r) ownRiver.Add(s.riverTiles[I(seat)][I(r)]);

  std::array<WaitRating, kKindCount + 1> byKind{};
  int best = 0;
  int bestScore = 0;
  bool bestReady = false;
  bool anyReady = false;
  // IsForbiddenAfterCall, its two kinds read once.
  const TileCode banned1 = TileKind(s.kuikaeBan[1]);
  const TileCode banned2 = TileKind(s.kuikaeBan[2]);
  for (int p = 1; p <= kHandPositions; ++p) {
    const TileCode tile = hand[I(p)];
    const TileCode kind = TileKind(tile);
    // An empty position, or a tile the call just made may not be thrown, is no candidate.
    if (tile == 0 || kind == banned1 || kind == banned2) continue;
    WaitRating& rating = byKind[I(kind)];
    if (!rating.known) {
      for (TileCode w : discardWaits.WaitsWithout(kind)) {
        rating.ready = true;
        rating.score += (IsHonor(w) ? 20 : 10) * unseen(w);
        if (ownRiver.Contains(w)) rating.score -= 30;
      }
      rating.known = true;
    }
    int score = rating.score;
    // A red five is worth keeping, so it never gets the bonus that breaks ties.
    if (score != 0 && !IsRedFive(tile)) score += random.RandomBetween(1, 9);
    anyReady = anyReady || rating.ready;
    if (best == 0 || score > bestScore) {
      best = p;
      bestScore = score;
      bestReady = rating.ready;
    }
  }
  if (!anyReady || !bestReady) return 0;
  const int b = bestScore / 10;
  if (!s.hasCalled[I(seat)] && SeatPlacement(s, seat) != 4 && StaysSilent(s.wallRemaining, b, random)) return -best;
  return b != 0 ? best : 0;
}

}  // namespace mj::cpu
