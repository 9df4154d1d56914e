/*
 * Adapts the CPU decisions to the seat controller interface. A call answer and its option come
 * from DecideCall, and a discard position with its riichi and open-riichi flags comes from
 * DecideCpuDiscard. Of the two, only DecideCpuDiscard is handed the shared generator.
 */
#include "engine/cpu_seat.h"

#include "cpu/call_decision.h"
#include "cpu/cpu_discard.h"

namespace mj::engine {

SeatAnswer CpuSeat::Respond(const SeatView& view) {
  const cpu::CpuCall call = cpu::DecideCall(view.table, view.seat, view.handPlan);
  return SeatAnswer{call.answer, call.option};
}

std::optional<DiscardChoice> CpuSeat::ChooseDiscard(const SeatView& view) {
  const cpu::CpuDiscard d = cpu::DecideCpuDiscard(view.table, view.seat, view.handPlan, random_);
  return DiscardChoice{d.position, d.riichi, d.openRiichi};
}

}  // namespace mj::engine
