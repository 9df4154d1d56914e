/*
 * Values each code of a yaku list from a table built at compile time. kRows lists codes in any
 * order; BuildIndex places them in an array indexed by code, so YakuValueOf is a direct lookup.
 * Rows marked special take their han from the seat's stored counts or from a rule instead of the
 * row. CountHan sums a seat's list through YakuValueOf, and ManganFlagCount counts the separate
 * mangan flags.
 */
#include "hand/yaku_values.h"

#include <cstdint>
#include <cstring>

#include <array>
#include <cstddef>

#include "hand/yaku_codes.h"

namespace mj::hand {
namespace {

// How a code's han is found when it is not a plain number.
enum class Special : std::uint8_t { None, Yakuhai, SevenPairs, Renhou, SuuankouTanki, Daisuushii, Dora, Ura, Red };

// Used as hanOpen: YakuValueOf then gives a seat that has called han 0 and experience 0, with
// inTable still true.
constexpr std::int8_t kClosedOnly = -1;  // never awarded to an open hand

struct ValueRow {
  int code;
  std::int8_t hanClosed;
  std::int8_t hanOpen;
  std::int16_t experience;
  Special special = Special::None;
};

// Codes left out, such as 0, 26 and 46-49, are absent from the index and are worth nothing with
// inTable false. Every code must lie within 0 to kLastLocal; a repeated code keeps its later row.
constexpr ValueRow kRows[] = {
    {1, 1, kClosedOnly, 1},    {2, 1, kClosedOnly, 1},   {3, 1, kClosedOnly, 2},   {4, 1, kClosedOnly, 1},
    {5, 1, 1, 1},              {6, 0, 0, 0, Special::Yakuhai},                     {7, 1, kClosedOnly, 2},
    {8, 1, 1, 2},              {9, 1, 1, 2},             {10, 1, 1, 8},            {11, 1, 1, 32},
    {12, 2, kClosedOnly, 32},  {13, 2, 2, 2},            {14, 2, 1, 2},            {15, 2, 1, 2},
    {16, 0, kClosedOnly, 2, Special::SevenPairs},        {17, 2, 1, 2},            {18, 2, 2, 2},
    {19, 2, 2, 8},             {20, 2, 2, 8},            {21, 2, 2, 8},            {22, 2, 2, 32},
    {23, 3, 2, 2},             {24, 3, kClosedOnly, 8},  {25, 3, 2, 2},
    {27, 0, kClosedOnly, 128, Special::Renhou},          {28, 6, 5, 2},
    {29, 13, 13, 32},          {30, 13, 13, 32},         {31, 13, 13, 32},         {34, 13, 13, 32},
    {32, 13, 13, 128},         {35, 13, 13, 128},        {36, 13, 13, 128},        {37, 13, 13, 128},
    {38, 13, 13, 128},         {33, 13, 13, 512},        {39, 13, 13, 512},        {40, 13, 13, 512},
    {41, 13, 13, 512},         {42, 0, kClosedOnly, 128, Special::SuuankouTanki},
    {43, 0, 0, 128, Special::Daisuushii},                {44, 26, kClosedOnly, 128},
    {45, 26, kClosedOnly, 512},
    {50, 0, 0, 0, Special::Dora},                        {51, 0, kClosedOnly, 0, Special::Ura},
    {52, 0, 0, 0, Special::Red},
    {101, 1, 1, 4},            {103, 1, 1, 4},           {102, 1, 1, 16},
    {104, 3, kClosedOnly, 16}, {105, 3, kClosedOnly, 16}, {106, 3, kClosedOnly, 16}, {107, 3, kClosedOnly, 16},
    {108, 2, 2, 16},           {109, 2, 2, 16},          {112, 2, 2, 16},          {110, 2, 1, 16},
    {111, 2, kClosedOnly, 4},  {113, 2, 2, 64},          {114, 2, 2, 64},          {115, 3, 3, 64},
    {116, 5, 5, 64},           {117, 5, 5, 64},          {118, 5, 5, 64},          {119, 5, 5, 64},
    {120, 5, 5, 64},           {121, 5, 5, 64},          {122, 5, 5, 64},          {123, 5, 5, 64},
    {124, 13, 13, 256},        {125, 13, 13, 256},       {126, 13, 13, 256},       {127, 13, 13, 256},
    {128, 13, 13, 256},        {129, 13, 13, 256},       {130, 13, 13, 256},       {131, 13, 13, 256},
    {132, 13, 13, 256},        {133, 13, 13, 256},       {134, 13, 13, 256},       {135, 13, 13, 256},
    {136, 13, 13, 256},        {137, 13, 13, 256},       {138, 13, 13, 256},       {139, 13, 13, 256},
    {140, 26, 26, 256},        {141, 13, kClosedOnly, 4},
};

// 142 entries, codes 0-141.
constexpr int kTableSize = yaku::kLastLocal + 1;

struct RowIndex {
  std::array<ValueRow, kTableSize> rows{};
  std::array<bool, kTableSize> present{};
};

constexpr RowIndex BuildIndex() {
  RowIndex index;
  for (const ValueRow& row : kRows) {
    index.rows[static_cast<std::size_t>(row.code)] = row;
    index.present[static_cast<std::size_t>(row.code)] = true;
  }
  return index;
}

constexpr RowIndex kIndex = BuildIndex();

// The count cases return the seat's stored figures; the rule cases pick between two fixed values,
// for example rules[44] == 2 gives 人和 13 han and any other value 5.
std::int16_t SpecialHan(const TableState& state, std::size_t s, Special special) {
  const RuleSet& rules = state.rules;
  switch (special) {
    case Special::Yakuhai: return state.yakuhaiCount[s];
    case Special::SevenPairs: return rules[33] == 1 ? 2 : 1;
    case Special::Renhou: return rules[44] == 2 ? 13 : 5;
    case Special::SuuankouTanki: return rules[46] == 1 ? 26 : 13;
    case Special::Daisuushii: return rules[47] == 1 ? 26 : 13;
    case Special::Dora: return state.doraCount[s];
    case Special::Ura: return state.uraCount[s];
    case Special::Red: return state.redCount[s];
    case Special::None: break;
  }
  return 0;
}

// The dora codes and 役牌 earn their count as experience too.
bool ExperienceIsHan(Special special) {
  return special == Special::Yakuhai || special == Special::Dora || special == Special::Ura ||
         special == Special::Red;
}

}  // namespace

YakuValue YakuValueOf(const TableState& state, int seat, YakuCode code) {
  YakuValue value;
  // Negative, too large or unlisted codes return the default value: han 0, not in the table.
  if (code < 0 || code >= kTableSize || !kIndex.present[static_cast<std::size_t>(code)]) return value;
  const ValueRow& row = kIndex.rows[static_cast<std::size_t>(code)];
  const std::size_t s = static_cast<std::size_t>(seat);
  value.inTable = true;
  if (state.hasCalled[s] && row.hanOpen == kClosedOnly) return value;
  if (row.special != Special::None) {
    value.han = SpecialHan(state, s, row.special);
  } else {
    // hasCalled picks the open column, so 三色同順 is 2 han closed and 1 open.
    value.han = state.hasCalled[s] ? row.hanOpen : row.hanClosed;
  }
  // Special codes outside that group, such as 七対子 and 人和, still take the row's fixed experience, 2
  // and 128.
  value.experience = ExperienceIsHan(row.special) ? value.han : row.experience;
  const bool doraCode = row.special == Special::Dora || row.special == Special::Ura || row.special == Special::Red;
  // Dora codes never count as yakuman however high: 13 dora stay ordinary. 人和 is a yakuman only
  // under the rule value that gives it 13.
  value.yakuman = !doraCode && value.han >= 13;
  return value;
}

int ManganFlagCount(const TableState& state, int seat) {
  // Flags 1-8 as the bytes of one word (a bool is 0 or 1, so the byte sum
  // stays below 256), then flag 9.
  static_assert(yaku::kManganFlagCount == 9 && sizeof(bool) == 1);
  const auto& flags = state.manganYakuFlags[static_cast<std::size_t>(seat)];
  std::uint64_t word = 0;
  // Index 0 is unused, so the eight bytes start at flag 1. Multiplying by 0x0101010101010101 adds
  // all eight bytes into the top byte: flags 2 and 5 give bytes 0,1,0,0,1,0,0,0 and a top byte of
  // 2.
  std::memcpy(&word, flags.data() + 1, sizeof word);
  return static_cast<int>((word * 0x0101010101010101) >> 56) + (flags[9] ? 1 : 0);
}

std::int16_t CountHan(const TableState& state, int seat) {
  int han = 0;
  // A 0 ends the list, so nothing after the first 0 is read. 一発 and the three dora codes are
  // skipped; closed-only codes on an open hand and unknown codes add 0 through YakuValueOf. リーチ,
  // 断ヤオ and three dora count 2.
  for (YakuCode code : state.yakuList[static_cast<std::size_t>(seat)]) {
    if (code == 0) break;
    if (code == yaku::kIppatsu || code == yaku::kDora || code == yaku::kUraDora || code == yaku::kRedDora) continue;
    han += YakuValueOf(state, seat, code).han;
  }
  return static_cast<std::int16_t>(han);
}

}  // namespace mj::hand
