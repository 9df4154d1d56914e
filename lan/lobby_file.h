#pragma once
// The lobby's use of the message file: while the entry is open, the host's
// name and one line per joining guest; once the host starts, the start
// block: "START" and the first dealer's lobby seat, then "[k]" and a name
// for lobby seats 1 (the host) to 4.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/seat_helpers.h"

namespace mj::lan {

constexpr std::string_view kStartMark = "START";

struct StartBlock {
  int firstDealer = 1;        // lobby seat 1-4
  PerSeat<std::string> names{};  // lobby seats 1-4
};

// The message file of a passphrase in the data folder: passphrase + ".tmp".
std::string LobbyFilePath(const std::string& dataFolder, std::string_view passphrase);

std::vector<std::string> FormatStartBlock(const StartBlock& block);
// The block when the lines begin with one: "START" and a digit 1-4, then
// four lines of "[", a lobby seat digit, "]" and a name, every seat once.
// nullopt for anything else (the entry still open, a cut or damaged block).
std::optional<StartBlock> ParseStartBlock(const std::vector<std::string>& lines);

// Where lobby seat k sits for the client at lobby seat m: ((k - m) mod 4) + 1.
constexpr int LocalSeatOfLobbySeat(int lobbySeat, int ownLobbySeat) { return (lobbySeat - ownLobbySeat + 4) % 4 + 1; }

}  // namespace mj::lan
