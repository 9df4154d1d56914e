#pragma once
// What each of the eleven sound effects sounds like.
#include <cstdint>
#include <vector>

namespace mj::tools {

// Sound number 1-11 (see common/sound_files.h) as 16-bit mono samples at
// kSampleRate; the same every time.
std::vector<std::int16_t> SynthesiseSound(int number);

}  // namespace mj::tools
