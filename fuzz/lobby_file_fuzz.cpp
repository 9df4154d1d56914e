// The lobby file as any machine may leave it: read as an entry or a start
// block, joined, and a start block that reads formats back to its lines.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "lan/lobby.h"
#include "lan/message_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One file per process id, so fuzzing processes run side by side do not share it.
  static const std::string path = "/tmp/tsubakiya-lobby-fuzz-" + std::to_string(::getpid()) + ".tmp";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // Only a file that reads as lines goes on to the parse checks; the join below runs either way.
  const mj::Result<std::vector<std::string>> lines = mj::lan::ReadLobbyLines(path);
  if (lines.ok()) {
    (void)mj::lan::OtherParticipants(*lines, "太郎");
    const std::optional<mj::lan::StartBlock> block = mj::lan::ParseStartBlock(*lines);
    if (block) {
      // A parsed start block must survive formatting and a second parse with the same names and
      // first dealer.
      const std::optional<mj::lan::StartBlock> again = mj::lan::ParseStartBlock(mj::lan::FormatStartBlock(*block));
      if (!again || again->names != block->names || again->firstDealer != block->firstDealer) std::abort();
      for (int seat = 1; seat <= mj::kSeats; ++seat) {
        // Every lobby seat must map to a local seat from 1 to kSeats, whatever the first dealer.
        const int local = mj::lan::LocalSeatOfLobbySeat(seat, block->firstDealer);
        if (local < 1 || local > mj::kSeats) std::abort();
      }
    }
  }
  const mj::lan::JoinOutcome joined = mj::lan::Join(path, "太郎");
  // After a successful join, the joining name must be the file's last line.
  if (joined == mj::lan::JoinOutcome::Joined) {
    const mj::Result<std::vector<std::string>> after = mj::lan::ReadLobbyLines(path);
    if (!after.ok() || after->empty() || after->back() != "太郎") std::abort();
  }
  (void)mj::lan::RemoveFile(path);
  return 0;
}
