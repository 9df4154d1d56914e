/*
 * Tests where the program keeps its data file and how that folder gets filled. DataFolder tries a
 * non-empty data-folder variable, then a program folder already holding the data file, then the
 * user's folder under an absolute XDG_DATA_HOME or HOME. FillFromSeed copies the installed seed
 * files without overwriting, and UsableDataFolder builds on both and reports Missing or ReadOnly.
 * Environment changes go through Variable, which restores the old values when it goes out of
 * scope.
 */
#include "store/data_location.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "common/sound_files.h"
#include "store/file_problem.h"
#include "tests/store/store_fixture.h"

namespace mj::store {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;

// Sets or clears one environment variable for one test and puts the old value back.
class Variable {
 public:
  // Records the current value before overwriting. old_ stays empty when the variable was unset, so
  // the destructor unsets it again rather than leaving it set to an empty string.
  Variable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~Variable() { Set(old_); }

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Kept as a pointer, so the name must outlive the object; here it is always a literal or
  // kDataDirVariable.
  const char* name_;
  std::optional<std::string> old_;
};

// Creates or truncates the file and writes the bytes unchanged; an empty string leaves an empty
// file.
void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A seed folder as an install leaves it: the data file and the eleven sounds.
void MakeSeed(const fs::path& seed) {
  fs::create_directories(seed);
  fs::copy_file(test::ShippedDataFile(), seed / kDataFileName);
  // Sound names are indexed from 1 to kSoundCount, so slot 0 is skipped; each sound holds the
  // bytes RIFF, which the refill test compares against.
  for (int n = 1; n <= kSoundCount; ++n) Write(seed / kSoundFileNames[static_cast<std::size_t>(n)], "RIFF");
}

TEST(DataLocation, TheVariableThenAProgramFolderWithTheFileThenTheUsersFolder) {
  TempFolder temp;
  // Only withFile gets a data file, and it is empty: the location rules look at whether the file
  // is there, not at its contents.
  const fs::path withFile = temp.path() / "portable";
  const fs::path withoutFile = temp.path() / "usr" / "bin";
  fs::create_directories(withFile);
  fs::create_directories(withoutFile);
  Write(withFile / kDataFileName, "");
  const fs::path home = temp.path() / "home";
  struct Row {
    const char* name;
    std::optional<std::string> variable;
    fs::path program;
    fs::path folder;
  } rows[] = {
      {"set", "/mnt/share/mahjong", withFile, "/mnt/share/mahjong"},
      {"set, program folder without the file", "/mnt/share/mahjong", withoutFile, "/mnt/share/mahjong"},
      {"empty, program folder with the file", "", withFile, withFile},
      {"unset, program folder with the file", std::nullopt, withFile, withFile},
      {"unset, program folder without the file", std::nullopt, withoutFile, home / ".local/share/tsubakiya"},
  };
  // HOME points into the temporary folder and XDG_DATA_HOME is cleared for the whole loop, so the
  // last row falls back to HOME/.local/share.
  Variable homeVariable("HOME", home.string());
  Variable xdg("XDG_DATA_HOME", std::nullopt);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Scoped to one iteration, so each row starts from the outer value. A set variable wins even
    // when its folder need not exist, while an empty one counts as unset.
    Variable variable(kDataDirVariable, row.variable);
    EXPECT_EQ(DataFolder(row.program), row.folder);
    EXPECT_EQ(DataFilePath(row.program), row.folder / "Tsubakiya.dat");
  }
}

TEST(DataLocation, TheUsersFolderFollowsAnAbsoluteXdgDataHome) {
  struct Row {
    const char* name;
    std::optional<std::string> xdg;
    const char* folder;
  } rows[] = {
      {"unset", std::nullopt, "/home/hana/.local/share/tsubakiya"},
      {"empty", "", "/home/hana/.local/share/tsubakiya"},
      {"relative, which does not count", "data", "/home/hana/.local/share/tsubakiya"},
      {"absolute", "/srv/hana/data", "/srv/hana/data/tsubakiya"},
  };
  Variable home("HOME", "/home/hana");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Variable xdg("XDG_DATA_HOME", row.xdg);
    // Only an absolute XDG_DATA_HOME is used: an empty or relative value falls back to
    // HOME/.local/share, and the program's own subfolder is appended in every case.
    EXPECT_EQ(UserDataFolder(), fs::path(row.folder));
  }
}

TEST(DataLocation, TheSeedLiesInShareBesideBin) {
  // The seed is the share folder beside the program folder's parent: /usr/bin gives /usr/share
  // plus the program's subfolder.
  EXPECT_EQ(SeedFolder("/usr/bin"), fs::path("/usr/share/tsubakiya"));
  EXPECT_EQ(SeedFolder("/home/hana/.local/bin"), fs::path("/home/hana/.local/share/tsubakiya"));
}

TEST(DataLocation, TheProgramFolderHoldsThisExecutable) {
  const fs::path folder = ProgramFolder();
  EXPECT_TRUE(folder.is_absolute());
  // Holds only while the test executable is built into a folder named tests.
  EXPECT_EQ(folder.filename(), "tests");
}

TEST(DataLocation, AFolderIsFilledFromTheSeedOnceAndKeepsWhatWasPlayed) {
  TempFolder temp;
  const fs::path seed = temp.path() / "share/tsubakiya";
  const fs::path folder = temp.path() / "data/tsubakiya";
  MakeSeed(seed);
  // The target folder does not exist yet, so this first fill must create it, copy the data file
  // byte for byte and supply every sound.
  ASSERT_TRUE(FillFromSeed(folder, seed).ok());
  EXPECT_EQ(ReadBytes(folder / kDataFileName), ReadBytes(seed / kDataFileName));
  for (int n = 1; n <= kSoundCount; ++n) EXPECT_TRUE(fs::exists(folder / kSoundFileNames[static_cast<std::size_t>(n)]));
  // No file with the .seeding suffix may remain once a fill has succeeded.
  EXPECT_FALSE(fs::exists(folder / "Tsubakiya.dat.seeding"));

  // Played data and a sound of the player's own stay; a sound deleted comes back.
  Write(folder / kDataFileName, "played");
  Write(folder / "pon.wav", "own");
  fs::remove(folder / "ron.wav");
  // A second fill only adds what is missing. The played data file and the replaced pon.wav keep
  // their bytes, and the deleted ron.wav is copied from the seed again.
  ASSERT_TRUE(FillFromSeed(folder, seed).ok());
  EXPECT_EQ(ReadBytes(folder / kDataFileName), "played");
  EXPECT_EQ(ReadBytes(folder / "pon.wav"), "own");
  EXPECT_EQ(ReadBytes(folder / "ron.wav"), "RIFF");
}

TEST(DataLocation, AFolderThatCannotBeFilledSaysWhy) {
  TempFolder temp;
  const fs::path seed = temp.path() / "share/tsubakiya";
  MakeSeed(seed);
  const fs::path locked = temp.path() / "locked";
  fs::create_directories(locked);
  // The owner may list and enter the folder but not create files in it.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const fs::path aFile = temp.path() / "a-file";
  Write(aFile, "");
  struct Row {
    const char* name;
    fs::path folder;
    fs::path seed;
    FileProblem problem;
  } rows[] = {
      {"an unwritable folder", locked, seed, FileProblem::ReadOnly},
      {"a file where the folder should be", aFile, seed, FileProblem::ReadOnly},
      {"no seed", temp.path() / "fresh", temp.path() / "nowhere", FileProblem::Missing},
  };
  // A plain file in the folder's place also reports ReadOnly, and a missing seed reports Missing
  // even though the target folder does not exist yet.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Status s = FillFromSeed(row.folder, row.seed);
    EXPECT_EQ(ProblemOf(s), row.problem) << s.message();
  }
  // Nothing was written into the locked folder before the failure; write permission is then given
  // back to it.
  EXPECT_TRUE(fs::is_empty(locked));
  fs::permissions(locked, fs::perms::owner_all);
}

TEST(DataLocation, TheRunsFolderNeedsAWritableDataFile) {
  TempFolder temp;
  const fs::path program = temp.path() / "bin";
  fs::create_directories(program);
  const fs::path data = temp.path() / "data";
  fs::create_directories(data);
  Variable variable(kDataDirVariable, data.string());
  // With no data file in the variable's folder the call fails as Missing without creating one, or
  // the copy_file below would find the file already there.
  EXPECT_EQ(ProblemOf(UsableDataFolder(program).status()), FileProblem::Missing);
  fs::copy_file(test::ShippedDataFile(), data / kDataFileName);
  Result<fs::path> usable = UsableDataFolder(program);
  ASSERT_TRUE(usable.ok());
  EXPECT_EQ(*usable, data);
  // With only the owner's read bit the file is present but unwritable, which is reported as
  // ReadOnly with the fixed kReadOnlyText message.
  fs::permissions(data / kDataFileName, fs::perms::owner_read);
  EXPECT_EQ(ProblemOf(UsableDataFolder(program).status()), FileProblem::ReadOnly);
  EXPECT_EQ(ProblemText(UsableDataFolder(program).status()), kReadOnlyText);
}

TEST(DataLocation, AnInstalledGameMakesTheUsersFolderFromTheSeed) {
  TempFolder temp;
  const fs::path program = temp.path() / "bin";
  fs::create_directories(program);
  // The seed goes where SeedFolder places it for this program folder, while the bin folder itself
  // holds no data file.
  MakeSeed(SeedFolder(program));
  Variable variable(kDataDirVariable, std::nullopt);
  // With the variable unset and no data file beside the program, the user's folder under the
  // absolute XDG_DATA_HOME is chosen and filled from the seed.
  Variable xdg("XDG_DATA_HOME", (temp.path() / "xdg").string());
  Result<fs::path> usable = UsableDataFolder(program);
  ASSERT_TRUE(usable.ok()) << usable.status().message();
  EXPECT_EQ(*usable, temp.path() / "xdg/tsubakiya");
  EXPECT_TRUE(fs::exists(*usable / kDataFileName));
}

}  // namespace
}  // namespace mj::store
