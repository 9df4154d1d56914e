// Form12 on a copy of the shipped file: which stages can be played, the
// rules check, starting a stage, and the player's rules put back.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "rules/stage_presets.h"
#include "store/data_store_records.h"
#include "tests/support/fake_dialogs.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control_names.h"
#include "ui/rules/rules_window.h"
#include "ui/stage/stage_window.h"
#include "ui/table/table_setup.h"

namespace mj::ui::test {
namespace {

using store::test::Outside;

// Each test opens Form12 on its own data folder with player 1, a fixed rule set and local yaku 101
// and 133 on, and keeps a copy in own so the rules can be compared after the window closes.
class StageWindowTest : public ::testing::Test {
 protected:
  StageWindowTest() {
    session.dataFolder = data.path();
    session.store = std::make_unique<store::DataStore>(data.file(), dialogs);
    session.humanUserCode = 1;
    session.rules = *RuleSet::FromString("4612322111111100000120111101010001011410101110000300111111");
    session.rules.SetLocalYaku(101, 1);
    session.rules.SetLocalYaku(133, 1);
    own = session.rules;
  }
  StageWindow& Open() {
    // The callback stands in for the rules screen and records the rules and stage it was given,
    // plus the session's stage number at that moment, so a test sees what the window had set while
    // the check ran.
    window = std::make_unique<StageWindow>(session, dialogs, [this](const RuleSet& rules, int stage, QWidget*) {
      shownRules = rules;
      shownStage = stage;
      stageDuringCheck = session.mode.stageNumber;
    });
    // Load reads progress from the file; a failure is reported, but the window is still shown and
    // returned.
    EXPECT_TRUE(window->Load());
    window->show();
    return *window;
  }
  // Marks the rows from 1006 up to 1005 + upTo as enabled, which the window reads as stages 1 to
  // upTo cleared; Clear(2) touches 1006 and 1007 and makes stages 1 to 3 playable.
  void Clear(int upTo) {
    Outside(data.file(), "UPDATE ユーザーマスタ SET 有効フラグ = 1 WHERE コード BETWEEN 1006 AND " +
                             std::to_string(1005 + upTo));
  }
  // Controls sharing one name are indexed from 0, so stage k is index k - 1.
  QGroupBox* Frame(int k) { return FindControl<QGroupBox>(window.get(), QStringLiteral("STAGE_FRAME"), k - 1); }
  QLabel* Condition(int k) { return FindControl<QLabel>(window.get(), QStringLiteral("JOKEN_LBL"), k - 1); }
  QPushButton* StartButton(int k) { return FindControl<QPushButton>(window.get(), QStringLiteral("START_CMD"), k - 1); }
  QPushButton* RulesButton(int k) { return FindControl<QPushButton>(window.get(), QStringLiteral("RULE_CMD"), k - 1); }
  // The stages the window lets the player start.
  std::vector<int> PlayableSet() {
    std::vector<int> playable;
    for (int k = 1; k <= kStageCount; ++k) {
      // A stage's start and rules buttons are enabled together, so either one tells whether it can
      // be played.
      EXPECT_EQ(StartButton(k)->isEnabled(), RulesButton(k)->isEnabled()) << k;
      if (StartButton(k)->isEnabled()) playable.push_back(k);
    }
    return playable;
  }

  DataFolder data;
  mj::test::FakeDialogs dialogs;
  Session session;
  RuleSet own;
  std::unique_ptr<StageWindow> window;
  RuleSet shownRules;
  int shownStage = 0;
  // -1 means the callback never ran.
  int stageDuringCheck = -1;
};

TEST_F(StageWindowTest, AFreshFileOffersStageOneOnly) {
  Open();
  EXPECT_EQ(window->objectName(), "Form12");
  EXPECT_EQ(window->windowTitle(), "つばきや ステージモード画面");
  EXPECT_EQ(PlayableSet(), std::vector<int>{1});
  EXPECT_EQ(Frame(1)->title(), "STAGE 1");
  EXPECT_EQ(Condition(1)->text(), "鳴きなしルールの試合で\n１位になって下さい");
  for (int k = 2; k <= kStageCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Frame(k)->title(), QStringLiteral("STAGE ") + QString::number(k));
    // Stages not yet open show a hidden condition that begins with ？？？ and leaves out the request.
    EXPECT_TRUE(Condition(k)->text().startsWith(QStringLiteral("？？？")));
    EXPECT_FALSE(Condition(k)->text().contains(QStringLiteral("下さい")));
  }
}

TEST_F(StageWindowTest, EveryClearedStageAndTheNextArePlayable) {
  struct Row {
    int cleared;
    std::vector<int> playable;
  } rows[] = {{2, {1, 2, 3}}, {14, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cleared);
    Clear(row.cleared);
    Open();
    EXPECT_EQ(PlayableSet(), row.playable);
    // Each cleared frame has COMPLETE!! appended to its title, while the first uncleared one keeps
    // the plain title.
    for (int k = 1; k <= row.cleared; ++k) EXPECT_TRUE(Frame(k)->title().endsWith(QStringLiteral(" COMPLETE!!"))) << k;
    EXPECT_EQ(Frame(row.cleared + 1)->title(), QStringLiteral("STAGE ") + QString::number(row.cleared + 1));
    // std::string sizes count UTF-8 bytes, so 27 is nine three-byte characters, such as the
    // closing １位になって下さい of stage 4's title, and the label breaks the line just before them.
    EXPECT_EQ(Condition(row.cleared + 1)->text().toStdString(), StageConditionTitle(row.cleared + 1).insert(
                                                                     StageConditionTitle(row.cleared + 1).size() - 27, "\n"));
  }
  // With rows for 15 stages enabled, every frame shows as complete.
  Clear(15);
  Open();
  for (int k = 1; k <= kStageCount; ++k) EXPECT_TRUE(Frame(k)->title().endsWith(QStringLiteral(" COMPLETE!!"))) << k;
}

TEST_F(StageWindowTest, CheckingTheRulesThenClosingPutsThePlayersRulesBack) {
  Clear(8);
  Open();
  // Stage 8 is cleared, so its rules button is enabled.
  QTest::mouseClick(RulesButton(8), Qt::LeftButton);
  EXPECT_EQ(shownStage, 8);
  // During the check the session carries stage 8, and the preset has local yaku 101 off even
  // though the player's rules have it on.
  EXPECT_EQ(stageDuringCheck, 8);
  EXPECT_EQ(shownRules.ToString(), "3102112001120111112012010011101111100111001001111031100000");
  EXPECT_FALSE(shownRules.LocalYakuOn(101));
  // Once the check returns, the stage number is back to 0, but the preset stays in the session
  // until the window closes, which puts own back.
  EXPECT_EQ(session.mode.stageNumber, 0);
  EXPECT_EQ(session.rules.ToString(), shownRules.ToString()) << "the preset stays while the window is open";
  window->close();
  EXPECT_EQ(session.rules, own);
  EXPECT_EQ(session.mode.stageNumber, 0);
}

TEST_F(StageWindowTest, RulesCheckShowsTheRulesScreensStageForm) {
  Clear(7);
  window = std::make_unique<StageWindow>(session, dialogs, [this](const RuleSet& rules, int stage, QWidget* parent) {
    // The real rules screen is opened in its stage form, and the handler registered below closes
    // it as soon as it shows so that CheckRules can return.
    OpenRulesForStage(rules, stage, 0, dialogs, parent);
  });
  ASSERT_TRUE(window->Load());
  window->show();
  QString title;
  WhenShown<RulesWindow>([&](RulesWindow* rules) {
    title = rules->windowTitle();
    rules->close();
  });
  // Clear(7) leaves stage 8 as the next open stage.
  window->CheckRules(8);
  EXPECT_EQ(title, "つばきや STAGE 8 ルール確認");
  EXPECT_EQ(session.mode.stageNumber, 0);
  EXPECT_TRUE(dialogs.questions.empty()) << "the stage form stores nothing and asks nothing";
  window->close();
  EXPECT_EQ(session.rules, own);
}

TEST_F(StageWindowTest, StartingAStageOpensTheTableWithItsRulesAndTitle) {
  Clear(3);
  Open();
  // A rules check on stage 2 comes first; the stage 4 start that follows hides the window and
  // leaves stage 4 in the session.
  QTest::mouseClick(RulesButton(2), Qt::LeftButton);
  QTest::mouseClick(StartButton(4), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(session.mode.stageNumber, 4);
  // The table setup built from the session carries stage 4, its rule string with local yaku 133
  // off, and a title suffix holding the stage's condition.
  const TableSetup setup = TableSetupFor(session);
  EXPECT_EQ(setup.mode.stageNumber, 4);
  EXPECT_EQ(setup.rules.ToString(), "3102112001101011112012010011101110100211001001111031101000");
  EXPECT_FALSE(setup.rules.LocalYakuOn(133));
  EXPECT_EQ(setup.titleSuffix, " ＜STAGE 4 試合中に三色同順を和了して１位になって下さい＞");
}

TEST_F(StageWindowTest, AStageNotYetOpenCannotBeStarted) {
  Open();
  // On a fresh file only stage 1 is open, so Start(3) changes nothing and the window stays.
  window->Start(3);
  EXPECT_EQ(session.mode.stageNumber, 0);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(StageWindowTest, UnreadableProgressShowsTheMessageAndNoWindow) {
  // Without the user table the progress cannot be read, so RunStageWindow returns 0 with one error
  // and leaves the player's rules untouched.
  Outside(data.file(), "DROP TABLE ユーザーマスタ");
  EXPECT_EQ(RunStageWindow(session, dialogs, nullptr, nullptr), 0);
  EXPECT_EQ(dialogs.errors, std::vector<std::string>{"ユーザー情報の取得に失敗しました"});
  EXPECT_EQ(session.rules, own);
}

TEST_F(StageWindowTest, TheRewardIsShownOnceAndOpensTheNextStage) {
  store::DataStoreRecords records(*session.store);
  // Unlocking the same character twice shows the reward only once.
  ASSERT_TRUE(records.UnlockCharacter(1).ok());
  ASSERT_TRUE(records.UnlockCharacter(1).ok());
  ASSERT_EQ(dialogs.infos.size(), 1u);
  EXPECT_TRUE(dialogs.infos[0].starts_with("新キャラクター「")) << dialogs.infos[0];
  EXPECT_TRUE(dialogs.infos[0].ends_with("」を入手しました"));
  // The unlock also counts as stage 1 cleared, so stage 2 opens.
  Open();
  EXPECT_EQ(PlayableSet(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(window->Cleared(1));
}

}  // namespace
}  // namespace mj::ui::test
