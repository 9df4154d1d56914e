/*
 * Writes game-record blocks through a RecordSink, converting each line to Shift JIS with CR LF
 * unless the record is UTF-8 with LF. TextFiles is the sink that puts them on disk. Any failure in
 * Test or Append clears the path, so every later call returns at once.
 */
#include "engine/record_file.h"

#include "common/sjis_text.h"
#include "common/text_file.h"

namespace mj::engine {
namespace {

constexpr std::string_view kUnusableRecordPath = "牌譜ファイルの出力先に問題がある為記録できません";

}  // namespace

Status TextFiles::Prepare(const std::string& path) {
  Status made = CreateEmptyFile(path);
  // A file that exists but is read-only counts as a failure (code 13), so Test drops the path just
  // as it does for a file that cannot be created.
  if (made.ok() && IsReadOnly(path)) return Status::Error(13, "read-only");
  return made;
}

Status TextFiles::Append(const std::string& path, const std::vector<std::string>& lines, std::string_view eol) {
  return AppendLines(path, lines, eol);
}

bool RecordFile::Test(Dialogs& dialogs, bool report) {
  if (path_.empty() || sink_ == nullptr) return false;
  if (sink_->Prepare(path_).ok()) return true;
  path_.clear();
  if (report) dialogs.ShowError(kUnusableRecordPath);
  return false;
}

void RecordFile::Append(const RecordLines& lines, Dialogs& dialogs) {
  if (path_.empty() || sink_ == nullptr) return;
  Status written;
  if (encoding_ == Encoding::Utf8Lf) {
    written = sink_->Append(path_, lines, "\n");
  } else {
    std::vector<std::string> encoded;
    encoded.reserve(lines.size());
    for (const std::string& line : lines) encoded.push_back(ToShiftJisReplacing(line));
    written = sink_->Append(path_, encoded, "\r\n");
  }
  if (written.ok()) return;
  // Clearing the path also makes IsOpen false, so the error dialog is shown once and no later
  // block is written.
  path_.clear();
  dialogs.ShowError(kUnusableRecordPath);
}

}  // namespace mj::engine
