/*
 * DecideCpuDiscard reads one riichi opinion: 0 for no ready discard, a negative position to stay
 * silent, a positive one to declare. It turns the opinion into a position and the riichi flags.
 * Riichi already declared, or rules[56] at 1, discards the last tile outright.
 */
#include "cpu/cpu_discard.h"

#include "cpu/choose_discard.h"
#include "cpu/decide_riichi.h"
#include "cpu/open_riichi_waits.h"
#include "state/riichi_conditions.h"

namespace mj::cpu {
namespace {

constexpr std::size_t I(int i) { return static_cast<std::size_t>(i); }
constexpr int kOpenRiichiAbove = 89;  // RandomBetween (0, 99) above this: one riichi in ten is open

}  // namespace

CpuDiscard DecideCpuDiscard(const TableState& s, int seat, std::int16_t& plan, RandomSource& random) {
  CpuDiscard d;
  if (s.rules[56] == 1 || s.InRiichi(seat)) {
    d.position = LastTilePosition(s, seat);
    return d;
  }
  // The riichi opinion and the choice read the same unseen copies: counted once.
  DecisionUnseen unseen(s, seat);
  const int opinion = DecideRiichi(s, seat, random, unseen);
  if (opinion == 0) {
    d.position = ChooseDiscard(s, seat, plan, 0, random, unseen);
  } else if (opinion < 0) {
    d.position = -opinion;
  } else {
    d.position = opinion;
    if (RiichiAllowed(s, seat)) {
      d.riichi = true;
      d.openRiichi = OpenRiichiAvailable(s, seat) && random.RandomBetween(0, 99) > kOpenRiichiAbove;
    } else if ((s.hasCalled[I(seat)] || s.wallRemaining < 4) && plan >= 1 && plan <= 9) {
      d.position = ChooseDiscard(s, seat, plan, opinion, random, unseen);
    }
  }
  // The open-riichi care runs on every path but the early return, so it may move any chosen
  // position.
  if (OtherSeatInOpenRiichi(s, seat)) d.position = AvoidOpenRiichiWaits(s, seat, d.position, random);
  return d;
}

}  // namespace mj::cpu
