// Form11: the list of players, the five checks on the typed name, creating a
// new player and the failures of each step.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <fstream>

#include "store/new_player.h"
#include "store/player_name.h"
#include "tests/support/fake_dialogs.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control_names.h"
#include "ui/startup/name_window.h"

namespace mj::ui::test {
namespace {

using store::test::Outside;

// This is the base refusal; for some characters the window appends the refused one in brackets on
// a second line.
constexpr const char* kUnusable = "入力した名前に使用できない文字が含まれています";

// A file with 太郎 (1) and 花子 (2), and the window open on it.
class NameWindowTest : public ::testing::Test {
 protected:
  // The file gets human players 太郎 at code 1 and 花子 at code 2 before any window opens.
  NameWindowTest() : store(data.file(), dialogs) {
    store.money = (*store.LoadWallet())->money;  // as start-up has it before this window
    EXPECT_TRUE(store::CreatePlayer(store, 1, "太郎", data.path()).ok());
    EXPECT_TRUE(store::CreatePlayer(store, 2, "花子", data.path()).ok());
  }

  // LoadNames must succeed here; the login name is used only when the file holds no player to
  // list.
  std::unique_ptr<NameWindow> Open(const std::string& login = "login") {
    auto window = std::make_unique<NameWindow>(store, dialogs, data.path(), login);
    EXPECT_TRUE(window->LoadNames());
    window->show();
    return window;
  }

  static QComboBox* Names(NameWindow& w) { return FindControl<QComboBox>(&w, QStringLiteral("Combo1")); }

  // Typing goes into the combo's edit text, so a name need not be on the list, and the click on
  // Command1 runs the checks.
  static void Start(NameWindow& w, const QString& typed) {
    Names(w)->setEditText(typed);
    QTest::mouseClick(FindControl<QPushButton>(&w, QStringLiteral("Command1")), Qt::LeftButton);
  }

  DataFolder data;
  mj::test::FakeDialogs dialogs;
  store::DataStore store;
};

TEST_F(NameWindowTest, ShowsItsTitlePromptAndButton) {
  auto w = Open();
  EXPECT_EQ(w->objectName(), "Form11");
  EXPECT_EQ(w->windowTitle(), "つばきや");
  EXPECT_EQ(FindControl<QLabel>(w.get(), QStringLiteral("Label1"))->text(), "名前を選択して下さい");
  EXPECT_EQ(FindControl<QPushButton>(w.get(), QStringLiteral("Command1"))->text(), "開    始");
  EXPECT_TRUE(Names(*w)->isEditable());
}

TEST_F(NameWindowTest, ListsTheHumanPlayersInCodeOrderWithTheFirstSelected) {
  // Adding stats for code 7 leaves a 七海 row, and moving 太郎 to code 9 puts the codes in the order
  // 2, 7, 9, which the list follows.
  ASSERT_TRUE(store.AddUserStats(StatsDelta{7, "七海", false, {}}).ok());
  Outside(data.file(), "UPDATE ユーザーマスタ SET コード = 9 WHERE コード = 1");  // 太郎 now after 七海
  auto w = Open();
  QStringList listed;
  for (int i = 0; i < Names(*w)->count(); ++i) listed << Names(*w)->itemText(i);
  EXPECT_EQ(listed, QStringList({"花子", "七海", "太郎"}));
  EXPECT_EQ(Names(*w)->currentText(), "花子");
}

TEST_F(NameWindowTest, WithNoPlayerYetTheLoginNameIsOffered) {
  // Removing the rows with 人間フラグ = 0 leaves no player to list, so the login name passed in becomes
  // the only entry.
  Outside(data.file(), "DELETE FROM ユーザーマスタ WHERE 人間フラグ = 0");
  auto w = Open("yamada");
  EXPECT_EQ(Names(*w)->count(), 1);
  EXPECT_EQ(Names(*w)->currentText(), "yamada");
}

TEST_F(NameWindowTest, ChecksTheTypedNameBeforeUsingIt) {
  // The length rows sit on either side of the limit: six full-width or twelve half-width
  // characters pass, while seven or thirteen fail. An apostrophe passes where a double quote and
  // brackets do not, a CPU's name is refused, an existing player is chosen after trimming blanks,
  // and any other accepted name makes player 3.
  struct Row {
    const char* name;
    QString typed;
    std::vector<std::string> infos;
    bool stays;
    std::int16_t code;  // humanUserCode afterwards
  } rows[] = {
      {"blank", "   ", {"名前を選択して下さい"}, true, 0},
      {"seven full-width characters", "あいうえおかき", {"入力した名前が長すぎます"}, true, 0},
      {"thirteen half-width characters", "abcdefghijklm", {"入力した名前が長すぎます"}, true, 0},
      {"a double quote", "a\"b", {kUnusable}, true, 0},
      {"brackets", "[名]", {kUnusable}, true, 0},
      {"an emoji", "😀", {std::string(kUnusable) + "\n（「😀」は使えません）"}, true, 0},
      {"an accent", "Zoë", {std::string(kUnusable) + "\n（「ë」は使えません）"}, true, 0},
      {"the euro sign", "5€", {std::string(kUnusable) + "\n（「€」は使えません）"}, true, 0},
      {"a CPU character's name", "すみれ", {"同一名のＣＰＵが存在しています"}, true, 0},
      {"an existing player", "花子", {}, false, 2},
      {"an existing player with blanks", "  太郎 ", {}, false, 1},
      {"six full-width characters, new", "あいうえおか", {}, false, 3},
      {"twelve half-width characters, new", "abcdefghijkl", {}, false, 3},
      {"an apostrophe, new", "O'Neil", {}, false, 3},
  };
  // Each row starts from the same fresh file, so the player created by one row cannot turn the
  // next row's name into an existing one.
  const std::string fresh = store::test::ReadBytes(data.file());
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::filesystem::remove(data.file());
    { std::ofstream(data.file(), std::ios::binary) << fresh; }
    // Clears the messages recorded by the row before.
    dialogs = {};
    auto w = Open();
    Start(*w, r.typed);
    EXPECT_EQ(dialogs.infos, r.infos);
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(w->isVisible(), r.stays);
    EXPECT_EQ(w->humanUserCode(), r.code);
    // Code 3 means a new player was made: the row keeps the trimmed name, starts at rating 1500,
    // has sound 11, and leaves the file's checksum valid.
    if (r.code == 3) {
      const auto row = store.LoadUser(3, false);
      ASSERT_TRUE(row.ok() && row->has_value());
      EXPECT_EQ((*row)->name, store::TrimName(r.typed.toStdString()));
      EXPECT_EQ((*row)->stats.rating, 1500.0f);
      EXPECT_TRUE(store.LoadSound(3, 11)->has_value());
      EXPECT_TRUE(*store.VerifyChecksum());
    }
  }
}

TEST_F(NameWindowTest, EnterInTheNameStartsAsTheButtonDoes) {
  auto w = Open();
  Names(*w)->setEditText("花子");
  // Return in the combo's line edit starts just as the button does.
  QTest::keyClick(Names(*w)->lineEdit(), Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->humanUserCode(), 2);
  EXPECT_EQ(Names(*w)->count(), 2);  // typing adds nothing to the list
}

TEST_F(NameWindowTest, ANewPlayerBeyondTheLastHumanCodeIsRefused) {
  // Once code 1000 is taken, a new name is refused with the limit message and the window stays
  // open.
  ASSERT_TRUE(store.AddUserStats(StatsDelta{1000, "千人目", false, {}}).ok());
  auto w = Open();
  Start(*w, "新人");
  EXPECT_EQ(dialogs.infos, std::vector<std::string>({"登録できる最大人数を超えました"}));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->humanUserCode(), 0);
}

TEST_F(NameWindowTest, AFailedListReadShowsItsTag) {
  // The file is gone before LoadNames, so the list read fails with tag ERR24 and the window is
  // never shown.
  std::filesystem::remove(data.file());
  NameWindow w(store, dialogs, data.path(), "login");
  EXPECT_FALSE(w.LoadNames());
  EXPECT_EQ(dialogs.errors, std::vector<std::string>({"予期しないエラーが発生しました(ERR24 =14)"}));
  EXPECT_EQ(w.humanUserCode(), 0);
}

TEST_F(NameWindowTest, AFailedLookupShowsItsTagAndCloses) {
  auto w = Open();
  // Here the list loads, but the file is gone before Start, so the name lookup fails with tag
  // ERR25 and the window closes with no player.
  std::filesystem::remove(data.file());
  Start(*w, "新人");
  EXPECT_EQ(dialogs.errors, std::vector<std::string>({"予期しないエラーが発生しました(ERR25 =14)"}));
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->humanUserCode(), 0);
}

TEST_F(NameWindowTest, AFailedCreationShowsWhatFailedAndCloses) {
  // The trigger aborts every insert into 効果音マスタ, so creating the player fails at its sound rows.
  Outside(data.file(),
          "CREATE TRIGGER refuse BEFORE INSERT ON 効果音マスタ BEGIN SELECT RAISE(ABORT, 'no'); END");
  auto w = Open();
  Start(*w, "新人");
  // Both failures are shown in this order, and no row for code 3 is left behind.
  EXPECT_EQ(dialogs.errors,
            std::vector<std::string>({"効果音マスタの生成に失敗しました", "ユーザーマスタの更新処理に失敗しました"}));
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->humanUserCode(), 0);
  EXPECT_FALSE(store.LoadUser(3, false)->has_value());
}

TEST_F(NameWindowTest, ClosingByTheFrameLeavesNoPlayerChosen) {
  auto w = Open();
  // すみれ is refused, so the window is still open when the frame closes it.
  Start(*w, "すみれ");
  ASSERT_TRUE(w->isVisible());
  w->close();
  EXPECT_FALSE(w->isVisible());
  // Closing by the frame rejects the dialog and keeps humanUserCode at 0.
  EXPECT_EQ(w->result(), QDialog::Rejected);
  EXPECT_EQ(w->humanUserCode(), 0);
}

}  // namespace
}  // namespace mj::ui::test
