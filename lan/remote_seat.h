#pragma once
// A seat played on another machine: its discards and answers arrive as LAN
// lines, so the turn cycle always hears "later" from it.
#include "engine/seat_controller.h"

namespace mj::lan {

class RemoteSeat final : public engine::SeatController {
 public:
  engine::SeatAnswer Respond(const engine::SeatView& /*view*/) override { return {engine::kAnswerNone}; }
  std::optional<engine::DiscardChoice> ChooseDiscard(const engine::SeatView& /*view*/) override { return std::nullopt; }
};

}  // namespace mj::lan
