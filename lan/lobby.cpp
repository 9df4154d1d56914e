/*
 * Runs the lobby over two stores: the Shift_JIS lobby file and the data store's 通信マスタ rows. The
 * host's OpenEntry writes its name, guests Join by appending theirs, and StartGame draws seats and
 * CPU players, rewrites this passphrase's rows, and replaces the file's names with the start
 * block. Each client then rotates that block to its own seats with SeatPlayers. The host waits on
 * EveryoneAcknowledged while guests call Acknowledge. Failures carry the text to show.
 */
#include "lan/lobby.h"

#include <algorithm>

#include "common/sjis_text.h"
#include "lan/lan_channel.h"
#include "lan/message_file.h"
#include "store/player_lookup.h"
#include "store/row_types.h"
#include "store/schema_names.h"
#include "store/statement_helpers.h"

namespace mj::lan {
namespace {

namespace lobby = store::lobby;

std::string Sql(std::string_view head, std::string_view tail) { return std::string(head) + std::string(tail); }

// Keeps the failure's code but replaces its text with the LAN send failure text.
Status WriteFailed(const Status& s) { return Status::Error(s.code(), std::string(kLanSendFailedText)); }

struct SeatRow {
  std::int16_t code = 0;
  bool isCpu = false;
  bool acknowledged = false;
};

Result<std::int16_t> CodeOfName(const store::DataStore& store, std::string_view name) {
  const Result<std::optional<store::NamedUser>> found = store::FindUserByName(store, name);
  // A lookup error and a missing user are kept apart: the first carries the store's code, the
  // second code 1 with the user-read text.
  if (!found.ok()) return Status::Error(found.status().code(), "予期しないエラーが発生しました(ERR21 =" + std::to_string(found.status().code()) + ")");
  if (!found->has_value()) return Status::Error(1, std::string(store::kUserReadFailedText));
  return (*found)->code;
}

}  // namespace

Result<std::vector<std::string>> ReadLobbyLines(const std::string& path) {
  const Result<std::string> bytes = ReadAll(path);
  if (!bytes.ok()) return bytes.status();
  std::vector<std::string> lines;
  for (const std::string& raw : SplitIntoLines(*bytes).lines) {
    const std::optional<std::string> text = FromShiftJis(raw);
    // One line that fails to decode rejects the whole file.
    if (!text) return Status::Error(kDamagedLineError, "a lobby line that is not Shift_JIS");
    lines.push_back(*text);
  }
  return lines;
}

Status OpenEntry(const std::string& path, std::string_view hostName) {
  return ReplaceLines(path, {ToShiftJisReplacing(hostName)}, true);
}

JoinOutcome Join(const std::string& path, std::string_view name) {
  const Result<std::vector<std::string>> lines = ReadLobbyLines(path);
  if (!lines.ok()) return lines.status().code() == ENOENT ? JoinOutcome::NotOpen : JoinOutcome::Failed;
  // A file whose first line starts with a message mark or the start block holds a running game,
  // not an open entry.
  if (lines->empty() || lines->front().rfind("LANEOS", 0) == 0 || lines->front().rfind(kStartMark, 0) == 0) {
    return JoinOutcome::NotOpen;
  }
  if (std::find(lines->begin(), lines->end(), name) != lines->end()) return JoinOutcome::SameName;
  // The host's line counts too, so the fourth line (host plus three guests) makes the entry full.
  if (static_cast<int>(lines->size()) > kMostGuests) return JoinOutcome::Full;
  // A last line left without its line end is ended first, not joined to the name.
  const Result<std::string> bytes = ReadAll(path);
  // The file is read again, raw, to see whether it ends in a line break. If not, one is written
  // before the name.
  const bool ended = bytes.ok() && (bytes->empty() || bytes->back() == '\n');
  const std::string line = (ended ? std::string() : std::string(kLineEnd)) + ToShiftJisReplacing(name);
  return AppendLine(path, line).ok() ? JoinOutcome::Joined : JoinOutcome::Failed;
}

std::vector<std::string> OtherParticipants(const std::vector<std::string>& lines, std::string_view ownName) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    // Empty lines, such as a trailing blank, are skipped.
    if (!line.empty() && line != ownName) out.push_back(line);
  }
  return out;
}

Status StartGame(store::DataStore& store, RandomSource& random, const std::string& path, std::string_view passphrase,
                 std::string_view hostName, const std::vector<std::string>& guests, int maxCpuCode) {
  StartBlock block;
  block.firstDealer = random.RandomBetween(1, kSeats);
  PerSeat<SeatRow> rows{};
  PerSeat<bool> taken{};
  // Seats are redrawn until a free one comes up. Seat 1 is taken for the host beforehand.
  auto drawSeat = [&] {
    int seat = random.RandomBetween(1, kSeats);
    while (taken[static_cast<std::size_t>(seat)]) seat = random.RandomBetween(1, kSeats);
    taken[static_cast<std::size_t>(seat)] = true;
    return seat;
  };
  auto place = [&](int seat, std::string_view name, bool isCpu, bool acknowledged) -> Status {
    const Result<std::int16_t> code = CodeOfName(store, name);
    if (!code.ok()) return code.status();
    block.names[static_cast<std::size_t>(seat)] = std::string(name);
    rows[static_cast<std::size_t>(seat)] = SeatRow{*code, isCpu, acknowledged};
    return Status::Ok();
  };
  taken[1] = true;
  if (Status s = place(1, hostName, false, true); !s.ok()) return s;
  std::vector<int> usedCpus;
  // Seats left after the host and guests get CPUs. With four seats and one guest, that makes 2.
  const int cpuSeats = kSeats - 1 - static_cast<int>(std::min<std::size_t>(guests.size(), kMostGuests));
  const int cpuChoices = maxCpuCode - store::kFirstCpuCode + 1;
  // CPU codes must be distinct. With fewer candidates than CPU seats, the redraw loop below could
  // never end.
  if (cpuSeats > cpuChoices) return Status::Error(1, std::string(store::kUserReadFailedText));
  // Slots beyond the guest list are filled by CPUs. Guests past the third are never seated.
  for (int slot = 0; slot < kMostGuests; ++slot) {
    if (slot < static_cast<int>(guests.size())) {
      if (Status s = place(drawSeat(), guests[static_cast<std::size_t>(slot)], false, false); !s.ok()) return s;
      continue;
    }
    int code = random.RandomBetween(store::kFirstCpuCode, maxCpuCode);
    while (std::find(usedCpus.begin(), usedCpus.end(), code) != usedCpus.end()) {
      code = random.RandomBetween(store::kFirstCpuCode, maxCpuCode);
    }
    usedCpus.push_back(code);
    const Result<std::optional<store::UserRow>> cpu = store.LoadUser(static_cast<std::int16_t>(code), false);
    if (!cpu.ok() || !cpu->has_value()) return Status::Error(1, std::string(store::kUserReadFailedText));
    if (Status s = place(drawSeat(), (*cpu)->name, true, true); !s.ok()) return s;
  }
  // Old rows for this passphrase are deleted and the four new rows are inserted inside one Write
  // call.
  const Status written = store.Write([&](store::Connection& db) -> Status {
    const Result<int> removed = store::RunStatement(
        db, Sql("DELETE FROM ", lobby::kTable) + " WHERE " + std::string(lobby::kPassphrase) + " = ?1",
        [&](store::Statement& st) { st.Bind(1, passphrase); });
    if (!removed.ok()) return removed.status();
    for (int seat = 1; seat <= kSeats; ++seat) {
      const SeatRow& row = rows[static_cast<std::size_t>(seat)];
      const Result<int> added = store::RunStatement(
          db,
          Sql("INSERT INTO ", lobby::kTable) + " (" + std::string(lobby::kCode) + ", " + std::string(lobby::kPassphrase) +
              ", " + std::string(lobby::kHumanFlag) + ", " + std::string(lobby::kAckFlag) + ") VALUES (?1, ?2, ?3, ?4)",
          [&](store::Statement& st) {
            st.Bind(1, static_cast<std::int64_t>(row.code));
            st.Bind(2, passphrase);
            st.Bind(3, static_cast<std::int64_t>(row.isCpu ? 1 : 0));
            st.Bind(4, static_cast<std::int64_t>(row.acknowledged ? 1 : 0));
          });
      if (!added.ok()) return added.status();
    }
    return Status::Ok();
  });
  if (!written.ok()) return Status::Error(written.code(), std::string(kLanMasterUpdateFailedText));
  std::vector<std::string> lines;
  for (const std::string& line : FormatStartBlock(block)) lines.push_back(ToShiftJisReplacing(line));
  // The same lock as a guest's append: a name being added is not cut in two.
  const Status replaced = ReplaceLines(path, lines, false);
  return replaced.ok() ? Status::Ok() : WriteFailed(replaced);
}

Result<LanSeating> SeatPlayers(const store::DataStore& store, const StartBlock& block, std::string_view ownName) {
  int own = 0;
  // The own name fixes this client's lobby seat. With own seat 3, lobby seat 3 becomes local seat
  // 1 and the host (lobby 1) becomes local seat 3.
  for (int seat = 1; seat <= kSeats && own == 0; ++seat) {
    if (block.names[static_cast<std::size_t>(seat)] == ownName) own = seat;
  }
  if (own == 0) return Status::Error(1, std::string(store::kUserReadFailedText));
  LanSeating seating;
  seating.lanFirstDealer = block.firstDealer;
  seating.lanHostSeat = LocalSeatOfLobbySeat(1, own);
  for (int lobbySeat = 1; lobbySeat <= kSeats; ++lobbySeat) {
    const Result<std::int16_t> code = CodeOfName(store, block.names[static_cast<std::size_t>(lobbySeat)]);
    if (!code.ok()) return code.status();
    const Result<std::optional<store::UserRow>> row = store.LoadUser(*code, false);
    if (!row.ok() || !row->has_value()) return Status::Error(1, std::string(store::kUserReadFailedText));
    Player& p = seating.players[static_cast<std::size_t>(LocalSeatOfLobbySeat(lobbySeat, own))];
    p.userCode = (*row)->code;
    p.name = (*row)->name;
    p.isCpu = (*row)->isCpu;
    p.gamesPlayed = (*row)->stats.games;
    p.rating = (*row)->stats.rating;
    p.experience = (*row)->stats.experience;
  }
  return seating;
}

Result<bool> EveryoneAcknowledged(const store::DataStore& store, std::string_view passphrase) {
  const Result<std::optional<std::int64_t>> waiting = store::ReadOneRow<std::int64_t>(
      store,
      Sql("SELECT COUNT(*) FROM ", lobby::kTable) + " WHERE " + std::string(lobby::kPassphrase) + " = ?1 AND " +
          std::string(lobby::kAckFlag) + " = 0",
      [&](store::Statement& st) { st.Bind(1, passphrase); }, [](const store::Statement& st) { return st.Int(0); });
  if (!waiting.ok()) return waiting.status();
  // A count of zero rows still waiting means the host may open its table.
  return waiting->value_or(0) == 0;
}

Status Acknowledge(store::DataStore& store, int userCode, std::string_view passphrase) {
  return store.Write([&](store::Connection& db) -> Status {
    // Succeeds whatever number of rows the update changed.
    const Result<int> changed = store::RunStatement(
        db,
        Sql("UPDATE ", lobby::kTable) + " SET " + std::string(lobby::kAckFlag) + " = 1 WHERE " +
            std::string(lobby::kCode) + " = ?1 AND " + std::string(lobby::kPassphrase) + " = ?2",
        [&](store::Statement& st) {
          st.Bind(1, static_cast<std::int64_t>(userCode));
          st.Bind(2, passphrase);
        });
    return changed.ok() ? Status::Ok() : changed.status();
  });
}

}  // namespace mj::lan
