/*
 * Links the engine's table to the shared message file. Each PollLan tick reads at most one line
 * through the channel, and Apply dispatches it by its first letter to the table's Remote calls;
 * any line that breaks the expected order or shape ends the game through Damaged. Between hands,
 * ReadyForNextHand turns polling back on: a guest sends "n", while the host waits in
 * StartNextHandWhenReady until every non-CPU seat's "n" has arrived, with BeginHand resetting that
 * readiness each hand. After the game ends, the host keeps polling only to collect each guest's
 * final "n". A timer since the last moving line drives the silence notice.
 */
#include "lan/lan_game.h"

#include <cstdio>

#include "common/sjis_text.h"
#include "engine/answer_positions.h"
#include "engine/lan_messages.h"
#include "engine/lan_texts.h"
#include "engine/seat_controller.h"
#include "engine/wall_message.h"

namespace mj::lan {
namespace {

constexpr int kChatBytes = 14;
constexpr int kLastHandNumber = 99;  // handNumber once the game is over

std::string CodeDigits(int code) {
  char buf[8];
  // The code is cut to its last four digits and zero-padded, so 7 gives "0007" and 12345 gives
  // "2345".
  std::snprintf(buf, sizeof buf, "%04d", code % 10000);
  return buf;
}

// Only these five codes are accepted as a seat's answer; any other code in a "w" or "W" line makes
// the line damaged.
bool IsAnswer(int answer) {
  return answer == engine::kAnswerChi || answer == engine::kAnswerPon || answer == engine::kAnswerKan ||
         answer == engine::kAnswerWin || answer == engine::kAnswerPass;
}

// Only these two answers send tile positions, which OptionOfPositions must turn into a nonzero
// option.
bool CarriesPositions(int answer) { return answer == engine::kAnswerChi || answer == engine::kAnswerKan; }

}  // namespace

// The silence timer starts at construction, so the first notice can come kSilenceNotice after the
// object is made, even if no line has arrived yet.
LanGame::LanGame(engine::Table& table, LanChannel& channel, LanView& view, LanChannel::Now now)
    : table_(table), channel_(channel), view_(view), now_(std::move(now)), lastLine_(now_()) {}

bool LanGame::IsHost() const { return table_.State().mode.isLanHost; }

int LanGame::HostCode() const {
  const TableState& s = table_.State();
  // The host seat is a local seat, numbered from 1, so it indexes players directly.
  return s.players[static_cast<std::size_t>(s.mode.lanHostSeat)].userCode;
}

// Returns 0 for an unknown code. Callers that also reject seat 1, the local player, test for seat
// < 2.
int LanGame::SeatOfCode(int code) const {
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (table_.State().players[static_cast<std::size_t>(seat)].userCode == code) return seat;
  }
  return 0;
}

Status LanGame::SendLanMessage(std::string_view payload, int site) { return channel_.Send(payload, site); }

// Every rejected line ends the game in the same way: the damaged text with site 3 and
// kDamagedLineError.
void LanGame::Damaged() { table_.Abort(WithSite(engine::kGameDamagedText, 3, kDamagedLineError)); }

bool LanGame::PollLan() {
  const bool over = table_.IsGameOver();
  // Nothing is read in three cases: on a stopped table; after the end on a guest, or on a host
  // whose guests have all reported; and mid-game while polling is off, which lasts from HandEnded
  // to ReadyForNextHand.
  if (table_.IsStopped() || (over && (!IsHost() || EveryoneFinished())) || (!polling_ && !over)) return false;
  // The channel can consume a line and still return Nothing, for example this client's own line. A
  // change in readCount still counts as progress.
  const int before = channel_.readCount;
  const LanRead read = channel_.Read();
  if (read.kind == LanRead::Kind::Abort) {
    // After the end, a gone or damaged file no longer aborts the table. It only stops the host
    // waiting.
    if (!over) table_.Abort(read.error);
    // Setting every flag makes EveryoneFinished true, so the condition at the top stops further
    // reads.
    finished_ = {true, true, true, true, true};  // nothing more will come
    return false;
  }
  const bool consumed = read.kind == LanRead::Kind::Message || channel_.readCount != before;
  bool moved = consumed;
  if (read.kind == LanRead::Kind::Message) {
    if (over) {
      // After the end the host only hears who has seen it.
      const std::optional<int> code = engine::DecimalField(read.payload, 1, 4);
      // An unknown code marks slot 0, which EveryoneFinished never checks.
      if (read.payload[0] == 'n' && code) finished_[static_cast<std::size_t>(SeatOfCode(*code))] = true;
    } else {
      Apply(read);
      // The previous hand's "B" read again is no move.
      moved = !(read.payload[0] == 'B' && channel_.readCount == 0);
    }
  }
  // A moving line restarts the silence timer and clears any notice that is showing.
  if (moved) {
    lastLine_ = now_();
    if (noticeShown_) view_.WaitingNotice("");
    noticeShown_ = false;
  } else {
    NoteSilence();
  }
  return moved;
}

void LanGame::Apply(const LanRead& read) {
  const std::string& p = read.payload;
  const TableState& s = table_.State();
  switch (p[0]) {
    case 'B': {
      // "B" is exactly the letter and a three-digit hand serial.
      const std::optional<int> serial = engine::DecimalField(p, 1, 3);
      if (p.size() != 4 || !serial) return Damaged();
      // A newer serial is a new hand. The same or an older serial means the file still holds the
      // previous hand, so reading restarts from its first line. For example, if handSerial_ is 5
      // and "B005" is read, readCount goes to 0 and PollLan reports no move.
      if (*serial > handSerial_) {
        handSerial_ = *serial;
      } else {
        channel_.readCount = 0;  // the previous hand's file, not yet emptied
      }
      return;
    }
    case 'H':
      // Only the host deals the wall, and a guest takes it only between hands.
      if (IsHost() || read.sender != HostCode() || !betweenHands_) return Damaged();
      return ApplyWall(p);
    case 't':
      // "t" is the host's order to draw, with no fields. A draw the table refuses makes the line
      // damaged.
      if (IsHost() || read.sender != HostCode() || p.size() != 1 || !table_.RemoteDraw()) return Damaged();
      return;
    case 'd': {
      const int seat = s.currentSeat;
      if (seat < 1 || seat > kSeats) return Damaged();
      const Player& mover = s.players[static_cast<std::size_t>(seat)];
      // A CPU seat's discard comes from the host's client, so the sender must be the host. A human
      // seat's discard must come from that player.
      const int owner = mover.isCpu ? HostCode() : mover.userCode;
      const std::optional<int> position = engine::ParseDiscardMessage(p);
      if (!position || read.sender != owner || !table_.RemoteDiscard(*position)) return Damaged();
      return;
    }
    case 'r':
    case 'R':
      if (p.size() != 1) return Damaged();
      // Only another seat's turn: a riichi line on the local player's turn is consumed.
      if (s.turnStep < 3 || s.turnStep > 8) return;
      if (!table_.RemoteRiichi(p[0] == 'R')) return Damaged();
      return;
    case 'w':
      // Only the host collects single answers. A guest consumes "w" lines and ignores them.
      if (IsHost()) ApplyAnswer(p);
      return;
    case 'W':
      // The host skips "W" lines. On a guest, only the host may send the combined answers.
      if (IsHost()) return;
      if (read.sender != HostCode()) return Damaged();
      return ApplyCombinedAnswers(p);
    case 'c': {
      const std::optional<int> code = engine::DecimalField(p, 1, 4);
      // The code sits at bytes 1 to 4 and the text starts at byte 5. An unknown code reaches the
      // view as seat 0, and a line without a code is dropped rather than treated as damaged.
      if (code) view_.ChatShown(SeatOfCode(*code), p.substr(5));
      return;
    }
    case 'n': {
      const std::optional<int> code = engine::DecimalField(p, 1, 4);
      if (!code) return Damaged();
      // Guests consume "n" lines without acting on them.
      if (IsHost()) ApplyReady(*code);
      return;
    }
    default:
      return;  // a letter this client does not know: counted as read, and play goes on
  }
}

void LanGame::ApplyWall(const std::string& payload) {
  const Result<engine::WallMessage> wall = engine::ParseWallMessage(payload);
  if (!wall.ok()) return Damaged();
  // The wall arrives in the host's seat order and is rotated to this client's seats before the
  // hand starts.
  table_.SetNextWall(engine::RotateHostWall(*wall, table_.State().mode.lanHostSeat));
  // This must be cleared before StartHand, since a second "H" in the same hand must count as
  // damaged.
  betweenHands_ = false;
  table_.StartHand();
}

void LanGame::ApplyAnswer(const std::string& payload) {
  const Result<engine::SeatAnswerLine> line = engine::ParseAnswerMessage(payload);
  if (!line.ok()) return Damaged();
  const int seat = SeatOfCode(line->code);
  // A code that matches no seat gives 0, and 1 is this client. Neither needs an answer from the
  // file.
  if (seat < 2) return;  // a "w" for no seat changes nothing
  // An answer from a seat the table no longer waits for is dropped without harm.
  if (!table_.WaitingFor(seat)) return;
  if (!IsAnswer(line->answer)) return Damaged();
  engine::SeatAnswer answer{line->answer, 0};
  if (CarriesPositions(answer.answer)) {
    answer.option = engine::OptionOfPositions(table_.State(), seat, answer.answer, line->positions);
    // Option 0 means the positions match none of the seat's possible calls.
    if (answer.option == 0) return Damaged();
  }
  if (!table_.RemoteAnswer(seat, answer)) Damaged();
}

void LanGame::ApplyCombinedAnswers(const std::string& payload) {
  const Result<PerSeat<engine::SeatAnswerLine>> lines = engine::ParseCombinedAnswers(payload);
  if (!lines.ok()) return Damaged();
  if (!table_.ResponseOpen()) return;  // the window was closed by a discard
  PerSeat<engine::SeatAnswer> answers{};
  PerSeat<bool> seen{};
  // Each block must name a different known seat. Since there is one block per seat, every seat
  // ends up with exactly one answer before the table takes them all at once.
  for (int block = 1; block <= kSeats; ++block) {
    const engine::SeatAnswerLine& line = (*lines)[static_cast<std::size_t>(block)];
    const int seat = SeatOfCode(line.code);
    if (seat == 0 || seen[static_cast<std::size_t>(seat)] || !IsAnswer(line.answer)) return Damaged();
    seen[static_cast<std::size_t>(seat)] = true;
    engine::SeatAnswer& answer = answers[static_cast<std::size_t>(seat)];
    answer.answer = line.answer;
    if (CarriesPositions(line.answer)) {
      answer.option = engine::OptionOfPositions(table_.State(), seat, line.answer, line.positions);
      if (answer.option == 0) return Damaged();
    }
  }
  if (!table_.CombinedAnswers(answers)) Damaged();
}

void LanGame::ApplyReady(int code) {
  const int seat = SeatOfCode(code);
  // Seat 1 is the host itself, whose readiness is selfReady_ rather than a message.
  if (seat < 2) return;
  nextHandReady_[static_cast<std::size_t>(seat)] = true;
  StartNextHandWhenReady();
}

void LanGame::StartNextHandWhenReady() {
  // The host starts the hand only when it is ready itself, between hands, before game over, and
  // with every seat from 2 up marked ready. CPU seats were marked ready in BeginHand.
  if (!selfReady_ || !betweenHands_ || table_.IsGameOver()) return;
  for (int seat = 2; seat <= kSeats; ++seat) {
    if (!nextHandReady_[static_cast<std::size_t>(seat)]) return;
  }
  // Reading restarts from the file's first line for the new hand.
  channel_.readCount = 0;
  table_.StartHand();
}

Status LanGame::BeginHand() {
  const Status emptied = channel_.Empty();
  // A missing file means another client has ended the game. Any other failure is shown as a LAN
  // update failure at the hand-start site.
  if (emptied.code() == ENOENT) return Status::Error(ENOENT, std::string(engine::kGameAbortedText));
  if (!emptied.ok()) return Status::Error(emptied.code(), WithSite(kLanSendFailedText, engine::site::kHandStart, emptied.code()));
  const TableState& s = table_.State();
  // CPU seats never send "n", so they start out ready. Human seats wait for their message.
  for (int seat = 1; seat <= kSeats; ++seat) nextHandReady_[static_cast<std::size_t>(seat)] = s.players[static_cast<std::size_t>(seat)].isCpu;
  selfReady_ = false;
  betweenHands_ = false;
  return Status::Ok();
}

void LanGame::ReadyForNextHand() {
  polling_ = true;
  betweenHands_ = true;
  if (IsHost()) {
    selfReady_ = true;
    StartNextHandWhenReady();
    return;
  }
  // A guest announces itself with "n" and its code. A failed send ends the game with the channel's
  // text.
  const Status sent = SendLanMessage("n" + CodeDigits(channel_.ownCode()), engine::site::kReady);
  if (!sent.ok()) {
    table_.Abort(sent.message());
    return;
  }
  // The host empties the file before the next hand, so this guest's count starts again from 0.
  channel_.readCount = 0;
}

void LanGame::SendChat(std::string_view text) {
  // An empty text, after the 14-byte cut, sends nothing.
  const std::string cut = LeftBytes(text, kChatBytes);
  if (cut.empty() || table_.IsGameOver()) return;
  // The sender's own line shows at once as seat 1. It is not taken back if the send then fails.
  view_.ChatShown(1, cut);
  const Status sent = SendLanMessage("c" + CodeDigits(channel_.ownCode()) + cut, engine::site::kChat);
  if (!sent.ok()) table_.Abort(sent.message());
}

void LanGame::GameFinished() {
  // Only a guest sends this, only once, and never after the table has stopped.
  if (IsHost() || finishedSent_ || table_.IsStopped()) return;
  finishedSent_ = true;
  // A failure here changes nothing: the game is over either way.
  (void)SendLanMessage("n" + CodeDigits(channel_.ownCode()), engine::site::kReady);
}

bool LanGame::EveryoneFinished() const {
  const TableState& s = table_.State();
  for (int seat = 2; seat <= kSeats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    // CPU seats have no client to report, so only human guests are checked.
    if (!s.players[i].isCpu && !finished_[i]) return false;
  }
  return true;
}

bool LanGame::RemovesFileOnClose() const {
  // A normal end leaves handNumber at kLastHandNumber on a table that was not stopped. Any other
  // close removes the file so the others see the game gone. After a normal end, only the host
  // removes it, and only once all guests have reported.
  const bool finished = table_.IsGameOver() && !table_.IsStopped() && table_.State().handNumber == kLastHandNumber;
  if (!finished) return true;  // a quit or an abort tells the others by the file's absence
  return IsHost() && EveryoneFinished();
}

std::string LanGame::WaitingFor() const {
  const TableState& s = table_.State();
  auto name = [&](int seat) { return s.players[static_cast<std::size_t>(seat)].name; };
  const int host = s.mode.lanHostSeat;
  // Between hands, a guest waits on the host and the host names the first seat not yet ready.
  if (betweenHands_) {
    if (!IsHost()) return name(host);
    for (int seat = 2; seat <= kSeats; ++seat) {
      if (!nextHandReady_[static_cast<std::size_t>(seat)]) return name(seat);
    }
    return {};
  }
  if (table_.ResponseOpen()) {
    // While this client's own response is still open, the wait is on the local player, so no name
    // is given.
    if (s.callResponse[1] == engine::kAnswerNone) return {};
    if (!IsHost()) return name(host);
    for (int seat = 2; seat <= kSeats; ++seat) {
      if (s.callResponse[static_cast<std::size_t>(seat)] == engine::kAnswerNone) return name(seat);
    }
    return {};
  }
  const int seat = s.currentSeat;
  if (seat < 1 || seat > kSeats || seat == 1) return {};
  // A remote human is named only on its own discard step, which is twice its seat: seat 3 is named
  // at step 6. Otherwise a guest waits on the host, which drives CPU seats and draws.
  const bool remoteHumanDiscards = s.turnStep == 2 * seat && !s.players[static_cast<std::size_t>(seat)].isCpu;
  if (remoteHumanDiscards) return name(seat);
  return IsHost() ? std::string() : name(host);
}

void LanGame::NoteSilence() {
  // The notice is shown once per silence, and never when no one can be named.
  if (noticeShown_ || now_() - lastLine_ < kSilenceNotice) return;
  const std::string who = WaitingFor();
  if (who.empty()) return;
  noticeShown_ = true;
  view_.WaitingNotice("「" + who + "」の操作を待っています");
}

}  // namespace mj::lan
