#pragma once
// Writing 16-bit mono PCM as a WAV file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mj::tools {

// Writes beside the target and renames it into place, so a failed run never
// leaves half a file. Returns an empty string or what went wrong.
std::string WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace mj::tools
