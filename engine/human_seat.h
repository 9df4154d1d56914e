#pragma once
// Seat 1 played at this machine. The turn cycle asks it like any seat (every
// available action waits for the player, except what the menu toggles pass
// by themselves), and the player acts through it: each predicate both lights
// its button and decides whether the action is taken, so the window, the
// tests and the simulator's bot press the same buttons.
#include <vector>

#include "common/dialogs.h"
#include "engine/ports.h"
#include "engine/seat_controller.h"
#include "engine/table.h"

namespace mj::engine {

class HumanSeat final : public SeatController {
 public:
  // The seat takes its place at the table.
  HumanSeat(Table& table, Sounds& sounds, Dialogs& dialogs, int seat = 1);

  int Respond(TableState& state, int seat) override;
  // In riichi the drawn tile goes by itself; otherwise the player clicks.
  std::optional<DiscardChoice> ChooseDiscard(TableState& state, int seat) override;

  bool CanPressPass() const;    // 無視 (F4)
  bool CanPressChi() const;     // チー (F5)
  bool CanPressPon() const;     // ポン (F6)
  bool CanPressKan() const;     // カン (F7)
  bool CanPressRiichi() const;  // 立直 (F8): declare, or take the declaration back
  bool CanPressWin() const;     // 倒牌 (F9): ron, tsumo or 九種公九牌倒牌
  bool CanClickTable() const;   // the table background passes, except during a tile selection
  bool CanDiscard(int position) const;
  void PressPass();
  // With several options these start a tile selection instead of answering.
  void PressChi();
  void PressPon();
  void PressKan();
  void PressRiichi();
  void PressWin();
  void ClickTable();
  // A discard; during a tile selection, the choice of an option.
  void ClickHandTile(int position);
  // During a tile selection: the hand positions raised while the pointer is
  // over the position (empty when it is over no option).
  std::vector<int> RaisedPositions(int position) const;
  // The menu toggles 鳴き無し and 栄和見逃し (their marks are noCallsToggle
  // and letRonsPassToggle).
  void ToggleNoCalls();
  void ToggleLetRonsPass();

 private:
  // What is offered to the player on the tile, after the menu toggles.
  struct Offer {
    bool chi = false, pon = false, kan = false, win = false;
    bool Any() const { return chi || pon || kan || win; }
  };
  Offer OfferOf(const TableState& state) const;
  Offer WaitingOffer() const;
  enum class DiscardCheck { Allowed, Ignored, KuikaeBanned };
  DiscardCheck CheckDiscard(int position) const;
  void Answer(int answer, int option);
  void AnswerOrSelect(int answer, int optionCount);
  void ClickDuringSelection(int position);

  Table& table_;
  Sounds& sounds_;
  Dialogs& dialogs_;
  int seat_;
};

}  // namespace mj::engine
