// The sound players: nothing plays with the option off, an empty path or a
// missing file; a sound played again restarts on its one player.
#include <gtest/gtest.h>

#include <QSoundEffect>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "tests/store/store_fixture.h"
#include "ui/control_names.h"
#include "ui/ports/qt_sounds.h"

namespace mj::ui {
namespace {

// A short silent PCM WAV file.
void WriteWav(const std::filesystem::path& path) {
  // Writes v little-endian in the given number of bytes, lowest first: 44100 (0xAC44) in four
  // bytes gives 0x44, 0xAC, 0, 0.
  auto le = [](std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  std::ofstream out(path, std::ios::binary);
  // 2205 silent 16-bit mono samples at 22050 Hz make a tenth of a second and 4410 data bytes. The
  // RIFF size, 36 + 4410 = 4446, counts everything after the first eight bytes.
  const std::uint32_t samples = 2205, data = samples * 2;
  out << "RIFF";
  le(out, 36 + data, 4);
  out << "WAVEfmt ";
  // The 16-byte fmt chunk: PCM format 1, one channel, 22050 samples a second, 44100 bytes a second
  // (22050 × 2), blocks of 2 bytes, 16 bits a sample.
  le(out, 16, 4), le(out, 1, 2), le(out, 1, 2), le(out, 22050, 4), le(out, 44100, 4), le(out, 2, 2), le(out, 16, 2);
  out << "data";
  le(out, data, 4);
  for (std::uint32_t i = 0; i < samples; ++i) le(out, 0, 2);
}

struct SoundsCase {
  const char* name;
  bool enabled;
  bool pathSet;
  bool fileThere;
  int started;
};

TEST(QtSounds, PlaysOnlyWithTheOptionOnAndAFileThere) {
  const SoundsCase cases[] = {
      {"on, file there", true, true, true, 1},
      {"sound option off", false, true, true, 0},
      {"empty path", true, false, true, 0},
      {"missing file", true, true, false, 0},
  };
  store::test::TempFolder folder;
  const std::filesystem::path wav = folder.path() / "dahai.wav";
  WriteWav(wav);
  for (const SoundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<std::string, kSoundCount + 1> paths;
    // With pathSet false, sound 1 keeps an empty path; with fileThere false, it names none.wav,
    // which is never written.
    if (c.pathSet) paths[1] = c.fileThere ? wav.string() : (folder.path() / "none.wav").string();
    QtSounds sounds(c.enabled, paths);
    sounds.Play(1);
    EXPECT_EQ(sounds.Started(), c.started);
    // Each sound has its own player, named MMControl1 at the sound's number, and its source stays
    // empty when nothing was started.
    const auto* player = FindControl<QSoundEffect>(&sounds, QStringLiteral("MMControl1"), 1);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->source().isEmpty(), c.started == 0);
  }
}

TEST(QtSounds, PlayingAgainRestartsTheSamePlayer) {
  store::test::TempFolder folder;
  const std::filesystem::path wav = folder.path() / "pon.wav";
  WriteWav(wav);
  std::array<std::string, kSoundCount + 1> paths;
  paths[3] = wav.string();
  QtSounds sounds(true, paths);
  sounds.Play(3);
  sounds.Play(3);
  EXPECT_EQ(sounds.Started(), 2);
  // Exactly kSoundCount players exist after two plays, so playing again restarted the first player
  // rather than adding one.
  EXPECT_EQ(sounds.findChildren<QSoundEffect*>().size(), kSoundCount);
  EXPECT_EQ(FindControl<QSoundEffect>(&sounds, QStringLiteral("MMControl1"), 3)->source(), QUrl::fromLocalFile(QString::fromStdString(wav.string())));
}

}  // namespace
}  // namespace mj::ui
