#pragma once
// A small synthesiser for the sound effects: struck bells, soft tones, a
// tile's clack and a buzz, mixed into one mono track.
#include <cstdint>
#include <vector>

namespace mj::tools {

constexpr int kSampleRate = 44100;

class Track {
 public:
  explicit Track(double seconds);

  // A struck bell: frequency-modulated so it rings bright and mellows as it
  // decays (decay: seconds to fall to 1/e). brightness scales the ring.
  void AddBell(double start, double frequency, double amplitude, double decay, double brightness = 1.0);
  // A soft sine that swells in over attack seconds and decays; vibrato in Hz
  // of depth wobbles it gently.
  void AddTone(double start, double frequency, double amplitude, double attack, double decay, double vibrato = 0);
  // Two hard tiles meeting: a short burst of band-passed noise over a few
  // quickly damped ringing modes, pitch scaling them all.
  void AddClack(double start, double amplitude, double pitch = 1.0);
  // A rounded buzz of odd harmonics held for length seconds.
  void AddBuzz(double start, double frequency, double amplitude, double length);

  // Scaled so that its loudest sample is peak (below 1), eased out at the
  // end, as 16-bit samples.
  std::vector<std::int16_t> Pcm(double peak) const;

 private:
  double Noise();
  std::vector<double> samples_;
  std::uint32_t noise_ = 0x2545F491u;  // fixed: the same files every build
};

}  // namespace mj::tools
