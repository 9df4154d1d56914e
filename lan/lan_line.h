#pragma once
// One line of the message file: "LANEOS", the sender's user code in four
// digits, the payload (its letter and fields), "LANEOS". The closing mark
// tells a whole line from one still being written.
#include <optional>
#include <string>
#include <string_view>

namespace mj::lan {

constexpr std::string_view kLineMark = "LANEOS";

std::string FormatLanLine(int senderCode, std::string_view payload);

struct LanLine {
  enum class Shape { Whole, Unfinished, Damaged };
  Shape shape = Shape::Unfinished;
  int sender = 0;
  std::string payload;
};

// Unfinished: the marks are not both there yet. Damaged: both marks, but no
// four-digit sender or no payload letter.
LanLine ParseLanLine(std::string_view line);

}  // namespace mj::lan
