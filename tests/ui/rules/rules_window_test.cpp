// The rules screen in its three forms, and what its closing step stores.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <set>

#include "rules/rule_catalog.h"
#include "store/data_store.h"
#include "store/schema_names.h"
#include "tests/support/fake_dialogs.h"
#include "tests/ui/table_window_fixture.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control_names.h"
#include "ui/rules/rules_window.h"
#include "ui/session.h"

namespace mj::ui::test {
namespace {

// The shipped file owns these rules and no others.
constexpr int kShippedOwned[] = {1, 2, 4, 14, 16, 18, 38, 53, 56, 57, 58};

class RulesWindowTest : public ::testing::Test {
 protected:
  // Each test opens a store on its own copy of the data file, reporting through the fake dialogs.
  RulesWindowTest() : store(data.file(), dialogs) {}

  // Only the menu form gets the store and the rule file folder; Context leaves them unset, so the
  // Table and Stage tests run without the data file.
  RulesScreenContext MenuContext(std::int32_t experience = 0) {
    RulesScreenContext c;
    c.form = RulesScreenForm::MainMenu;
    c.experience = experience;
    c.store = &store;
    c.ruleFileFolder = data.path();
    return c;
  }
  static RulesScreenContext Context(RulesScreenForm form, int stage = 0) {
    RulesScreenContext c;
    c.form = form;
    c.stageNumber = stage;
    return c;
  }
  // The rule lists are indexed by rule code, so List(w, 14) is rule 14's list.
  static QComboBox* List(QWidget& w, int code) { return FindControl<QComboBox>(&w, QStringLiteral("cmbRule"), code); }
  static QPushButton* ButtonOf(QWidget& w, const char* name) {
    return FindControl<QPushButton>(&w, QString::fromLatin1(name));
  }
  // Picks an entry as the player does, through the list's activation.
  static void Pick(QWidget& w, int code, int position) {
    QComboBox* list = List(w, code);
    list->setCurrentIndex(position);
    emit list->activated(position);
  }
  // A missing or unreadable row fails the expectation and gives -99, a value no stored flag in
  // these tests takes.
  int StoredFlag(int code) {
    auto row = store.LoadRule(static_cast<std::int16_t>(code));
    EXPECT_TRUE(row.ok() && row->has_value());
    return row.ok() && row->has_value() ? (*row)->flag : -99;
  }
  // Rules 1..kRuleCount come first, then the local yaku; rule c is at index c - 1 and local yaku y
  // at kRuleCount + (y - kFirstLocalYaku), so 105 is at kRuleCount + 4.
  std::vector<int> StoredFlags() {
    std::vector<int> flags;
    for (int code = 1; code <= kRuleCount; ++code) flags.push_back(StoredFlag(code));
    for (int code = kFirstLocalYaku; code <= kLastLocalYaku; ++code) flags.push_back(StoredFlag(code));
    return flags;
  }

  DataFolder data;
  mj::test::FakeDialogs dialogs;
  store::DataStore store;
  RuleSet rules = RuleSet::Defaults();
};

TEST_F(RulesWindowTest, FromTheMenuItReadsTheFileAndShowsOwnershipByColour) {
  // Rule 1 is changed in the file before Prepare, so the screen must take its values from the file
  // and not from the defaults in rules.
  store::test::Outside(data.file(), "UPDATE ルールマスタ SET ルールフラグ = 3 WHERE コード = 1");
  RulesWindow w(rules, MenuContext(), dialogs);
  ASSERT_TRUE(w.Prepare());
  EXPECT_EQ(w.objectName(), "Form3");
  EXPECT_EQ(w.windowTitle(), "つばきや ルール設定画面");
  EXPECT_TRUE(dialogs.infos.empty());
  EXPECT_EQ(rules[1], 3);
  EXPECT_EQ(List(w, 1)->currentIndex(), 3);
  EXPECT_EQ(List(w, 1)->currentText(), "東南戦 西入有り");
  // Rule 21's list holds eleven choices.
  EXPECT_EQ(List(w, 21)->count(), 11);
  const std::set<int> owned(std::begin(kShippedOwned), std::end(kShippedOwned));
  for (int code = 1; code <= kRuleCount; ++code) {
    SCOPED_TRACE(code);
    const bool isOwned = owned.count(code) > 0;
    EXPECT_EQ(rules.ruleOwned[static_cast<std::size_t>(code)], isOwned);
    EXPECT_EQ(List(w, code)->property("owned").toBool(), isOwned);
    // A not-owned rule's list is painted in the grey 192,192,192; an owned one is not.
    EXPECT_EQ(List(w, code)->palette().color(QPalette::Button) == QColor(192, 192, 192), !isOwned);
    EXPECT_EQ(FindControl<QLabel>(&w, QStringLiteral("lblRule"), code)->text().toStdString(),
              std::string(RuleInfoOf(code).label));
  }
  // Eleven rules are owned (the eleven codes in kShippedOwned) out of 58.
  EXPECT_EQ(FindControl<QLabel>(&w, QStringLiteral("lblCount"))->text(), "11/58");
  for (const char* name : {"cmdOK", "cmdDefault", "cmdLocal"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ButtonOf(w, name)->isHidden());
  }
}

TEST_F(RulesWindowTest, TheOrangeRulesCarryTheNote) {
  RulesWindow w(rules, MenuContext(), dialogs);
  ASSERT_TRUE(w.Prepare());
  EXPECT_EQ(FindControl<QLabel>(&w, QStringLiteral("lblNote"))->text().toStdString(), std::string(kOrangeNoteText));
  // Rule 55 is checked to show the orange fill starts at 56; 56 to 58 are filled with a strongly
  // red colour.
  for (int code = 55; code <= 58; ++code) {
    SCOPED_TRACE(code);
    const QLabel* label = FindControl<QLabel>(&w, QStringLiteral("lblRule"), code);
    const bool orange = code >= 56;
    EXPECT_EQ(label->autoFillBackground(), orange);
    if (orange) {
      EXPECT_GT(label->palette().color(QPalette::Window).red(), 200);
    }
  }
}

TEST_F(RulesWindowTest, AnOwnedRuleTakesTheEntryANotOwnedOneSnapsBack) {
  RulesWindow w(rules, MenuContext(), dialogs);
  ASSERT_TRUE(w.Prepare());
  Pick(w, 14, 1);  // 喰いタン, owned
  EXPECT_EQ(rules[14], 1);
  Pick(w, 51, 0);  // 順位ウマ, not owned
  EXPECT_EQ(rules[51], 3);
  // The list itself also returns to entry 3, rule 51's value.
  EXPECT_EQ(List(w, 51)->currentIndex(), 3);
}

TEST_F(RulesWindowTest, FromTheTableNothingChangesAndClosingAsksNothing) {
  // Rule 14 is set before opening, so the snap-back below must keep a value that is not a default.
  rules.value[14] = 1;
  const RuleSet before = rules;
  RulesWindow w(rules, Context(RulesScreenForm::Table), dialogs);
  ASSERT_TRUE(w.Prepare());
  // The table form says once, on Prepare, that rules cannot change after a game starts.
  EXPECT_EQ(dialogs.infos, std::vector<std::string>({"ゲーム開始後にルール変更はできません"}));
  EXPECT_EQ(w.windowTitle(), "つばきや ルール設定画面");
  EXPECT_TRUE(ButtonOf(w, "cmdDefault")->isHidden());
  EXPECT_FALSE(ButtonOf(w, "cmdLocal")->isHidden());
  for (int code : {1, 14, 58}) {
    SCOPED_TRACE(code);
    // Every pick, on owned and not-owned rules alike, is undone: the list goes back to the rule's
    // value.
    Pick(w, code, 0);
    EXPECT_EQ(List(w, code)->currentIndex(), before[code]);
  }
  w.show();
  // OK closes the table form without a save question, and the rules are unchanged.
  QTest::mouseClick(ButtonOf(w, "cmdOK"), Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(rules, before);
  EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(RulesWindowTest, TheStageFormIsCaptionedWithTheStageAndSaysNothing) {
  RulesWindow w(rules, Context(RulesScreenForm::Stage, 8), dialogs);
  ASSERT_TRUE(w.Prepare());
  EXPECT_EQ(w.windowTitle(), "つばきや STAGE 8 ルール確認");
  EXPECT_TRUE(dialogs.infos.empty());
  EXPECT_TRUE(ButtonOf(w, "cmdDefault")->isHidden());
  // Picking entry 4 leaves rule 1 at 1, the value cmdDefault restores in a later test, so the
  // stage form also ignores picks.
  Pick(w, 1, 4);
  EXPECT_EQ(rules[1], 1);
  w.reject();
  EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(RulesWindowTest, AMissingDataFileIsReportedWithItsTagAndTheScreenStaysShut) {
  // Without the data file Prepare fails with one ERR33 error and the screen is not shown; closing
  // it afterwards asks nothing.
  std::filesystem::remove(data.file());
  RulesWindow w(rules, MenuContext(), dialogs);
  EXPECT_FALSE(w.Prepare());
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_TRUE(dialogs.errors[0].starts_with("予期しないエラーが発生しました(ERR33 =")) << dialogs.errors[0];
  EXPECT_TRUE(dialogs.errors[0].ends_with(")"));
  w.reject();
  EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(RulesWindowTest, TheCountLabel) {
  RuleSet all = RuleSet::Defaults();
  RuleSet some = all;
  // Disowning codes 8 to 58 leaves seven owned, shown zero-padded as 07.
  for (int code = 8; code <= kRuleCount; ++code) some.ruleOwned[static_cast<std::size_t>(code)] = false;
  RuleSet allButOne = all;
  allButOne.ruleOwned[30] = false;
  const struct {
    const char* name;
    const RuleSet& rules;
    std::int32_t experience;
    const char* text;
  } rows[] = {
      {"seven owned", some, 9999, "07/58"},
      {"57 owned", allButOne, 9999, "57/58"},
      {"all owned, experience short", all, 3999, "58/58"},
      {"all owned and 4000", all, 4000, "COMPLETE!!"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(RulesWindow::CountText(row.rules, row.experience), row.text);
  }
}

TEST_F(RulesWindowTest, ClosingStoresExactlyTheChangedValues) {
  RulesWindow w(rules, MenuContext(), dialogs);
  ASSERT_TRUE(w.Prepare());
  // The snapshot is taken after Prepare, so it holds the file as the screen found it.
  std::vector<int> expected = StoredFlags();
  Pick(w, 1, 0);
  Pick(w, 38, 3);
  Pick(w, 14, 1);
  Pick(w, 14, 0);  // back as it was: not a change
  // The window holds a reference to rules, so a local yaku switched directly on them counts as a
  // change too.
  rules.SetLocalYaku(105, 1);
  // Rule 1 is index 0, rule 38 index 37 and local yaku 105 index kRuleCount + 4; the undone change
  // to rule 14 leaves its entry as it was.
  expected[0] = 0;
  expected[37] = 3;
  expected[kRuleCount + 4] = 1;
  w.accept();
  // One question is asked, and with the default answer the changed values are stored.
  EXPECT_EQ(dialogs.questions, std::vector<std::string>({"保存して終了しますか？"}));
  EXPECT_EQ(StoredFlags(), expected);
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(RulesWindowTest, DefaultsThenNoLeaveEverythingAsItWasAtOpening) {
  // The file starts with rule 1 at 0 and local yaku 110 on, so the defaults button has something
  // to undo.
  store::test::Outside(data.file(), "UPDATE ルールマスタ SET ルールフラグ = 0 WHERE コード = 1;"
                                    "UPDATE ルールマスタ SET ルールフラグ = 1 WHERE コード = 110");
  RulesWindow w(rules, MenuContext(), dialogs);
  ASSERT_TRUE(w.Prepare());
  const RuleSet atOpen = rules;
  const std::vector<int> stored = StoredFlags();
  QTest::mouseClick(ButtonOf(w, "cmdDefault"), Qt::LeftButton);
  EXPECT_EQ(rules[1], 1);
  EXPECT_EQ(List(w, 1)->currentIndex(), 1);
  EXPECT_FALSE(rules.LocalYakuOn(110));
  // Answering No on close brings rules back to how they were at opening and leaves the file as it
  // was.
  dialogs.answerYes = false;
  w.reject();
  EXPECT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(rules, atOpen);
  EXPECT_EQ(StoredFlags(), stored);
}

TEST_F(RulesWindowTest, NothingChangedNothingAsked) {
  RulesWindow w(rules, MenuContext(), dialogs);
  ASSERT_TRUE(w.Prepare());
  const std::vector<int> stored = StoredFlags();
  const int held = rules[2];
  // Moving rule 2 away and back again leaves nothing to store, so closing asks no question.
  Pick(w, 2, 5);
  Pick(w, 2, held);
  w.accept();
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_EQ(StoredFlags(), stored);
}

TEST_F(RulesWindowTest, AFailedStoreStopsWithItsMessageAndKeepsTheEdits) {
  RulesWindow w(rules, MenuContext(), dialogs);
  ASSERT_TRUE(w.Prepare());
  Pick(w, 1, 0);
  Pick(w, 2, 6);
  // Rule 2's row is gone: rule 1 is stored, then the store of rule 2 fails.
  store::test::Outside(data.file(), "DELETE FROM ルールマスタ WHERE コード = 2");
  w.accept();
  // The store stops with its own message; rule 1, stored before the failure, stays stored, and the
  // edit to rule 2 is kept in rules.
  EXPECT_EQ(dialogs.errors, std::vector<std::string>({"予期せぬエラーが発生し正常に更新されませんでした"}));
  EXPECT_EQ(StoredFlag(1), 0);
  EXPECT_EQ(rules[2], 6);
}

TEST_F(RulesWindowTest, TheMenuFormEditsTheSessionsRules) {
  // OpenRulesFromMenu builds the menu-form window over the session's rules and store; the handler
  // edits rule 4 and accepts.
  Session session;
  session.dataFolder = data.path();
  session.store = std::make_unique<store::DataStore>(data.file(), dialogs);
  session.players[1].experience = 0;
  WhenShown<RulesWindow>([&](RulesWindow* w) {
    EXPECT_TRUE(w->IsEditable());
    Pick(*w, 4, 0);
    w->accept();
  });
  OpenRulesFromMenu(session, dialogs, nullptr);
  EXPECT_EQ(session.rules[4], 0);
  EXPECT_EQ(StoredFlag(4), 0);
  // At experience 0, rule 51 is loaded as not owned.
  EXPECT_EQ(session.rules.ruleOwned[51], false);
}

TEST(RulesFromTheTable, TheMenuShowsTheGamesRulesReadOnly) {
  TableSetup setup = FourPlayers(false);
  // The game's rules differ from the defaults in rule 1's value and rule 5's ownership, so the
  // window must show these and not the file's.
  setup.rules.value[1] = 0;
  setup.rules.ruleOwned[5] = false;
  TableWindowFixture table(setup);
  table.window.OpenTable();
  QAction* action = FindControl<QAction>(&table.window, QStringLiteral("MENU_R"));
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isEnabled());
  bool shown = false;
  WhenShown<RulesWindow>([&](RulesWindow* w) {
    shown = true;
    EXPECT_FALSE(w->IsEditable());
    EXPECT_EQ(w->context().form, RulesScreenForm::Table);
    EXPECT_EQ(FindControl<QComboBox>(w, QStringLiteral("cmbRule"), 1)->currentIndex(), 0);
    EXPECT_FALSE(FindControl<QComboBox>(w, QStringLiteral("cmbRule"), 5)->property("owned").toBool());
    w->accept();
  });
  // Triggering MENU_R opens the window; shown confirms the handler ran.
  action->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(table.dialogs.infos, std::vector<std::string>({"ゲーム開始後にルール変更はできません"}));
  EXPECT_TRUE(table.dialogs.questions.empty());
  // The game's rules are unchanged after the read-only window closes.
  EXPECT_EQ(table.window.Table().State().rules, setup.rules);
}

}  // namespace
}  // namespace mj::ui::test
