#pragma once
// Where the data file lives. TSUBAKIYA_DATA_DIR names the folder when it is
// set (tests, and LAN machines whose shared folder is mounted at another
// path); else the program folder when the data file is there (the build
// tree, a portable copy); else, for an installed game, the user's own data
// folder, made on first start from the installed seed. The record file,
// sounds, screenshots and the LAN message file live in the same data folder.
#include <filesystem>
#include <string_view>

#include "common/result.h"

namespace mj::store {

constexpr std::string_view kDataFileName = "Tsubakiya.dat";
constexpr const char* kDataDirVariable = "TSUBAKIYA_DATA_DIR";

// The folder of the running executable.
std::filesystem::path ProgramFolder();
std::filesystem::path DataFolder(const std::filesystem::path& programFolder);
std::filesystem::path DataFilePath(const std::filesystem::path& programFolder);

// $XDG_DATA_HOME/tsubakiya; ~/.local/share/tsubakiya when XDG_DATA_HOME is
// unset or not an absolute path.
std::filesystem::path UserDataFolder();
// The installed seed data file and sounds: share/tsubakiya beside the bin
// folder the program sits in.
std::filesystem::path SeedFolder(const std::filesystem::path& programFolder);

// Makes folder if need be and copies into it each seed file (the data file,
// the eleven sounds) it lacks; a file already there is never replaced, so a
// played data file stays as it is. Fails with the read-only problem when the
// folder cannot be made or written, with the missing-file problem when
// neither folder nor seed holds the data file.
Status FillFromSeed(const std::filesystem::path& folder, const std::filesystem::path& seedFolder);

// The data folder of this run, filled from the seed when it is the user's
// folder; fails with the file's problem when the data file is missing or
// cannot be written (store/file_problem.h turns it into the message).
Result<std::filesystem::path> UsableDataFolder(const std::filesystem::path& programFolder);

}  // namespace mj::store
