#include "engine/invariants.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/wall.h"
#include "rules/rule_values.h"

namespace mj::engine {
namespace {

// Any entry among n tile codes from `first`, four to a word (n a multiple of 4).
bool AnyEntry(const TileCode* first, int n) {
  std::uint64_t any = 0;
  for (int k = 0; k < n; k += 4) {
    std::uint64_t word = 0;
    std::memcpy(&word, first + k, sizeof word);
    any |= word;
  }
  return any != 0;
}

int FilledMelds(const TableState& s, int seat) {
  const auto i = static_cast<std::size_t>(seat);
  // Most seats have no meld: their slots read as empty words.
  if (!AnyEntry(s.ponKinds[i].data() + 1, 4) && !AnyEntry(s.openKanKinds[i].data() + 1, 4) &&
      !AnyEntry(s.closedKanKinds[i].data() + 1, 4) && !AnyEntry(s.chiTiles[i].data() + 1, 12)) {
    return 0;
  }
  int melds = 0;
  for (int k = 1; k <= 4; ++k) {
    const auto j = static_cast<std::size_t>(k);
    melds += (s.ponKinds[i][j] != 0) + (s.openKanKinds[i][j] != 0) + (s.closedKanKinds[i][j] != 0) +
             (s.chiTiles[i][3 * j - 2] != 0);
  }
  return melds;
}

}  // namespace

std::string CheckTableInvariants(const TableState& s, Money startingTotal) {
  return TableChecker().Check(s, startingTotal);
}

std::string TableChecker::Check(const TableState& s, Money startingTotal) {
  if (s.turnStep < 0 || s.turnStep > 8) return "turnStep " + std::to_string(s.turnStep) + " is outside 0-8";

  Money total = Money::FromPoints(1000) * s.depositSticks;
  for (int seat = 1; seat <= kSeats; ++seat) total += s.players[static_cast<std::size_t>(seat)].score;
  if (total != startingTotal) {
    return "scores and sticks add up to " + total.ToString() + ", not " + startingTotal.ToString();
  }
  if (s.handNumber == 99) return {};

  // The wall's copies of each code less those in play: none may go below 0.
  if (!counted_ || s.wallTiles != wall_) {
    wall_ = s.wallTiles;
    wallTally_ = {};
    for (int i = 1; i <= kWallSize; ++i) ++wallTally_[static_cast<std::size_t>(wall_[static_cast<std::size_t>(i)])];
    counted_ = true;
  }
  std::array<std::int16_t, kCodeSlots> spare = wallTally_;
  spare[0] = 0;  // a wall with gaps (a test's) leaves its zeros out
  // Every entry is taken off its code's tally without a test: the empty
  // ones (code 0) and the river tiles a call took go to slot 0, so slot 0
  // (no wall tile is 0) counts them below zero. What is in play is the
  // entries less those empty ones.
  int entries = 0;
  auto count = [&spare](TileCode t) { --spare[static_cast<std::size_t>(t)]; };
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    const int emptyBefore = -spare[0];
    for (int pos = 1; pos <= kHandPositions; ++pos) count(s.handTiles[i][static_cast<std::size_t>(pos)]);
    const int concealed = kHandPositions - (-spare[0] - emptyBefore);
    constexpr int kMeldPositions = kLastMeldPosition - kFirstMeldPosition + 1;
    // An empty meld row adds nothing to the tallies.
    if (AnyEntry(s.meldTiles[i].data() + kFirstMeldPosition, kMeldPositions)) {
      for (int pos = kFirstMeldPosition; pos <= kLastMeldPosition; ++pos) count(s.meldTiles[i][static_cast<std::size_t>(pos)]);
      entries += kMeldPositions;
    }
    entries += kHandPositions;
    if (s.riverCount[i] < 0 || s.riverCount[i] > kRiverCapacity) {
      return "seat " + std::to_string(seat) + " has " + std::to_string(s.riverCount[i]) + " discards, outside 0-" +
             std::to_string(kRiverCapacity);
    }
    for (int n = 1; n <= s.riverCount[i]; ++n) {
      // A called tile sits in the caller's meld and stays in the river too.
      const auto r = static_cast<std::size_t>(n);
      count(s.riverTakenByCall[i][r] ? TileCode{0} : s.riverTiles[i][r]);
    }
    entries += s.riverCount[i];
    if (concealed + 3 * FilledMelds(s, seat) > 14) return "seat " + std::to_string(seat) + " holds more than 14 tiles";
  }
  const int tilesInPlay = entries + spare[0];
  spare[0] = 0;
  // A code below 0 has its sign bit set: the tallies are tested four to a word.
  std::uint64_t signs = 0;
  for (std::size_t i = 0; i + 4 <= spare.size(); i += 4) {
    std::uint64_t word = 0;
    std::memcpy(&word, spare.data() + i, sizeof word);
    signs |= word;
  }
  for (std::size_t i = spare.size() / 4 * 4; i < spare.size(); ++i) signs |= static_cast<std::uint16_t>(spare[i]);
  const bool overdrawn = (signs & 0x8000800080008000) != 0;
  for (int code = 1; overdrawn && code < kCodeSlots; ++code) {
    if (spare[static_cast<std::size_t>(code)] < 0) {
      return "tile code " + std::to_string(code) + " is in play more often than the wall holds it";
    }
  }
  if (s.wallRemaining < 0) return {};
  const int liveDraws = (s.nextDrawPos - WallOffset(s.breakPos, 52) + kWallSize) % kWallSize;
  const int replacements = CountKans(s) - (s.kanDrawPending ? 1 : 0);
  const int expected = 52 + liveDraws + replacements;
  if (tilesInPlay != expected) {
    return std::to_string(tilesInPlay) + " tiles in hands, melds and rivers; the wall has handed out " +
           std::to_string(expected);
  }
  const int kanShortening = s.rules[17] * (replacements + (TwoIndicatorsAtStart(s.rules) ? 1 : 0));
  if (s.wallRemaining != 70 - liveDraws - kanShortening) {
    return "wallRemaining " + std::to_string(s.wallRemaining) + " does not match the draws made";
  }
  return {};
}

}  // namespace mj::engine
