/*
 * Builds the lobby's message-file path and converts the start block to file lines and back.
 * FormatStartBlock writes the "START" line with the first dealer's digit, then one "[k]name" line
 * per lobby seat. ParseStartBlock accepts only lines in exactly that shape, so a reader can tell a
 * started lobby from one still open.
 */
#include "lan/lobby_file.h"

namespace mj::lan {

std::string LobbyFilePath(const std::string& dataFolder, std::string_view passphrase) {
  std::string path = dataFolder;
  // The slash is added only when missing, so "data" and "data/" both give "data/pass.tmp"; an
  // empty folder leaves the plain relative name "pass.tmp".
  if (!path.empty() && path.back() != '/') path += '/';
  return path.append(passphrase).append(".tmp");
}

std::vector<std::string> FormatStartBlock(const StartBlock& block) {
  std::vector<std::string> lines{std::string(kStartMark) + std::to_string(block.firstDealer)};
  for (int seat = 1; seat <= kSeats; ++seat) {
    lines.push_back("[" + std::to_string(seat) + "]" + block.names[static_cast<std::size_t>(seat)]);
  }
  return lines;
}

std::optional<StartBlock> ParseStartBlock(const std::vector<std::string>& lines) {
  // Only the first five lines are read; any after them are ignored.
  if (lines.size() < 5) return std::nullopt;
  const std::string& first = lines[0];
  if (first.size() != kStartMark.size() + 1 || first.rfind(kStartMark, 0) != 0) return std::nullopt;
  StartBlock block;
  // The one trailing character is read as a digit: "START3" gives 3, while "STARTx" gives a value
  // outside 1-kSeats and is refused below.
  block.firstDealer = first.back() - '0';
  if (block.firstDealer < 1 || block.firstDealer > kSeats) return std::nullopt;
  PerSeat<bool> seen{};
  for (std::size_t i = 1; i <= 4; ++i) {
    const std::string& line = lines[i];
    // The seat digit sits at index 1 and the name starts at index 3, so "[2]Ann" gives seat 2 and
    // name "Ann". The size test keeps the name at least one character long.
    if (line.size() < 4 || line[0] != '[' || line[2] != ']') return std::nullopt;
    const int seat = line[1] - '0';
    // seen refuses a seat named twice; with four lines, that also means every seat 1-4 appears
    // exactly once.
    if (seat < 1 || seat > kSeats || seen[static_cast<std::size_t>(seat)]) return std::nullopt;
    seen[static_cast<std::size_t>(seat)] = true;
    block.names[static_cast<std::size_t>(seat)] = line.substr(3);
  }
  return block;
}

}  // namespace mj::lan
