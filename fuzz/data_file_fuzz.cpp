// The data file opened from arbitrary bytes: the start-up's checks, the
// reads of the records window and one counted write, each either working or
// failing with a status. Nothing crashes, and the bytes it was given are
// never lost (a damaged file is copied aside before anything else).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/headless_dialogs.h"
#include "fuzz/fuzz_folder.h"
#include "rules/rule_set.h"
#include "store/data_store.h"
#include "store/rule_table_source.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& folder = mj::fuzz::EmptyFuzzFolder();
  const std::string path = (folder / "Tsubakiya.dat").string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  mj::HeadlessDialogs dialogs;
  mj::store::DataStore store(path, dialogs);
  if (store.CheckFile().ok()) {
    if (auto wallet = store.LoadWallet(); wallet.ok() && wallet->has_value()) store.money = (*wallet)->money;
    (void)store.VerifyChecksum();
    (void)store.LoadUsers(false);
    (void)store.LoadUsers(true);
    (void)store.LoadYakuRecords(1001);
    mj::store::RuleTableSource source(store);
    mj::RuleSet rules = mj::RuleSet::Defaults();
    (void)mj::LoadRules(source, rules);
    mj::StatsDelta delta;
    delta.code = 1001;
    delta.amounts.games = 1;
    (void)store.AddUserStats(delta);
    (void)store.AddYakuWins(1001, 6, "役牌", 1);
  }
  // A file the checks called damaged was copied aside byte for byte.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("Tsubakiya.dat.damaged", 0) == 0 && fs::file_size(entry.path()) != size) {
      std::fprintf(stderr, "the copy %s lost bytes\n", name.c_str());
      std::abort();
    }
  }
  return 0;
}
