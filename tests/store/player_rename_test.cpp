/*
 * Tests RenamePlayer, which asks for a name through the scripted dialogs, checks each answer, and
 * on success stores the name and updates the player's seat. The fixture creates human player 1 and
 * seats it at 1, with a shipped character at seat 2, so the tests can see that only the renamed
 * player's seat changes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "store/records_maintenance.h"
#include "tests/store/store_fixture.h"

namespace mj::store::test {
namespace {

class Rename : public StoreTest {
 protected:
  // AddUserStats creates the user row for code 1 that RenamePlayer then updates.
  Rename() {
    EXPECT_TRUE(store.AddUserStats(StatsDelta{1, "太郎", false, {}}).ok());
    players[1].userCode = 1;
    players[1].name = "太郎";
    players[2].userCode = 1001;
    players[2].name = "すみれ";
  }
  // Indexed by seat 1–4; element 0 stays default.
  std::array<Player, 5> players{};
};

TEST_F(Rename, AsksUntilANameFitsAndStoresIt) {
  constexpr const char* kTooLong = "入力した名前が長すぎます";
  constexpr const char* kUnusable = "入力した名前に使用できない文字が含まれています";
  const std::string kNotKept = std::string(kUnusable) + "\n（「😀」は使えません）";
  constexpr const char* kTaken = "既に同一名のユーザーが存在しています";
  struct Row {
    const char* name;
    std::vector<std::optional<std::string>> answers;
    MaintenanceOutcome outcome;
    std::string stored;
    std::vector<std::string> infos;
  } rows[] = {
      {"cancel", {std::nullopt}, MaintenanceOutcome::Cancelled, "太郎", {}},
      {"blank", {"   "}, MaintenanceOutcome::Cancelled, "太郎", {}},
      {"trimmed", {"  次郎  "}, MaintenanceOutcome::Done, "次郎", {}},
      {"six full-width fit", {"あいうえおか"}, MaintenanceOutcome::Done, "あいうえおか", {}},
      {"seven full-width are too long", {"あいうえおかき", "花子"}, MaintenanceOutcome::Done, "花子", {kTooLong}},
      {"brackets", {"[x]", std::nullopt}, MaintenanceOutcome::Cancelled, "太郎", {kUnusable}},
      {"a double quote", {"a\"b", "ab"}, MaintenanceOutcome::Done, "ab", {kUnusable}},
      {"no Shift_JIS form", {"😀", std::nullopt}, MaintenanceOutcome::Cancelled, "太郎", {kNotKept}},
      {"unchanged", {"太郎"}, MaintenanceOutcome::Cancelled, "太郎", {}},
      {"a CPU's name", {"すみれ"}, MaintenanceOutcome::Cancelled, "太郎", {kTaken}},
      {"an apostrophe", {"O'Neil"}, MaintenanceOutcome::Done, "O'Neil", {}},
  };
  const std::string fresh = ReadBytes(path);
  // Each row gets a fresh copy of the file and empty dialogs, and the dialogs hand out the answers
  // in order.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(path);
    { std::ofstream(path, std::ios::binary) << fresh; }
    dialogs = {};
    dialogs.textAnswers = row.answers;
    std::array<Player, 5> seats = players;
    // A too-long or unusable name shows one info message and asks again. Cancel, a blank answer or
    // the unchanged name end as Cancelled with no message, and a character's name is refused as
    // taken.
    EXPECT_EQ(RenamePlayer(store, 1, "太郎", seats), row.outcome);
    EXPECT_EQ(User(1).name, row.stored);
    // The seat holding the renamed player must follow the stored name, while the character at seat
    // 2 keeps its own.
    EXPECT_EQ(seats[1].name, row.stored);
    EXPECT_EQ(seats[2].name, "すみれ");
    EXPECT_EQ(dialogs.infos, row.infos);
    EXPECT_TRUE(dialogs.errors.empty());
    ASSERT_FALSE(dialogs.textPrompts.empty());
    // The first prompt carries the title, the text and the current name as its default, separated
    // by |.
    EXPECT_EQ(dialogs.textPrompts[0], "名前変更|名前を入力して下さい\n\n最大で全角６文字、半角１２文字です|太郎");
    EXPECT_TRUE(VerifiesAtStartUp());  // names are outside the check
  }
}

TEST_F(Rename, AMissingFileShowsTheLookupTag) {
  // With the file gone, the rename fails with one error dialog carrying a look-up tag, and the
  // seat keeps the old name.
  std::filesystem::remove(path);
  dialogs.textAnswers = {"次郎"};
  EXPECT_EQ(RenamePlayer(store, 1, "太郎", players), MaintenanceOutcome::Failed);
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0], "予期しないエラーが発生しました(ERR01 =14)");
  EXPECT_EQ(players[1].name, "太郎");
}

}  // namespace
}  // namespace mj::store::test
