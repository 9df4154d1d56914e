#pragma once
// Who decides for a seat: the CPU, the human at this machine, or a remote LAN
// player. The turn cycle asks every seat the same way and never asks what
// kind of seat it is.
#include <optional>

#include "state/table_state.h"

namespace mj::engine {

// callResponse values.
enum CallAnswer : int {
  kAnswerNone = 0,  // not answered yet: the answer comes later
  kAnswerChi = 1,
  kAnswerPon = 2,
  kAnswerKan = 3,
  kAnswerWin = 4,
  kAnswerPass = 9,
};

// The seat has something to answer on the tile on offer: a call or a win.
inline bool HasOption(const TableState& s, int seat) {
  const auto i = static_cast<std::size_t>(seat);
  return s.mayChi[i] || s.mayPon[i] || s.mayKan[i] || s.canRon[i];
}

// What a seat's controller sees when it decides: the table, which it may
// not change, and its own memory of the hand (a CPU's plan), which it may.
struct SeatView {
  const TableState& table;
  int seat;
  std::int16_t& handPlan;
};

// An answer to the tile on offer: a CallAnswer, and for a chi or kan the
// option taken (0 or 1: the first).
struct SeatAnswer {
  int answer = kAnswerNone;
  int option = 0;
};

struct DiscardChoice {
  int position = kDrawnPosition;  // hand position 1-14
  bool riichi = false;            // declare riichi with this discard (when allowed)
  bool openRiichi = false;        // and make it an open riichi (local yaku 111)
};

class SeatController {
 public:
  virtual ~SeatController() = default;
  // The answer of a seat that has an option on the tile on offer (its
  // may-chi/pon/kan flags or canRon are set); kAnswerNone when it will come
  // later (a button, a message).
  virtual SeatAnswer Respond(const SeatView& view) = 0;
  // The seat's discard at its discard step, or nullopt when it comes later.
  virtual std::optional<DiscardChoice> ChooseDiscard(const SeatView& view) = 0;
};

}  // namespace mj::engine
