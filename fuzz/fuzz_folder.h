#pragma once
// A fuzz target's own temporary folder, emptied before each input: in
// memory-backed /dev/shm when there is one.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace mj::fuzz {

// The folder, made on first use and emptied on every call.
inline const std::filesystem::path& EmptyFuzzFolder() {
  namespace fs = std::filesystem;
  static const fs::path folder = [] {
    std::string pattern = (fs::exists("/dev/shm") ? std::string("/dev/shm") : fs::temp_directory_path().string()) +
                          "/tsubakiya-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  return folder;
}

}  // namespace mj::fuzz
