#pragma once
// A short list of tile kinds, ascending, held in place: wait scans run in the
// CPU's inner loops and must not allocate.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "state/tile_types.h"

namespace mj::hand {

struct KindList {
  std::array<TileCode, kKindCount> kinds{};
  int size = 0;

  void Add(TileCode kind) { kinds[static_cast<std::size_t>(size++)] = kind; }
  bool Contains(TileCode kind) const {
    for (int i = 0; i < size; ++i) {
      if (kinds[static_cast<std::size_t>(i)] == kind) return true;
    }
    return false;
  }
  bool empty() const { return size == 0; }
  const TileCode* begin() const { return kinds.data(); }
  const TileCode* end() const { return kinds.data() + size; }
  TileCode operator[](int i) const { return kinds[static_cast<std::size_t>(i)]; }

  friend bool operator==(const KindList& a, const KindList& b) {
    if (a.size != b.size) return false;
    for (int i = 0; i < a.size; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
};

// The kinds 1-34 whose bits (bit k for kind k) the mask holds, ascending.
inline KindList KindsOfMask(std::uint64_t mask) {
  KindList list;
  for (std::uint64_t left = mask & ((std::uint64_t{1} << (kKindCount + 1)) - 2); left != 0; left &= left - 1) {
    list.Add(static_cast<TileCode>(std::countr_zero(left)));
  }
  return list;
}

}  // namespace mj::hand
