/*
 * Builds a shuffled wall of tile codes, throws the dice that fix the break position, deals the
 * opening hands and runs the dead wall. Every position is a wall index counted from breakPos. The
 * deal walks upwards with WallNext, while dora indicators and replacement tiles sit below breakPos
 * through WallOffset. So ThrowDice must set breakPos before DealHands, FlipDoraIndicator or
 * DrawReplacementTile read it. The kans recorded in each seat's kan-kind slots decide which
 * replacement tile comes next and whether a kan draw ends the hand.
 */
#include "engine/wall.h"

#include <cstdint>
#include <cstring>

#include "rules/rule_values.h"

namespace mj::engine {
namespace {

// Distance below breakPos of the replacement tile for slot 1-4: slot 1 is breakPos-2, slot 2
// breakPos-1, slot 3 breakPos-4 and slot 4 breakPos-3. These are all clear of the indicators,
// which start six below breakPos.
constexpr std::array<int, 4> kReplacementOffsets = {2, 1, 4, 3};  // below breakPos, by slot 1-4

// Seat reached by counting count seats with fromSeat as the first, wrapping 4 to 1. From seat 2 a
// count of 7 gives (1 + 6) % 4 + 1 = 4; from seat 1 a count of 5 comes back to 1.
int CountedSeat(int fromSeat, int count) { return (fromSeat - 1 + count - 1) % 4 + 1; }

int FilledSlots(const KindSlots& slots) {
  // Mostly all four are empty: read as one word first.
  std::uint64_t any = 0;
  // Copies the bytes from slot 1 on into one 64-bit word; a zero word means no kan and skips the
  // per-slot loop.
  std::memcpy(&any, slots.data() + 1, sizeof any);
  if (any == 0) return 0;
  int n = 0;
  // Otherwise each nonzero slot among 1-4 counts as one kan.
  for (int i = 1; i <= 4; ++i) n += slots[static_cast<std::size_t>(i)] != 0;
  return n;
}

}  // namespace

// Works in three passes over 1-based arrays whose index 0 is unused. The first draws a kind for
// each index, the second turns some fives red, and the third scatters the drawn codes into wall
// order.
Wall BuildWall(RandomSource& random, int redFivesPerSuit) {
  std::array<TileCode, kWallSize + 1> drawn{};
  std::array<int, kKindCount + 1> placed{};
  // Per suit, up to four indices of `drawn` where a five lies; 0 = free slot.
  std::array<std::array<int, 5>, 3> fives{};
  for (int i = 1; i <= kWallSize; ++i) {
    int k = 0;
    do {
      // Redraws until a kind with fewer than four copies comes up. This ends only while some kind
      // still has room, which holds as long as kWallSize is at most four times kKindCount.
      k = random.RandomBetween(1, kKindCount);
    } while (placed[static_cast<std::size_t>(k)] == 4);
    drawn[static_cast<std::size_t>(i)] = static_cast<TileCode>(k);
    if (redFivesPerSuit != 0 && (k == 5 || k == 14 || k == 23)) {
      // Suit index of the five: kind 5 gives 0, 14 gives 1 and 23 gives 2. With no red fives the
      // slots are left empty.
      auto& slots = fives[static_cast<std::size_t>((k - 5) / 9)];
      for (int s = 1; s <= 4; ++s) {
        if (slots[static_cast<std::size_t>(s)] == 0) {
          slots[static_cast<std::size_t>(s)] = i;
          break;
        }
      }
    }
    ++placed[static_cast<std::size_t>(k)];
  }
  // Each round reddens one recorded five per suit and clears its slot so it is not picked twice.
  // The cap of four keeps the do-while below from spinning once all four slots of a suit are
  // cleared.
  for (int repeat = 0; repeat < redFivesPerSuit && repeat < 4; ++repeat) {
    for (auto& slots : fives) {
      int s = 0;
      do {
        s = random.RandomBetween(1, 4);
      } while (slots[static_cast<std::size_t>(s)] == 0);
      TileCode& five = drawn[static_cast<std::size_t>(slots[static_cast<std::size_t>(s)])];
      five = static_cast<TileCode>(five + kRedFiveOffset);
      slots[static_cast<std::size_t>(s)] = 0;
    }
  }
  Wall wall{};
  std::array<bool, kWallSize + 1> taken{};
  for (int k = 1; k <= kWallSize; ++k) {
    int p = random.RandomBetween(1, kWallSize);
    while (taken[static_cast<std::size_t>(p)]) p = WallNext(p);
    taken[static_cast<std::size_t>(p)] = true;
    wall[static_cast<std::size_t>(k)] = drawn[static_cast<std::size_t>(p)];
  }
  return wall;
}

// Each throw is a single value 2-12. Example: dealer 1 with dice1 7 gives diceSeat 3; dice2 5 then
// counts from seat 3 back to seat 3, and breakPos is SideStart(3) + 10.
void ThrowDice(TableState& state, RandomSource& random) {
  state.dice1 = static_cast<std::int16_t>(random.RandomBetween(2, 12));
  state.diceSeat = static_cast<std::int16_t>(CountedSeat(state.dealerSeat, state.dice1));
  state.dice2 = static_cast<std::int16_t>(random.RandomBetween(2, 12));
  const int wallSeat = CountedSeat(state.diceSeat, state.dice2);
  state.breakPos = static_cast<std::int16_t>(SideStart(wallSeat) + 2 * state.dice2);
}

void DealHands(TableState& state) {
  int pos = state.breakPos;
  auto take = [&](int seat, int handPos) {
    state.handTiles[static_cast<std::size_t>(seat)][static_cast<std::size_t>(handPos)] =
        state.wallTiles[static_cast<std::size_t>(pos)];
    state.wallTaken[static_cast<std::size_t>(pos)] = true;
    pos = WallNext(pos);
  };
  // Three rounds of four tiles per seat, dealer first, fill hand positions 1-12 from breakPos
  // upwards. Each tile's wall index is marked taken.
  for (int pass = 0; pass < 3; ++pass) {
    for (int n = 0, seat = state.dealerSeat; n < kSeats; ++n, seat = NextSeat(seat)) {
      for (int t = 1; t <= 4; ++t) take(seat, pass * 4 + t);
    }
  }
  // One more tile to each seat at position 13, making 52 dealt tiles in all.
  for (int n = 0, seat = state.dealerSeat; n < kSeats; ++n, seat = NextSeat(seat)) take(seat, 13);
  state.nextDrawPos = static_cast<std::int16_t>(pos);
  // Step 2 * seat - 1, so dealer 3 gives step 5.
  state.turnStep = static_cast<std::int16_t>(2 * state.dealerSeat - 1);
}

// Slot 1 sits six indices below breakPos and each later slot two further down, so slot 5 is
// breakPos-14. The step of two leaves the next index free for each slot's ura indicator.
int DoraIndicatorPos(int breakPos, int slot) { return WallOffset(breakPos, -(2 * slot + 4)); }

int CountKans(const TableState& state) {
  int kans = 0;
  for (int seat = 1; seat <= kSeats; ++seat) {
    kans += FilledSlots(state.openKanKinds[static_cast<std::size_t>(seat)]) +
            FilledSlots(state.closedKanKinds[static_cast<std::size_t>(seat)]);
  }
  return kans;
}

int ReplacementTilePos(const TableState& state) {
  // The replacement tiles follow the indicators shown: with kan dora in play
  // that is one per kan made (one more under rule 55). Counting the kans
  // instead of the indicators gives the same tile then, and never hands out
  // the same tile twice when kan dora are off.
  int slot = CountKans(state) + (TwoIndicatorsAtStart(state.rules) ? 1 : 0);
  // Example: two kans with rule 55's extra indicator give slot 3, the tile at breakPos-4. With no
  // kan the slot-1 tile is used, and past four the slot-4 tile is reused.
  if (slot < 1) slot = 1;
  if (slot > 4) slot = 4;
  return WallOffset(state.breakPos, -kReplacementOffsets[static_cast<std::size_t>(slot - 1)]);
}

TileCode NextDoraKind(TileCode indicator, const RuleSet& rules) {
  // Only rule 4 = 2 names a dora here; an empty indicator (0) names none.
  if (rules[4] != 2 || indicator == 0) return 0;
  const TileCode kind = TileKind(indicator);
  if (IsRedFive(indicator)) return static_cast<TileCode>(kind + 1);
  // A nine names the one of its own suit, so 9, 18 and 27 give 1, 10 and 19. The two honour runs
  // wrap the same way within themselves.
  if (kind == 9 || kind == 18 || kind == 27) return static_cast<TileCode>(kind - 8);
  if (kind == kNorth) return kEast;
  if (kind == kRed) return kWhite;
  return static_cast<TileCode>(kind + 1);
}

int FlipDoraIndicator(TableState& state) {
  int slot = 1;
  while (slot <= kDoraSlots && state.doraIndicators[static_cast<std::size_t>(slot)] != 0) ++slot;
  if (slot > kDoraSlots) return 0;
  const auto k = static_cast<std::size_t>(slot);
  const int pos = DoraIndicatorPos(state.breakPos, slot);
  state.doraIndicators[k] = state.wallTiles[static_cast<std::size_t>(pos)];
  state.doraKinds[k] = NextDoraKind(state.doraIndicators[k], state.rules);
  // Under rule 18 = 1 the tile at the index after the dora indicator is recorded as the ura
  // indicator, together with its position.
  if (state.rules[18] == 1) {
    const int uraPos = WallNext(pos);
    state.uraIndicators[k] = state.wallTiles[static_cast<std::size_t>(uraPos)];
    state.uraKinds[k] = NextDoraKind(state.uraIndicators[k], state.rules);
    state.uraIndicatorPos[k] = static_cast<std::int16_t>(uraPos);
  }
  return slot;
}

ReplacementDraw DrawReplacementTile(TableState& state, int seat, bool indicatorOnly) {
  ReplacementDraw result;
  const int kans = CountKans(state);
  bool oneSeatOwnsAll = false;
  // Records whether some single seat has made all four kans. Four kans split among seats end the
  // hand, but four by one seat do not.
  for (int s = 1; s <= kSeats; ++s) {
    const auto i = static_cast<std::size_t>(s);
    oneSeatOwnsAll = oneSeatOwnsAll || FilledSlots(state.openKanKinds[i]) + FilledSlots(state.closedKanKinds[i]) == 4;
  }
  // Checked before anything is drawn, so an abort leaves the wall and hands unchanged. With rule
  // 55's two starting indicators, four kans end the hand even when one seat made them all.
  if ((TwoIndicatorsAtStart(state.rules) && kans == 4) || kans >= 5 || (kans == 4 && !oneSeatOwnsAll)) {
    state.fourKanAbort = true;
    result.outcome = ReplacementOutcome::FourKanAbort;
    return result;
  }
  // The replacement tile goes to the seat's drawn-tile position, and its wall index is marked
  // taken.
  if (!indicatorOnly) {
    const auto pos = static_cast<std::size_t>(ReplacementTilePos(state));
    state.handTiles[static_cast<std::size_t>(seat)][kDrawnPosition] = state.wallTiles[pos];
    state.wallTaken[pos] = true;
  }
  // The wall count falls by rules[17] on both paths, the indicator-only one included.
  state.wallRemaining = static_cast<std::int16_t>(state.wallRemaining - state.rules[17]);
  if (indicatorOnly) {
    result.outcome = ReplacementOutcome::IndicatorOnly;
    result.flippedSlot = FlipDoraIndicator(state);
    return result;
  }
  // A waiting kan dora is flipped now when dora are in play and rule 19 is 1, or rule 19 is 2 with
  // pendingKanDora equal to 1. Otherwise it stays pending for a later call.
  const bool flipNow = state.pendingKanDora != 0 && DoraInPlay(state.rules) &&
                       (state.rules[19] == 1 || (state.rules[19] == 2 && state.pendingKanDora == 1));
  if (flipNow) {
    state.pendingKanDora = 0;
    result.flippedSlot = FlipDoraIndicator(state);
  }
  return result;
}

}  // namespace mj::engine
