/*
 * Writes and reads the shared message file with POSIX calls. Every write goes through WriteLocked:
 * it opens the file, waits for an fcntl write lock through LockedFile, then truncates or seeks to
 * the end, writes every byte and closes. The close releases the lock, and its result counts toward
 * success. Reads take no lock and return the raw bytes. SplitIntoLines cuts those bytes into lines
 * and notes whether the last one is complete. Each failure carries its errno through Errno.
 */
#include "lan/message_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace mj::lan {
namespace {

// A zero errno is reported as EIO, so a failure never carries code 0.
Status Errno(int err, std::string_view what, const std::string& path) {
  if (err == 0) err = EIO;
  return Status::Error(err, std::string(what) + " " + path + ": " + std::strerror(err));
}

// An open descriptor that holds the file's write lock while it lives.
class LockedFile {
 public:
  LockedFile(const std::string& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (fd_ < 0) {
      error_ = errno;
      return;
    }
    // l_start and l_len stay zero from the value initialization, which locks the whole file,
    // including bytes appended later.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const auto start = std::chrono::steady_clock::now();
    // Another writer holds the lock: try again a millisecond later.
    while (::fcntl(fd_, F_SETLK, &lock) != 0) {
      // Only lock-held errors (EACCES, EAGAIN) and interrupts are retried. Any other error, or
      // waiting past kLockLimit (10 s), sets error_, which WriteLocked checks before touching the
      // file; the destructor then closes the descriptor.
      if ((errno != EACCES && errno != EAGAIN && errno != EINTR) ||
          std::chrono::steady_clock::now() - start > kLockLimit) {
        error_ = errno;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Copying is deleted so that one descriptor is closed by one owner.
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  ~LockedFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  int error() const { return error_; }
  int fd() const { return fd_; }
  // Closing drops the lock; a failed close may mean the data never reached the share.
  int Close() {
    const int rc = ::close(fd_);
    // fd_ becomes -1 even when close fails, so the destructor never closes it a second time.
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
  int error_ = 0;
};

// write may take fewer bytes than asked, so the loop drops what was written and sends the rest,
// retrying on EINTR. A return of 0 counts as failure rather than looping forever.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

Status WriteLocked(const std::string& path, int flags, bool truncate, std::string_view bytes) {
  LockedFile file(path, flags);
  if (file.error() != 0) return Errno(file.error(), "cannot open", path);
  // Emptying under the lock means no other writer can append between the truncation and the new
  // content.
  if (truncate && ::ftruncate(file.fd(), 0) != 0) return Errno(errno, "cannot empty", path);
  // The lock is taken: the end of the file is where every other writer left it.
  if (!truncate && ::lseek(file.fd(), 0, SEEK_END) < 0) return Errno(errno, "cannot seek", path);
  if (!WriteAll(file.fd(), bytes)) return Errno(errno, "cannot write", path);
  // The lock is held until this close, so the whole write lands as one piece, and a failed close
  // is reported as a failure.
  if (const int err = file.Close(); err != 0) return Errno(err, "cannot close", path);
  return Status::Ok();
}

}  // namespace

Status AppendLine(const std::string& path, std::string_view line) {
  std::string bytes(line);
  bytes += kLineEnd;
  // There is no O_CREAT, so an absent file fails with ENOENT instead of being made again.
  return WriteLocked(path, O_WRONLY, false, bytes);
}

Status ReplaceLines(const std::string& path, const std::vector<std::string>& lines, bool create) {
  std::string bytes;
  for (const std::string& line : lines) bytes.append(line).append(kLineEnd);
  // With create, O_CREAT uses the 0666 mode from LockedFile, narrowed by the process umask.
  return WriteLocked(path, O_WRONLY | (create ? O_CREAT : 0), true, bytes);
}

// An empty view writes nothing, so the file is left at zero length.
Status EmptyFile(const std::string& path) { return WriteLocked(path, O_WRONLY, true, {}); }

// No lock is taken, so the content may end mid-line while a writer is at work; SplitIntoLines
// marks that case.
Result<std::string> ReadAll(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Errno(errno, "cannot open", path);
  std::string bytes;
  // The file is read in 16 KiB chunks until read returns 0 at end of file.
  char buf[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      return Errno(err, "cannot read", path);
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

Status RemoveFile(const std::string& path) {
  // ENOENT is ignored, so removing the file twice, or after another machine removed it, still
  // succeeds.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Errno(errno, "cannot delete", path);
  return Status::Ok();
}

// Example: "a\r\nb\r\nc" gives "a", "b", "c" with lastTerminated false. "a\r\n" gives only "a"
// with true, because the loop ends at the end of the bytes rather than adding an empty line. Empty
// input gives no lines and true.
SplitLines SplitIntoLines(std::string_view bytes) {
  SplitLines out;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    if (lf == std::string_view::npos) {
      std::string_view last = bytes.substr(start);
      // last is never empty here because start < size, so back() is valid.
      if (last.back() == '\r') last.remove_suffix(1);
      out.lines.emplace_back(last);
      out.lastTerminated = false;
      break;
    }
    std::size_t end = lf;
    // Only a CR directly before the LF is dropped, and a bare LF also ends a line.
    if (end > start && bytes[end - 1] == '\r') --end;
    out.lines.emplace_back(bytes.substr(start, end - start));
    start = lf + 1;
  }
  return out;
}

}  // namespace mj::lan
