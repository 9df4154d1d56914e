/*
 * Connects the local player's buttons and clicks to the Table. The constructor marks the seat
 * human and registers it as the seat's controller. OfferOf reads the call predicates and canRon
 * and then masks them with the menu toggles. Every CanPress predicate goes through WaitingOffer,
 * so nothing lights up unless the table is waiting on this seat. With several chi or kan options a
 * press opens a tile selection (state 1); a click on an option marks it chosen (state 2) and
 * answers with that option.
 */
#include "engine/human_seat.h"

#include "engine/call_options.h"
#include "engine/riichi.h"
#include "engine/sound_effects.h"
#include "engine/tile_selection.h"

namespace mj::engine {
namespace {

constexpr std::string_view kKuikaeRefused = "喰い換えなしルールの為この牌を切る事はできません";

}  // namespace

HumanSeat::HumanSeat(Table& table, Sounds& sounds, Dialogs& dialogs, int seat)
    : table_(table), sounds_(sounds), dialogs_(dialogs), seat_(seat) {
  table_.State().players[static_cast<std::size_t>(seat)].isCpu = false;
  table_.SetSeatController(seat, *this);
}

HumanSeat::Offer HumanSeat::OfferOf(const TableState& s) const {
  const auto i = static_cast<std::size_t>(seat_);
  // The toggles pass offers on another seat's discard, never on one's own tile.
  const bool onDiscard = seat_ != s.currentSeat;
  const bool callsPass = onDiscard && s.noCallsToggle;
  Offer offer;
  offer.chi = !callsPass && CanChi(s, seat_);
  offer.pon = !callsPass && CanPon(s, seat_);
  offer.kan = !callsPass && CanKan(s, seat_);
  offer.win = s.canRon[i] && !(onDiscard && s.letRonsPassToggle);
  return offer;
}

// kAnswerNone leaves the seat pending, and the table waits until the player presses a button.
int HumanSeat::Respond(TableState& s, int seat) {
  (void)seat;
  if (!OfferOf(s).Any()) return kAnswerPass;  // a passed ron makes the seat furiten at the window
  sounds_.Play(kSoundAlarm);
  return kAnswerNone;
}

// In riichi with a drawn tile, that tile is discarded without declaring riichi again. nullopt
// leaves the discard to a click.
std::optional<DiscardChoice> HumanSeat::ChooseDiscard(TableState& s, int seat) {
  if (s.InRiichi(seat) && s.handTiles[static_cast<std::size_t>(seat)][kDrawnPosition] != 0) {
    return DiscardChoice{kDrawnPosition, false};
  }
  return std::nullopt;
}

HumanSeat::Offer HumanSeat::WaitingOffer() const {
  // The offer is empty while the table waits on another seat or on nothing.
  return table_.WaitingFor(seat_) ? OfferOf(table_.State()) : Offer{};
}

bool HumanSeat::CanPressPass() const { return WaitingOffer().Any(); }

bool HumanSeat::CanPressChi() const { return WaitingOffer().chi; }

bool HumanSeat::CanPressPon() const { return WaitingOffer().pon; }

// With the riichi stick out the seat has chosen to discard: no kan, no win.
bool HumanSeat::CanPressKan() const {
  return WaitingOffer().kan && !RiichiDeclarationPending(table_.State(), seat_);
}

bool HumanSeat::CanPressWin() const {
  return WaitingOffer().win && !RiichiDeclarationPending(table_.State(), seat_);
}

// Riichi is only on the seat's own move: either a declaration it may make, or one already pending
// that the press takes back.
bool HumanSeat::CanPressRiichi() const {
  const TableState& s = table_.State();
  return table_.ToMove(seat_) && (RiichiDeclarationPending(s, seat_) || RiichiAllowed(s, seat_));
}

bool HumanSeat::CanClickTable() const { return CanPressPass() && !SelectionOpen(table_.State()); }

void HumanSeat::Answer(int answer, int option) {
  TableState& s = table_.State();
  // Any other answer ends a selection still open; a chosen one stays chosen.
  if (s.chiSelecting == 1) s.chiSelecting = 0;
  if (s.kanSelecting == 1) s.kanSelecting = 0;
  table_.Answer(seat_, answer, option);
}

void HumanSeat::PressPass() {
  if (CanPressPass()) Answer(kAnswerPass, 0);
}

void HumanSeat::ClickTable() {
  if (CanClickTable()) Answer(kAnswerPass, 0);
}

// Several options open a tile selection; the click on a tile answers.
void HumanSeat::AnswerOrSelect(int answer, int optionCount) {
  TableState& s = table_.State();
  if (optionCount <= 1) {
    Answer(answer, 1);
    return;
  }
  // For example, a chi with 3 options sets chiSelecting to 1 and kanSelecting to 0, and sends no
  // answer until a tile is clicked.
  s.chiSelecting = answer == kAnswerChi ? 1 : 0;
  s.kanSelecting = answer == kAnswerKan ? 1 : 0;
}

void HumanSeat::PressChi() {
  if (CanPressChi()) AnswerOrSelect(kAnswerChi, table_.State().chiOptionCount[static_cast<std::size_t>(seat_)]);
}

void HumanSeat::PressPon() {
  // Pon has a single form, so it answers with option 0. A single chi or kan option answers 1
  // through AnswerOrSelect.
  if (CanPressPon()) Answer(kAnswerPon, 0);
}

void HumanSeat::PressKan() {
  if (CanPressKan()) AnswerOrSelect(kAnswerKan, table_.State().kanOptionCount[static_cast<std::size_t>(seat_)]);
}

void HumanSeat::PressWin() {
  if (CanPressWin()) Answer(kAnswerWin, 0);
}

void HumanSeat::PressRiichi() {
  if (CanPressRiichi()) table_.DeclareRiichi(seat_);
}

void HumanSeat::ToggleNoCalls() { table_.State().noCallsToggle = !table_.State().noCallsToggle; }

void HumanSeat::ToggleLetRonsPass() { table_.State().letRonsPassToggle = !table_.State().letRonsPassToggle; }

// The tests run in order: range and turn, an empty position, riichi (only the drawn position),
// then kuikae. A riichi seat clicking position 3 is ignored silently; only a kuikae refusal shows
// a dialog.
HumanSeat::DiscardCheck HumanSeat::CheckDiscard(int position) const {
  const TableState& s = table_.State();
  if (position < 1 || position > kDrawnPosition || !table_.ToMove(seat_)) return DiscardCheck::Ignored;
  const TileCode tile = s.handTiles[static_cast<std::size_t>(seat_)][static_cast<std::size_t>(position)];
  if (tile == 0) return DiscardCheck::Ignored;
  if (s.InRiichi(seat_) && position != kDrawnPosition) return DiscardCheck::Ignored;
  if (IsKuikaeBanned(s, tile)) return DiscardCheck::KuikaeBanned;
  return DiscardCheck::Allowed;
}

bool HumanSeat::CanDiscard(int position) const { return CheckDiscard(position) == DiscardCheck::Allowed; }

std::vector<int> HumanSeat::RaisedPositions(int position) const {
  return table_.WaitingFor(seat_) ? engine::RaisedPositions(table_.State(), position) : std::vector<int>{};
}

void HumanSeat::ClickHandTile(int position) {
  if (SelectionOpen(table_.State())) {
    ClickDuringSelection(position);
    return;
  }
  switch (CheckDiscard(position)) {
    case DiscardCheck::Ignored: return;
    case DiscardCheck::KuikaeBanned: dialogs_.ShowInfo(kKuikaeRefused); return;
    case DiscardCheck::Allowed: break;
  }
  table_.DiscardNow(seat_, position);
}

void HumanSeat::ClickDuringSelection(int position) {
  TableState& s = table_.State();
  // If the table stopped waiting on this seat, both selections are closed and the click does
  // nothing.
  if (!table_.WaitingFor(seat_)) {
    s.chiSelecting = s.kanSelecting = 0;
    return;
  }
  const int option = SelectionOptionAt(s, position);
  if (s.chiSelecting == 1) {
    if (option == 0) return;  // only a raised tile chooses
    s.chiSelecting = 2;
    table_.Answer(seat_, kAnswerChi, option);
    return;
  }
  // A chi selection stays open on a click outside its options and closes only when another answer
  // is given; a kan selection closes on such a click.
  if (option == 0) {
    s.kanSelecting = 0;  // a kan selection ends without an answer
    return;
  }
  s.kanSelecting = 2;
  table_.Answer(seat_, kAnswerKan, option);
}

}  // namespace mj::engine
