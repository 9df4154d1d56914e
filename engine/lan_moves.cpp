// A LAN game's moves: what this client announces, and the moves other
// clients announced, applied here without being announced again.
#include "engine/call_options.h"
#include "engine/lan_texts.h"
#include "engine/riichi.h"
#include "engine/seat_check.h"
#include "engine/table.h"
#include "state/riichi_conditions.h"

namespace mj::engine {

bool Table::AnnouncesSeat(int seat) const {
  const TableState& s = state_;
  return s.mode.isLanGame && (seat == 1 || (s.isMaster && s.players[static_cast<std::size_t>(seat)].isCpu));
}

// Every seat answers a discard (or a kan that may be robbed), with a pass
// when it has nothing to call, so the host waits for exactly one "w" per
// guest and none can be taken for the next tile's; on a seat's own drawn
// tile only a seat with something to declare answers, as the tile's owner
// may discard instead.
bool Table::AnswersByMessage(int seat) const {
  const TableState& s = state_;
  const bool ownTile = s.handTiles[static_cast<std::size_t>(s.currentSeat)][kDrawnPosition] != 0;
  return s.mode.isLanGame && (HasOption(s, seat) || !ownTile);
}

bool Table::SendLan(std::string_view payload, int site) {
  if (!state_.mode.isLanGame || ports_.lan == nullptr) return true;
  const Status sent = ports_.lan->SendLanMessage(payload, site);
  return !Stop(sent, sent.message());
}

SeatAnswerLine Table::AnswerLineOf(int seat) const {
  const TableState& s = state_;
  const auto i = static_cast<std::size_t>(seat);
  SeatAnswerLine line;
  line.code = s.players[i].userCode;
  line.answer = s.callResponse[i];
  line.positions = PositionsOfAnswer(s, seat, line.answer, s.callOption[i]);
  return line;
}

bool Table::SendOwnAnswer(int site) {
  const TableState& s = state_;
  if (!s.mode.isLanGame || s.isMaster || !AnswersByMessage(1) || s.callResponse[1] == kAnswerNone) return true;
  return SendLan(FormatAnswerMessage(AnswerLineOf(1)), site);
}

// Whoever answered (a seat controller, a button, a line from another
// machine), the answer must be one the seat can give on this tile.
bool Table::AnswersValid() const {
  const TableState& s = state_;
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    const int option = s.callOption[i];
    bool valid = false;
    switch (s.callResponse[i]) {
      case kAnswerPass: valid = true; break;
      case kAnswerChi: valid = s.mayChi[i] && option >= 0 && option <= s.chiOptionCount[i]; break;
      case kAnswerPon: valid = s.mayPon[i]; break;
      case kAnswerKan: valid = s.mayKan[i] && option >= 0 && option <= s.kanOptionCount[i]; break;
      case kAnswerWin: valid = s.canRon[i]; break;
      default: break;
    }
    if (!valid) return false;
  }
  return true;
}

void Table::Abort(std::string_view message) {
  if (gameOver_) return;
  Stop(Status::Error(1, std::string(message)), message);
}

bool Table::RemoteDraw() {
  const TableState& s = state_;
  if (gameOver_ || handOver_ || responseOpen_ || s.wallRemaining <= 0 || s.turnStep % 2 != 1) return false;
  DrawStep((s.turnStep + 1) / 2);
  return true;
}

bool Table::RemoteDiscard(int position) {
  TableState& s = state_;
  const int seat = s.currentSeat;
  if (gameOver_ || handOver_ || !IsSeat(seat) || AnnouncesSeat(seat)) return false;
  if (s.turnStep == 2 * seat - 1) {
    // A tsumo or kan was on offer; the discard declines it.
    responseOpen_ = false;
    ports_.timers.SetResponseTimer(false);
    ports_.timers.SetTurnTimer(s.stepInterval);
    s.turnStep = static_cast<std::int16_t>(2 * seat);
  }
  if (s.turnStep != 2 * seat || responseOpen_) return false;
  const TileCode tile = s.handTiles[static_cast<std::size_t>(seat)][static_cast<std::size_t>(position)];
  if (tile == 0 || (s.InRiichi(seat) && !s.riichiJustDeclared && position != kDrawnPosition)) return false;
  Discard(seat, position);
  return true;
}

bool Table::RemoteRiichi(bool open) {
  TableState& s = state_;
  const int seat = s.currentSeat;
  if (gameOver_ || handOver_ || !IsSeat(seat) || AnnouncesSeat(seat)) return false;
  if (RiichiDeclarationPending(s, seat)) {
    DeclareRiichi(seat);  // taken back
    return true;
  }
  if (!RiichiAllowed(s, seat)) return false;
  StartRiichi(seat, open);
  s.openRiichi[static_cast<std::size_t>(seat)] = open;
  return true;
}

bool Table::RemoteAnswer(int seat, SeatAnswer answer) {
  if (!IsSeat(seat) || AnnouncesSeat(seat)) return false;
  if (!WaitingFor(seat) || !AnswersByMessage(seat)) return true;  // nothing asked of the seat now
  TableState& s = state_;
  s.callResponse[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(answer.answer);
  s.callOption[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(answer.option);
  RunResponseWindow();
  return true;
}

bool Table::CombinedAnswers(const PerSeat<SeatAnswer>& answers) {
  if (!responseOpen_ || gameOver_ || handOver_) return true;  // the window was closed by a discard
  TableState& s = state_;
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (answers[static_cast<std::size_t>(seat)].answer == kAnswerNone) return false;
  }
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    s.callResponse[i] = static_cast<std::int16_t>(answers[i].answer);
    s.callOption[i] = static_cast<std::int16_t>(answers[i].option);
  }
  combinedAnswersIn_ = true;
  RunResponseWindow();
  return true;
}

}  // namespace mj::engine
