#pragma once
// The lobby's steps over the message file and the data file's 通信マスタ
// rows, without a window: the host opens the entry and starts the game, a
// guest joins and acknowledges, and every client learns its seats. The
// lobby window and the headless clients run the same steps.
#include <string>
#include <string_view>
#include <vector>

#include "common/random_source.h"
#include "common/result.h"
#include "lan/lobby_file.h"
#include "state/player_types.h"
#include "store/data_store.h"

namespace mj::lan {

constexpr std::string_view kLanMasterUpdateFailedText = "通信マスタの更新処理に失敗しました";
// Four players fill the table: the host and three guests.
constexpr int kMostGuests = 3;

// The lobby file's lines as text (Shift_JIS in the file). A failure's code
// is ENOENT when the file is gone.
Result<std::vector<std::string>> ReadLobbyLines(const std::string& path);

// The host opens the entry: the file made anew with the host's name.
Status OpenEntry(const std::string& path, std::string_view hostName);

enum class JoinOutcome {
  Joined,
  NotOpen,   // no file, or a running game's messages in it
  SameName,  // the name is already in the entry
  Full,      // three guests have joined
  Failed,    // the file could not be read or appended to
};
JoinOutcome Join(const std::string& path, std::string_view name);

// The participants' names of an open entry, in file order, minus one's own.
std::vector<std::string> OtherParticipants(const std::vector<std::string>& lines, std::string_view ownName);

// The host's start: the first dealer and every seat drawn, the empty seats
// given CPU characters from 1001 to maxCpuCode not yet at the table, the
// 通信マスタ rows of this passphrase written anew (host 0/1, guests 0/0,
// CPUs 1/1), and the start block written over the entry under its lock. A
// failure's message is the text to show.
Status StartGame(store::DataStore& store, RandomSource& random, const std::string& path,
                 std::string_view passphrase, std::string_view hostName, const std::vector<std::string>& guests,
                 int maxCpuCode);

struct LanSeating {
  PerSeat<Player> players{};  // seat 1 this client's player
  int lanHostSeat = 1;
  int lanFirstDealer = 1;
};
// The table as this client sees it: lobby seat k at local seat
// ((k - m) mod 4) + 1 for its own lobby seat m, every player read from the
// data file by name. A failure's message is the text to show.
Result<LanSeating> SeatPlayers(const store::DataStore& store, const StartBlock& block, std::string_view ownName);

// The host may open its table once no row of the passphrase still waits
// for its guest.
Result<bool> EveryoneAcknowledged(const store::DataStore& store, std::string_view passphrase);
// A guest's acknowledgement of the start.
Status Acknowledge(store::DataStore& store, int userCode, std::string_view passphrase);

}  // namespace mj::lan
