/*
 * Converts chi and kan answers between option numbers and hand positions, both ways, using the
 * option tables the call search stored for the seat. PositionsOfAnswer looks up the option's kinds
 * and finds them in the hand. OptionOfPositions checks that the positions are in range and maps
 * the kinds they hold back to an option.
 */
#include "engine/answer_positions.h"

#include "engine/call_options.h"
#include "engine/seat_check.h"
#include "engine/seat_controller.h"

namespace mj::engine {
namespace {

constexpr std::size_t I(int i) { return static_cast<std::size_t>(i); }

TileCode KindAt(const TableState& s, int seat, int position) {
  if (position < 1 || position > kHandPositions) return 0;
  return TileKind(s.handTiles[I(seat)][I(position)]);
}

// Returns the lowest position holding the kind, so a chi names the first copy when the hand has
// several; 0 when the kind is 0 or absent.
int FirstPositionOf(const TableState& s, int seat, TileCode kind) {
  for (int p = 1; p <= kHandPositions; ++p) {
    if (kind != 0 && KindAt(s, seat, p) == kind) return p;
  }
  return 0;
}

}  // namespace

AnswerPositions PositionsOfAnswer(const TableState& s, int seat, int answer, int option) {
  AnswerPositions out{};
  if (!IsSeat(seat)) return out;
  // Option 0 stands for option 1. A negative option fails both the chi range and KanOptionAt,
  // which leaves every slot empty.
  const int chosen = option == 0 ? 1 : option;
  if (answer == kAnswerChi && chosen >= 1 && chosen <= s.chiOptionCount[I(seat)]) {
    const auto& kinds = s.chiOptionTiles[I(seat)][I(chosen)];
    out[1] = FirstPositionOf(s, seat, TileKind(kinds[1]));
    out[2] = FirstPositionOf(s, seat, TileKind(kinds[2]));
  } else if (answer == kAnswerKan) {
    const TileCode kind = KanOptionAt(s, seat, chosen).kind;
    std::size_t next = 1;
    for (int p = 1; kind != 0 && p <= kHandPositions && next <= 4; ++p) {
      if (KindAt(s, seat, p) == kind) out[next++] = p;
    }
  }
  return out;
}

int OptionOfPositions(const TableState& s, int seat, int answer, const AnswerPositions& positions) {
  if (!IsSeat(seat)) return 0;
  for (std::size_t i = 1; i <= 4; ++i) {
    if (positions[i] < 0 || positions[i] > kHandPositions) return 0;
  }
  if (answer == kAnswerChi) {
    const TileCode a = KindAt(s, seat, positions[1]), b = KindAt(s, seat, positions[2]);
    if (a == 0 || b == 0 || positions[1] == positions[2] || positions[3] != 0 || positions[4] != 0) return 0;
    return ChiOptionForKinds(s, seat, a, b);
  }
  if (answer == kAnswerKan) {
    // The kan is named by positions[1] alone. The other slots need only be 0 or hold the kan's
    // kind, so naming one position of the four is enough.
    const int option = KanOptionAtPosition(s, seat, positions[1]);
    // Every named tile is of the kan's kind.
    for (std::size_t i = 2; option != 0 && i <= 4; ++i) {
      if (positions[i] != 0 && KindAt(s, seat, positions[i]) != KanOptionAt(s, seat, option).kind) return 0;
    }
    return option;
  }
  return 0;
}

}  // namespace mj::engine
