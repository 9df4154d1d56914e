#include "hand/win_context.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "hand/win_evaluator.h"

namespace mj::hand {
namespace {

constexpr std::uint64_t kLaneHighBits = 0x8000800080008000;
constexpr std::uint64_t kLaneOnes = 0x0001000100010001;

// Tiles with a code above 34 among n, four at a time: a lane holding 35 or
// more has its high bit set after adding 0x8000 - 35 (codes stay below 0x8000).
int RedFivesIn(const TileCode* tiles, int n) {
  int reds = 0;
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    std::uint64_t word = 0;
    std::memcpy(&word, tiles + i, sizeof word);
    const std::uint64_t high = (word + (0x8000 - 35) * kLaneOnes) & kLaneHighBits;
    reds += static_cast<int>(((high >> 15) * kLaneOnes) >> 48);  // the four bits summed in the top lane
  }
  for (; i < n; ++i) reds += IsRedFive(tiles[i]);
  return reds;
}

// The seat's tiles counted once (SummaryOf, with the 16-bit concealed
// counts and the red fives), the melds added for tileCounts, the kinds held.
void TallySeat(WinContext& ctx, const TableState& state, std::size_t s) {
  int redFives = 0;
  ctx.summary = SummaryOf(state, static_cast<int>(s), kHandPositions, ctx.concealed, redFives);
  TileCounts counts = ctx.concealed;
  ctx.tally = KindTally(ctx.summary);
  KindMask present = ctx.tally.atLeast[0];
  const auto add = [&counts, &present](TileCode kind, int copies) {
    counts[static_cast<std::size_t>(kind)] = static_cast<std::int16_t>(counts[static_cast<std::size_t>(kind)] + copies);
    present |= KindBit(kind);
  };
  // Most winning hands have no meld, and then the meld rows are empty.
  if (ctx.summary.meldCount != 0) {
    // Added to kind 0, the empty entries would queue up behind one another on its count.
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
    redFives += RedFivesIn(state.meldTiles[s].data() + kFirstMeldPosition, kLastMeldPosition - kFirstMeldPosition + 1);
    for (int i = 1; i <= 4; ++i) {
      ctx.kans += state.openKanKinds[s][static_cast<std::size_t>(i)] != kNoTile ? 1 : 0;
      ctx.kans += state.closedKanKinds[s][static_cast<std::size_t>(i)] != kNoTile ? 1 : 0;
    }
  }
  ctx.counts = counts;
  ctx.present = present;
  ctx.redFives = redFives;
}

// A flag is in force when it is exactly 1: the flags of codes 101-140 are
// read four to a word, a lane holding 1 found by the zero-lane test on the
// flags less 1.
bool AnyLocalYakuInForce(const RuleSet& rules) {
  static_assert(kLocalYakuCount % 4 == 0);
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
  TallySeat(*this, table, s);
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


bool WinContext::NobodyCalled() const {
  for (int seatIndex = 1; seatIndex <= kSeats; ++seatIndex) {
    if (state.hasCalled[static_cast<std::size_t>(seatIndex)]) return false;
  }
  return true;
}

}  // namespace mj::hand
