/*
 * Checks the game's sound files in the program folder. Each file is read by a strict reader that
 * accepts only the plain 44-byte-header PCM WAV form. Each is then tested for length, loudness,
 * clipping and clicks at both ends, and compared with what the synthesiser makes now. The files
 * are also compared pairwise so that no two are alike. Sound numbers run from 1 to kSoundCount and
 * index kSoundFileNames. A failed WriteWav must leave no folder behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/sound_files.h"
#include "tools/make-sounds/sound_recipes.h"
#include "tools/make-sounds/wav_file.h"

namespace mj {
namespace {

struct Wav {
  std::string problem;  // empty when the file reads as the PCM we write
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

// Builds a little-endian value by starting at the highest byte and shifting each lower one in. For
// example, bytes 0x44 0xAC 0x00 0x00 give 0xAC44, which is 44100.
std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  // The cast to unsigned char stops bytes above 0x7F from sign-extending into the upper bits.
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

// Reads the plain 44-byte-header form: RIFF, a 16-byte PCM format chunk, data.
Wav Bad(const char* problem) { return {problem, 0, {}}; }

// The checks follow the header fields in order and stop at the first mismatch, returning its
// problem with no samples.
Wav ReadWav(const std::filesystem::path& path) {
  Wav wav;
  std::ifstream in(path, std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 44) return Bad("shorter than a header");
  if (b.compare(0, 4, "RIFF") || b.compare(8, 8, "WAVEfmt ") || b.compare(36, 4, "data")) return Bad("not RIFF WAVE");
  // The RIFF size counts everything after the first 8 bytes.
  if (Le(b, 4, 4) != b.size() - 8) return Bad("RIFF size is not the file's");
  if (Le(b, 16, 4) != 16 || Le(b, 20, 2) != 1) return Bad("not a PCM format chunk");
  if (Le(b, 22, 2) != 1 || Le(b, 34, 2) != 16) return Bad("not 16-bit mono");
  wav.sampleRate = static_cast<int>(Le(b, 24, 4));
  if (wav.sampleRate != 22050 && wav.sampleRate != 44100) return Bad("unusual sample rate");
  // For 16-bit mono, each frame is 2 bytes and the byte rate is twice the sample rate. For
  // example, 22050 Hz gives 44100.
  if (Le(b, 28, 4) != Le(b, 24, 4) * 2 || Le(b, 32, 2) != 2) return Bad("byte rate or frame size wrong");
  // An odd file size would leave half a sample at the end, so it is refused with the size
  // mismatch.
  if (Le(b, 40, 4) != b.size() - 44 || b.size() % 2) return Bad("data size is not the rest of the file");
  // Each pair of bytes is reinterpreted as signed 16-bit, so 0xFFFF becomes -1.
  for (std::size_t at = 44; at < b.size(); at += 2) wav.samples.push_back(static_cast<std::int16_t>(Le(b, at, 2)));
  return wav;
}

std::filesystem::path SoundPath(int n) { return std::filesystem::path(TSUBAKIYA_APP_DIR) / kSoundFileNames[n]; }

class SoundFile : public testing::TestWithParam<int> {};

TEST_P(SoundFile, IsShortAudibleUnclippedPcmFadingAtBothEnds) {
  const Wav wav = ReadWav(SoundPath(GetParam()));
  ASSERT_EQ(wav.problem, "") << SoundPath(GetParam());
  // For example, 11025 samples at 22050 Hz last 0.5 s, inside the accepted range.
  const double seconds = static_cast<double>(wav.samples.size()) / wav.sampleRate;
  EXPECT_GT(seconds, 0.1);
  EXPECT_LT(seconds, 1.5);
  int peak = 0;
  double power = 0;
  for (std::int16_t s : wav.samples) {
    peak = std::max(peak, std::abs(static_cast<int>(s)));
    power += static_cast<double>(s) * s;
  }
  EXPECT_GT(peak, 8000) << "too quiet";
  EXPECT_LT(peak, 32000) << "at full scale";
  // This is the RMS level over all samples: a file with a loud blip but mostly silence can pass
  // the peak test and still fail here.
  EXPECT_GT(std::sqrt(power / wav.samples.size()), 300) << "silent";
  EXPECT_LT(std::abs(wav.samples.front()), 200) << "starts with a click";
  // The last sample has a tighter limit than the first, so a sound must fade out almost fully to
  // zero.
  EXPECT_LT(std::abs(wav.samples.back()), 50) << "ends with a click";
}

TEST_P(SoundFile, HoldsWhatTheSynthesiserMakesEveryTime) {
  const std::vector<std::int16_t> made = tools::SynthesiseSound(GetParam());
  EXPECT_EQ(made, tools::SynthesiseSound(GetParam()));
  // Only the samples are compared, so the header and sample rate of the shipped file are not part
  // of this check.
  EXPECT_EQ(ReadWav(SoundPath(GetParam())).samples, made) << "the program folder's file is stale";
}

// testing::Range excludes its end, giving sounds 1 to kSoundCount. Each test is named after its
// file name without the extension.
INSTANTIATE_TEST_SUITE_P(Eleven, SoundFile, testing::Range(1, kSoundCount + 1),
                         [](const testing::TestParamInfo<int>& info) {
                           const std::string_view name = kSoundFileNames[info.param];
                           return std::string(name.substr(0, name.find('.')));
                         });

TEST(SoundFiles, AreElevenDifferentSounds) {
  for (int a = 1; a <= kSoundCount; ++a) {
    for (int b = a + 1; b <= kSoundCount; ++b) {
      // Every pair is compared once, with b always after a.
      EXPECT_NE(ReadWav(SoundPath(a)).samples, ReadWav(SoundPath(b)).samples)
          << kSoundFileNames[a] << " and " << kSoundFileNames[b];
    }
  }
}

TEST(SoundFiles, AFolderThatCannotBeWrittenLeavesNothingBehind) {
  // The parent folder does not exist, so WriteWav must fail rather than create it.
  const auto missing = std::filesystem::temp_directory_path() / "tsubakiya-no-such-folder" / "dahai.wav";
  const std::string problem = tools::WriteWav(missing, {0, 1, 0}, 22050);
  EXPECT_NE(problem.find("cannot write"), std::string::npos) << problem;
  // Not even the missing folder may be created by the failed write.
  EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
}

}  // namespace
}  // namespace mj
