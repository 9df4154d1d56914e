/*
 * Builds and reads single message-file lines. FormatLanLine(7, "t") gives "LANEOS0007tLANEOS", and
 * ParseLanLine of that line gives Whole, sender 7 and payload "t".
 */
#include "lan/lan_line.h"

#include <cstdio>

#include "engine/lan_messages.h"

namespace mj::lan {

std::string FormatLanLine(int senderCode, std::string_view payload) {
  char code[8];
  std::snprintf(code, sizeof code, "%04d", senderCode % 10000);
  std::string line(kLineMark);
  line.append(code).append(payload).append(kLineMark);
  return line;
}

LanLine ParseLanLine(std::string_view line) {
  LanLine out;
  const std::size_t mark = kLineMark.size();
  // A line missing either mark is treated as still being written and left Unfinished.
  if (line.size() < 2 * mark || line.substr(0, mark) != kLineMark || line.substr(line.size() - mark) != kLineMark) {
    return out;
  }
  const std::string_view inner = line.substr(mark, line.size() - 2 * mark);
  const std::optional<int> sender = engine::DecimalField(inner, 0, 4);
  out.shape = LanLine::Shape::Damaged;
  // Four digits plus at least one letter are needed, so the inner part has at least 5 bytes.
  if (!sender || inner.size() < 5) return out;
  out.shape = LanLine::Shape::Whole;
  out.sender = *sender;
  out.payload = std::string(inner.substr(4));
  return out;
}

}  // namespace mj::lan
