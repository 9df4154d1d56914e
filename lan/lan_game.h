#pragma once
// A LAN game at this client's table: the poll that applies the other
// clients' lines (PollLan), the hand boundary, the ready messages between
// hands, chat, and the notice of whose move a silent table waits for.
#include <chrono>
#include <string>
#include <string_view>

#include "engine/ports.h"
#include "engine/table.h"
#include "lan/lan_channel.h"

namespace mj::lan {

// After this long without a line the table says whose move it waits for.
constexpr std::chrono::seconds kSilenceNotice{30};

// What the table window shows of the LAN exchange.
class LanView {
 public:
  virtual ~LanView() = default;
  // A chat line from the player at the local seat (1 for one's own).
  virtual void ChatShown(int /*seat*/, std::string_view /*text*/) {}
  // Nothing has arrived for a while: whom the table waits for; empty when
  // play moves again.
  virtual void WaitingNotice(std::string_view /*text*/) {}
};

class LanGame final : public engine::LanLink {
 public:
  // The table's LAN port is this object; the players' codes come set.
  LanGame(engine::Table& table, LanChannel& channel, LanView& view, LanChannel::Now now = [] {
    return std::chrono::steady_clock::now();
  });

  // One poll tick: reads at most one line and applies it. True when a line
  // moved play on (not the previous hand's "B" read again).
  bool PollLan();

  // One-shot chat: cut to 14 bytes, shown here, sent as "c".
  void SendChat(std::string_view text);

  // The game is over and this client is done with it: a guest tells the host
  // with one more "n"; the host learns that every guest has seen the end.
  void GameFinished();
  bool EveryoneFinished() const;
  // The file goes when the table closes, except after a finished game that
  // a guest may still be reading (the host removes it once all are done).
  bool RemovesFileOnClose() const;

  // engine::LanLink
  Status SendLanMessage(std::string_view payload, int site) override;
  Status BeginHand() override;
  void HandEnded() override { polling_ = false; }
  void ReadyForNextHand() override;

  // Whose move the table is waiting for, by name.
  std::string WaitingFor() const;

 private:
  void Apply(const LanRead& read);
  void Damaged();
  bool IsHost() const;
  int HostCode() const;
  // The local seat of the player with the code, 0 when none.
  int SeatOfCode(int code) const;
  void StartNextHandWhenReady();
  void ApplyAnswer(const std::string& payload);
  void ApplyCombinedAnswers(const std::string& payload);
  void ApplyReady(int code);
  void ApplyWall(const std::string& payload);
  void NoteSilence();

  engine::Table& table_;
  LanChannel& channel_;
  LanView& view_;
  LanChannel::Now now_;
  int handSerial_ = 0;                 // lanHandSerial as the guest copies it
  PerSeat<bool> nextHandReady_{};      // host: each seat's client is ready
  PerSeat<bool> finished_{};           // host: each guest has seen the end
  bool selfReady_ = false;
  bool polling_ = true;
  bool betweenHands_ = true;           // no hand dealt yet, or a hand over
  bool finishedSent_ = false;
  std::chrono::steady_clock::time_point lastLine_;
  bool noticeShown_ = false;
};

}  // namespace mj::lan
