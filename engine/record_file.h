#pragma once
// The file the game record is appended to: opened, written and closed for
// every block, in CP932 with CR LF (the JSON log beside it: UTF-8 lines).
// Nothing else in the game depends on it, so a failed write is reported
// once and the record simply stops.
#include <string>

#include "common/dialogs.h"
#include "engine/game_record.h"
#include "engine/ports.h"

namespace mj::engine {

// The record as files on disk.
class TextFiles final : public RecordSink {
 public:
  Status Prepare(const std::string& path) override;
  Status Append(const std::string& path, const std::vector<std::string>& lines, std::string_view eol) override;
};

class RecordFile {
 public:
  enum class Encoding { ShiftJisCrLf, Utf8Lf };
  RecordFile() = default;  // no record
  // Empty path: no record.
  RecordFile(std::string path, RecordSink& sink, Encoding encoding = Encoding::ShiftJisCrLf)
      : path_(std::move(path)), sink_(&sink), encoding_(encoding) {}

  const std::string& Path() const { return path_; }
  bool IsOpen() const { return !path_.empty(); }

  // Creates the file when it does not exist yet. On failure the path is
  // dropped, and the message shown when report is set.
  bool Test(Dialogs& dialogs, bool report);
  // Appends a block; a failure is reported once, then the record stops.
  void Append(const RecordLines& lines, Dialogs& dialogs);

 private:
  std::string path_;
  RecordSink* sink_ = nullptr;
  Encoding encoding_ = Encoding::ShiftJisCrLf;
};

}  // namespace mj::engine
