// tsubakiya-make-sounds FOLDER: synthesises the game's eleven sound effects
// into FOLDER under their default names. Exit status 1 if any cannot be written.
#include <filesystem>
#include <iostream>

#include "common/sound_files.h"
#include "tools/make-sounds/sound_recipes.h"
#include "tools/make-sounds/synth.h"
#include "tools/make-sounds/wav_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tsubakiya-make-sounds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  int failures = 0;
  for (int n = 1; n <= mj::kSoundCount; ++n) {
    const std::string problem =
        mj::tools::WriteWav(folder / mj::kSoundFileNames[n], mj::tools::SynthesiseSound(n), mj::tools::kSampleRate);
    if (!problem.empty()) {
      std::cerr << "tsubakiya-make-sounds: " << problem << "\n";
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
