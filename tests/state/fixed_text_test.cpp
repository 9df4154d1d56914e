/*
 * Checks that FixedText keeps at most its capacity in bytes and drops a multi-byte UTF-8 character
 * whole instead of cutting it. It also covers a null empty view given to the constructor or to
 * Append.
 */
#include "state/fixed_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace mj {
namespace {

TEST(FixedText, KeepsWhatFitsWithoutSplittingACharacter) {
  struct Row {
    const char* name;
    std::string_view first, second;
    std::string_view expected;
  } rows[] = {
      // A yaku without a name hands over an empty view whose pointer is null.
      {"a null empty view", std::string_view(), std::string_view(), ""},
      {"a null view after text", "立直", std::string_view(), "立直"},
      {"fits exactly", "ab", "cdefgh", "abcdefgh"},
      {"cut at the capacity", "abcdef", "ghij", "abcdefgh"},
      {"a three-byte character that does not fit is left out", "abcdef", "中", "abcdef"},
      {"full: nothing more", "abcdefgh", "x", "abcdefgh"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Capacity 8: "abcdef" plus "ghij" keeps the first 8 bytes, but "abcdef" plus the 3-byte
    // character would need 9, so the character is dropped and 6 bytes remain.
    FixedText<8> text(row.first);
    text.Append(row.second);
    EXPECT_EQ(text.View(), row.expected);
    EXPECT_EQ(text.empty(), row.expected.empty());
  }
}

}  // namespace
}  // namespace mj
