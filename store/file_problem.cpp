/*
 * Sorts a failed Status into the file problems that start-up reports, using the low byte of its
 * SQLite result code, and picks each problem's message. It also tests write permission on the file
 * and its folder, and keeps a damaged file's bytes by copying them beside it. DamagedStatus builds
 * a message that begins with the damaged text; ProblemText recognises that prefix and passes the
 * message through, so the shown text names the copy.
 */
#include "store/file_problem.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

namespace mj::store {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxCopies = 100;

bool SameBytes(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // Comparing sizes first rejects most mismatches, and any size error, without reading either
  // file.
  if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

fs::path CopyName(const fs::path& path, int n) {
  fs::path copy = path;
  // The first copy gets the bare suffix and later ones a number, e.g. data.db gives
  // data.db.damaged, then data.db.damaged2.
  copy += n == 1 ? ".damaged" : ".damaged" + std::to_string(n);
  return copy;
}

}  // namespace

bool NotWritable(const std::string& path) {
  std::error_code ec;
  const fs::perms perms = fs::status(path, ec).permissions();
  // A path whose status cannot be read counts as not writable.
  if (ec) return true;
  constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // Both tests matter: the permission bits catch a file with no write bit for anyone, and access()
  // catches one this process may not write though some bit is set.
  return (perms & kAnyWrite) == fs::perms::none || ::access(path.c_str(), W_OK) != 0;
}

bool CannotWrite(const std::string& path) {
  const fs::path file(path);
  // A bare file name has no parent path, so its folder is taken to be the current directory, where
  // the journal would be created.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  return NotWritable(file.string()) || NotWritable(folder.string());
}

FileProblem ProblemOf(const Status& status) {
  if (status.ok()) return FileProblem::None;
  // Extended result codes keep the primary code in the low byte, so e.g. SQLITE_BUSY_SNAPSHOT
  // masks to SQLITE_BUSY and SQLITE_CORRUPT_VTAB to SQLITE_CORRUPT.
  switch (status.code() & 0xff) {
    case SQLITE_CANTOPEN: return FileProblem::Missing;
    case SQLITE_READONLY: return FileProblem::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return FileProblem::Locked;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return FileProblem::Damaged;
    default: return FileProblem::Other;
  }
}

std::string ProblemText(const Status& status) {
  switch (ProblemOf(status)) {
    case FileProblem::Missing: return std::string(kMissingText);
    case FileProblem::ReadOnly: return std::string(kReadOnlyText);
    case FileProblem::Locked: return std::string(kLockedText);
    case FileProblem::Damaged:
      // A message that already starts with the damaged text came from DamagedStatus and names the
      // copy, so it is kept whole.
      return status.message().starts_with(kDamagedText) ? status.message() : std::string(kDamagedText);
    case FileProblem::None:
    case FileProblem::Other: break;
  }
  return {};
}

Result<std::string> CopyDamagedFileAside(const std::string& path) {
  const fs::path source(path);
  fs::path journal = source;
  journal += "-journal";
  for (int n = 1; n <= kMaxCopies; ++n) {
    const fs::path copy = CopyName(source, n);
    std::error_code ec;
    // An existing copy with identical bytes is reused, so repeated start-ups on the same damaged
    // file add no new copies; a copy that differs moves the search on to the next number.
    if (fs::exists(copy, ec)) {
      if (SameBytes(source, copy)) return copy.string();
      continue;
    }
    if (!fs::copy_file(source, copy, ec)) {
      return Status::Error(SQLITE_CANTOPEN, "cannot copy " + path + " to " + copy.string() + ": " + ec.message());
    }
    if (fs::exists(journal, ec)) {
      fs::path journalCopy = copy;
      journalCopy += "-journal";
      // The journal is copied beside the new copy under the same suffix; its result does not
      // change the returned path.
      fs::copy_file(journal, journalCopy, ec);
    }
    return copy.string();
  }
  // Reached only when all 100 names hold copies that differ from the file.
  return Status::Error(SQLITE_CANTOPEN, "too many damaged copies beside " + path);
}

Status DamagedStatus(int code, const std::string& copyPath) {
  return Status::Error(code, std::string(kDamagedText) + "（元のファイルを " + copyPath + " に保存しました）");
}

}  // namespace mj::store
