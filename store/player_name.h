#pragma once
// The checks a player's name passes wherever one is entered: the name
// window and renaming from the records window.
#include <cstdint>
#include <string>
#include <string_view>

namespace mj::store {

constexpr int kMaxNameBytes = 12;
constexpr std::string_view kNameTooLongText = "入力した名前が長すぎます";
constexpr std::string_view kNameUnusableText = "入力した名前に使用できない文字が含まれています";

enum class NameProblem : std::uint8_t {
  None,
  TooLong,       // more than 12 bytes in the record file's code page
  Forbidden,     // a double quote, a bracket or a control character
  NotShiftJis,   // a character the record file's code page cannot hold (emoji, é, €)
};

// Without leading and trailing blanks.
std::string TrimName(std::string_view text);

// The first problem of a trimmed, non-empty name.
NameProblem CheckName(std::string_view name);

// What the player is told about the problem; for a character the code page
// cannot hold it names that character, so the player knows what to change.
std::string NameProblemText(NameProblem problem, std::string_view name);

}  // namespace mj::store
