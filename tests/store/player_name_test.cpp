// The name checks of the name window and of renaming.
#include <gtest/gtest.h>

#include "store/player_name.h"

namespace mj::store {
namespace {

TEST(PlayerName, TrimsBlanksOnBothSides) {
  struct Row {
    const char* typed;
    const char* trimmed;
  } rows[] = {{"  太郎  ", "太郎"}, {"\t花子", "花子"}, {"   ", ""}, {"a b", "a b"}, {"", ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    // Spaces and tabs are stripped from both ends only: an inner space stays, and an all-blank
    // name trims to empty.
    EXPECT_EQ(TrimName(r.typed), r.trimmed);
  }
}

TEST(PlayerName, RefusesLongNamesQuotesBracketsAndWhatTheCodePageCannotHold) {
  struct Row {
    const char* name;
    NameProblem problem;
  } rows[] = {
      {"あいうえおか", NameProblem::None},        // 12 bytes
      {"abcdefghijkl", NameProblem::None},        // 12 bytes
      {"ｱｲｳｴｵｶｷｸｹｺｻｼ", NameProblem::None},  // half-width kana count 1 each
      {"あいうえおかき", NameProblem::TooLong},   // 14 bytes
      {"abcdefghijklm", NameProblem::TooLong},
      {"a\"b", NameProblem::Forbidden},
      {"[x", NameProblem::Forbidden},
      {"x]", NameProblem::Forbidden},
      {"a\tb", NameProblem::Forbidden},
      {"O'Neil", NameProblem::None},  // bound as a parameter, so harmless
      {"😀", NameProblem::NotShiftJis},
      {"Zoë", NameProblem::NotShiftJis},
      {"5€", NameProblem::NotShiftJis},
      {"①～", NameProblem::None},  // CP932 holds both
  };
  // Length counts Shift_JIS bytes with a limit of 12, so six full-width characters pass and seven,
  // at 14 bytes, fail. Double quotes, brackets and tabs are forbidden while an apostrophe is
  // allowed, and anything without a CP932 form gives NotShiftJis.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(CheckName(r.name), r.problem);
  }
}

TEST(PlayerName, TheMessageNamesTheCharacterThatCannotBeKept) {
  // TooLong and Forbidden ignore the name. NotShiftJis appends the first character that cannot be
  // converted, so ë is named and the later 😀 is not.
  EXPECT_EQ(NameProblemText(NameProblem::TooLong, "x"), "入力した名前が長すぎます");
  EXPECT_EQ(NameProblemText(NameProblem::Forbidden, "[x]"), "入力した名前に使用できない文字が含まれています");
  EXPECT_EQ(NameProblemText(NameProblem::NotShiftJis, "Zoë😀"),
            "入力した名前に使用できない文字が含まれています\n（「ë」は使えません）");
}

}  // namespace
}  // namespace mj::store
