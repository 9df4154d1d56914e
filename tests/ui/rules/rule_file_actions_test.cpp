// セーブ and ロード of the rules screen: names, questions and messages.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <deque>
#include <fstream>

#include "rules/rule_catalog.h"
#include "store/rule_file.h"
#include "tests/store/store_fixture.h"
#include "tests/support/fake_dialogs.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control_names.h"
#include "ui/rules/rule_file_actions.h"
#include "ui/rules/rules_window.h"

namespace mj::ui::test {
namespace {

namespace fs = std::filesystem;

// Answers the file dialogs from a list; cancels once it runs out.
class ScriptedChooser final : public RuleFileChooser {
 public:
  // Each Next call answers one opening of a dialog, in list order.
  explicit ScriptedChooser(std::deque<QString> names) : names_(std::move(names)) {}
  QString ChooseSaveName() override { return Next(); }
  QString ChooseOpenName() override { return Next(); }
  // Counts every request, including ones made after the list has run out, so a test can see how
  // many times an action asked again.
  int asked = 0;

 private:
  // An empty name is how a cancelled dialog comes back; once the list is used up every further
  // request is a cancel.
  QString Next() {
    ++asked;
    if (names_.empty()) return {};
    QString name = names_.front();
    names_.pop_front();
    return name;
  }
  std::deque<QString> names_;
};

// Types the name into the dialog's name box, as a player does.
void Type(QFileDialog* d, const char* name) {
  // ASSERT_NE returns from Type at once when the box is not found, so setText is never called
  // through a null pointer.
  QLineEdit* box = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(box, nullptr);
  box->setText(QString::fromUtf8(name));
}

class RuleFileActionsTest : public ::testing::Test {
 protected:
  // Name gives a file inside the test's temp folder as a QString, the form the chooser returns;
  // Path gives the same file as a std::string for the store functions.
  QString Name(const char* file) const { return QString::fromStdString((folder.path() / file).string()); }
  std::string Path(const char* file) const { return (folder.path() / file).string(); }
  // A file holding rules with rule 1 at 0 and rule 14 at 1.
  std::string GoodFile(const char* file = "good.T42") {
    // Rule 51 is also set to 1, which differs from the value ARuleNotOwnedIsRefusedByName expects
    // the rule to keep (3) and so triggers that test's message.
    RuleSet saved = RuleSet::Defaults();
    saved.value[1] = 0;
    saved.value[14] = 1;
    saved.value[51] = 1;
    // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(store::SaveRuleFile(Path(file), saved, false).outcome, store::RuleFileSaved::Saved);
    return Path(file);
  }

  store::test::TempFolder folder;
  mj::test::FakeDialogs dialogs;
  RuleSet rules = RuleSet::Defaults();
};

TEST_F(RuleFileActionsTest, ACancelledDialogDoesNothing) {
  // Both an empty name and the bare filter pattern count as a cancel: neither action reports
  // success, shows a message or writes a file.
  for (const QString& name : {QString(), QStringLiteral("*.T42")}) {
    ScriptedChooser chooser({name});
    EXPECT_FALSE(SaveRulesToFile(rules, chooser, dialogs));
    EXPECT_FALSE(LoadRulesFromFile(rules, chooser, dialogs));
  }
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_TRUE(dialogs.infos.empty());
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(RuleFileActionsTest, SavingAnotherKindOfNameAsksAgainAndLowerCaseWillDo) {
  // The first name has the wrong extension and is refused with one error and a new request; the
  // second ends in lower-case .t42 and is accepted, so the extension check ignores case.
  ScriptedChooser chooser({Name("rules.txt"), Name("rules.t42")});
  EXPECT_TRUE(SaveRulesToFile(rules, chooser, dialogs));
  EXPECT_EQ(chooser.asked, 2);
  EXPECT_EQ(dialogs.errors, std::vector<std::string>({"ファイル形式が違います"}));
  EXPECT_EQ(dialogs.infos, std::vector<std::string>({"保存しました"}));
  EXPECT_TRUE(fs::exists(Path("rules.t42")));
  EXPECT_FALSE(fs::exists(Path("rules.txt")));
}

TEST_F(RuleFileActionsTest, AnExistingFileIsReplacedOnlyAfterYesAndNeverWhenReadOnly) {
  const std::string path = GoodFile("old.T42");
  const std::string before = store::test::ReadBytes(path);
  // Rule 2 is changed so that a replacement that really happens shows up when the file is read
  // back.
  rules.value[2] = 6;

  // With No as the answer, the question is asked but the file's bytes stay as they were.
  dialogs.answerYes = false;
  ScriptedChooser no({Name("old.T42")});
  EXPECT_FALSE(SaveRulesToFile(rules, no, dialogs));
  EXPECT_EQ(dialogs.questions, std::vector<std::string>({"このファイルは既に存在します、上書きしますか？"}));
  EXPECT_EQ(store::test::ReadBytes(path), before);

  dialogs.answerYes = true;
  // Even with Yes, a file the owner can only read gives the access error and is left untouched;
  // the single error also shows the No step raised none.
  fs::permissions(path, fs::perms::owner_read);
  ScriptedChooser readOnly({Name("old.T42")});
  EXPECT_FALSE(SaveRulesToFile(rules, readOnly, dialogs));
  EXPECT_EQ(dialogs.errors, std::vector<std::string>({"このファイルへのアクセスは拒否されました"}));
  EXPECT_EQ(store::test::ReadBytes(path), before);

  // Write permission comes back, and the third attempt replaces the file: the reload finds the new
  // rule 2 value, 6.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  ScriptedChooser yes({Name("old.T42")});
  EXPECT_TRUE(SaveRulesToFile(rules, yes, dialogs));
  RuleSet back = RuleSet::Defaults();
  ASSERT_EQ(store::LoadRuleFile(path, back).outcome, store::RuleFileLoaded::Loaded);
  EXPECT_EQ(back[2], 6);
}

TEST_F(RuleFileActionsTest, AFileThatCannotBeMadeSaysSo) {
  // A path in folders that do not exist cannot be created and gives the creation-failure message.
  ScriptedChooser chooser({Name("no/such/folder.T42")});
  EXPECT_FALSE(SaveRulesToFile(rules, chooser, dialogs));
  EXPECT_EQ(dialogs.errors, std::vector<std::string>({"ルールファイルの生成に失敗しました"}));
}

TEST_F(RuleFileActionsTest, LoadingAsksAgainForAnotherKindOrAMissingFile) {
  GoodFile();
  // A wrong extension and a missing file each give one error and a new request, in that order; the
  // third name then loads and raises one info message.
  ScriptedChooser chooser({Name("good.txt"), Name("gone.T42"), Name("good.T42")});
  EXPECT_TRUE(LoadRulesFromFile(rules, chooser, dialogs));
  EXPECT_EQ(dialogs.errors, std::vector<std::string>({"ファイル形式が違います", "ファイルが見つかりません"}));
  EXPECT_EQ(dialogs.infos, std::vector<std::string>({"読み込みました"}));
  EXPECT_EQ(rules[1], 0);
  EXPECT_EQ(rules[14], 1);
}

TEST_F(RuleFileActionsTest, EachMalformedFileHasItsMessage) {
  // takenUpTo marks the first rule the load could not take: rules with lower codes keep the values
  // read from the file, later ones keep their defaults.
  const struct {
    const char* name;
    const char* bytes;  // the whole file, or nullptr for the good one changed by sql
    const char* sql;
    const char* message;  // the error's beginning
    bool endsInNote;      // "not a rule file" follows
    int takenUpTo;        // rules before this one come from the file
  } rows[] = {
      {"not a database", "abc", nullptr, "予期しないエラーが発生しました(ERR34 =26)", true, 1},
      {"no table", nullptr, "DROP TABLE ルールマスタ; CREATE TABLE t (x)", "予期しないエラーが発生しました(ERR34 =", true, 1},
      {"a missing row", nullptr, "DELETE FROM ルールマスタ WHERE コード = 10", "ルール情報の取得に失敗しました", false, 10},
      {"a value out of range", nullptr, "UPDATE ルールマスタ SET ルールフラグ = 7 WHERE コード = 20",
       "ルール情報の取得に失敗しました\n（ダブロン・トリロンの値が選択肢にありません）", false, 20},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string path = Path("bad.T42");
    // Removing and rebuilding the file gives each row a fresh file, whatever the previous row did
    // to it.
    fs::remove(path);
    if (row.bytes != nullptr) {
      std::ofstream(path, std::ios::binary) << row.bytes;
    } else {
      GoodFile("bad.T42");
      // Outside runs the row's SQL on the saved file directly, damaging one table or row.
      store::test::Outside(path, row.sql);
    }
    // Clearing the messages lets each row expect exactly one error of its own.
    dialogs.errors.clear();
    dialogs.infos.clear();
    RuleSet loaded = RuleSet::Defaults();
    ScriptedChooser chooser({Name("bad.T42")});
    LoadRulesFromFile(loaded, chooser, dialogs);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].starts_with(row.message)) << dialogs.errors[0];
    EXPECT_EQ(dialogs.errors[0].ends_with("このファイルはつばきやルールファイルではありません"), row.endsInNote)
        << dialogs.errors[0];
    EXPECT_TRUE(dialogs.infos.empty());
    RuleSet expected = RuleSet::Defaults();
    // Example: the missing-row case stops at 10, so rule 1 keeps the file's 0 while rule 14 keeps
    // its default; the out-of-range case stops at 20 and keeps both. The first two rows take
    // nothing, and rule 51 is never taken.
    if (row.takenUpTo > 1) expected.value[1] = 0;
    if (row.takenUpTo > 14) expected.value[14] = 1;
    EXPECT_EQ(loaded, expected);
  }
}

TEST_F(RuleFileActionsTest, AReadOnlyFileIsRefused) {
  const std::string path = GoodFile();
  // A file its owner cannot write is refused before anything is read, so rules keep their
  // defaults.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
  ScriptedChooser chooser({Name("good.T42")});
  EXPECT_FALSE(LoadRulesFromFile(rules, chooser, dialogs));
  EXPECT_EQ(dialogs.errors, std::vector<std::string>({"読み取り専用ファイルは編集できません"}));
  EXPECT_EQ(rules, RuleSet::Defaults());
}

TEST_F(RuleFileActionsTest, ARuleNotOwnedIsRefusedByName) {
  GoodFile();
  rules.ruleOwned[51] = false;  // the file has 1, the rule 3
  rules.ruleOwned[2] = false;   // the file has the same value: no word
  ScriptedChooser chooser({Name("good.T42")});
  EXPECT_TRUE(LoadRulesFromFile(rules, chooser, dialogs));
  // Only rule 51, whose file value differs from the current one, is named in a message; the load
  // still succeeds.
  EXPECT_EQ(dialogs.infos, std::vector<std::string>({"順位ウマは入手してない為変更できませんでした", "読み込みました"}));
  EXPECT_EQ(rules[51], 3);
  // An owned rule still takes the file's value.
  EXPECT_EQ(rules[1], 0);
}

TEST_F(RuleFileActionsTest, TheRulesScreenShowsWhatALoadTookOver) {
  const std::string path = GoodFile();
  // With rule 20's row gone the load stops partway, after rules 1 and 14 have been taken from the
  // file.
  store::test::Outside(path, "DELETE FROM ルールマスタ WHERE コード = 20");
  RulesScreenContext context;
  context.form = RulesScreenForm::MainMenu;
  RulesWindow w(rules, context, dialogs);
  ASSERT_TRUE(w.Prepare());
  // SetFileChooser makes the screen's buttons use the scripted answers instead of real dialogs.
  w.SetFileChooser(std::make_unique<ScriptedChooser>(std::deque<QString>{Name("good.T42")}));
  FindControl<QPushButton>(&w, QStringLiteral("cmdLoad"))->click();
  // The lists show the values the partial load took in, not the values from before the load.
  EXPECT_EQ(FindControl<QComboBox>(&w, QStringLiteral("cmbRule"), 1)->currentIndex(), 0);
  EXPECT_EQ(FindControl<QComboBox>(&w, QStringLiteral("cmbRule"), 14)->currentIndex(), 1);
  w.SetFileChooser(std::make_unique<ScriptedChooser>(std::deque<QString>{Name("saved.T42")}));
  FindControl<QPushButton>(&w, QStringLiteral("cmdSave"))->click();
  RuleSet back = RuleSet::Defaults();
  ASSERT_EQ(store::LoadRuleFile(Path("saved.T42"), back).outcome, store::RuleFileLoaded::Loaded);
  // Saving right after the partial load writes exactly what rules now hold.
  EXPECT_EQ(back.value, rules.value);
  w.reject();
}

TEST_F(RuleFileActionsTest, TheFileDialogsTitlesAndFilter) {
  // Name("") is the folder path, which the dialogs are given as their starting place.
  const auto save = MakeRuleFileDialog(RuleFileDialogKind::Save, nullptr, Name(""));
  EXPECT_EQ(save->windowTitle(), "名前を付けて保存");
  EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(save->nameFilters(), QStringList({QStringLiteral("つばきやルールファイル(*.T42)")}));
  EXPECT_EQ(save->defaultSuffix(), "T42");
  // The dialog does not confirm overwriting itself; SaveRulesToFile asks its own question, as the
  // earlier test shows, so the player is not asked twice.
  EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite));
  const auto open = MakeRuleFileDialog(RuleFileDialogKind::Open, nullptr, Name(""));
  EXPECT_EQ(open->windowTitle(), "ファイルを開く");
  EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(open->nameFilters(), save->nameFilters());
}

TEST_F(RuleFileActionsTest, TheDialogsGiveTheNameChosenAndTheExtensionWhenLeftOut) {
  GoodFile();
  // The real chooser opens QFileDialogs; each WhenShown handler fills one dialog in before it is
  // accepted or rejected.
  QtRuleFileChooser chooser(nullptr, Name(""));
  WhenShown<QFileDialog>([](QFileDialog* d) {
    Type(d, "mine");
    static_cast<QDialog*>(d)->accept();  // as the dialog's own button does
  });
  // The default suffix is added when the typed name has none: "mine" becomes mine.T42 in the
  // folder.
  EXPECT_EQ(chooser.ChooseSaveName(), Name("mine.T42"));
  WhenShown<QFileDialog>([](QFileDialog* d) {
    Type(d, "good.T42");
    static_cast<QDialog*>(d)->accept();  // as the dialog's own button does
  });
  EXPECT_EQ(chooser.ChooseOpenName(), Name("good.T42"));
  // A name typed for a file that is not there comes back too: the screen
  // itself says "ファイルが見つかりません" and asks again.
  WhenShown<QFileDialog>([](QFileDialog* d) {
    Type(d, "gone.T42");
    static_cast<QDialog*>(d)->accept();
  });
  EXPECT_EQ(chooser.ChooseOpenName(), Name("gone.T42"));
  // A rejected dialog gives an empty name, the same cancel the actions look for.
  WhenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_TRUE(chooser.ChooseOpenName().isEmpty());
}

}  // namespace
}  // namespace mj::ui::test
