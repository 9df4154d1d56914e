/*
 * For each pair candidate, takes the pair off a copy of the concealed counts, then lets an
 * Extraction greedily remove sets in the pass's order after the melds until four stand. RunPass
 * keeps the highest-scoring complete candidate. SearchDecomposition runs the ascending pass and
 * only on failure the descending one. MeldPartOf turns the seat's pons, chis and kans into the
 * leading sets, which every Extraction copies into its output before adding concealed sets.
 */
#include "hand/decomposition_search.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "hand/decomposition.h"
#include "hand/tile_counts.h"

namespace mj::hand {
namespace {

constexpr std::size_t Index(int i) { return static_cast<std::size_t>(i); }
constexpr int kSets = 4;

// One candidate's extraction: takes sets off the counts in the pass's order
// until four sets stand.
// tripletKinds holds (at least) every kind the counts hold three times, so
// that a hand without triplets skips those scans.
class Extraction {
 public:
  // setCount_ starts at the meld count, so concealed sets fill the slots after the melds.
  // concealedSets is cleared because a candidate object is reused across pair candidates.
  Extraction(const TileCounts& counts, const MeldPart& melds, FoundDecomposition& out, std::uint64_t tripletKinds,
             std::uint64_t sequenceStarts)
      : counts_(counts), out_(out), setCount_(melds.count), tripletKinds_(tripletKinds), sequenceStarts_(sequenceStarts) {
    out_.sets = melds.sets;
    out_.concealedSets = {};
  }

  bool Complete() const { return setCount_ == kSets; }

  void SuitTriplets(bool ascending) {
    if ((tripletKinds_ & kSuitKinds) == 0) return;
    // Each number is taken in all three suits before the next number, so the order is 1m, 1p, 1s,
    // 2m and so on. A kind held four times gives only one triplet.
    for (int step = 0; step < 9 && !Complete(); ++step) {
      const int n = ascending ? 1 + step : 9 - step;
      for (int base = 0; base <= 18; base += 9) TakeTriplet(base + n);
    }
  }

  void Sequences(bool ascending) {
    for (int step = 0; step < 7 && !Complete(); ++step) {
      const int low = ascending ? 1 + step : 7 - step;
      // (kSameNumber << low) covers bits low, 9 + low and 18 + low. When none of them can start a
      // sequence, the number is skipped.
      if ((sequenceStarts_ >> low & kSameNumber) == 0) continue;
      // Repeats at one number until no suit yields, so 112233 gives two sequences before the scan
      // moves on.
      while (TakeSequence(low) || TakeSequence(9 + low) || TakeSequence(18 + low)) {
      }
    }
  }

  // Runs last in every order, since honours never form sequences.
  void HonourTriplets() {
    if ((tripletKinds_ & ~kSuitKinds) == 0) return;
    for (int k = kEast; k <= kRed; ++k) TakeTriplet(k);
  }

 private:
  // Sets are numbered from 1, hence the pre-increment. concealedSets has its own numbering that
  // starts after no melds.
  void Record(TileCode a, TileCode b, TileCode c) {
    ++setCount_;
    out_.sets[Index(setCount_)] = {0, a, b, c, 0};
    out_.concealedSets[Index(++concealedCount_)] = {0, a, b, c};
  }
  void TakeTriplet(int k) {
    if (setCount_ == kSets || counts_[Index(k)] < 3) return;
    counts_[Index(k)] = static_cast<std::int16_t>(counts_[Index(k)] - 3);
    const auto kind = static_cast<TileCode>(k);
    Record(kind, kind, kind);
  }
  bool TakeSequence(int low) {
    if (setCount_ == kSets || counts_[Index(low)] < 1 || counts_[Index(low + 1)] < 1 ||
        counts_[Index(low + 2)] < 1) {
      return false;
    }
    for (int k = low; k <= low + 2; ++k) --counts_[Index(k)];
    Record(static_cast<TileCode>(low), static_cast<TileCode>(low + 1), static_cast<TileCode>(low + 2));
    return true;
  }

  // Bits 1-27, the suit kinds. Bit 0 is dropped because kind 0 is no tile.
  static constexpr std::uint64_t kSuitKinds = ((std::uint64_t{1} << 28) - 1) & ~std::uint64_t{1};
  static constexpr std::uint64_t kSameNumber = 1 | 1 << 9 | 1 << 18;  // a number's bit in each suit

  TileCounts counts_;
  FoundDecomposition& out_;
  int setCount_;
  int concealedCount_ = 0;
  std::uint64_t tripletKinds_;
  // Holds (at least) every kind a sequence can start from: the counts only
  // go down, so a kind missing at the start stays missing.
  std::uint64_t sequenceStarts_;
};

void Extract(SearchOrder order, bool ascending, Extraction& e) {
  if (order == SearchOrder::TripletsFirst) {
    e.SuitTriplets(ascending);
    e.Sequences(ascending);
  } else {
    e.Sequences(ascending);
    e.SuitTriplets(ascending);
  }
  e.HonourTriplets();
}

// Kinds 1-7 of a suit with that kind and the next two held.
std::uint64_t SequenceStarts(const HeldKindMasks& held) {
  // kLows keeps bits 1-7, 10-16 and 19-25. A shift by 1 or 2 brings bits k+1 and k+2 down to k.
  // For example, held kinds 3, 4 and 5 leave bit 3 set.
  constexpr std::uint64_t kLows = std::uint64_t{0x7F} << 1 | std::uint64_t{0x7F} << 10 | std::uint64_t{0x7F} << 19;
  return held.held & held.held >> 1 & held.held >> 2 & kLows;
}

// One pass: every pair candidate in the pass's order, the best score kept.
// A lone candidate needs no score.
bool RunPass(SearchOrder order, bool ascending, const TileCounts& concealed, const MeldPart& melds,
             FoundDecomposition& out, const HeldKindMasks& held, std::uint64_t pairKinds) {
  // Only kinds held at least twice, further cut to those the tables say this pass succeeds with.
  const std::uint64_t candidates = held.pairs & pairKinds;
  int bestScore = -1;
  FoundDecomposition candidate;
  for (std::uint64_t left = candidates; left != 0;) {
    // Ascending takes the lowest remaining bit, and descending takes the highest.
    const int pair = ascending ? std::countr_zero(left) : 63 - std::countl_zero(left);
    left &= ~(std::uint64_t{1} << pair);
    TileCounts counts = concealed;
    counts[Index(pair)] = static_cast<std::int16_t>(counts[Index(pair)] - 2);
    // The pair kind stays a triplet candidate only when three tiles remain after the pair is
    // taken.
    const std::uint64_t tripletKinds = counts[Index(pair)] >= 3 ? held.triplets : held.triplets & ~(std::uint64_t{1} << pair);
    // The starts come from the counts before the pair is taken, which still bounds every start
    // from above.
    Extraction extraction(counts, melds, candidate, tripletKinds, SequenceStarts(held));
    Extract(order, ascending, extraction);
    if (!extraction.Complete()) continue;
    candidate.pair = static_cast<TileCode>(pair);
    // Tests the whole candidate set, not what remains. A single candidate skips scoring and takes
    // score 0.
    const bool alone = (candidates & (candidates - 1)) == 0;
    const int score =
        melds.rules == nullptr || alone ? 0 : ScoreDecomposition(candidate.sets, melds.hasCalled, *melds.rules);
    // Strict > keeps the first candidate on a tie. With null rules every score is 0, so the first
    // complete candidate wins.
    if (score > bestScore) {
      bestScore = score;
      out = candidate;
    }
  }
  // bestScore stays -1 when no candidate completes.
  return bestScore >= 0;
}

void AddMeldSet(MeldPart& part, TileCode a, TileCode b, TileCode c, TileCode kan) {
  if (part.count == kSets) return;  // more melds than sets: not a hand
  part.sets[Index(++part.count)] = {0, a, b, c, kan};
}

// Each of slots 1-4 holding a tile adds one set. The kan flag fills the fourth slot with the kind.
void AddKindMelds(MeldPart& part, const KindSlots& slots, bool kan) {
  for (int i = 1; i <= 4; ++i) {
    const TileCode k = TileKind(slots[Index(i)]);
    if (k != kNoTile) AddMeldSet(part, k, k, k, kan ? k : kNoTile);
  }
}

}  // namespace

MeldPart MeldPartOf(const TableState& state, int seat) {
  const std::size_t s = Index(seat);
  MeldPart part;
  part.hasCalled = state.hasCalled[s];
  part.rules = &state.rules;
  AddKindMelds(part, state.ponKinds[s], false);
  // Chis sit in groups of three slots starting at 1, 4, 7 and 10. An empty first slot means no
  // chi. Sorting puts the lowest kind in set[1], which the census relies on.
  for (int group = 1; group <= 10; group += 3) {
    if (state.chiTiles[s][Index(group)] == kNoTile) continue;
    std::array<TileCode, 3> chi{};
    for (int i = 0; i < 3; ++i) chi[Index(i)] = TileKind(state.chiTiles[s][Index(group + i)]);
    std::sort(chi.begin(), chi.end());
    AddMeldSet(part, chi[0], chi[1], chi[2], kNoTile);
  }
  AddKindMelds(part, state.openKanKinds[s], true);
  AddKindMelds(part, state.closedKanKinds[s], true);
  return part;
}

bool SearchDecomposition(SearchOrder order, const TileCounts& concealed, const MeldPart& melds,
                         FoundDecomposition& out, const std::array<std::uint64_t, 4>* pairKinds) {
  const HeldKindMasks held{KindsWithAtLeast(concealed, 1), KindsWithAtLeast(concealed, 2), KindsWithAtLeast(concealed, 3)};
  return SearchDecomposition(order, concealed, melds, out, pairKinds, held);
}

bool SearchDecomposition(SearchOrder order, const TileCounts& concealed, const MeldPart& melds,
                         FoundDecomposition& out, const std::array<std::uint64_t, 4>* pairKinds,
                         const HeldKindMasks& held) {
  // pair is reset before the passes, so a failed search leaves pair at 0.
  out.pair = 0;
  // Pass bits: triplets first ascending, descending; sequences first ascending, descending.
  const std::size_t first = order == SearchOrder::TripletsFirst ? 0 : 2;
  // A null pairKinds gives all bits, so every held pair is tried.
  const auto kinds = [&](std::size_t pass) { return pairKinds == nullptr ? ~std::uint64_t{0} : (*pairKinds)[pass]; };
  return RunPass(order, true, concealed, melds, out, held, kinds(first)) ||
         RunPass(order, false, concealed, melds, out, held, kinds(first + 1));
}

bool HasDecomposition(const TileCounts& concealed, int meldCount) {
  MeldPart melds;
  // Null rules means no scoring: the first complete candidate answers. Above four melds, the count
  // is capped at four.
  melds.count = std::min(meldCount, kSets);
  FoundDecomposition found;
  return SearchDecomposition(SearchOrder::TripletsFirst, concealed, melds, found) ||
         SearchDecomposition(SearchOrder::SequencesFirst, concealed, melds, found);
}

}  // namespace mj::hand
