#pragma once
// The payloads of the LAN lines that move play along: draws, discards,
// riichi and the answers to a tile on offer. Positions inside a payload are
// counted from 1, the letter being position 1; every field is plain decimal.
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "engine/answer_positions.h"
#include "state/seat_helpers.h"

namespace mj::engine {

// The sender-site numbers that a failed send names.
namespace site {
constexpr int kHandStart = 2, kWall = 3, kHumanDiscard = 6, kCombinedAnswers = 7, kAutomaticPass = 8;
constexpr int kRiichiCancel = 9, kRiichiDeclare = 10;
constexpr int kPassButton = 11, kChiButton = 12, kPonButton = 13, kKanButton = 14, kWinButton = 15;
constexpr int kReady = 23, kChat = 24;
// "t" for host seats 1-4, "d" for the CPU seats 2-4.
constexpr int Draw(int seat) { return seat == 1 ? 16 : 13 + 2 * seat; }
constexpr int CpuDiscard(int seat) { return 14 + 2 * seat; }
}  // namespace site

// count digits of text from index at (0-based); nullopt when any is not a digit
// or the text is too short.
std::optional<int> DecimalField(std::string_view text, std::size_t at, std::size_t count);

struct SeatAnswerLine {
  int code = 0;     // the answering player's user code
  int answer = 0;   // a CallAnswer digit
  AnswerPositions positions{};  // only for a chi (1-2) or a kan (1-4)
};

// "d" and the hand position as two digits.
std::string FormatDiscardMessage(int position);
// The position 1-14 of a "d"; nullopt for anything else.
std::optional<int> ParseDiscardMessage(std::string_view payload);

// "w": code, answer, and for a chi its two positions and "0000", for a kan
// its four positions; nothing more for any other answer.
std::string FormatAnswerMessage(const SeatAnswerLine& line);
// A short "w" sets only the answer; positions are read for a chi or kan.
Result<SeatAnswerLine> ParseAnswerMessage(std::string_view payload);

// "W": four blocks of code, answer and eight position digits, host seats 1-4.
std::string FormatCombinedAnswers(const PerSeat<SeatAnswerLine>& lines);
Result<PerSeat<SeatAnswerLine>> ParseCombinedAnswers(std::string_view payload);

}  // namespace mj::engine
