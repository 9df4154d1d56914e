#include "tools/make-sounds/sound_recipes.h"

#include <cmath>

#include "tools/make-sounds/synth.h"

namespace mj::tools {
namespace {

// Equal-tempered pitch, semitones from A4.
double Pitch(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }
constexpr int A4 = 0, C5 = 3, D5 = 5, E5 = 7, Fs5 = 9, G5 = 10, A5 = 12, C6 = 15, D6 = 17, E6 = 19, G6 = 22,
              A6 = 24, C7 = 27;

// 打牌: the click of a tile put down, with a small bounce.
std::vector<std::int16_t> Discard() {
  Track t(0.22);
  t.AddClack(0, 1.0);
  t.AddClack(0.034, 0.22, 1.06);
  return t.Pcm(0.6);
}

// チー: two light notes up.
std::vector<std::int16_t> Chi() {
  Track t(0.7);
  t.AddBell(0, Pitch(E6), 0.6, 0.16, 0.8);
  t.AddBell(0.085, Pitch(A6), 0.6, 0.2, 0.8);
  return t.Pcm(0.65);
}

// ポン: one firm fifth, struck together over a tile's knock.
std::vector<std::int16_t> Pon() {
  Track t(0.8);
  t.AddClack(0, 0.35, 0.8);
  t.AddBell(0.004, Pitch(G5), 0.7, 0.24, 1.0);
  t.AddBell(0.004, Pitch(D6), 0.45, 0.2, 0.9);
  return t.Pcm(0.7);
}

// カン: a deep bell with a second, higher stroke.
std::vector<std::int16_t> Kan() {
  Track t(1.25);
  t.AddBell(0, Pitch(C5), 0.8, 0.42, 1.5);
  t.AddBell(0, Pitch(G5), 0.3, 0.3, 1.0);
  t.AddBell(0.15, Pitch(C6), 0.5, 0.3, 1.2);
  return t.Pcm(0.7);
}

// 立直: a quick run up to a ringing high bell.
std::vector<std::int16_t> Riichi() {
  Track t(1.3);
  const int run[] = {G5, C6, E6};
  for (int i = 0; i < 3; ++i) t.AddBell(0.05 * i, Pitch(run[i]), 0.45, 0.14, 0.7);
  t.AddBell(0.15, Pitch(G6), 0.7, 0.42, 1.2);
  t.AddTone(0.15, Pitch(C6), 0.25, 0.02, 0.45);
  return t.Pcm(0.7);
}

// 自摸: a bright major arpeggio left to ring.
std::vector<std::int16_t> Tsumo() {
  Track t(1.4);
  const int arpeggio[] = {C5, E5, G5, C6};
  for (int i = 0; i < 4; ++i) t.AddBell(0.07 * i, Pitch(arpeggio[i]), 0.5, 0.5, 0.9);
  t.AddBell(0.28, Pitch(E6), 0.35, 0.45, 0.6);
  return t.Pcm(0.75);
}

// 栄和: a knock and a whole chord at once, with a sparkle above.
std::vector<std::int16_t> Ron() {
  Track t(1.4);
  t.AddClack(0, 0.6, 0.9);
  for (int note : {D5, Fs5, A5, D6}) t.AddBell(0.015, Pitch(note), 0.4, 0.55, 1.0);
  t.AddBell(0.12, Pitch(A6), 0.3, 0.3, 0.8);
  return t.Pcm(0.75);
}

// 錯和: a low buzz twice, the second lower: wrong.
std::vector<std::int16_t> Chombo() {
  Track t(0.75);
  t.AddBuzz(0, 155, 0.8, 0.22);
  t.AddBuzz(0.3, 116, 0.8, 0.34);
  return t.Pcm(0.45);
}

// 流局: three soft notes falling, calmly.
std::vector<std::int16_t> ExhaustiveDraw() {
  Track t(1.45);
  const int fall[] = {E5, C5, A4};
  for (int i = 0; i < 3; ++i) t.AddTone(0.28 * i, Pitch(fall[i]), 0.6, 0.03, i == 2 ? 0.32 : 0.22, 3);
  return t.Pcm(0.6);
}

// level up: a fast climb to a shimmering chord.
std::vector<std::int16_t> LevelUp() {
  Track t(1.35);
  const int climb[] = {C5, E5, G5, C6, E6, G6};
  for (int i = 0; i < 6; ++i) t.AddBell(0.055 * i, Pitch(climb[i]), 0.4, 0.16, 0.7);
  for (int note : {C6, E6, G6}) t.AddTone(0.34, Pitch(note), 0.22, 0.02, 0.4);
  t.AddBell(0.34, Pitch(C7), 0.3, 0.3, 0.6);
  t.AddBell(0.46, Pitch(C7), 0.2, 0.25, 0.6);
  return t.Pcm(0.7);
}

// ｱﾗｰﾑ: a quiet two-note pip, heard at every turn of the player's.
std::vector<std::int16_t> Alarm() {
  Track t(0.36);
  t.AddTone(0, Pitch(E6), 1.0, 0.006, 0.05);
  t.AddTone(0.11, Pitch(A6), 0.8, 0.006, 0.06);
  return t.Pcm(0.35);
}

}  // namespace

std::vector<std::int16_t> SynthesiseSound(int number) {
  switch (number) {
    case 1: return Discard();
    case 2: return Chi();
    case 3: return Pon();
    case 4: return Kan();
    case 5: return Riichi();
    case 6: return Tsumo();
    case 7: return Ron();
    case 8: return Chombo();
    case 9: return ExhaustiveDraw();
    case 10: return LevelUp();
    case 11: return Alarm();
    default: return {};
  }
}

}  // namespace mj::tools
