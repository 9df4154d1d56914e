#pragma once
// Every image number of the table, written out apart from the painter's own
// decoding so the tests check the numbering rather than repeat it.
#include <vector>

namespace mj::test {

// The 34 kinds and the three red fives.
inline std::vector<int> TileCodes() {
  std::vector<int> codes;
  for (int code = 1; code <= 34; ++code) codes.push_back(code);
  codes.insert(codes.end(), {55, 64, 73});
  return codes;
}

struct PictureGroup {
  const char* name;
  std::vector<int> numbers;
  int width, height;
};

inline std::vector<PictureGroup> PictureGroups() {
  std::vector<PictureGroup> groups;
  const struct { const char* name; int set, width, height; } sets[] = {
      {"hand", 0, 24, 44}, {"seat 1", 100, 24, 42}, {"seat 2", 200, 30, 37},
      {"seat 3", 300, 24, 42}, {"seat 4", 400, 30, 37}};
  for (const auto& s : sets) {
    PictureGroup group{s.name, {}, s.width, s.height};
    for (int code : TileCodes()) group.numbers.push_back(s.set + code);
    groups.push_back(group);
  }
  groups.push_back({"wall backs of seats 1 and 3", {901, 903}, 24, 42});
  groups.push_back({"wall backs of seats 2 and 4", {904, 902}, 30, 37});
  groups.push_back({"standing backs of seats 2 and 4", {912, 914}, 17, 49});
  groups.push_back({"standing back of seat 3", {913}, 24, 44});
  groups.push_back({"centre panel", {1000}, 135, 119});
  groups.push_back({"first-dealer markers of seats 1 and 3", {1001, 1003, 1005, 1007, 1009, 1011, 1013, 1015}, 51, 35});
  groups.push_back({"first-dealer markers of seats 2 and 4", {1002, 1004, 1006, 1008, 1010, 1012, 1014, 1016}, 35, 51});
  return groups;
}

}  // namespace mj::test
