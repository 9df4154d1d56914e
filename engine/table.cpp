/*
 * Deals a hand. It resets the per-hand and timer state, saves each seat's score and the deposit
 * sticks, and takes the wall from a stored message or from a new build with a dice throw. It then
 * deals, flips the opening indicators and arranges the hands. On the master with recording on, the
 * dealt hands are copied into startHands, HandStarted goes out, and a LAN host announces the hand
 * serial and the wall.
 */
#include "engine/table.h"

#include "engine/arrange_hand.h"
#include "engine/wall.h"
#include "rules/rule_values.h"

namespace mj::engine {

Status Table::StartHand() {
  TableState& s = state_;
  ports_.view.HandStarting();
  handOver_ = false;
  s.currentSeat = s.dealerSeat;
  s.turnStep = 0;
  ports_.timers.SetTurnTimer(0);
  ports_.timers.SetResponseTimer(false);

  ClearPerHandState(s);
  for (int seat = 1; seat <= kSeats; ++seat) {
    s.scoresAtHandStart[static_cast<std::size_t>(seat)] = s.players[static_cast<std::size_t>(seat)].score;
  }
  s.recordEnabled = options_.recordOutput;
  s.depositSticksAtStart = s.depositSticks;
  s.wallRemaining = 70;

  // A stored wall serves exactly one hand: the dice stay zero, and the reset makes the following
  // hand build its own wall.
  if (nextWall_) {
    s.wallTiles = nextWall_->wall;
    s.breakPos = static_cast<std::int16_t>(nextWall_->breakPos);
    s.dice1 = s.dice2 = s.diceSeat = 0;
    nextWall_.reset();
  } else {
    s.wallTiles = BuildWall(ports_.random, s.rules[38]);
    ThrowDice(s, ports_.random);
  }
  ports_.view.WallReady();
  if (s.rules[12] != 0) s.waremeSeat = static_cast<std::int16_t>(SideOwner(s.breakPos));

  DealHands(s);
  ports_.timers.SetTurnTimer(s.stepInterval);
  if (DoraInPlay(s.rules)) {
    ports_.view.DoraFlipped(FlipDoraIndicator(s));
    if (TwoIndicatorsAtStart(s.rules)) {
      const ReplacementDraw second = DrawReplacementTile(s, s.dealerSeat, true);
      if (second.flippedSlot != 0) ports_.view.DoraFlipped(second.flippedSlot);
      ports_.view.WallCountChanged();
    }
  }
  ArrangeHand(s, false);
  if (s.recordEnabled && s.isMaster) {
    for (int seat = 1; seat <= kSeats; ++seat) {
      for (int pos = 1; pos <= 13; ++pos) {
        s.startHands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(pos)] =
            s.handTiles[static_cast<std::size_t>(seat)][static_cast<std::size_t>(pos)];
      }
    }
  }
  ports_.view.HandsDealt();
  // HandStarted reads handTiles after ArrangeHand, so a log's starting hands are the arranged
  // ones.
  Emit([&](GameEvents& e) { e.HandStarted(s); });

  if (s.mode.isLanGame && s.mode.isLanHost && ports_.lan != nullptr) {
    // The serial rises before any send. Each later send runs only while the earlier ones
    // succeeded, and a failure that Stop reports is returned as the status.
    ++lanHandSerial_;
    Status sent = ports_.lan->BeginHand();
    if (sent.ok()) sent = ports_.lan->SendLanMessage(FormatHandStartMessage(lanHandSerial_), site::kHandStart);
    if (sent.ok()) sent = ports_.lan->SendLanMessage(FormatWallMessage(s.wallTiles, s.breakPos), site::kWall);
    if (Stop(sent, sent.message())) return sent;
  }
  return Status::Ok();
}

}  // namespace mj::engine
