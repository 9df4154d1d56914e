/*
 * Builds a table for one seat's win from a WinSituation description, or reports the first input
 * that cannot be played. SetUpWin checks the tile codes, meld shapes, the 14-tile total and the
 * winning tile. It then clears the per-hand state, puts the winning tile in position 14 and the
 * rest before it, and records the melds. ApplyToClearedWin then checks the flags and copy counts
 * and writes the winds, dealer, current seat, riichi, wall, kan, indicator and stick fields.
 * ApplyWinConditions reuses the hand and melds already on the table, resetting only the win and
 * local-yaku state before applying the conditions again.
 */
#include "hand/win_setup.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "rules/rule_values.h"

namespace mj::hand {
namespace {

constexpr std::size_t Index(int i) { return static_cast<std::size_t>(i); }
// The wall count given to a win that is neither haitei nor houtei; those two get 0 instead.
constexpr int kMidHandWall = 50;

// Every set-up error carries status code 1, so only the message tells them apart.
Status Bad(const std::string& message) { return Status::Error(1, message); }

std::string CodeText(TileCode code) { return std::to_string(code); }

// The Status of CodeError is built only for a bad code: a Status costs a
// string's set-up and tear-down, and most set-ups have no bad code.
// Codes 0 to the last red five, and one entry more for every code beyond.
constexpr std::array<bool, kRedFiveSou + 2> kValidCodes = [] {
  std::array<bool, kRedFiveSou + 2> valid{};
  // Entries past kRedFiveSou stay false; AllValid sends every larger code to index kRedFiveSou +
  // 1.
  for (int code = 0; code <= kRedFiveSou; ++code) valid[Index(code)] = IsValidTileCode(static_cast<TileCode>(code));
  return valid;
}();

bool AllValid(const std::vector<TileCode>& tiles) {
  bool valid = true;
  // Unsigned, a negative code is out of range too.
  constexpr std::uint16_t kBeyond = kRedFiveSou + 1;
  // The cast makes -1 into 65535, which min clamps to kBeyond and reads as false; &= keeps the
  // loop free of early exits, so every tile is looked up.
  for (TileCode t : tiles) valid &= kValidCodes[std::min(static_cast<std::uint16_t>(t), kBeyond)];
  return valid;
}

// Called only after AllValid has failed, to name the first bad code in the message; it returns Ok
// when every code passes.
Status CodeError(const std::vector<TileCode>& tiles, const char* what) {
  for (TileCode t : tiles) {
    if (!IsValidTileCode(t)) return Bad(std::string("bad tile code ") + CodeText(t) + " in " + what);
  }
  return Status::Ok();
}

bool SameKind(const std::vector<TileCode>& tiles) {
  // Compares kinds, so a red five matches the plain fives. CheckMeld calls this only after its
  // size test, so tiles[0] exists.
  return std::all_of(tiles.begin(), tiles.end(), [&](TileCode t) { return TileKind(t) == TileKind(tiles[0]); });
}

// Three tiles.
bool IsRun(const std::vector<TileCode>& meld) {
  // The kinds are sorted so the tiles may come in any order. Honours fail IsSuited, and
  // consecutive codes that cross a suit fail the SuitOf test.
  std::array<TileCode, 3> tiles{TileKind(meld[0]), TileKind(meld[1]), TileKind(meld[2])};
  std::sort(tiles.begin(), tiles.end());
  return IsSuited(tiles[0]) && SuitOf(tiles[0]) == SuitOf(tiles[2]) && tiles[1] == tiles[0] + 1 && tiles[2] == tiles[1] + 1;
}

Status CheckMeld(const MeldSpec& meld) {
  // Codes are rejected before the shape tests, which pass every tile through TileKind.
  if (!AllValid(meld.tiles)) return CodeError(meld.tiles, "a meld");
  const std::size_t size = meld.tiles.size();
  switch (meld.type) {
    case MeldType::Chi:
      if (size != 3 || !IsRun(meld.tiles)) return Bad("a chi is three tiles in a row of one suit");
      break;
    case MeldType::Pon:
      if (size != 3 || !SameKind(meld.tiles)) return Bad("a pon is three tiles of one kind");
      break;
    // Kan, AddedKan and ClosedKan all land here, each needing four tiles of one kind.
    default:
      if (size != 4 || !SameKind(meld.tiles)) return Bad("a kan is four tiles of one kind");
      break;
  }
  return Status::Ok();
}

// No kind may appear more than four times among the hand, the melds shown and the indicators.
// Counted a byte a kind (kind 0 takes the empty positions) and tested
// eight kinds a word: a byte's high bit after adding 0x80 - 5 says it holds
// five or more. At most 14 + 16 + 10 tiles, so no byte reaches 0x80.
Status CheckCopies(const TableState& state, std::size_t s, const WinSituation& w) {
  // Five words of eight bytes; entries past the last kind stay 0 and never trip the test.
  alignas(8) std::array<std::uint8_t, 40> copies{};
  auto add = [&](TileCode t) { ++copies[Index(TileKind(t))]; };
  for (int p = 1; p <= kHandPositions; ++p) add(state.handTiles[s][Index(p)]);
  // Most hands have no meld: an empty meld row, found four entries a word, adds nothing.
  std::uint64_t meldEntries = 0;
  // Each memcpy ORs four 16-bit meld entries together, so any filled entry makes meldEntries
  // nonzero.
  for (int p = kFirstMeldPosition; p <= kLastMeldPosition; p += 4) {
    std::uint64_t word = 0;
    std::memcpy(&word, state.meldTiles[s].data() + p, sizeof word);
    meldEntries |= word;
  }
  if (meldEntries != 0) {
    for (int p = kFirstMeldPosition; p <= kLastMeldPosition; ++p) add(state.meldTiles[s][Index(p)]);
  }
  for (TileCode t : w.doraIndicators) add(t);
  for (TileCode t : w.uraIndicators) add(t);
  // Kind 0 gathered the empty positions and entries, so it is zeroed before the test.
  copies[0] = 0;
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  std::uint64_t beyondFour = 0;
  for (std::size_t i = 0; i < copies.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, copies.data() + i, sizeof word);
    // For example, a count of 5 plus 0x7B gives 0x80 and sets the high bit, while 4 gives 0x7F and
    // does not.
    beyondFour |= (word + (0x80 - 5) * kOnes) & (0x80 * kOnes);
  }
  if (beyondFour == 0) return Status::Ok();
  // Reached only on a hit, to find the first kind above four and name it in the message.
  for (int k = 1; k <= kKindCount; ++k) {
    if (copies[Index(k)] > 4) return Bad("more than four tiles of kind " + std::to_string(k));
  }
  return Status::Ok();
}

Status CheckTiles(const WinSituation& w) {
  if (!AllValid(w.hand)) return CodeError(w.hand, "the hand");
  if (w.melds.size() > 4) return Bad("at most four melds");
  for (const MeldSpec& meld : w.melds) {
    if (Status s = CheckMeld(meld); !s.ok()) return s;
  }
  // Eleven hand tiles and one kan give 11 + 3 = 14; a chi, a pon or either kind of kan adds the
  // same 3.
  if (w.hand.size() + 3 * w.melds.size() != 14) {
    return Bad("the hand and melds must make 14 tiles (a kan counting 3), not " +
               std::to_string(w.hand.size() + 3 * w.melds.size()));
  }
  if (!IsValidTileCode(w.winningTile)) return Bad("the winning tile is not a tile code");
  // The match is by exact code, so a red five winning tile needs a red five in the hand.
  if (std::find(w.hand.begin(), w.hand.end(), w.winningTile) == w.hand.end()) {
    return Bad("the winning tile " + CodeText(w.winningTile) + " is not in the hand");
  }
  return Status::Ok();
}

int KanCount(const TableState& state, std::size_t s) {
  int kans = 0;
  for (int i = 1; i <= 4; ++i) {
    kans += state.openKanKinds[s][Index(i)] != kNoTile ? 1 : 0;
    kans += state.closedKanKinds[s][Index(i)] != kNoTile ? 1 : 0;
  }
  return kans;
}

bool HasKanOf(const TableState& state, std::size_t s, TileCode kind) {
  for (int i = 1; i <= 4; ++i) {
    if (state.openKanKinds[s][Index(i)] == kind || state.closedKanKinds[s][Index(i)] == kind) return true;
  }
  return false;
}

Status CheckPlayInputs(const TableState& state, std::size_t s, const WinSituation& w) {
  if (w.afterKan && (w.tsumo || w.chankan)) return Bad("after_kan is a ron on a discard");
  if (w.kanRun < 0 || w.kanRun > 4) return Bad("kan_run must be 0-4");
  if (w.kanRun > 0 && !w.rinshan) return Bad("kan_run needs rinshan");
  // A kan_run of 0 skips both kan tests; any other value may not exceed the seat's open and closed
  // kans.
  if (w.kanRun > 0 && w.kanRun > KanCount(state, s)) return Bad("kan_run counts the seat's own kans, and it has fewer");
  if (w.redDragonKan && (!w.rinshan || !HasKanOf(state, s, kRed))) return Bad("red_dragon_kan needs rinshan and a kan of 中");
  if (w.lastCopy && !(w.riichi || w.doubleRiichi)) return Bad("last_copy needs riichi");
  return Status::Ok();
}

Status CheckFlags(const TableState& state, std::size_t s, const WinSituation& w) {
  const RuleSet& rules = state.rules;
  const bool called = state.hasCalled[s];
  const bool anyRiichi = w.riichi || w.doubleRiichi;
  if (anyRiichi && called) return Bad("riichi needs a closed hand");
  if ((w.ippatsu || w.openRiichi) && !anyRiichi) return Bad("ippatsu and open_riichi need riichi");
  if (w.haitei && !w.tsumo) return Bad("haitei is a tsumo");
  if (w.houtei && w.tsumo) return Bad("houtei is a ron");
  // KanCount reads the kans placed in the table, so SetUpWin places the melds before these checks
  // run.
  if (w.rinshan && (!w.tsumo || KanCount(state, s) == 0)) return Bad("rinshan is a tsumo after a kan");
  if (w.chankan && w.tsumo) return Bad("chankan is a ron");
  const int firstTurn = (w.tenhou ? 1 : 0) + (w.chiihou ? 1 : 0) + (w.renhou ? 1 : 0);
  if (firstTurn > 1) return Bad("at most one of tenhou, chiihou and renhou");
  if (w.tenhou && !(w.dealer && w.tsumo)) return Bad("tenhou is the dealer's tsumo");
  if (w.chiihou && (w.dealer || !w.tsumo)) return Bad("chiihou is a non-dealer's tsumo");
  if (w.renhou && (w.dealer || w.tsumo)) return Bad("renhou is a non-dealer's ron");
  if (firstTurn > 0 && (anyRiichi || called)) return Bad("a first-turn win has no riichi and no call");
  if (w.roundWind < kEast || w.roundWind > kNorth) return Bad("round_wind must be 28-31");
  if (w.seatWind != kNoTile && (w.seatWind < kEast || w.seatWind > kNorth)) return Bad("seat_wind must be 28-31");
  // With an explicit seat wind, the dealer flag must agree with it being east (28).
  if (w.seatWind != kNoTile && w.dealer != (w.seatWind == kEast)) return Bad("the dealer is the east seat");
  // Under rule 4 = 0 the table flips no indicator at all, ura ones included.
  if ((!w.doraIndicators.empty() || !w.uraIndicators.empty()) && !DoraInPlay(rules)) {
    return Bad("dora and ura indicators under rule 4 (ドラ) なし");
  }
  if (!w.uraIndicators.empty() && rules[18] != 1) return Bad("ura indicators under rule 18 (裏ドラ) なし");
  if (!AllValid(w.doraIndicators)) return CodeError(w.doraIndicators, "the dora indicators");
  if (!AllValid(w.uraIndicators)) return CodeError(w.uraIndicators, "the ura indicators");
  if (w.doraIndicators.size() > kDoraSlots || w.uraIndicators.size() > kDoraSlots) return Bad("at most five indicators");
  if (w.honba < 0 || w.deposits < 0 || w.honba > 9999 || w.deposits > 9999) return Bad("honba and deposits must be 0-9999");
  // The play inputs are checked last, once the flags and winds have passed.
  return CheckPlayInputs(state, s, w);
}

void PlaceMeld(TableState& state, std::size_t s, const MeldSpec& meld, int& meldPosition) {
  // The tiles go in the given order to consecutive meld positions, and meldPosition is left ready
  // for the next meld.
  for (TileCode t : meld.tiles) state.meldTiles[s][Index(meldPosition++)] = t;
  const TileCode kind = TileKind(meld.tiles[0]);
  // Takes the first empty slot from 1; with at most four melds, i stays within 1-4.
  auto firstFree = [](KindSlots& slots) -> TileCode& {
    int i = 1;
    while (slots[Index(i)] != kNoTile) ++i;
    return slots[Index(i)];
  };
  switch (meld.type) {
    case MeldType::Chi: {
      // A chi's kinds are stored sorted, three to a group starting at 1, 4, 7 or 10; the first
      // group whose first entry is empty takes them.
      std::array<TileCode, 3> kinds{TileKind(meld.tiles[0]), TileKind(meld.tiles[1]), TileKind(meld.tiles[2])};
      std::sort(kinds.begin(), kinds.end());
      int group = 1;
      while (state.chiTiles[s][Index(group)] != kNoTile) group += 3;
      for (int i = 0; i < 3; ++i) state.chiTiles[s][Index(group + i)] = kinds[Index(i)];
      break;
    }
    case MeldType::Pon: firstFree(state.ponKinds[s]) = kind; break;
    case MeldType::Kan:
    case MeldType::AddedKan: firstFree(state.openKanKinds[s]) = kind; break;
    case MeldType::ClosedKan: firstFree(state.closedKanKinds[s]) = kind; break;
  }
  // Only a closed kan leaves the hand closed.
  if (meld.type != MeldType::ClosedKan) state.hasCalled[s] = true;
}

// Seat winds run 東南西北 in play order from the dealer.
int DealerSeatFor(int seat, int seatWind) { return ((seat - 1 - (seatWind - 1)) % 4 + 4) % 4 + 1; }

}  // namespace

// The seat two NextSeat steps from the winner is taken as the discarder of a ron.
int DiscarderFor(int seat) { return NextSeat(NextSeat(seat)); }

namespace {

// The conditions on a table whose win and local-yaku fields are clear.
Status ApplyToClearedWin(TableState& state, const WinSituation& w) {
  const std::size_t s = Index(w.seat);
  if (Status c = CheckFlags(state, s, w); !c.ok()) return c;
  if (Status c = CheckCopies(state, s, w); !c.ok()) return c;
  // Score state is cleared only after both checks have passed.
  ClearScoreState(state);

  // Without an explicit wind, a dealer is east and anyone else south; less 27 gives 1-4, so east
  // (28) becomes 1.
  const int seatWind = (w.seatWind != kNoTile ? w.seatWind : (w.dealer ? kEast : kSouth)) - 27;
  // Seat 2 with wind 2 gives ((2 - 1 - 1) % 4 + 4) % 4 + 1 = 1; seat 1 with wind 3 gives ((0 - 2)
  // % 4 + 4) % 4 + 1 = 3.
  state.dealerSeat = static_cast<std::int16_t>(DealerSeatFor(w.seat, seatWind));
  for (int seat = 1; seat <= kSeats; ++seat) state.players[Index(seat)].seatWind = static_cast<std::int16_t>(state.SeatWindOf(seat));
  // The first hand of the round wind: east gives 1, south 5, west 9 and north 13.
  state.handNumber = static_cast<std::int16_t>(4 * (w.roundWind - kEast) + 1);
  // A tsumo is the winner's own turn; a ron is on the discarder's turn.
  state.currentSeat = static_cast<std::int16_t>(w.tsumo ? w.seat : DiscarderFor(w.seat));

  // Unless the win is a first-turn one, the seat has discarded and another seat has called.
  const bool firstTurn = w.tenhou || w.chiihou || w.renhou;
  state.riverCount[s] = firstTurn ? 0 : 1;
  // The discarder is marked as having called, which clears NobodyCalled for a non-first-turn win.
  if (!firstTurn) state.hasCalled[Index(DiscarderFor(w.seat))] = true;
  if (w.riichi || w.doubleRiichi) state.riichiTurn[s] = 1;
  state.doubleRiichi[s] = w.doubleRiichi;
  state.ippatsu[s] = w.ippatsu;
  state.openRiichi[s] = w.openRiichi;

  state.wallRemaining = static_cast<std::int16_t>(w.haitei || w.houtei ? 0 : kMidHandWall);
  state.rinshanChance = w.rinshan;
  state.robbingKan = w.chankan;
  // Reads position 14, so the hand must already be on the table; the robbed tile is the winning
  // tile.
  state.robbedKanTile = w.chankan ? state.handTiles[s][kDrawnPosition] : kNoTile;
  state.discardAfterKan = w.afterKan;
  // Rinshan with kan_run 0 still records a run of one kan.
  state.kanRunCount = static_cast<std::int16_t>(w.rinshan ? std::max(w.kanRun, 1) : 0);
  state.kanOfRedDragon = w.redDragonKan;
  state.lastCopyWin[s] = w.lastCopy;
  // Indicators fill slots from 1 in the given order; CheckFlags has kept them to kDoraSlots.
  for (std::size_t i = 0; i < w.doraIndicators.size(); ++i) state.doraIndicators[i + 1] = w.doraIndicators[i];
  for (std::size_t i = 0; i < w.uraIndicators.size(); ++i) state.uraIndicators[i + 1] = w.uraIndicators[i];
  state.honba = static_cast<std::int16_t>(w.honba);
  // The honba value comes from the rules, not from the situation.
  state.honbaValue = HonbaValue(state.rules);
  state.depositSticks = static_cast<std::int16_t>(w.deposits);
  return Status::Ok();
}

}  // namespace

Status SetUpWin(TableState& state, const WinSituation& w) {
  // The seat is checked first because every later step indexes the table by it.
  if (w.seat < 1 || w.seat > kSeats) return Bad("the seat must be 1-4");
  if (Status s = CheckTiles(w); !s.ok()) return s;
  // Clears the hand before anything is placed, so no tile from an earlier hand survives.
  ClearPerHandState(state);
  const std::size_t s = Index(w.seat);
  // The winning tile goes to position 14, the rest in order before it.
  std::size_t position = 1;
  bool winningTilePlaced = false;
  for (TileCode t : w.hand) {
    // Only the first tile equal to the winning tile is held back; a second copy goes to positions
    // 1-13 with the rest.
    if (!winningTilePlaced && t == w.winningTile) {
      winningTilePlaced = true;
    } else {
      // CheckTiles keeps the hand to at most 14 tiles and one is held back, so position never
      // passes 13.
      state.handTiles[s][position++] = t;
    }
  }
  state.handTiles[s][kDrawnPosition] = w.winningTile;
  int meldPosition = kFirstMeldPosition;
  for (const MeldSpec& meld : w.melds) PlaceMeld(state, s, meld, meldPosition);
  return ApplyToClearedWin(state, w);  // ClearPerHandState cleared the win fields
}

Status ApplyWinConditions(TableState& state, const WinSituation& w) {
  if (w.seat < 1 || w.seat > kSeats) return Bad("the seat must be 1-4");
  // Only the win and local-yaku parts are reset; the hand, melds and the other table fields stay
  // as they were.
  static_cast<WinState&>(state) = WinState{};
  static_cast<LocalYakuState&>(state) = LocalYakuState{};
  return ApplyToClearedWin(state, w);
}

}  // namespace mj::hand
