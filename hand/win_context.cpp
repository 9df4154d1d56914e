#include "hand/win_context.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "hand/win_evaluator.h"

namespace mj::hand {
namespace {

// tileCounts, the kinds held and the red fives, in one pass over the seat's rows.
struct SeatTally {
  TileCounts counts{};
  KindMask present = 0;
  int redFives = 0;
};

SeatTally TallySeat(const TableState& state, std::size_t s) {
  // The mask and the red count stay in locals: kept in the tally, each tile
  // would wait for the store of the one before.
  SeatTally t;
  KindMask present = 0;
  int redFives = 0;
  const auto add = [&t, &present](TileCode kind, int copies) {
    t.counts[static_cast<std::size_t>(kind)] = static_cast<std::int16_t>(t.counts[static_cast<std::size_t>(kind)] + copies);
    present |= KindBit(kind);
  };
  // A hand is mostly sorted, so neighbours share a kind: counted into two
  // tallies by turns, one increment need not wait for the one before.
  std::array<std::int16_t, kKindCount + 1> second{};
  for (int p = 1; p <= kHandPositions; p += 2) {
    const TileCode code = state.handTiles[s][static_cast<std::size_t>(p)];
    const TileCode next = state.handTiles[s][static_cast<std::size_t>(p + 1)];
    add(TileKind(code), 1);
    ++second[static_cast<std::size_t>(TileKind(next))];
    present |= KindBit(TileKind(next));
    redFives += IsRedFive(code) + IsRedFive(next);
  }
  // Four counts a word: they stay far below 2^15, so no lane carries into the next.
  constexpr std::size_t kLanes = sizeof(std::uint64_t) / sizeof(std::int16_t);
  std::size_t k = 0;
  for (; k + kLanes <= t.counts.size(); k += kLanes) {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, t.counts.data() + k, sizeof a);
    std::memcpy(&b, second.data() + k, sizeof b);
    a += b;
    std::memcpy(t.counts.data() + k, &a, sizeof a);
  }
  for (; k < t.counts.size(); ++k) t.counts[k] = static_cast<std::int16_t>(t.counts[k] + second[k]);
  // The meld rows are mostly empty: added to kind 0, they would queue up
  // behind one another on its count.
  for (int i = 1; i <= 12; ++i) {
    const TileCode kind = TileKind(state.chiTiles[s][static_cast<std::size_t>(i)]);
    if (kind != kNoTile) add(kind, 1);
  }
  for (const KindSlots* slots : {&state.ponKinds[s], &state.openKanKinds[s], &state.closedKanKinds[s]}) {
    for (int i = 1; i <= 4; ++i) {
      const TileCode kind = TileKind((*slots)[static_cast<std::size_t>(i)]);
      if (kind != kNoTile) add(kind, 3);
    }
  }
  for (int p = kFirstMeldPosition; p <= kLastMeldPosition; ++p) redFives += IsRedFive(state.meldTiles[s][static_cast<std::size_t>(p)]);
  // An empty hand position went to kind 0.
  t.counts[0] = 0;
  t.present = present & ~KindBit(kNoTile);
  t.redFives = redFives;
  return t;
}

// A flag is in force when it is exactly 1: the flags of codes 101-140 are
// read four to a word, a lane holding 1 found by the zero-lane test on the
// flags less 1.
bool AnyLocalYakuInForce(const RuleSet& rules) {
  static_assert(kLocalYakuCount % 4 == 0);
  constexpr std::uint64_t kLaneOnes = 0x0001000100010001;
  constexpr std::uint64_t kLaneHighBits = 0x8000800080008000;
  const std::int16_t* flags = rules.localYakuFlags.data() + (kFirstLocalYaku - 100);
  std::uint64_t found = 0;
  for (int i = 0; i < kLocalYakuCount; i += 4) {
    std::uint64_t word = 0;
    std::memcpy(&word, flags + i, sizeof word);
    const std::uint64_t offOne = word ^ kLaneOnes;
    found |= (offOne - kLaneOnes) & ~offOne & kLaneHighBits;
  }
  return found != 0;
}

}  // namespace

WinContext::WinContext(TableState& table, int winner, int kind)
    : state(table),
      rules(table.rules),
      seat(winner),
      s(static_cast<std::size_t>(winner)),
      winKind(kind),
      tsumo(kind == kTsumoWin),
      closed(!table.hasCalled[static_cast<std::size_t>(winner)]),
      win(TileKind(table.handTiles[static_cast<std::size_t>(winner)][kDrawnPosition])),
      // Code 141 has no switch of its own: it follows open riichi.
      localYakuOn(table.openRiichi[static_cast<std::size_t>(winner)] || AnyLocalYakuInForce(table.rules)),
      list(table.yakuList[static_cast<std::size_t>(winner)]) {
  const SeatTally tally = TallySeat(table, s);
  counts = tally.counts;
  present = tally.present;
  redFives = tally.redFives;
}

void WinContext::Add(YakuCode code) {
  if (size < list.size()) list[size++] = code;
}

bool WinContext::Has(YakuCode code) const {
  for (std::size_t i = 0; i < size; ++i) {
    if (list[i] == code) return true;
  }
  return false;
}

void WinContext::Replace(YakuCode from, YakuCode to) {
  for (std::size_t i = 0; i < size; ++i) {
    if (list[i] == from) list[i] = to;
  }
}

bool WinContext::IsFixed(YakuCode code) {
  if (rules[8] != 1 || closed) return true;
  if (!fixed_) fixed_.emplace(state, seat);
  return fixed_->IsFixed(code);
}

void WinContext::AddMarked(YakuCode code) { Add(IsFixed(code) ? code : static_cast<YakuCode>(code + kNotFixedMark)); }

int WinContext::KanCount() const {
  int kans = 0;
  for (int i = 1; i <= 4; ++i) {
    kans += state.openKanKinds[s][static_cast<std::size_t>(i)] != kNoTile ? 1 : 0;
    kans += state.closedKanKinds[s][static_cast<std::size_t>(i)] != kNoTile ? 1 : 0;
  }
  return kans;
}

bool WinContext::NobodyCalled() const {
  for (int seatIndex = 1; seatIndex <= kSeats; ++seatIndex) {
    if (state.hasCalled[static_cast<std::size_t>(seatIndex)]) return false;
  }
  return true;
}

}  // namespace mj::hand
