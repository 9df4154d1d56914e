/*
 * Trims and checks player names against the record file's limits, and builds the message for each
 * problem. For a name holding a character that the record file's code page cannot encode, it walks
 * the UTF-8 text one character at a time to name the first such character.
 */
#include "store/player_name.h"

#include "common/sjis_text.h"

namespace mj::store {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first character (as UTF-8) that has no CP932 form; empty when none.
std::string FirstCharacterWithoutShiftJis(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start + 1;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
    const std::string_view character = text.substr(start, end - start);
    if (!IsShiftJisText(character)) return std::string(character);
    start = end;
  }
  return {};
}

}  // namespace

std::string TrimName(std::string_view text) {
  // Only spaces and tabs are trimmed, so a name made only of them becomes empty.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

NameProblem CheckName(std::string_view name) {
  // The length test comes first, so an overlong name reports TooLong even when it also holds
  // forbidden characters.
  if (ByteLength(name) > kMaxNameBytes) return NameProblem::TooLong;
  for (char c : name) {
    // Bytes are tested one at a time; every byte of a multi-byte UTF-8 character is 0x80 or above,
    // so these tests never match inside one.
    if (c == '"' || c == '[' || c == ']' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      return NameProblem::Forbidden;
    }
  }
  // Written anyway, such a name would come out of the record file as '?'.
  if (!IsShiftJisText(name)) return NameProblem::NotShiftJis;
  return NameProblem::None;
}

std::string NameProblemText(NameProblem problem, std::string_view name) {
  switch (problem) {
    case NameProblem::TooLong: return std::string(kNameTooLongText);
    case NameProblem::Forbidden: return std::string(kNameUnusableText);
    case NameProblem::NotShiftJis: {
      const std::string character = FirstCharacterWithoutShiftJis(name);
      return std::string(kNameUnusableText) + "\n（「" + character + "」は使えません）";
    }
    // None has no message, so its text is empty.
    case NameProblem::None: break;
  }
  return {};
}

}  // namespace mj::store
