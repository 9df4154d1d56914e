#pragma once
// The shared message file as bytes: appends and replacements under a POSIX
// advisory lock (fcntl), so writers on several machines of one share never
// interleave, and reads of the whole file. A failure's code is the errno
// value the messages show; ENOENT is the file-not-found condition.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace mj::lan {

// Lines end with CR LF in the file.
constexpr std::string_view kLineEnd = "\r\n";
// How long a writer waits for another writer's lock before giving up.
constexpr std::chrono::milliseconds kLockLimit{10000};

// Appends the line (already in its encoding) and CR LF. The file must exist:
// one that has been deleted means the game or lobby is over, and is not
// made again.
Status AppendLine(const std::string& path, std::string_view line);
// Replaces the whole content with the lines; creates the file when create.
Status ReplaceLines(const std::string& path, const std::vector<std::string>& lines, bool create);
// Empties an existing file.
Status EmptyFile(const std::string& path);
// The whole content.
Result<std::string> ReadAll(const std::string& path);
// Removes the file; a file already gone is no failure.
Status RemoveFile(const std::string& path);

// The content split into lines without their CR LF. lastTerminated is false
// when the final line has no line end yet (its writer may still be at it).
struct SplitLines {
  std::vector<std::string> lines;
  bool lastTerminated = true;
};
SplitLines SplitIntoLines(std::string_view bytes);

}  // namespace mj::lan
