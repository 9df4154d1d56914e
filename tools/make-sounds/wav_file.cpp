/*
 * Builds a whole RIFF/WAVE image of 16-bit mono PCM in memory, with a 44-byte header followed by
 * the samples. It writes that image to a sibling file ending in .partial and renames it over the
 * target. Put writes every header field and sample little-endian. Failures come back as text, not
 * exceptions.
 */
#include "tools/make-sounds/wav_file.h"

#include <fstream>
#include <system_error>

namespace mj::tools {
namespace {

// WAV is little-endian throughout, whatever the machine.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string bytes = "RIFF";
  // The RIFF size counts everything after its own eight bytes, which is the 36 header bytes that
  // follow plus the sample data; 1000 samples give 36 + 2000 = 2036.
  Put(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  Put(bytes, 16, 4);  // size of the format chunk
  Put(bytes, 1, 2);   // PCM
  Put(bytes, 1, 2);   // mono
  Put(bytes, static_cast<std::uint32_t>(sampleRate), 4);
  Put(bytes, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
  Put(bytes, 2, 2);                                            // bytes per frame
  Put(bytes, 16, 2);                                           // bits per sample
  bytes += "data";
  Put(bytes, dataBytes, 4);
  // The cast to uint16_t keeps the two's-complement bit pattern, so a sample of -1 is written as
  // the bytes ff ff.
  for (std::int16_t s : samples) Put(bytes, static_cast<std::uint16_t>(s), 2);

  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      return "cannot write " + partial.string();
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) {
    std::filesystem::remove(partial, error);
    return "cannot replace " + path.string();
  }
  return {};
}

}  // namespace mj::tools
