/*
 * Writes han counts as kanji. Counts 0-511 come from two tables built on first use, one with 飜 and
 * one without. Any other count goes to a per-thread string.
 */
#include "hand/han_text.h"

#include <array>
#include <cstddef>
#include <string>

#include "common/kanji_number.h"

namespace mj::hand {
namespace {

constexpr int kCachedCounts = 512;
using KanjiText = FixedText<24>;

const std::array<KanjiText, kCachedCounts>& CachedCounts() {
  // A function-local static, so the table is built once, on the first call.
  static const std::array<KanjiText, kCachedCounts> table = [] {
    std::array<KanjiText, kCachedCounts> built{};
    for (int n = 0; n < kCachedCounts; ++n) built[static_cast<std::size_t>(n)] = KanjiText(KanjiNumber(n));
    return built;
  }();
  return table;
}

const std::array<KanjiText, kCachedCounts>& CachedHanCounts() {
  static const std::array<KanjiText, kCachedCounts> table = [] {
    std::array<KanjiText, kCachedCounts> built{};
    for (int n = 0; n < kCachedCounts; ++n) {
      built[static_cast<std::size_t>(n)] = KanjiText(KanjiNumber(n));
      built[static_cast<std::size_t>(n)].Append("飜");
    }
    return built;
  }();
  return table;
}

}  // namespace

std::string_view HanCount(int n) {
  if (n >= 0 && n < kCachedCounts) return CachedHanCounts()[static_cast<std::size_t>(n)].View();
  // The view points into this thread's string, which the next out-of-range HanCount call on the
  // same thread overwrites.
  thread_local std::string rare;
  rare = KanjiNumber(n) + "飜";
  return rare;
}

std::string_view KanjiCount(int n) {
  if (n >= 0 && n < kCachedCounts) return CachedCounts()[static_cast<std::size_t>(n)].View();
  // Beyond any real hand; a per-thread slot keeps the view valid until the next such call.
  thread_local std::string rare;
  rare = KanjiNumber(n);
  return rare;
}

}  // namespace mj::hand
