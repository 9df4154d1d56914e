/*
 * Runs a message channel over a file shared by the players. Send appends one Shift-JIS line tagged
 * with the own code; Read returns at most one line per call, the one at readCount, so the caller
 * polls. Lines from the own code advance the counter but are not returned, and Empty clears the
 * file and restarts the count.
 */
#include "lan/lan_channel.h"

#include <cerrno>
#include <cstdio>

#include "common/sjis_text.h"
#include "engine/lan_texts.h"
#include "lan/lan_line.h"
#include "lan/message_file.h"

namespace mj::lan {

std::string WithSite(std::string_view text, int site, int error) {
  char buf[48];
  // The site keeps two digits: site 107 with error 5 gives " ADDRESS=07 ERRSTS=5".
  std::snprintf(buf, sizeof buf, " ADDRESS=%02d ERRSTS=%d", site % 100, error);
  return std::string(text) + buf;
}

LanChannel::LanChannel(std::string path, int ownCode, Now now)
    : path_(std::move(path)), ownCode_(ownCode), now_(std::move(now)) {}

Status LanChannel::Send(std::string_view payload, int site) {
  const Status appended = AppendLine(path_, ToShiftJisReplacing(FormatLanLine(ownCode_, payload)));
  // A missing file reads as an aborted game rather than a send failure; lastMessage changes only
  // after a successful append.
  if (appended.code() == ENOENT) return Status::Error(ENOENT, std::string(engine::kGameAbortedText));
  if (!appended.ok()) return Status::Error(appended.code(), WithSite(kLanSendFailedText, site, appended.code()));
  lastMessage = std::string(payload);
  return Status::Ok();
}

Status LanChannel::Empty() {
  // The counter restarts even when emptying the file fails.
  readCount = 0;
  return EmptyFile(path_);
}

LanRead LanChannel::Damaged(int address, int error) const {
  LanRead out;
  out.kind = LanRead::Kind::Abort;
  out.error = WithSite(engine::kGameDamagedText, address, error);
  return out;
}

LanRead LanChannel::Read() {
  const Result<std::string> bytes = ReadAll(path_);
  if (!bytes.ok()) {
    if (bytes.status().code() == ENOENT) {
      LanRead gone;
      gone.kind = LanRead::Kind::Abort;
      gone.error = std::string(engine::kGameAbortedText);
      return gone;
    }
    return Damaged(1, bytes.status().code());
  }
  const SplitLines split = SplitIntoLines(*bytes);
  // The lobby's start block is still there: the host has not dealt yet.
  if (!split.lines.empty() && split.lines.front().rfind("START", 0) == 0) return {};
  const auto wanted = static_cast<std::size_t>(readCount);
  if (wanted >= split.lines.size()) return {};
  const std::string& raw = split.lines[wanted];
  const bool laterLines = wanted + 1 < split.lines.size();
  const LanLine line = ParseLanLine(raw);
  const std::optional<std::string> text = line.shape == LanLine::Shape::Whole ? FromShiftJis(line.payload) : std::nullopt;
  if (line.shape == LanLine::Shape::Damaged || (line.shape == LanLine::Shape::Whole && !text)) {
    return Damaged(3, kDamagedLineError);
  }
  if (line.shape == LanLine::Shape::Unfinished) {
    // An empty last line is the end of the file; anything else is a line
    // still being written, unless it stays so.
    if (raw.empty() && !laterLines) return {};
    const auto now = now_();
    // The clock restarts whenever the unfinished line's index or text changes, so a line that
    // keeps growing is waited on; only text unchanged for kCutLineLimit counts as damage.
    if (waitingLine_ != readCount || waitingText_ != raw) {
      waitingLine_ = readCount;
      waitingText_ = raw;
      waitingSince_ = now;
    }
    if (now - waitingSince_ >= kCutLineLimit) return Damaged(3, kDamagedLineError);
    return {};
  }
  // Clears the watch so the next unfinished line starts its own clock.
  waitingLine_ = -1;
  ++readCount;
  // An own line is consumed but not returned; the next call reads on.
  if (line.sender == ownCode_) return {};
  LanRead out;
  out.kind = LanRead::Kind::Message;
  out.sender = line.sender;
  out.payload = *text;
  lastMessage = out.payload;
  return out;
}

}  // namespace mj::lan
