// The records window: the list and its order, every figure in its format,
// the yaku slots and their caption, the maintenance buttons, and the
// players read again on closing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "hand/settlement.h"
#include "hand/win_evaluation.h"
#include "hand/yaku_codes.h"
#include "store/data_store_records.h"
#include "store/new_player.h"
#include "tests/support/fake_dialogs.h"
#include "tests/ui/session_fixture.h"
#include "ui/control_names.h"
#include "ui/records/records_window.h"

namespace mj::ui::test {
namespace {

using store::test::Outside;

struct RecordsFixture {
  // Adds a second human, user 2 named 花子, beside the run's own player, user 1, so the list,
  // deletion and per-player figures have another human to work on.
  RecordsFixture() : session(StartSession(data, dialogs)) {
    EXPECT_TRUE(store::CreatePlayer(store(), 2, "花子", data.path()).ok());
  }
  store::DataStore& store() { return *session->store; }
  // A missing label reads as (missing), so a wrong control name fails the comparison instead of
  // dereferencing null.
  QString Text(const QString& name, int index = -1) const {
    const QLabel* label = FindControl<QLabel>(window.get(), name, index);
    return label != nullptr ? label->text() : QStringLiteral("(missing)");
  }
  QComboBox* Names() const { return FindControl<QComboBox>(window.get(), "Combo1"); }
  // findText gives -1 for an unknown name, which leaves nothing selected. The tests read labels
  // straight after this, relying on the index change to refresh them.
  void Select(const QString& name) { Names()->setCurrentIndex(Names()->findText(name)); }
  QPushButton* Button(const char* name) const { return FindControl<QPushButton>(window.get(), name); }
  QString Caption() const { return FindControl<QGroupBox>(window.get(), "Frame1")->title(); }
  // Each call builds a new window and drops any earlier one. When LoadEntries fails, the window is
  // kept but never shown, and false is returned.
  bool Open() {
    window = std::make_unique<RecordsWindow>(*session, dialogs);
    if (!window->LoadEntries()) return false;
    window->show();
    return true;
  }
  // Adds count wins for each code from first to last inclusive, named 役 followed by the code, so
  // codes 2 to 4 give 役2, 役3 and 役4.
  void WinYaku(std::int16_t user, int first, int last, int count = 1) {
    for (int code = first; code <= last; ++code) {
      EXPECT_TRUE(store().AddYakuWins(user, static_cast<std::int16_t>(code), "役" + std::to_string(code), count).ok());
    }
  }

  DataFolder data;
  mj::test::FakeDialogs dialogs;
  std::optional<Session> session;
  std::unique_ptr<RecordsWindow> window;
};

TEST(RecordsWindow, ListsHumansThenEnabledCharactersAndSelectsThePlayer) {
  RecordsFixture f;
  ASSERT_TRUE(f.session);
  ASSERT_TRUE(f.Open());
  // Humans come first, 太郎 then 花子, followed by the characters in the order LoadUsers(true) returns
  // them.
  std::vector<std::string> expected = {"太郎", "花子"};
  const Result<std::vector<store::UserRow>> cpus = f.store().LoadUsers(true);
  ASSERT_TRUE(cpus.ok());
  for (const store::UserRow& cpu : *cpus) expected.push_back(cpu.name);
  std::vector<std::string> listed;
  for (int i = 0; i < f.Names()->count(); ++i) listed.push_back(f.Names()->itemText(i).toStdString());
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(f.Names()->currentText(), QStringLiteral("太郎"));
  EXPECT_EQ(f.Text("CPUXX_LBL"), QStringLiteral("人間"));
  // expected[2] is the first character, so the type label switches to ＣＰＵ.
  f.Select(QString::fromStdString(expected[2]));
  EXPECT_EQ(f.Text("CPUXX_LBL"), QStringLiteral("ＣＰＵ"));
}

TEST(RecordsWindow, ShowsEveryFigureInItsFormat) {
  RecordsFixture f;
  ASSERT_TRUE(f.session);
  StatsDelta played{1, "", false, {}};
  played.amounts.games = 4;
  played.amounts.hands = 7;
  played.amounts.wins = 3;
  played.amounts.dealIns = 1;
  played.amounts.riichis = 2;
  played.amounts.points = -12;
  // Index 0 is unused: one first place, one second, no third and two fourth places over the four
  // games.
  played.amounts.places = {0, 1, 1, 0, 2};
  played.amounts.experience = 250;
  played.amounts.rating = 12.5f;
  ASSERT_TRUE(f.store().AddUserStats(played).ok());
  f.WinYaku(1, 29, 29, 2);    // a standard yakuman, twice
  f.WinYaku(1, 124, 124, 1);  // a local one
  f.WinYaku(1, 2, 4, 1);
  ASSERT_TRUE(f.Open());
  const std::pair<const char*, int> places[] = {{"1 回", 0}, {"1 回", 1}, {"0 回", 2}, {"2 回", 3}};
  for (const auto& [text, i] : places) EXPECT_EQ(f.Text("JUNIX_LBL", i), QString::fromUtf8(text)) << i;
  // The average place is (1×1 + 2×1 + 3×0 + 4×2) / 4 = 11 / 4 = 2.750.
  EXPECT_EQ(f.Text("HEIKI_LBL"), QStringLiteral("2.750 位"));
  // The rates divide by the seven hands: 3 wins give 42.857, 1 deal-in gives 14.286 and 2 riichis
  // give 28.571 percent.
  const char* basics[] = {"4 回", "7 局", "-12 点", "250 点", "42.857 ％", "14.286 ％", "28.571 ％", "0.000 ％", "3 回"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(f.Text("KIHON_LBL", i), QString::fromUtf8(basics[i])) << i;
  // The stored 12.5 shows on top of 1500.00, the figure 花子 shows with nothing recorded.
  EXPECT_EQ(f.Text("HYOUK_LBL"), QStringLiteral("1512.50"));
  // Five distinct codes were won (29, 124, 2, 3 and 4); how often each was won does not change the
  // count.
  EXPECT_EQ(f.Caption(), QStringLiteral("和了役 05/88"));
  // Row 0 holds slots 1 and 2, row 1 slots 3 and 4.
  EXPECT_EQ(f.Text("YAKUX_LBL", 0), QStringLiteral("？？？？？？？"));
  EXPECT_EQ(f.Text("KAISU_LBL", 0), QStringLiteral("0 回"));
  EXPECT_EQ(f.Text("YAKUX_LBL", 1), QStringLiteral("役2"));
  EXPECT_EQ(f.Text("KAISU_LBL", 1), QStringLiteral("1 回"));
  EXPECT_EQ(f.Text("YAKUX_LBL", 3), QStringLiteral("役4"));
  // Each scroll step moves two slots: label index i shows slot 2 × value + i + 1, so at value 1,
  // index 1 shows slot 4.
  FindControl<QScrollBar>(f.window.get(), "VScroll1")->setValue(1);
  EXPECT_EQ(f.Text("YAKUX_LBL", 1), QStringLiteral("役4")) << "one row down: two slots";
  // At the last position, 32, the first label shows slot 65.
  EXPECT_EQ(FindControl<QScrollBar>(f.window.get(), "VScroll1")->maximum(), 32);

  f.Select(QStringLiteral("花子"));
  EXPECT_EQ(f.Text("HEIKI_LBL"), QStringLiteral("0.000 位"));
  EXPECT_EQ(f.Text("HYOUK_LBL"), QStringLiteral("1500.00"));
  EXPECT_EQ(f.Caption(), QStringLiteral("和了役 00/88"));
}

TEST(RecordsWindow, AllEightyEightSlotsWonIsComplete) {
  RecordsFixture f;
  ASSERT_TRUE(f.session);
  // Codes 1–45, 50–52 and 101–139 make 45 + 3 + 39 = 87 slots. Code 140 makes 88, and the caption
  // then reads COMPLETE!! instead of a count.
  f.WinYaku(1, 1, 45);
  f.WinYaku(1, 50, 52);
  f.WinYaku(1, 101, 139);
  ASSERT_TRUE(f.Open());
  EXPECT_EQ(f.Caption(), QStringLiteral("和了役 87/88"));
  f.WinYaku(1, 140, 140);
  // Open builds a fresh window, so the 88th win is read anew.
  ASSERT_TRUE(f.Open());
  EXPECT_EQ(f.Caption(), QStringLiteral("和了役 COMPLETE!!"));
}

TEST(RecordsWindow, DeletingIsOfferedOnlyForAnotherHuman) {
  RecordsFixture f;
  ASSERT_TRUE(f.session);
  ASSERT_TRUE(f.Open());
  EXPECT_FALSE(f.Button("Command4")->isEnabled()) << "the player at this machine";
  f.Select(QStringLiteral("花子"));
  EXPECT_TRUE(f.Button("Command4")->isEnabled());
  // Index 2 is the first character in the list.
  f.Names()->setCurrentIndex(2);
  EXPECT_FALSE(f.Button("Command4")->isEnabled()) << "a CPU character";
}

TEST(RecordsWindow, DeletingAPlayerAsksAndReloadsTheList) {
  RecordsFixture f;
  ASSERT_TRUE(f.session);
  ASSERT_TRUE(f.Open());
  const int before = f.Names()->count();
  f.Select(QStringLiteral("花子"));
  // Answering No to the question leaves the player and the list as they were.
  f.dialogs.answerYes = false;
  QTest::mouseClick(f.Button("Command4"), Qt::LeftButton);
  EXPECT_EQ(f.Names()->count(), before);
  f.dialogs.answerYes = true;
  QTest::mouseClick(f.Button("Command4"), Qt::LeftButton);
  EXPECT_EQ(f.dialogs.questions.back(), "花子を削除してよろしいですか？\n（ローカル役の設定が元に戻ります）");
  EXPECT_EQ(f.Names()->count(), before - 1);
  EXPECT_EQ(f.Names()->findText(QStringLiteral("花子")), -1);
  // After the reload the selection returns to the run's own player, and the window stays open.
  EXPECT_EQ(f.Names()->currentText(), QStringLiteral("太郎"));
  EXPECT_FALSE(f.store().LoadUser(2, false)->has_value());
  EXPECT_TRUE(f.window->isVisible());
}

TEST(RecordsWindow, ResettingSwitchesTheRunsLocalYakuOffOnClosing) {
  RecordsFixture f;
  ASSERT_TRUE(f.session);
  // Local yaku 101 is switched on both in the store and in the run's rules.
  ASSERT_TRUE(f.store().SetRuleFlag(101, 1).ok());
  f.session->rules.SetLocalYaku(101, 1);
  f.WinYaku(1, 2, 6);
  ASSERT_TRUE(f.Open());
  EXPECT_EQ(f.Caption(), QStringLiteral("和了役 05/88"));
  // Command3 clears the won yaku at once, but the run's rule for 101 stays on until the window
  // closes.
  QTest::mouseClick(f.Button("Command3"), Qt::LeftButton);
  EXPECT_EQ(f.Caption(), QStringLiteral("和了役 00/88"));
  EXPECT_TRUE(f.session->rules.LocalYakuOn(101));
  // Command1 closes the window, and only then is local yaku 101 switched off, with no error shown.
  QTest::mouseClick(f.Button("Command1"), Qt::LeftButton);
  EXPECT_FALSE(f.session->rules.LocalYakuOn(101));
  EXPECT_TRUE(f.dialogs.errors.empty());
}

TEST(RecordsWindow, ClosingReadsTheSeatedPlayersAgain) {
  RecordsFixture f;
  ASSERT_TRUE(f.session);
  ASSERT_TRUE(f.Open());
  // Command2 takes its new name from the next scripted text answer and renames the run's player at
  // once, both in the run and in the list.
  f.dialogs.textAnswers = {std::string("次郎")};
  QTest::mouseClick(f.Button("Command2"), Qt::LeftButton);
  EXPECT_EQ(f.session->players[1].name, "次郎");
  EXPECT_EQ(f.Names()->currentText(), QStringLiteral("次郎"));
  const std::int16_t cpu = f.session->players[3].userCode;
  // These writes go straight to the data file, past the window and the run, so only reading the
  // players again on closing can pick them up.
  Outside(f.data.file(), "UPDATE ユーザーマスタ SET 経験値 = 420, 総合雀力 = 1490.5 WHERE コード = 1");
  Outside(f.data.file(), "UPDATE ユーザーマスタ SET ユーザー名称 = '新顔' WHERE コード = " + std::to_string(cpu));
  f.window->close();
  EXPECT_EQ(f.session->players[1].experience, 420);
  EXPECT_EQ(f.session->players[1].rating, 1490.5f);
  EXPECT_EQ(f.session->players[3].name, "新顔");
}

TEST(RecordsWindow, AFailedReadShowsItsTagAndNoWindow) {
  RecordsFixture f;
  ASSERT_TRUE(f.session);
  // Without the yaku table LoadEntries fails. Exactly one error appears, and its text begins with
  // the ERR11 tag; rfind at position 0 is a prefix test.
  Outside(f.data.file(), "DROP TABLE 役マスタ");
  EXPECT_FALSE(f.Open());
  ASSERT_EQ(f.dialogs.errors.size(), 1U);
  EXPECT_EQ(f.dialogs.errors[0].rfind("予期しないエラーが発生しました(ERR11 =", 0), 0U) << f.dialogs.errors[0];
}

TEST(RecordsWindow, AChomboAddsItsCountAndFillsItsSlot) {
  RecordsFixture f;
  ASSERT_TRUE(f.session);
  store::DataStoreRecords records(f.store());
  hand::StandardWinEvaluator evaluator;
  TableState s;
  s.players = f.session->players;
  s.isMaster = true;
  s.dealerSeat = 2;
  s.wallRemaining = 20;
  s.rules.value[21] = 1;
  // Seat 1's first yaku is chombo, so settling the hand twice records two chombo wins for user 1
  // under the name チョンボ.
  s.yakuList[1][0] = hand::yaku::kChombo;
  for (int hand = 0; hand < 2; ++hand) ASSERT_TRUE(hand::SettleHand(s, 1, evaluator, records).status.ok());
  const auto row = f.store().LoadYakuRecord(1, hand::yaku::kChombo);
  ASSERT_TRUE(row.ok() && row->has_value());
  EXPECT_EQ((*row)->winCount, 2);
  EXPECT_EQ((*row)->name, "チョンボ");

  ASSERT_TRUE(f.Open());
  FindControl<QScrollBar>(f.window.get(), "VScroll1")->setValue(32);
  // At scroll value 32, index 25 shows slot 2 × 32 + 25 + 1.
  EXPECT_EQ(f.Text("YAKUX_LBL", 25), QStringLiteral("チョンボ"));  // slot 90
  EXPECT_EQ(f.Text("KAISU_LBL", 25), QStringLiteral("2 回"));
  EXPECT_EQ(f.Caption(), QStringLiteral("和了役 00/88")) << "chombo slots do not count for completion";
}

}  // namespace
}  // namespace mj::ui::test
