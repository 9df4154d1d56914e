/*
 * Formats and parses the LAN text messages. A discard is written as "d" plus two digits. One
 * seat's answer is "w", a 4-digit code and a 1-digit answer, plus eight position digits for chi or
 * kan. The combined line is "W" followed by four 13-character blocks, one per seat. Numbers are
 * cut to their width (code % 10000, answer % 10, position % 100). Both answer parsers read through
 * ReadBlock and report bad input as a Malformed status.
 */
#include "engine/lan_messages.h"

#include <cstdio>

#include "engine/seat_controller.h"

namespace mj::engine {
namespace {

// Lengths: 1 + 4 + 1 = 6 characters, 6 + 8 = 14, and 4 + 1 + 8 = 13 per block; the combined line
// is 1 + 4 × 13 = 53.
constexpr std::size_t kShortAnswerLength = 6;    // "w", code, answer
constexpr std::size_t kFullAnswerLength = 14;    // and eight position digits
constexpr std::size_t kAnswerBlockLength = 13;   // code, answer, eight digits
constexpr std::size_t kCombinedLength = 1 + 4 * kAnswerBlockLength;

Status Malformed(std::string_view what) { return Status::Error(74, std::string(what)); }

bool CarriesPositions(int answer) { return answer == kAnswerChi || answer == kAnswerKan; }

// Writes positions 1 to 4 as two digits each, or zeros when the answer carries none, so a combined
// block always has 13 characters. For example, positions 3 and 4 with the rest 0 give "03040000".
std::string PositionDigits(const SeatAnswerLine& line) {
  std::string out;
  char buf[4];
  for (std::size_t i = 1; i <= 4; ++i) {
    std::snprintf(buf, sizeof buf, "%02d", CarriesPositions(line.answer) ? line.positions[i] % 100 : 0);
    out += buf;
  }
  return out;
}

std::string CodeDigits(int code) {
  char buf[8];
  // For example, a code of 12345 is written as "2345".
  std::snprintf(buf, sizeof buf, "%04d", code % 10000);
  return buf;
}

// Code, answer and (when wanted) the positions from text at index at.
bool ReadBlock(std::string_view text, std::size_t at, bool positions, SeatAnswerLine& out) {
  // In each block the code sits at `at`, the answer at `at`+4, and position i at `at`+5+2(i−1).
  const std::optional<int> code = DecimalField(text, at, 4);
  const std::optional<int> answer = DecimalField(text, at + 4, 1);
  if (!code || !answer) return false;
  out.code = *code;
  out.answer = *answer;
  if (!positions) return true;
  for (std::size_t i = 1; i <= 4; ++i) {
    const std::optional<int> p = DecimalField(text, at + 5 + 2 * (i - 1), 2);
    if (!p) return false;
    out.positions[i] = *p;
  }
  return true;
}

}  // namespace

std::optional<int> DecimalField(std::string_view text, std::size_t at, std::size_t count) {
  // Rejects a zero count or a field running past the end. Only ASCII digits are accepted, with no
  // sign, so "d07" read at 1 for 2 characters gives 7.
  if (at > text.size() || text.size() - at < count || count == 0) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string FormatDiscardMessage(int position) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "d%02d", position % 100);
  return buf;
}

std::optional<int> ParseDiscardMessage(std::string_view payload) {
  // The message must be exactly 3 characters, and the position must be from 1 to kHandPositions;
  // "d00" is refused.
  if (payload.size() != 3 || payload[0] != 'd') return std::nullopt;
  const std::optional<int> position = DecimalField(payload, 1, 2);
  if (!position || *position < 1 || *position > kHandPositions) return std::nullopt;
  return position;
}

std::string FormatAnswerMessage(const SeatAnswerLine& line) {
  std::string text = "w" + CodeDigits(line.code) + std::to_string(line.answer % 10);
  if (CarriesPositions(line.answer)) text += PositionDigits(line);
  return text;
}

Result<SeatAnswerLine> ParseAnswerMessage(std::string_view payload) {
  SeatAnswerLine line;
  // The short block is read first to learn the answer. Only a chi or kan then needs 14 characters,
  // and the block is read again with its positions.
  if (payload.size() < kShortAnswerLength || payload[0] != 'w') return Malformed("a short answer line");
  if (!ReadBlock(payload, 1, false, line)) return Malformed("an answer line with letters for digits");
  if (CarriesPositions(line.answer) &&
      (payload.size() < kFullAnswerLength || !ReadBlock(payload, 1, true, line))) {
    return Malformed("a chi or kan answer without its positions");
  }
  return line;
}

std::string FormatCombinedAnswers(const PerSeat<SeatAnswerLine>& lines) {
  std::string text = "W";
  for (int seat = 1; seat <= kSeats; ++seat) {
    const SeatAnswerLine& line = lines[static_cast<std::size_t>(seat)];
    text += CodeDigits(line.code) + std::to_string(line.answer % 10) + PositionDigits(line);
  }
  return text;
}

Result<PerSeat<SeatAnswerLine>> ParseCombinedAnswers(std::string_view payload) {
  PerSeat<SeatAnswerLine> lines{};
  // The line must be exactly 53 characters long.
  if (payload.size() != kCombinedLength || payload[0] != 'W') return Malformed("a combined answer line of the wrong length");
  for (int seat = 1; seat <= kSeats; ++seat) {
    SeatAnswerLine& line = lines[static_cast<std::size_t>(seat)];
    if (!ReadBlock(payload, 1 + kAnswerBlockLength * static_cast<std::size_t>(seat - 1), true, line)) {
      return Malformed("a combined answer line with letters for digits");
    }
    // Positions are cleared for answers that carry none, matching the zeros FormatCombinedAnswers
    // writes for them.
    if (!CarriesPositions(line.answer)) line.positions = {};
  }
  return lines;
}

}  // namespace mj::engine
