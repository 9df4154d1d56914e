#include "tools/make-sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mj::tools {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Envelopes end once they fall below this; they never stop with a click.
constexpr double kSilence = 1e-4;

// A second-order band-pass (the audio cookbook's constant-peak form).
class BandPass {
 public:
  BandPass(double centre, double q) {
    const double w = kTwoPi * centre / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Samples from start until an envelope of the given decay has died away or
// the track ends; calls add(index, seconds since start).
template <class Add>
void ForEachSample(std::vector<double>& samples, double start, double decay, Add add) {
  const auto first = static_cast<std::size_t>(start * kSampleRate);
  const double life = decay * -std::log(kSilence);
  const std::size_t end = std::min(samples.size(), first + static_cast<std::size_t>(life * kSampleRate));
  for (std::size_t i = first; i < end; ++i) add(i, static_cast<double>(i - first) / kSampleRate);
}

// A few milliseconds' rise so that nothing starts with a click.
double Onset(double t, double attack) {
  return t >= attack ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
}

}  // namespace

Track::Track(double seconds) : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.0) {}

double Track::Noise() {
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 17;
  noise_ ^= noise_ << 5;
  return noise_ / 2147483648.0 - 1.0;
}

void Track::AddBell(double start, double frequency, double amplitude, double decay, double brightness) {
  // The modulator at 3.5 times the carrier gives the inharmonic shimmer of a
  // small bell; its depth dies away faster than the tone. High notes are
  // modulated less, so that no sideband folds back below the Nyquist limit.
  const double depth = 2.2 * brightness * std::min(1.0, 900.0 / frequency);
  ForEachSample(samples_, start, decay, [&](std::size_t i, double t) {
    const double index = depth * std::exp(-t / (decay * 0.35));
    const double modulator = std::sin(kTwoPi * frequency * 3.5 * t);
    const double tone = std::sin(kTwoPi * frequency * t + index * modulator);
    const double octave = 0.18 * std::sin(kTwoPi * frequency * 2.0 * t) * std::exp(-t / (decay * 0.5));
    samples_[i] += amplitude * Onset(t, 0.003) * std::exp(-t / decay) * (tone + octave);
  });
}

void Track::AddTone(double start, double frequency, double amplitude, double attack, double decay, double vibrato) {
  double phase = 0;
  ForEachSample(samples_, start, decay + attack, [&](std::size_t i, double t) {
    const double wobble = vibrato * std::sin(kTwoPi * 5.5 * t);
    phase += kTwoPi * (frequency + wobble) / kSampleRate;
    const double rise = Onset(t, attack);
    const double fall = t < attack ? 1.0 : std::exp(-(t - attack) / decay);
    samples_[i] += amplitude * rise * fall * (std::sin(phase) + 0.12 * std::sin(2 * phase));
  });
}

void Track::AddClack(double start, double amplitude, double pitch) {
  BandPass hiss(3200 * pitch, 1.4);
  const struct { double frequency, level, decay; } modes[] = {
      {1870 * pitch, 0.55, 0.018}, {2950 * pitch, 0.4, 0.011}, {4410 * pitch, 0.25, 0.007}, {720 * pitch, 0.35, 0.014}};
  ForEachSample(samples_, start, 0.02, [&](std::size_t i, double t) {
    double s = 1.6 * hiss(Noise()) * std::exp(-t / 0.004);
    for (const auto& m : modes) s += m.level * std::sin(kTwoPi * m.frequency * t) * std::exp(-t / m.decay);
    samples_[i] += amplitude * Onset(t, 0.0008) * s;
  });
}

void Track::AddBuzz(double start, double frequency, double amplitude, double length) {
  ForEachSample(samples_, start, length, [&](std::size_t i, double t) {
    if (t > length) return;
    double s = 0;
    for (int n = 1; n <= 9; n += 2) s += std::sin(kTwoPi * frequency * n * t) / (n * n * 0.6 + 0.4);
    const double hold = Onset(t, 0.015) * Onset(length - t, 0.04);
    const double tremolo = 0.8 + 0.2 * std::sin(kTwoPi * 18 * t);
    samples_[i] += amplitude * hold * tremolo * s;
  });
}

std::vector<std::int16_t> Track::Pcm(double peak) const {
  double loudest = 0;
  for (double s : samples_) loudest = std::max(loudest, std::abs(s));
  const double gain = loudest > 0 ? peak / loudest : 0;
  // The last fifth of a second (a quarter of a short sound) eases out, so
  // that a ringing bell fades instead of stopping.
  const std::size_t fade = std::min<std::size_t>(samples_.size() / 4, kSampleRate / 5);
  std::vector<std::int16_t> pcm(samples_.size());
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    const std::size_t left = samples_.size() - 1 - i;
    const double tail = left < fade ? 0.5 - 0.5 * std::cos(std::numbers::pi * left / fade) : 1.0;
    pcm[i] = static_cast<std::int16_t>(std::lround(samples_[i] * gain * tail * 32767));
  }
  return pcm;
}

}  // namespace mj::tools
