/*
 * Plays seat 1 only through the HumanSeat calls that a player's buttons and clicks would make, and
 * counts each kind of action in the shared HumanBotCounts. Act repeats ActOnce until nothing was
 * done, the game ends, or kActionsPerStep is reached. ActOnce tries, in priority order, a win,
 * pon, chi, pass, riichi and then a discard. ReadyDiscard tests each discardable tile by removing
 * it from a hand shape and asking whether any waits remain.
 */
#include "tools/sim/human_bot.h"

#include "state/riichi_conditions.h"
#include "engine/tile_selection.h"
#include "hand/hand_shape.h"

namespace mj::sim {
namespace {

// One answer or discard leads to at most a few more (a call, then its discard).
constexpr int kActionsPerStep = 8;

}  // namespace

void HumanBot::Act() {
  for (int n = 0; n < kActionsPerStep && !table_.IsGameOver() && ActOnce(); ++n) {
  }
}

bool HumanBot::ActOnce() {
  engine::HumanSeat& h = seat_;
  const TableState& s = table_.State();
  if (h.CanPressWin()) {
    h.PressWin();
    ++counts_.wins;
  } else if (h.CanPressPon()) {
    h.PressPon();
    ++counts_.pons;
  } else if (h.CanPressChi()) {
    h.PressChi();
    // Clicks every position the selection marks as option 1, stopping as soon as the selection
    // closes.
    for (int pos = 1; engine::SelectionOpen(s) && pos < kDrawnPosition; ++pos) {
      if (engine::SelectionOptionAt(s, pos) == 1) h.ClickHandTile(pos);
    }
    ++counts_.chis;
  } else if (h.CanPressPass()) {
    h.PressPass();
    ++counts_.passes;
  } else if (h.CanPressRiichi() && !RiichiDeclarationPending(s, 1) && ReadyDiscard() != 0) {
    // Declared, taken back and declared again: the take-back runs as often.
    h.PressRiichi();
    h.PressRiichi();
    h.PressRiichi();
    ++counts_.riichis;
  } else {
    // In riichi the turn cycle discards the drawn tile by itself.
    return !s.InRiichi(1) && Discard();
  }
  return true;
}

int HumanBot::ReadyDiscard() const {
  hand::HandShape shape = hand::HandShapeOf(table_.State(), 1);
  const HandRow& row = table_.State().handTiles[1];
  for (int pos = kDrawnPosition; pos >= 1; --pos) {
    const TileCode kind = TileKind(row[static_cast<std::size_t>(pos)]);
    if (kind == 0 || !seat_.CanDiscard(pos)) continue;
    // The tile is added back before the next position is tried, so shape always stands for the
    // whole hand.
    shape.RemoveTile(kind);
    const bool ready = !hand::WaitingKindsOf(shape).empty();
    shape.AddTile(kind);
    if (ready) return pos;
  }
  return 0;
}

bool HumanBot::Discard() {
  int chosen = ReadyDiscard();
  for (int pos = kDrawnPosition; chosen == 0 && pos >= 1; --pos) {
    if (seat_.CanDiscard(pos)) chosen = pos;
  }
  if (chosen == 0) return false;
  seat_.ClickHandTile(chosen);
  ++counts_.discards;
  return true;
}

nlohmann::ordered_json HumanBotJson(const HumanBotCounts& c) {
  return {{"wins", c.wins}, {"pons", c.pons},         {"chis", c.chis},
          {"riichis", c.riichis}, {"passes", c.passes}, {"discards", c.discards}};
}

}  // namespace mj::sim
