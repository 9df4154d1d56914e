/*
 * Builds a seat's search input once, runs the decomposition search and stores the result in the
 * table state: the sets, concealed sets and pair on success, or decompPair reset to kNoTile on
 * failure. DecomposeForScoring tries triplets first and runs the sequences-first search only when
 * that finds no split. ScoreDecomposition rates a split from a census of its sequences and
 * triplets. The search itself calls it to choose among pair candidates, so the rating decides
 * which split scoring later reads.
 */
#include "hand/decomposition.h"

#include <cstddef>

#include "hand/decomposition_search.h"
#include "hand/local_yaku_shapes.h"
#include "hand/shape_summary.h"
#include "hand/tile_counts.h"

namespace mj::hand {
namespace {

constexpr std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// What both orders of the search read, gathered once per hand.
struct SearchInput {
  // Reads positions 1-14 itself. held is left empty, so the search works out the masks from
  // concealed.
  SearchInput(const TableState& state, int seat) : melds(MeldPartOf(state, seat)) {
    const ShapeSummary summary = SummaryOf(state, seat, kHandPositions);
    pairKinds = PairKindsFromTables(summary);
    for (int k = 1; k <= kKindCount; ++k) concealed[Index(k)] = summary.counts[Index(k)];
  }
  // meldCount 0 skips reading the meld rows. tally.atLeast[0..2] become the at-least-once, twice
  // and three-times masks.
  SearchInput(const TableState& state, int seat, const ShapeSummary& summary, const TileCounts& counts,
              const summary_detail::Tally& tally)
      : melds(summary.meldCount != 0 ? MeldPartOf(state, seat) : NoMelds(state, seat)),
        concealed(counts),
        pairKinds(PairKindsFromTables(summary)),
        held(HeldKindMasks{tally.atLeast[0], tally.atLeast[1], tally.atLeast[2]}) {}
  // An empty meld part that still carries hasCalled and rules. Candidates are therefore still
  // scored, unlike a part with null rules.
  static MeldPart NoMelds(const TableState& state, int seat) {
    MeldPart part;
    part.hasCalled = state.hasCalled[Index(seat)];
    part.rules = &state.rules;
    return part;
  }
  // The tables tell at once which pair candidates a pass splits the hand
  // with; only those pay for the extraction that picks the split.
  bool CanSplit(SearchOrder order) const {
    // pairKinds slots 0 and 1 are the triplets-first passes (ascending and descending), and 2 and
    // 3 the sequences-first passes. With no tables, every order may split.
    const std::size_t first = order == SearchOrder::TripletsFirst ? 0 : 2;
    return !pairKinds || ((*pairKinds)[first] | (*pairKinds)[first + 1]) != 0;
  }

  MeldPart melds;
  TileCounts concealed{};
  std::optional<PairKinds> pairKinds;
  std::optional<HeldKindMasks> held;  // read from the caller's tally, when it has one
};

// When the tables rule the order out, the search is skipped. On failure only decompPair is
// written, and the previous decompSets stay as they were.
bool Decompose(TableState& state, SearchOrder order, const SearchInput& input) {
  if (!input.CanSplit(order)) {
    state.decompPair = kNoTile;
    return false;
  }
  FoundDecomposition found;
  const auto* pairKinds = input.pairKinds ? &*input.pairKinds : nullptr;
  // With the caller's tally, the held-kind masks are not recounted.
  const bool ok = input.held ? SearchDecomposition(order, input.concealed, input.melds, found, pairKinds, *input.held)
                             : SearchDecomposition(order, input.concealed, input.melds, found, pairKinds);
  if (ok) {
    state.decompSets = found.sets;
    state.concealedSets = found.concealedSets;
  }
  state.decompPair = ok ? found.pair : kNoTile;
  return ok;
}

// The || short-circuits, so sequences first runs only when triplets first fails, and its result
// overwrites nothing before then.
bool DecomposeBothOrders(TableState& state, const SearchInput& input) {
  return Decompose(state, SearchOrder::TripletsFirst, input) || Decompose(state, SearchOrder::SequencesFirst, input);
}

// What the score looks at, gathered once: sequences by their lowest kind,
// triplets (kans apart) by kind.
struct ScoreCensus {
  std::array<std::int8_t, kKindCount + 1> sequences{};
  std::array<std::int8_t, kKindCount + 1> triplets{};  // pons and kans

  // Slots 1-4 hold sets whose lowest tile is set[1], and an unused slot starts with kNoTile. A
  // second tile that differs from the first marks a sequence. For example, {0,3,4,5,0} adds one to
  // sequences[3], while a kan's fourth slot is ignored.
  explicit ScoreCensus(const DecompSets& sets) {
    for (int i = 1; i <= 4; ++i) {
      const auto& set = sets[Index(i)];
      const TileCode low = set[1];
      if (low == kNoTile) continue;
      if (set[2] != low) {
        ++sequences[Index(low)];
        continue;
      }
      ++triplets[Index(low)];
    }
  }
  // Kind = suit * 9 + n, so Seq(1, 4) reads kind 13, and Triplet(2, 1) reads kind 19.
  bool Seq(int suit, int n) const { return sequences[Index(suit * 9 + n)] > 0; }
  bool Triplet(int suit, int n) const { return triplets[Index(suit * 9 + n)] > 0; }
};

bool HasStraight(const ScoreCensus& c) {
  for (int suit = 0; suit < 3; ++suit) {
    if (c.Seq(suit, 1) && c.Seq(suit, 4) && c.Seq(suit, 7)) return true;
  }
  return false;
}

bool HasThreeColourTriplets(const ScoreCensus& c) {
  for (int n = 1; n <= 9; ++n) {
    if (c.Triplet(0, n) && c.Triplet(1, n) && c.Triplet(2, n)) return true;
  }
  return false;
}

bool HasThreeColourSequences(const ScoreCensus& c) {
  for (int n = 1; n <= 7; ++n) {
    if (c.Seq(0, n) && c.Seq(1, n) && c.Seq(2, n)) return true;
  }
  return false;
}

// 三色通貫: 1-2-3, 4-5-6 and 7-8-9, each in a different suit.
bool HasThreeColourStraight(const ScoreCensus& c) {
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      // For distinct a and b in 0-2, third is the remaining suit. For example, a = 1 and b = 2
      // give 0, while a = b is rejected by b != a.
      const int third = 3 - a - b;
      if (b != a && third != a && third != b && c.Seq(a, 1) && c.Seq(b, 4) && c.Seq(third, 7)) return true;
    }
  }
  return false;
}

bool HasTwinSequences(const ScoreCensus& c) {
  // The same sequence held twice, counted at its lowest kind.
  for (int k = 1; k <= kKindCount; ++k) {
    if (c.sequences[Index(k)] >= 2) return true;
  }
  return false;
}

}  // namespace

bool DecomposeTripletsFirst(TableState& state, int seat) {
  return Decompose(state, SearchOrder::TripletsFirst, SearchInput(state, seat));
}

bool DecomposeSequencesFirst(TableState& state, int seat) {
  return Decompose(state, SearchOrder::SequencesFirst, SearchInput(state, seat));
}

bool DecomposeForScoring(TableState& state, int seat) { return DecomposeBothOrders(state, SearchInput(state, seat)); }

bool DecomposeForScoring(TableState& state, int seat, const ShapeSummary& summary, const TileCounts& concealed,
                         const summary_detail::Tally& tally) {
  return DecomposeBothOrders(state, SearchInput(state, seat, summary, concealed, tally));
}

int ScoreDecomposition(const DecompSets& sets, bool hasCalled, const RuleSet& rules) {
  const ScoreCensus census(sets);
  // Codes 108 and 110 switch the two local yaku. Either one, like the three standard shapes,
  // yields the top score of 2.
  if (HasStraight(census) || HasThreeColourTriplets(census) || HasThreeColourSequences(census) ||
      (rules.LocalYakuOn(108) && HoldsSanrenkou(sets)) ||
      (rules.LocalYakuOn(110) && HasThreeColourStraight(census))) {
    return 2;
  }
  // Twin sequences count only when the seat has not called.
  return !hasCalled && HasTwinSequences(census) ? 1 : 0;
}

// Reads state.decompSets, so it is only meaningful after a successful decomposition has filled
// them.
int ScoreDecomposition(const TableState& state, int seat) {
  return ScoreDecomposition(state.decompSets, state.hasCalled[Index(seat)], state.rules);
}

}  // namespace mj::hand
