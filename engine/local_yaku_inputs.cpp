/*
 * Keeps the notes that local yaku read about how a hand was played. A declared kan adds to the
 * turn's kan run, records whether it was of 中 and clears discardAfterKan. A passed turn resets all
 * three, and a riichi wait may set lastCopyWin.
 */
#include "engine/local_yaku_inputs.h"

#include <cstddef>

#include "hand/unseen_count.h"
#include "hand/waits.h"
#include "hand/yaku_codes.h"

namespace mj::engine {
namespace {

constexpr std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void NoteKanDeclared(TableState& state, TileCode kind) {
  ++state.kanRunCount;
  state.kanOfRedDragon = TileKind(kind) == kRed;
  state.discardAfterKan = false;
}

void NoteTurnPassed(TableState& state) {
  state.discardAfterKan = false;
  state.kanRunCount = 0;
  state.kanOfRedDragon = false;
}

void NoteRiichiWait(TableState& state, int seat) {
  if (!state.rules.LocalYakuOn(hand::yaku::kZetchou)) return;
  const hand::KindList waits = hand::WaitingKinds(state, seat);
  // With no waiting kind, or with several, lastCopyWin is left as it was rather than cleared.
  if (waits.size != 1) return;
  state.lastCopyWin[Index(seat)] = hand::UnseenCount(state, seat, waits[0], true) == 1;
}

}  // namespace mj::engine
