/*
 * Decides which folder holds the data file and, when it is the user's own folder, seeds it from
 * the installed copy. DataFolder and DataFilePath only name the folder; UsableDataFolder also
 * fills the user folder through FillFromSeed and then checks that the data file exists and can be
 * written, whichever folder was chosen. CopyMissing writes each file under a temporary name and
 * renames it into place.
 */
#include "store/data_location.h"

#include <sqlite3.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "common/sound_files.h"
#include "store/file_problem.h"

namespace mj::store {
namespace {

namespace fs = std::filesystem;

// An unset and an empty variable both count as absent.
std::optional<fs::path> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return fs::path(value);
}

// The folder named by TSUBAKIYA_DATA_DIR, or the program folder when it holds
// the data file; nullopt when the user's folder is the one.
std::optional<fs::path> GivenDataFolder(const fs::path& programFolder) {
  if (std::optional<fs::path> dir = Variable(kDataDirVariable)) return dir;
  std::error_code ec;
  // A failed existence check reads as false, so the choice falls through to the user folder.
  if (fs::exists(programFolder / kDataFileName, ec)) return programFolder;
  return std::nullopt;
}

fs::path HomeFolder() {
  if (std::optional<fs::path> home = Variable("HOME")) return *home;
  // Without HOME, the password entry of the real user id gives the home folder, and with no entry
  // the root folder.
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? fs::path(entry->pw_dir) : fs::path("/");
}

Status ReadOnly(const fs::path& folder) {
  return Status::Error(SQLITE_READONLY, std::string(kReadOnlyText) + ": " + folder.string());
}

// Copies beside the target first, so a copy cut short never stands as the file.
Status CopyMissing(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // An existing target or a seed lacking the file counts as success, so a played file is never
  // replaced and a missing seed sound is no error.
  if (fs::exists(to, ec) || !fs::exists(from, ec)) return Status::Ok();
  fs::path part = to;
  part += ".seeding";
  // overwrite_existing replaces a .seeding file left by an earlier copy that was cut short.
  if (!fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec)) return ReadOnly(to.parent_path());
  // Lets the owner read and write the copy whatever the seed's permissions; a failure of this step
  // is not checked.
  fs::permissions(part, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
  fs::rename(part, to, ec);
  // A failed rename removes the partial copy and reports the folder as read-only.
  if (ec) {
    fs::remove(part, ec);
    return ReadOnly(to.parent_path());
  }
  return Status::Ok();
}

}  // namespace

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Falls back to the working folder when /proc/self/exe cannot be read.
  return ec ? fs::current_path(ec) : exe.parent_path();
}

fs::path DataFolder(const fs::path& programFolder) {
  // The same choice as UsableDataFolder, but without seeding or checking the folder.
  return GivenDataFolder(programFolder).value_or(UserDataFolder());
}

fs::path DataFilePath(const fs::path& programFolder) { return DataFolder(programFolder) / kDataFileName; }

fs::path UserDataFolder() {
  std::optional<fs::path> base = Variable("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored in favour of the home folder's default.
  if (!base || !base->is_absolute()) base = HomeFolder() / ".local" / "share";
  return *base / "tsubakiya";
}

fs::path SeedFolder(const fs::path& programFolder) {
  // lexically_normal folds any .. parts of the joined path without touching the disk.
  return (programFolder / TSUBAKIYA_SEED_FROM_BIN).lexically_normal();
}

Status FillFromSeed(const fs::path& folder, const fs::path& seedFolder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A path that exists but is not a folder fails here as well.
  if (ec || !fs::is_directory(folder, ec)) return ReadOnly(folder);
  const bool hasDataFile = fs::exists(folder / kDataFileName, ec);
  // Missing from both folders is checked before writability, so the missing-file problem wins over
  // the read-only one.
  if (!hasDataFile && !fs::exists(seedFolder / kDataFileName, ec)) {
    return Status::Error(SQLITE_CANTOPEN, std::string(kMissingText) + ": " + (folder / kDataFileName).string());
  }
  if (NotWritable(folder.string())) return ReadOnly(folder);
  // The data file first, then sounds 1 to kSoundCount; the first failed copy stops the fill and
  // leaves earlier copies in place.
  if (Status s = CopyMissing(seedFolder / kDataFileName, folder / kDataFileName); !s.ok()) return s;
  for (int n = 1; n <= kSoundCount; ++n) {
    const std::string_view name = kSoundFileNames[static_cast<std::size_t>(n)];
    if (Status s = CopyMissing(seedFolder / name, folder / name); !s.ok()) return s;
  }
  return Status::Ok();
}

Result<fs::path> UsableDataFolder(const fs::path& programFolder) {
  std::optional<fs::path> folder = GivenDataFolder(programFolder);
  // Only the user folder is seeded; a given folder is used as it stands.
  if (!folder) {
    folder = UserDataFolder();
    if (Status s = FillFromSeed(*folder, SeedFolder(programFolder)); !s.ok()) return s;
  }
  const fs::path file = *folder / kDataFileName;
  std::error_code ec;
  if (!fs::exists(file, ec)) return Status::Error(SQLITE_CANTOPEN, std::string(kMissingText) + ": " + file.string());
  if (CannotWrite(file.string())) return Status::Error(SQLITE_READONLY, std::string(kReadOnlyText) + ": " + file.string());
  return *folder;
}

}  // namespace mj::store
